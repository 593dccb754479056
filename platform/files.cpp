#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <system_error>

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

bool WriteAndSync(int fd, std::string_view contents) {
  const char* data = contents.data();
  size_t left = contents.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) return false;
    data += written;
    left -= static_cast<size_t>(written);
  }
  return ::fsync(fd) == 0;
}

}  // namespace

Files::Files(fs::path root) : root_(std::move(root)) {}

fs::path Files::Resolve(std::string_view name) const {
  std::string normalised(name);
  std::replace(normalised.begin(), normalised.end(), '\\', '/');
  const fs::path relative(normalised);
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

std::optional<std::vector<uint8_t>> Files::ReadAll(std::string_view name) const {
  const fs::path path = Resolve(name);
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool Files::ReplaceAtomically(std::string_view name, std::string_view contents) const {
  const fs::path target = Resolve(name);
  fs::path temporary = target;
  temporary += ".tmp-XXXXXX";
  std::string pattern = temporary.string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return false;
  const bool written = ::fchmod(fd, ModeFor(target)) == 0 && WriteAndSync(fd, contents);
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || std::rename(pattern.c_str(), target.c_str()) != 0) {
    std::remove(pattern.c_str());
    return false;
  }
  return true;
}

bool IsBareFileName(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; });
}

}  // namespace plat
