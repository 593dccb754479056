/*
 * Checks that when a graphics card's renderer can make no target textures, window frames fall back
 * to drawing on the processor, and that this choice then holds for the whole process. The test
 * settles process drawing on the graphics card and forces SDL's software renderer through the
 * render-driver hint. It then asks MakeWindowFrames for frames with a factory that refuses the
 * first request. It expects one retry that yields processor frames which read back a fill, and it
 * expects later accelerated renderer requests to be refused while requests without flags get the
 * software renderer.
 */
#include "platform/sdl/render/window_renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/render/renderer_choice.h"

namespace {

using plat::sdl::PathKind;
using plat::sdl::RendererPtr;
using plat::sdl::WindowDrawing;
using plat::sdl::WindowPtr;

// The window is hidden so that the test never shows anything; its 64x48 size differs from the
// 32x24 frames, so the corner checks prove the frames were sized by the request and not by the
// window.
WindowPtr HiddenWindow() { return WindowPtr(SDL_CreateWindow("frames", 0, 0, 64, 48, SDL_WINDOW_HIDDEN)); }

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // A failing SDL_GetRendererInfo counts as not software, so a broken query fails the expectations
  // instead of passing them.
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// A graphics card's renderer that makes no target textures, as some OpenGL drivers: here SDL's software renderer,
// which SDL hands out for accelerated requests when SDL_RENDER_DRIVER names it, holds no frames for it.
TEST(WindowFrames, WithoutTargetTexturesTheProcessorDrawsThisWindowAndEveryLaterOne) {
  plat::sdl::VideoSubsystem video;
  ASSERT_TRUE(video.Start());
  plat::sdl::SuitFramebufferHint(SDL_GetCurrentVideoDriver());
  // Set before any renderer is made, so that both the check at 35 and the frames themselves get
  // the software renderer.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  plat::sdl::SettleProcessDrawing(WindowDrawing::kGraphicsCard);
  const WindowPtr window = HiddenWindow();
  const WindowPtr later_window = HiddenWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(later_window, nullptr);
  // An accelerated request succeeds here, before any frames exist, so the refusal at 55 can only
  // come from the fallback that MakeWindowFrames settled.
  ASSERT_NE(plat::sdl::MakeProcessRenderer(later_window.get(), SDL_RENDERER_ACCELERATED), nullptr)
      << "the graphics card's renderer stands in";

  int frames_asked = 0;
  const plat::sdl::WindowFrames made =
      plat::sdl::MakeWindowFrames(window.get(), 32, 24, [&](SDL_Renderer* renderer, int width, int height) {
        ++frames_asked;
        // The first call returns null to act as a renderer without target textures; the second
        // goes through MakeFramePath, so frames_asked reaching 2 means exactly one retry.
        return frames_asked == 1 ? nullptr : plat::sdl::MakeFramePath(renderer, width, height);
      });
  ASSERT_NE(made.frames, nullptr);
  EXPECT_EQ(frames_asked, 2);
  EXPECT_TRUE(IsSoftware(made.renderer.get()));
  EXPECT_EQ(made.frames->Kind(), PathKind::kProcessor);
  ASSERT_TRUE(made.frames->Begin());
  made.frames->Fill(0xFF336699);
  made.frames->Finish();
  const plat::Image frame = made.frames->ReadFinished();
  // (0,0) and (31,23) are opposite corners of the 32x24 frame, so the fill covered all of it.
  EXPECT_EQ(frame.At(0, 0), 0xFF336699u);
  EXPECT_EQ(frame.At(31, 23), 0xFF336699u);

  EXPECT_EQ(plat::sdl::MakeProcessRenderer(later_window.get(), SDL_RENDERER_ACCELERATED), nullptr)
      << "later windows, the dialogs' among them, are drawn on the processor too";
  const RendererPtr dialog_renderer = plat::sdl::MakeProcessRenderer(later_window.get(), 0);
  ASSERT_NE(dialog_renderer, nullptr);
  EXPECT_TRUE(IsSoftware(dialog_renderer.get()));
  // Resetting the hint keeps the forced software renderer from reaching later tests in the same
  // process.
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

}  // namespace
