#include "platform/sdl/render/renderer_choice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

using plat::sdl::DisplayFacts;
using plat::sdl::DrawingOfDisplay;
using plat::sdl::DrawingOfGlRenderer;
using plat::sdl::WindowDrawing;

TEST(RendererChoice, DisplayAloneSettlesOnlyWhereNoGraphicsCardCanDraw) {
  struct Case {
    DisplayFacts facts;
    std::optional<WindowDrawing> drawing;
  };
  const Case cases[] = {
      {{"x11", false}, WindowDrawing::kProcessor},  // a virtual or remote X server
      {{"x11", true}, std::nullopt},                // a graphics card, or a server the client cannot reach it on
      {{"offscreen", false}, WindowDrawing::kProcessor},
      {{"dummy", false}, WindowDrawing::kProcessor},
      {{"wayland", false}, std::nullopt},
      {{"kmsdrm", false}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DrawingOfDisplay(c.facts), c.drawing) << c.facts.video_driver << " " << c.facts.x11_direct_rendering;
  }
}

TEST(RendererChoice, OnlyRasterisersOnTheProcessorAreRefused) {
  struct Case {
    std::string_view gl_renderer;
    WindowDrawing drawing;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", WindowDrawing::kProcessor},
      {"softpipe", WindowDrawing::kProcessor},
      {"Software Rasterizer", WindowDrawing::kProcessor},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", WindowDrawing::kGraphicsCard},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", WindowDrawing::kGraphicsCard},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", WindowDrawing::kGraphicsCard},
  };
  for (const Case& c : cases) EXPECT_EQ(DrawingOfGlRenderer(c.gl_renderer), c.drawing) << c.gl_renderer;
}

// The tests run on the offscreen video driver, whose windows the processor draws.
TEST(RendererChoice, WindowsDrawnOnTheProcessorGetTheSoftwareRendererWhateverTheEnvironmentNames) {
  plat::sdl::VideoSubsystem video;
  ASSERT_TRUE(video.Start());
  const plat::sdl::WindowPtr window(SDL_CreateWindow("choice", 0, 0, 64, 48, SDL_WINDOW_HIDDEN));
  ASSERT_NE(window, nullptr);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  EXPECT_EQ(plat::sdl::MakeProcessRenderer(window.get(), SDL_RENDERER_ACCELERATED), nullptr);
  for (const uint32_t flags : {0u, uint32_t{SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE}}) {
    const plat::sdl::RendererPtr renderer = plat::sdl::MakeProcessRenderer(window.get(), flags);
    ASSERT_NE(renderer, nullptr) << flags;
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(renderer.get(), &info), 0);
    EXPECT_STREQ(info.name, "software") << flags;
  }
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  EXPECT_EQ(SDL_GetWindowFlags(window.get()) & SDL_WINDOW_OPENGL, 0u) << "the window stays without OpenGL";
}

}  // namespace
