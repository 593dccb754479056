#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace plat {

// A fresh folder of its own under the system's temporary folder, named from the prefix and removed with
// everything in it at the end of its life: the data folder of a test or a benchmark.
class TempFolder {
 public:
  // An image a test needs on disk, by name and size.
  struct ImageSize {
    std::string_view name;
    int width;
    int height;
  };

  // Throws when the folder cannot be made.
  explicit TempFolder(std::string_view prefix = "tunnelix");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  // Writes the bytes to a file under the folder ('/' or '\\' between folders), creating its folders.
  void Write(std::string_view name, const std::vector<uint8_t>& bytes) const;
  // Writes the bytes, then stretches the file to `size` bytes with a hole that takes no room on the disk.
  void WriteSparse(std::string_view name, const std::vector<uint8_t>& bytes, std::uintmax_t size) const;
  void Remove(std::string_view name) const;

  // Writes an image file of the given size, filled with one colour.
  void WriteImage(std::string_view name, int width, int height, uint32_t argb = 0xFF336699) const;
  // Writes every image of the list, each filled with one colour.
  template <size_t kCount>
  void WriteImages(const ImageSize (&images)[kCount]) const {
    for (const ImageSize& image : images) WriteImage(image.name, image.width, image.height);
  }

 private:
  std::filesystem::path At(std::string_view name) const;

  std::filesystem::path path_;
};

}  // namespace plat
