#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/prefaulted_default_init_allocator.h"

namespace plat {

// A file's contents as read: the buffer is not zeroed before the read fills it, and holds only what was read.
using FileBytes = std::vector<uint8_t, PrefaultedDefaultInitAllocator<uint8_t>>;

// What a file looked like when it was last seen: a changed size or time says it was written since.
struct FileStamp {
  std::uintmax_t size = 0;
  std::int64_t modified_ns = 0;  // since the epoch
  bool operator==(const FileStamp&) const = default;
};

// The system calls that put a replacement file in place; tests make each of them fail in turn.
struct ReplaceCalls {
  // 0 when this user may write the existing file, else -1 with errno saying why (a read-only file system).
  int (*may_write)(const char* path);
  int (*make_temporary)(char* name_pattern);
  ssize_t (*write)(int fd, const void* data, size_t size);
  int (*truncate)(int fd, off_t length);
  int (*fsync)(int fd);
  int (*close)(int fd);
  int (*rename)(const char* from, const char* to);

  static ReplaceCalls System();
};

// The data folder as the programs name it: relative paths with '\' or '/' separators, resolved under a
// root folder, each component matched without regard to case when the exact one does not exist.
class Files {
 public:
  explicit Files(std::filesystem::path root = ".", ReplaceCalls calls = ReplaceCalls::System());

  const std::filesystem::path& Root() const { return root_; }

  // The path on disk that a program's name refers to: the exact one when it exists, else the first
  // case-insensitive match of each component, else the exact (missing) path.
  std::filesystem::path Resolve(std::string_view name) const;
  bool Exists(std::string_view name) const;
  // The whole of a regular file of at most `max_bytes`, the limit of its kind; nothing for a file that
  // cannot be read, is no regular file, is larger (refused before anything is allocated for it) or does not
  // fit in memory.
  std::optional<FileBytes> ReadAll(std::string_view name, std::uintmax_t max_bytes) const;
  // The size and time of a regular file; nothing when there is none.
  std::optional<FileStamp> Stamp(std::string_view name) const;

  // Why an existing file may not be rewritten, or no error when it may: the system's reason when there is
  // none (or only a link to nothing), a folder or another entry that is no regular file in its place, or a
  // file the user may not write: one without write permission for anybody, which root too takes as
  // read-only, or one the system does not let this user write. RewriteInPlace refuses such a file for that
  // reason, and ReplaceAtomically an existing one that the user may not write.
  std::error_code RewriteRefusal(std::string_view name) const;

  // Replaces the file with new contents so that later readers see either the old or the new file whole:
  // a temporary file in the same folder is written, synced, closed and renamed over the old one, and the
  // folder is synced. A file that is a symbolic link has its target replaced. Temporary files that an
  // interrupted replacement left beside the file are removed first. An existing file that the user may not
  // write is left as it is, as the rename would otherwise replace it on the folder's permission alone. On
  // failure `why`, when given, says what went wrong.
  bool ReplaceAtomically(std::string_view name, std::string_view contents, std::error_code* why = nullptr) const;
  // Writes new contents over an existing file where it stands, for a folder that takes no new file: the file
  // keeps its place, owner and permissions. Contents shorter than the old file are padded to its length with
  // `filler`, a byte the file's reader passes over, and synced before the file is cut to their length, so a
  // cut at any step leaves the old file, or the new contents followed by nothing but filler. A power cut
  // within the one write can still mix the two, so the caller uses this only when no replacement can be
  // made. A file that the user may not write is left as it is.
  bool RewriteInPlace(std::string_view name, std::string_view contents, char filler,
                      std::error_code* why = nullptr) const;

 private:
  std::filesystem::path root_;
  ReplaceCalls calls_;
};

// The whole of a regular file of at most `max_bytes`, read in one call where the system allows; nothing for
// a file that cannot be read, is no regular file, is larger or does not fit in memory.
std::optional<FileBytes> ReadFile(const std::filesystem::path& path, std::uintmax_t max_bytes);

// True when `path`, with every symbolic link followed, names an existing entry inside `folder` (followed
// the same way); false for one whose link leads out of the folder.
bool LiesInside(const std::filesystem::path& path, const std::filesystem::path& folder);

// True for a bare file name that stays in its folder: letters, digits, '.', '_', '-', not starting with '.'.
bool IsBareFileName(std::string_view name);

}  // namespace plat
