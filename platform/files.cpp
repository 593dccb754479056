#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <new>
#include <system_error>
#include <utility>

namespace plat {
namespace fs = std::filesystem;

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The entry of the folder whose name matches without regard to case, in a stable (sorted) order.
std::optional<fs::path> FindIgnoringCase(const fs::path& folder, std::string_view name) {
  std::error_code error;
  std::vector<fs::path> matches;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (SameIgnoringCase(it->path().filename().string(), name)) matches.push_back(it->path());
  }
  if (matches.empty()) return std::nullopt;
  return *std::min_element(matches.begin(), matches.end());
}

// The permissions the replacement gets: the old file's, or for a new file what an ordinary create would give.
mode_t ModeFor(const fs::path& target) {
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0) return old.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr size_t kTemporarySuffix = 6;  // the characters mkstemp puts in place of XXXXXX

bool WriteAll(const ReplaceCalls& calls, int fd, std::string_view contents) {
  const char* data = contents.data();
  size_t left = contents.size();
  while (left > 0) {
    const ssize_t written = calls.write(fd, data, left);
    if (written < 0) return false;
    data += written;
    left -= static_cast<size_t>(written);
  }
  return true;
}

// Keeps the first error of a file operation for its caller; a step that failed without saying why counts
// as an input/output error.
bool Fail(std::error_code* why, int error) {
  if (why) *why = std::error_code(error != 0 ? error : EIO, std::generic_category());
  return false;
}

// Closes a file that was being written; the first failure, of the writing steps or of the close, is the one
// reported.
bool CloseWritten(const ReplaceCalls& calls, int fd, bool written, std::error_code* why) {
  const int write_error = errno;
  const bool closed = calls.close(fd) == 0;
  if (!written) return Fail(why, write_error);
  return closed || Fail(why, errno);
}

// The file a replacement goes to: the file itself, or the file its symbolic links lead to.
std::optional<fs::path> FinalTarget(const fs::path& path) {
  std::error_code error;
  if (!fs::is_symlink(path, error)) return path;
  fs::path target = fs::canonical(path, error);
  if (error) return std::nullopt;
  return target;
}

// Removes the temporary files of replacements of `target` that were cut short.
void RemoveLeftTemporaries(const fs::path& target) {
  const std::string prefix = target.filename().string() + std::string(kTemporaryMark);
  std::error_code error;
  std::vector<fs::path> left;
  for (fs::directory_iterator it(target.parent_path(), error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.size() == prefix.size() + kTemporarySuffix && name.starts_with(prefix) && it->is_regular_file(error)) {
      left.push_back(it->path());
    }
  }
  for (const fs::path& path : left) fs::remove(path, error);
}

// Why the user may not write an existing file, or 0 when they may (or there is none): no write permission for
// anyone (which root too takes as read-only), then what the system says, such as a read-only file system.
int WriteRefusal(const ReplaceCalls& calls, const fs::path& target) {
  struct stat status {};
  if (::stat(target.c_str(), &status) != 0) return 0;
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
  return calls.may_write(target.c_str()) == 0 ? 0 : errno;
}

// RewriteRefusal of the file at `path`, as an errno value.
int RewriteRefusalAt(const ReplaceCalls& calls, const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return errno;
  if (!S_ISREG(status.st_mode)) return S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
  return WriteRefusal(calls, path);
}

// Makes a rename in the folder durable.
bool SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

// The whole of an open regular file of at most `max_bytes`, as long as it was when its size was taken: in one
// read, unless the system hands it over in parts or the file shrinks meanwhile.
std::optional<FileBytes> ReadRegularFile(int fd, std::uintmax_t max_bytes) {
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  if (static_cast<std::uintmax_t>(status.st_size) > max_bytes) return std::nullopt;
  FileBytes bytes;
  try {
    bytes.resize(static_cast<size_t>(status.st_size));
  } catch (const std::bad_alloc&) {
    // Memory ran out, which a file within its limit does not decide: it reads as unreadable, and the
    // program goes on with what it holds.
    return std::nullopt;
  }
  size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  bytes.resize(filled);
  return bytes;
}

// Opens the file for reading without waiting: opening a named pipe would wait for a writer before it could
// be turned down.
int OpenForReading(const fs::path& path) { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); }

// The whole of the file opened as `fd`, which it closes; nothing for a file that did not open.
std::optional<FileBytes> ReadAndClose(int fd, std::uintmax_t max_bytes) {
  if (fd < 0) return std::nullopt;
  std::optional<FileBytes> bytes = ReadRegularFile(fd, max_bytes);
  ::close(fd);
  return bytes;
}

// The name with '/' between its folders.
fs::path RelativePath(std::string_view name) {
  std::string normalised(name);
  std::replace(normalised.begin(), normalised.end(), '\\', '/');
  return normalised;
}

}  // namespace

ReplaceCalls ReplaceCalls::System() {
  const auto may_write = [](const char* path) { return ::faccessat(AT_FDCWD, path, W_OK, AT_EACCESS); };
  return {may_write, ::mkstemp, ::write, ::ftruncate, ::fsync, ::close, ::rename};
}

