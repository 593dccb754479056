#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/images/image.h"

namespace test_support {

// An image a test needs on disk, by name and size.
struct ImageSize {
  std::string_view name;
  int width;
  int height;
};

// A fresh folder under the system's temporary folder, removed with everything in it when the test ends.
class DataFolder {
 public:
  DataFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        std::string("tunnelix-") + test->test_suite_name() + "-" + test->name() + "-" + std::to_string(::getpid());
    std::replace(name.begin(), name.end(), '/', '_');
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~DataFolder() { std::filesystem::remove_all(path_); }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  // Writes the bytes to a file under the folder ('/' or '\\' between folders), creating its folders.
  void Write(std::string_view name, const std::vector<uint8_t>& bytes) const {
    const std::filesystem::path file = FilePath(name);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // Writes the bytes, then stretches the file to `size` bytes with a hole that takes no room on the disk.
  void WriteSparse(std::string_view name, const std::vector<uint8_t>& bytes, std::uintmax_t size) const {
    Write(name, bytes);
    std::filesystem::resize_file(FilePath(name), size);
  }

  // Writes an image file of the given size, filled with one colour.
  void WriteImage(std::string_view name, int width, int height, uint32_t argb = 0xFF336699) const {
    plat::Image image{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, argb)};
    Write(name, plat::EncodeDds(image));
  }

  // Writes every image of the list, each filled with one colour.
  template <size_t kCount>
  void WriteImages(const ImageSize (&images)[kCount]) const {
    for (const ImageSize& image : images) WriteImage(image.name, image.width, image.height);
  }

 private:
  std::filesystem::path FilePath(std::string_view name) const {
    std::string relative(name);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    return path_ / relative;
  }

  std::filesystem::path path_;
};

}  // namespace test_support
