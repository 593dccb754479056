#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/images/image.h"

namespace testing_support {

std::optional<plat::Image> LoadPng(const std::filesystem::path& path);
bool SavePng(const std::filesystem::path& path, const plat::Image& image);

// Compares a frame per pixel with tests/golden/<name>.png, allowing each channel to differ by the
// tolerance. On a mismatch the actual, expected and difference images are written to the build's test
// output folder. With UPDATE_GOLDEN=1 in the environment the golden image is rewritten instead.
testing::AssertionResult MatchesGolden(const plat::Image& actual, std::string_view name, int tolerance);

}  // namespace testing_support