Files::Files(fs::path root, ReplaceCalls calls) : root_(std::move(root)), calls_(calls) {}

fs::path Files::Resolve(std::string_view name) const {
  const fs::path relative = RelativePath(name);
  const fs::path exact = root_ / relative;
  std::error_code error;
  if (fs::exists(exact, error)) return exact;

  fs::path resolved = root_;
  for (const fs::path& part : relative) {
    const std::string component = part.string();
    if (component.empty() || component == ".") continue;
    if (fs::exists(resolved / part, error)) {
      resolved /= part;
    } else if (auto match = FindIgnoringCase(resolved, component)) {
      resolved = *match;
    } else {
      return exact;
    }
  }
  return resolved;
}

bool Files::Exists(std::string_view name) const {
  std::error_code error;
  return fs::is_regular_file(Resolve(name), error);
}

std::optional<FileBytes> Files::ReadAll(std::string_view name, std::uintmax_t max_bytes) const {
  // The exact path first: most names are spelt as the files are, and resolving costs a look at the disk.
  int fd = OpenForReading(root_ / RelativePath(name));
  if (fd < 0 && errno == ENOENT) fd = OpenForReading(Resolve(name));
  return ReadAndClose(fd, max_bytes);
}

std::optional<FileStamp> Files::Stamp(std::string_view name) const {
  struct stat status {};
  if (::stat(Resolve(name).c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
  return FileStamp{static_cast<std::uintmax_t>(status.st_size),
                   status.st_mtim.tv_sec * kNanosecondsPerSecond + status.st_mtim.tv_nsec};
}

bool Files::ReplaceAtomically(std::string_view name, std::string_view contents, std::error_code* why) const {
  const std::optional<fs::path> target = FinalTarget(Resolve(name));
  if (!target) return Fail(why, ENOENT);
  if (const int refusal = WriteRefusal(calls_, *target)) return Fail(why, refusal);
  RemoveLeftTemporaries(*target);
  std::string temporary = target->string() + std::string(kTemporaryMark) + std::string(kTemporarySuffix, 'X');
  const int fd = calls_.make_temporary(temporary.data());
  if (fd < 0) return Fail(why, errno);
  const bool written = WriteAll(calls_, fd, contents) && calls_.fsync(fd) == 0;
  const bool placed = CloseWritten(calls_, fd, written, why) &&
                      (::chmod(temporary.c_str(), ModeFor(*target)) == 0 || Fail(why, errno)) &&
                      (calls_.rename(temporary.c_str(), target->c_str()) == 0 || Fail(why, errno));
  if (!placed) {
    std::remove(temporary.c_str());
    return false;
  }
  // The new file is in place; a crash before the folder reaches the disk could still bring the old one back,
  // which is no worse than a save that did not happen.
  SyncFolder(target->parent_path());
  return true;
}

std::error_code Files::RewriteRefusal(std::string_view name) const {
  const int refusal = RewriteRefusalAt(calls_, Resolve(name));
  return refusal != 0 ? std::error_code(refusal, std::generic_category()) : std::error_code();
}

bool Files::RewriteInPlace(std::string_view name, std::string_view contents, char filler, std::error_code* why) const {
  const fs::path path = Resolve(name);
  if (const int refusal = RewriteRefusalAt(calls_, path)) return Fail(why, refusal);
  // Without O_TRUNC the old bytes stay until the new ones stand in their place, so contents no longer than
  // before need no new room on a full disk.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return Fail(why, errno);
  struct stat opened {};
  if (::fstat(fd, &opened) != 0) return CloseWritten(calls_, fd, false, why);
  std::string padded(contents);
  if (std::cmp_less(padded.size(), opened.st_size)) padded.resize(static_cast<size_t>(opened.st_size), filler);
  // The filler reaches the disk before the cut, so that no cut leaves the old file's tail after the new text.
  const bool written = WriteAll(calls_, fd, padded) && calls_.fsync(fd) == 0 &&
                       calls_.truncate(fd, static_cast<off_t>(contents.size())) == 0 && calls_.fsync(fd) == 0;
  return CloseWritten(calls_, fd, written, why);
}

std::optional<FileBytes> ReadFile(const fs::path& path, std::uintmax_t max_bytes) {
  return ReadAndClose(OpenForReading(path), max_bytes);
}

bool LiesInside(const fs::path& path, const fs::path& folder) {
  std::error_code error;
  const fs::path resolved = fs::canonical(path, error);
  if (error) return false;
  const fs::path resolved_folder = fs::canonical(folder, error);
  if (error) return false;
  const auto [folder_end, path_at] =
      std::mismatch(resolved_folder.begin(), resolved_folder.end(), resolved.begin(), resolved.end());
  return folder_end == resolved_folder.end() && path_at != resolved.end();
}

bool IsBareFileName(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; });
}

}  // namespace plat
