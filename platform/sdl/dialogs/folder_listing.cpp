/*
 * Turns a folder into what a file picker shows: a normalized absolute path, a short label relative
 * to a base folder, and the sorted entries with the extension filter applied. Every filesystem
 * call takes an error code, so a failing folder or entry is skipped rather than thrown.
 */
#include "platform/sdl/dialogs/folder_listing.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace plat::sdl {
namespace fs = std::filesystem;
namespace {

// The cast to unsigned char keeps the bytes of UTF-8 names, which are negative as char, inside
// std::tolower's range.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  const auto lower_less = [](char x, char y) { return Lower(x) < Lower(y); };
  // Names equal without case, such as "Readme" and "readme", fall through to a plain comparison
  // that puts "Readme" first, so the order is total and the same on every run.
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), lower_less)) return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), lower_less)) return false;
  return a < b;
}

}  // namespace

fs::path NormalFolder(const fs::path& folder) {
  std::error_code error;
  fs::path normal = fs::absolute(folder, error).lexically_normal();
  // lexically_normal keeps a trailing separator ("/a/b/" has an empty filename), so its parent
  // "/a/b" is taken; a root such as "/" has no relative path and is kept whole.
  if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
  return normal;
}

std::string FolderLabel(const fs::path& folder, const fs::path& base) {
  const fs::path from_base = NormalFolder(folder).lexically_relative(NormalFolder(base));
  // With base "/g", "/g/maps" gives "maps" and "/g" gives "."; "/etc" gives "../etc", whose first
  // part is "..", so its whole path is shown; an empty result (no relative path between the two)
  // also falls back to the whole path.
  const bool inside = !from_base.empty() && *from_base.begin() != "..";
  return inside ? from_base.string() : NormalFolder(folder).string();
}

bool HasExtension(std::string_view name, std::string_view extension) {
  if (extension.empty()) return true;
  // The name must hold at least one character before the dot: "dat" fails for extension "dat",
  // while "a.dat" passes because name[1] is '.'.
  if (name.size() <= extension.size()) return false;
  const std::string_view tail = name.substr(name.size() - extension.size());
  return name[name.size() - extension.size() - 1] == '.' &&
         std::equal(tail.begin(), tail.end(), extension.begin(), [](char a, char b) { return Lower(a) == Lower(b); });
}

std::vector<FolderEntry> ListFolder(const fs::path& folder, std::string_view extension) {
  std::vector<std::string> folders;
  std::vector<std::string> files;
  std::error_code error;
  // The loop stops at the first error, keeping what was gathered before it.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    if (name.front() == '.') continue;
    std::error_code kind_error;
    // is_directory follows links, so a link to a folder is listed as a folder; an entry whose kind
    // cannot be read is left out.
    if (it->is_directory(kind_error)) {
      folders.push_back(std::move(name));
    } else if (it->is_regular_file(kind_error) && HasExtension(name, extension)) {
      files.push_back(std::move(name));
    }
  }
  std::sort(folders.begin(), folders.end(), LessIgnoringCase);
  std::sort(files.begin(), files.end(), LessIgnoringCase);

  std::vector<FolderEntry> entries;
  if (folder.has_relative_path()) entries.push_back({"..", true});
  for (std::string& name : folders) entries.push_back({std::move(name), true});
  for (std::string& name : files) entries.push_back({std::move(name), false});
  return entries;
}

}  // namespace plat::sdl
