#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace plat::sdl {

struct FolderEntry {
  std::string name;
  bool is_folder = false;
  bool operator==(const FolderEntry&) const = default;
};

// The folder as a picker shows it: absolute, without "." or ".." parts or a trailing separator.
std::filesystem::path NormalFolder(const std::filesystem::path& folder);

// How a picker names `folder` after "찾는 위치:": its path from `base` (the folder the program started in),
// "." for the base itself, so that a folder and a sub-folder of the same name differ; a folder outside
// the base by its whole path.
std::string FolderLabel(const std::filesystem::path& folder, const std::filesystem::path& base);

// True when `name` ends in "." and the extension, without regard to case; an empty extension matches all.
bool HasExtension(std::string_view name, std::string_view extension);

// What a file picker lists in `folder`: ".." unless the folder is the root, then its sub-folders, then its
// regular files with the extension, each group sorted by name without regard to case. Hidden entries (a
// leading '.') are left out; an unreadable folder lists only "..".
std::vector<FolderEntry> ListFolder(const std::filesystem::path& folder, std::string_view extension);

}  // namespace plat::sdl
