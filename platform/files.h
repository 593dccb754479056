#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The data folder as the programs name it: relative paths with '\' or '/' separators, resolved under a
// root folder, each component matched without regard to case when the exact one does not exist.
class Files {
 public:
  explicit Files(std::filesystem::path root = ".");

  const std::filesystem::path& Root() const { return root_; }

  // The path on disk that a program's name refers to: the exact one when it exists, else the first
  // case-insensitive match of each component, else the exact (missing) path.
  std::filesystem::path Resolve(std::string_view name) const;
  bool Exists(std::string_view name) const;
  std::optional<std::vector<uint8_t>> ReadAll(std::string_view name) const;

  // Replaces the file with new contents so that later readers see either the old or the new file whole:
  // a temporary file in the same folder is written, flushed, synced and renamed over the old one.
  bool ReplaceAtomically(std::string_view name, std::string_view contents) const;

 private:
  std::filesystem::path root_;
};

// True for a bare file name that stays in its folder: letters, digits, '.', '_', '-', not starting with '.'.
bool IsBareFileName(std::string_view name);

}  // namespace plat
