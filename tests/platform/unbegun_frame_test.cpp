/*
 * Checks that when a frame path refuses to begin, the renderer skips every draw and the finish for
 * that frame, keeps the last finished frame as both its result and its output, and draws normally
 * once the path begins again. RefusingFrames wraps the path that MakeFramePath builds for each
 * parameter, forwards every call and counts draws and finishes. Its Begin fails while the
 * fixture's refuse_ flag holds. The fixture gives the renderer a factory that builds this wrapper
 * and keeps a non-owning pointer to it, so the test reads the counts the renderer's own calls
 * produce.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "frame_probe.h"
#include "platform/sdl/render/frame_path.h"
#include "platform/sdl/render/sdl_renderer.h"
#include "platform/sdl/render/sdl_texture.h"
#include "render_fixture.h"

namespace {

using plat::Image;
using plat::sdl::FramePath;
using testing_support::SolidImage;

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// A renderer's own frame path, except that its frames cannot begin while `refuse` holds, as when the targets
// were lost and cannot be made again; counts what reaches it.
class RefusingFrames final : public FramePath {
 public:
  // refuse_ is held by reference so the test can flip the fixture's flag after construction; the
  // referenced bool must stay valid for as long as Begin can be called.
  RefusingFrames(std::unique_ptr<FramePath> path, const bool& refuse) : path_(std::move(path)), refuse_(refuse) {}

  plat::sdl::PathKind Kind() const override { return path_->Kind(); }
  plat::sdl::TextCache::Keep TextLines() const override { return path_->TextLines(); }
  std::unique_ptr<plat::sdl::SdlTexture> MakeTexture(Image picture, plat::Rect opaque_area) override {
    return path_->MakeTexture(std::move(picture), opaque_area);
  }
  // When refused, the wrapped path's Begin is never called.
  bool Begin() override { return !refuse_ && path_->Begin(); }
  void Fill(uint32_t argb) override {
    ++draws;
    path_->Fill(argb);
  }
  void DrawUpright(const plat::sdl::SdlTexture& texture, const plat::Rect& source, const plat::sdl::UprightPlace& place,
                   SDL_Color color, bool blend) override {
    ++draws;
    path_->DrawUpright(texture, source, place, color, blend);
  }
  void DrawTurned(const plat::sdl::SdlTexture& texture, const plat::sdl::TurnedCorners& corners, bool blend) override {
    ++draws;
    path_->DrawTurned(texture, corners, blend);
  }
  void DrawText(const plat::sdl::TextCache::Line& line, const SDL_Rect& target, const SDL_Rect& clip,
                SDL_Color color) override {
    ++draws;
    path_->DrawText(line, target, clip, color);
  }
  void Finish() override {
    ++finishes;
    path_->Finish();
  }
  // The finished texture and its readback still come from the wrapped path, so a refused frame
  // leaves the previous result readable.
  SDL_Texture* Finished() const override { return path_->Finished(); }
  Image ReadFinished() const override { return path_->ReadFinished(); }

  // Public so that the test can snapshot and compare them around a refused frame.
  int draws = 0;
  int finishes = 0;

 private:
  std::unique_ptr<FramePath> path_;
  const bool& refuse_;
};

class UnbegunFrameTest : public testing_support::EachPathTest {
 protected:
  UnbegunFrameTest() {
    // The renderer calls the factory with its SDL renderer and frame size; frames_ is set only
    // then and is owned by the renderer.
    renderer_ = plat::sdl::SdlRenderer::InMemory(plat::sdl::kTextFontPath, plat::kFrameWidth, plat::kFrameHeight,
                                                 [this](SDL_Renderer* renderer, int width, int height) {
                                                   auto frames = std::make_unique<RefusingFrames>(
                                                       MakeFramePath(renderer, width, height, GetParam()), refuse_);
                                                   frames_ = frames.get();
                                                   return frames;
                                                 });
  }

  // What the in-memory output shows: the last frame presented.
  Image Output() {
    // Starts at zero and is overwritten by the readback.
    Image output = SolidImage(plat::kFrameWidth, plat::kFrameHeight, 0);
    SDL_RenderReadPixels(renderer_->Handle(), nullptr, SDL_PIXELFORMAT_ARGB8888, output.pixels.data(),
                         plat::kFrameWidth * static_cast<int>(sizeof(uint32_t)));
    return output;
  }

  bool refuse_ = false;
  RefusingFrames* frames_ = nullptr;
};
INSTANTIATE_TEST_SUITE_P(Paths, UnbegunFrameTest, testing_support::kEachFramePath, testing_support::FramePathName);

TEST_P(UnbegunFrameTest, AFrameThatCannotBeginDrawsNothingAndTheNextDrawsNormally) {
  const auto texture = renderer_->CreateTexture(SolidImage(8, 8, kWhite));
  ASSERT_NE(texture, nullptr);
  // A red frame is first shown and finished normally, as the one that must survive the refused
  // frame.
  const Image shown = DrawFrame(kRed, [](plat::Renderer&) {});
  ASSERT_TRUE(testing_support::SamePixels(Output(), shown));
  const int draws = frames_->draws;
  const int finishes = frames_->finishes;

  refuse_ = true;
  EXPECT_FALSE(renderer_->BeginFrame(kBlack));
  // An upright quad, a turned quad and a text line, so every kind of draw is tried while the frame
  // has not begun.
  renderer_->DrawQuad(*texture, 10, 10, {0, 0, 8, 8}, plat::Affine2D::Identity(), kWhite);
  renderer_->DrawQuad(*texture, 10, 10, {0, 0, 8, 8}, {0.8f, 0.6f, -0.6f, 0.8f, 0, 0}, kWhite);
  renderer_->DrawText("left out", {0, 0, 200, 40}, kWhite);
  renderer_->EndFrame();
  EXPECT_EQ(frames_->draws, draws) << "no clear, quad or text reached the frames";
  EXPECT_EQ(frames_->finishes, finishes);
  EXPECT_TRUE(testing_support::SamePixels(renderer_->ReadFrame(), shown)) << "the last frame stays the finished one";
  EXPECT_TRUE(testing_support::SamePixels(Output(), shown)) << "the output still shows the last frame";

  refuse_ = false;
  // With refusal lifted, the next frame begins and the 8 by 8 quad at 10, 10 changes exactly the
  // area from 10, 10 to 18, 18.
  EXPECT_TRUE(renderer_->BeginFrame(kBlack));
  renderer_->DrawQuad(*texture, 10, 10, {0, 0, 8, 8}, plat::Affine2D::Identity(), kWhite);
  renderer_->EndFrame();
  const Image next = renderer_->ReadFrame();
  EXPECT_TRUE(testing_support::Spans(testing_support::FindChanged(next, kBlack), {10, 10, 18, 18}));
  EXPECT_TRUE(testing_support::SamePixels(Output(), next));
}

}  // namespace
