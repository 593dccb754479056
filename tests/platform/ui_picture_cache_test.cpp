/*
 * Tests UiPictureCache, which takes ImGui draw data, the SDL texture of a live view and a
 * background colour, and must give the same output as drawing the whole frame anew, even when the
 * view's picture changes between frames. The fixture sets up an ImGui context and its SDL renderer
 * backend on the in-memory software renderer, lays out the same windows each frame, and reads the
 * output back. A pointer to the fixture is the image id that ImGui records for the view, and each
 * cache is constructed with that same pointer.
 */
#include "platform/sdl/editor/ui_picture_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_impl_sdlrenderer.h>

#include <memory>
#include <vector>

#include "platform/sdl/render/sdl_renderer.h"
#include "platform/sdl/render/sdl_texture.h"
#include "render_fixture.h"

namespace {

using plat::Image;
using plat::sdl::UiPictureCache;

constexpr unsigned char kBackground[3] = {0x30, 0x30, 0x30};
constexpr int kViewX = 100;
constexpr int kViewY = 120;
constexpr int kViewSide = 64;

// An ImGui frame on a software renderer in memory: a window over the whole output with a text and the view's
// image, and, when asked, a second window over part of the image.
class UiPictureCacheTest : public testing_support::RenderTest {
 protected:
  // The base SetUp must come first, since the backend is initialised on the renderer it makes.
  void SetUp() override {
    RenderTest::SetUp();
    context_ = ImGui::CreateContext();
    ImGui::GetIO().DisplaySize = ImVec2(plat::kFrameWidth, plat::kFrameHeight);
    // With no ini file, ImGui neither loads nor saves window settings, so layouts do not carry
    // over between runs.
    ImGui::GetIO().IniFilename = nullptr;
    ASSERT_TRUE(ImGui_ImplSDLRenderer_Init(renderer_->Handle()));
  }
  void TearDown() override {
    // The backend is shut down before the context it was set up with is destroyed.
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui::DestroyContext(context_);
  }

  Image ShowFrame(UiPictureCache& cache, const plat::Texture& view, bool covered) {
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("main", nullptr, ImGuiWindowFlags_NoDecoration);
    ImGui::Text("View");
    ImGui::SetCursorPos(ImVec2(kViewX, kViewY));
    ImGui::Image(Placeholder(), ImVec2(kViewSide, kViewSide));
    ImGui::End();
    if (covered) {
      // The covering window starts at the view's centre, so it covers the view's bottom-right
      // quarter.
      ImGui::SetNextWindowPos(ImVec2(kViewX + kViewSide / 2, kViewY + kViewSide / 2));
      ImGui::SetNextWindowSize(ImVec2(200, 100));
      ImGui::Begin("over", nullptr, ImGuiWindowFlags_NoDecoration);
      ImGui::End();
    }
    ImGui::Render();
    // Show receives the finished draw data along with the current view's SDL texture and the
    // background.
    cache.Show(*ImGui::GetDrawData(), static_cast<const plat::sdl::SdlTexture&>(view).Handle(), kBackground);
    Image output{plat::kFrameWidth, plat::kFrameHeight,
                 plat::Pixels(static_cast<size_t>(plat::kFrameWidth) * plat::kFrameHeight)};
    // The output is read back as ARGB rows with a pitch of 4 bytes per pixel.
    SDL_RenderReadPixels(renderer_->Handle(), nullptr, SDL_PIXELFORMAT_ARGB8888, output.pixels.data(),
                         plat::kFrameWidth * static_cast<int>(sizeof(uint32_t)));
    return output;
  }
  void* Placeholder() { return this; }
  static uint32_t At(const Image& image, int x, int y) {
    return image.pixels[static_cast<size_t>(y) * image.width + x];
  }
  std::unique_ptr<plat::Texture> Solid(uint32_t argb) {
    // A square texture the size of the view, with every pixel in one colour.
    return renderer_->CreateTexture(Image{kViewSide, kViewSide, plat::Pixels(kViewSide * kViewSide, argb)});
  }

  ImGuiContext* context_ = nullptr;
};

TEST_F(UiPictureCacheTest, AnUnchangedFrameShowsTheViewAnewAndEverythingElseAsBefore) {
  const auto red = Solid(0xFFFF0000);
  const auto blue = Solid(0xFF0000FF);
  UiPictureCache cache(renderer_->Handle(), Placeholder());
  const Image first = ShowFrame(cache, *red, false);
  EXPECT_EQ(At(first, kViewX + 10, kViewY + 10), 0xFFFF0000u);

  // Same layout, new picture: the view must show blue, although nothing in the layout changed.
  const Image again = ShowFrame(cache, *blue, false);
  EXPECT_EQ(At(again, kViewX + 10, kViewY + 10), 0xFF0000FFu);
  UiPictureCache fresh(renderer_->Handle(), Placeholder());
  // The cached frame must match, pixel for pixel, one drawn by a cache that has seen no earlier
  // frame.
  EXPECT_EQ(again.pixels, ShowFrame(fresh, *blue, false).pixels) << "as the whole frame drawn anew";
  // Every pixel outside the view's square must stay as the first frame drew it.
  for (size_t i = 0; i < first.pixels.size(); ++i) {
    const int x = static_cast<int>(i) % first.width;
    const int y = static_cast<int>(i) / first.width;
    if (x >= kViewX && x < kViewX + kViewSide && y >= kViewY && y < kViewY + kViewSide) continue;
    ASSERT_EQ(first.pixels[i], again.pixels[i]) << "outside the view at " << x << "," << y;
  }
}

TEST_F(UiPictureCacheTest, WhatIsDrawnOverTheViewStaysOverIt) {
  const auto red = Solid(0xFFFF0000);
  const auto blue = Solid(0xFF0000FF);
  UiPictureCache cache(renderer_->Handle(), Placeholder());
  ShowFrame(cache, *red, true);
  const Image again = ShowFrame(cache, *blue, true);
  EXPECT_EQ(At(again, kViewX + 10, kViewY + 10), 0xFF0000FFu) << "the part left uncovered";
  // This point lies in the view's bottom-right quarter, under the covering window, so it must show
  // neither picture; the window is drawn above the new view.
  const uint32_t covered = At(again, kViewX + kViewSide - 5, kViewY + kViewSide - 5);
  EXPECT_NE(covered, 0xFF0000FFu) << "the window over the view";
  EXPECT_NE(covered, 0xFFFF0000u);
}

}  // namespace
