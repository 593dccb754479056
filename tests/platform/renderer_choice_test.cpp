#include "platform/sdl/render/renderer_choice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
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

// SDL's software renderer draws into the window's surface. Where the driver gives windows no framebuffer
// (Wayland, KMS), only a renderer that SDL backs the surface with can hold it, and a "0" would forbid that and
// leave the window without any renderer; where windows have framebuffers, the "0" keeps that renderer away.
TEST(RendererChoice, TheFramebufferHintForbidsBackedSurfacesOnlyWhereWindowsHaveFramebuffers) {
  struct Case {
    std::string_view video_driver;
    const char* hint;
  };
  // In turn, so that each driver's setting follows another's.
  const Case cases[] = {
      {"x11", "0"},   {"wayland", nullptr}, {"offscreen", "0"}, {"kmsdrm", nullptr},
      {"dummy", "0"}, {"", nullptr},        {"x11", "0"},       {"some later driver", nullptr},
  };
  for (const Case& c : cases) {
    plat::sdl::SuitFramebufferHint(c.video_driver);
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION), c.hint) << c.video_driver;
  }
}

TEST(RendererChoice, AFramebufferSettingInTheEnvironmentHasItsSayOnEveryDriver) {
  ASSERT_EQ(setenv("SDL_FRAMEBUFFER_ACCELERATION", "software", 1), 0);
  for (const std::string_view video_driver : {"x11", "wayland", "offscreen"}) {
    plat::sdl::SuitFramebufferHint(video_driver);
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION), "software") << video_driver;
  }
  unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
  SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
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

// Each driver in a start of SDL's video of its own: SDL reads the hint at the first window surface of each.
TEST(RendererChoice, OnDriversWithFramebuffersTheSoftwareRendererDrawsStraightIntoThem) {
  for (const char* video_driver : {"dummy", "offscreen"}) {
    ASSERT_EQ(setenv("SDL_VIDEODRIVER", video_driver, 1), 0);
    plat::sdl::VideoSubsystem video;
    ASSERT_TRUE(video.Start()) << video_driver;
    ASSERT_STREQ(SDL_GetCurrentVideoDriver(), video_driver);
    const plat::sdl::WindowPtr window(SDL_CreateWindow("choice", 0, 0, 64, 48, SDL_WINDOW_HIDDEN));
    ASSERT_NE(window, nullptr) << video_driver;
    const plat::sdl::RendererPtr renderer = plat::sdl::MakeProcessRenderer(window.get(), 0);
    ASSERT_NE(renderer, nullptr) << video_driver;
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION), "0") << video_driver;
    EXPECT_EQ(SDL_GetWindowFlags(window.get()) & SDL_WINDOW_OPENGL, 0u) << video_driver;
  }
}

}  // namespace
