#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "frame_paths.h"
#include "platform/sdl/render/sdl_renderer.h"
#include "platform/sdl/window/sdl_handles.h"

namespace testing_support {

// A software renderer drawing into memory on a frame path, the processor's unless given, and helpers that draw
// one whole frame, through the renderer or through SDL alone, and read it back.
class RenderTest : public testing::Test {
 protected:
  explicit RenderTest(plat::sdl::PathKind path = plat::sdl::PathKind::kProcessor)
      : path_(path),
        renderer_(
            plat::sdl::SdlRenderer::InMemory(plat::sdl::kTextFontPath, plat::kFrameWidth, plat::kFrameHeight, path)) {}
  void SetUp() override {
    ASSERT_NE(renderer_, nullptr);
    ASSERT_EQ(renderer_->Path(), path_);
  }

  template <typename Draw>
  plat::Image DrawFrame(uint32_t clear_argb, Draw draw) {
    renderer_->BeginFrame(clear_argb);
    draw(*renderer_);
    renderer_->EndFrame();
    return renderer_->ReadFrame();
  }

  // The frame as SDL's own software renderer draws it, on a target texture of the frame size.
  template <typename Draw>
  plat::Image DrawFrameWithSdl(uint32_t clear_argb, Draw draw) {
    SDL_Renderer* const sdl = renderer_->Handle();
    const plat::sdl::TexturePtr target(SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                                         plat::kFrameWidth, plat::kFrameHeight));
    SDL_SetRenderTarget(sdl, target.get());
    SDL_SetRenderDrawColor(sdl, static_cast<Uint8>(clear_argb >> 16), static_cast<Uint8>(clear_argb >> 8),
                           static_cast<Uint8>(clear_argb), static_cast<Uint8>(clear_argb >> 24));
    SDL_RenderClear(sdl);
    draw(sdl);
    plat::Image frame{plat::kFrameWidth, plat::kFrameHeight,
                      plat::Pixels(static_cast<size_t>(plat::kFrameWidth) * plat::kFrameHeight)};
    SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, frame.pixels.data(),
                         plat::kFrameWidth * static_cast<int>(sizeof(uint32_t)));
    SDL_SetRenderTarget(sdl, nullptr);
    return frame;
  }

  const plat::sdl::PathKind path_;
  std::unique_ptr<plat::sdl::SdlRenderer> renderer_;
};

// A render test run on each frame path (see kEachFramePath).
class EachPathTest : public RenderTest, public testing::WithParamInterface<plat::sdl::PathKind> {
 protected:
  EachPathTest() : RenderTest(GetParam()) {}
};

}  // namespace testing_support
