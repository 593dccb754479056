/*
 * A uniquely named folder is made under the system temporary directory, test files are written
 * into it by relative name, and the whole tree is removed on destruction. Names may use either
 * slash, because At turns backslashes into forward slashes before joining the name to the folder.
 */
#include "platform/fakes/temp_folder.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/images/image.h"

namespace plat {

TempFolder::TempFolder(std::string_view prefix) {
  // mkdtemp makes a name nobody else holds, so that tests running side by side never share a folder.
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
  // mkdtemp replaces the trailing XXXXXX in place, so pattern holds the new folder's name
  // afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Errors are discarded so that the destructor never throws.
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(std::string_view name, const std::vector<uint8_t>& bytes) const {
  const std::filesystem::path file = At(name);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void TempFolder::WriteSparse(std::string_view name, const std::vector<uint8_t>& bytes, std::uintmax_t size) const {
  Write(name, bytes);
  // resize_file to a size smaller than the bytes cuts the written data short.
  std::filesystem::resize_file(At(name), size);
}

void TempFolder::Remove(std::string_view name) const { std::filesystem::remove(At(name)); }

void TempFolder::WriteImage(std::string_view name, int width, int height, uint32_t argb) const {
  const Image image{width, height, Pixels(static_cast<size_t>(width) * height, argb)};
  Write(name, EncodeDds(image));
}

std::filesystem::path TempFolder::At(std::string_view name) const {
  std::string relative(name);
  std::replace(relative.begin(), relative.end(), '\\', '/');
  return path_ / relative;
}

}  // namespace plat
