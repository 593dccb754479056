/*
 * Reads pictures from the folder the build produced, decoding each one once and caching it by name
 * for the rest of the test program. It also reads single channels of a pixel.
 */
#include "built_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <variant>

#include "platform/files.h"
#include "platform/images/image.h"

namespace assets_test {

std::filesystem::path BuiltDataFolder() { return TUNNELIX_DATA_DIR; }

// The function-local static map keeps every returned reference valid, because std::map nodes never
// move. A failed read or decode still caches an empty Image, so each failure is reported once per
// name and later calls get the same empty picture.
const plat::Image& Picture(const std::string& name) {
  static std::map<std::string, plat::Image> decoded;
  auto found = decoded.find(name);
  if (found != decoded.end()) return found->second;
  plat::Image image;
  const auto bytes = plat::Files(BuiltDataFolder()).ReadAll("image/" + name, plat::kMaxPictureFileBytes);
  if (!bytes) {
    ADD_FAILURE() << "missing image/" << name;
  } else {
    auto result = plat::DecodeDds(*bytes);
    if (auto* error = std::get_if<plat::ImageError>(&result)) {
      ADD_FAILURE() << name << ": " << error->message;
    } else {
      image = std::get<plat::Image>(std::move(result));
    }
  }
  return decoded.emplace(name, std::move(image)).first->second;
}

uint8_t AlphaAt(const plat::Image& image, int x, int y) { return static_cast<uint8_t>(image.At(x, y) >> 24); }

// Pixels are ARGB, with alpha in the top byte followed by red, green and blue. For example,
// 0xFFF0DFB4 gives min(0xF0, 0xDF, 0xB4) = 0xB4.
uint8_t LightnessAt(const plat::Image& image, int x, int y) {
  const uint32_t pixel = image.At(x, y);
  return static_cast<uint8_t>(std::min({(pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF}));
}

}  // namespace assets_test
