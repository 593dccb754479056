#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/render/path_kind.h"

namespace testing_support {

// Both paths an SdlRenderer draws its frames on, for a suite that runs on each in turn: the processor's, which
// SDL's software renderer takes, and SDL's target textures, which a graphics card takes.
inline const auto kEachFramePath = testing::Values(plat::sdl::PathKind::kProcessor, plat::sdl::PathKind::kSdlTargets);

inline std::string FramePathName(const testing::TestParamInfo<plat::sdl::PathKind>& info) {
  return info.param == plat::sdl::PathKind::kProcessor ? "Processor" : "SdlTargets";
}

}  // namespace testing_support
