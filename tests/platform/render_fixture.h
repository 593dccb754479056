#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/sdl/render/sdl_renderer.h"

namespace testing_support {

// A software renderer drawing into memory, and a helper that draws one whole frame and reads it back.
class RenderTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(renderer_, nullptr); }

  template <typename Draw>
  plat::Image DrawFrame(uint32_t clear_argb, Draw draw) {
    renderer_->BeginFrame(clear_argb);
    draw(*renderer_);
    renderer_->EndFrame();
    return renderer_->ReadFrame();
  }

  std::unique_ptr<plat::sdl::SdlRenderer> renderer_ = plat::sdl::SdlRenderer::InMemory();
};

}  // namespace testing_support
