#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/images/image.h"

namespace assets_test {

// The data folder the build generated.
std::filesystem::path BuiltDataFolder();

// A picture of the built data folder, decoded by the game's DDS reader; fails the test when it cannot be read.
const plat::Image& Picture(const std::string& name);

uint8_t AlphaAt(const plat::Image& image, int x, int y);
// The smallest of the red, green and blue channels: high for white and light grey.
uint8_t LightnessAt(const plat::Image& image, int x, int y);

}  // namespace assets_test
