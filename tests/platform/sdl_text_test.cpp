/*
 * Checks, on each frame path the suite is instantiated for, how the SDL renderer measures and
 * draws text: the line height, vertical centring, clipping to the box, colour and alpha, and how
 * the text cache keeps or drops rasterised lines from frame to frame. Each test draws through
 * DrawFrame and finds what was drawn as the pixels that differ from the background colour. The
 * cache tests read TextRasterCount relative to a start value taken first, not from zero. The last
 * test builds its own renderer with a font path that cannot load and expects one error line and no
 * text at all.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame_probe.h"
#include "platform/sdl/render/sdl_renderer.h"
#include "platform/sdl/render/text_cache.h"
#include "render_fixture.h"

namespace {

using plat::Rect;
using testing_support::FindChanged;

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr std::string_view kText = "Tunnelix 0123";
// Cast once to int so that loop bounds and sums with the int raster counts need no mixed-sign
// arithmetic.
constexpr int kCapacity = static_cast<int>(plat::sdl::TextCache::kCapacity);

class SdlTextTest : public testing_support::EachPathTest {};
// Runs every TEST_P below once for each path in kEachFramePath, and FramePathName names each
// instance.
INSTANTIATE_TEST_SUITE_P(Paths, SdlTextTest, testing_support::kEachFramePath, testing_support::FramePathName);

TEST_P(SdlTextTest, MeasureGivesTheLineOfTheLargestFontThatFitsTwelvePixels) {
  const plat::TextSize size = renderer_->MeasureText(kText);
  EXPECT_EQ(size.height, 12);  // NanumGothic reaches exactly 12 at its largest fitting size
  EXPECT_GT(size.width, 0);
  // A longer string must measure wider, the empty string must measure zero wide, and a non-ASCII
  // UTF-8 string must still measure a width.
  EXPECT_GT(renderer_->MeasureText("Tunnelix 0123 Tunnelix").width, size.width);
  EXPECT_EQ(renderer_->MeasureText("").width, 0);
  EXPECT_GT(renderer_->MeasureText("풀스크린").width, 0);
}

TEST_P(SdlTextTest, TextIsCentredVerticallyInItsBox) {
  const plat::TextSize size = renderer_->MeasureText(kText);
  const int left = 20;
  const int top = 100;
  const plat::Image reference = DrawFrame(kBlack, [&](plat::Renderer& r) {
    // The box is exactly one line tall, so the centring offset is zero and this frame serves as
    // the reference.
    r.DrawText(kText, {left, top, left + 300, top + size.height}, kWhite);
  });
  ASSERT_FALSE(FindChanged(reference, kBlack).Empty());
  // Taller boxes, moved up by the offset they centre with, must draw the same pixels; 17 checks that the
  // half pixel is dropped.
  for (const int height : {30, 17, 13}) {
    // With a 12-pixel line, a 30-pixel box gives (30 - 12) / 2 = 9, so box_top is 91 and centred
    // text starts at 100 as in the reference; 17 gives 5 / 2 = 2 by integer division; 13 gives 0.
    const int box_top = top - (height - size.height) / 2;
    const plat::Image frame = DrawFrame(kBlack, [&](plat::Renderer& r) {
      r.DrawText(kText, {left, box_top, left + 300, box_top + height}, kWhite);
    });
    EXPECT_TRUE(testing_support::SamePixels(frame, reference)) << "box height " << height;
  }
}

TEST_P(SdlTextTest, NothingIsDrawnOutsideTheBox) {
  const struct {
    const char* what;
    Rect box;
  } cases[] = {
      {"narrower than the text", {20, 50, 40, 62}},
      {"lower than the text", {20, 50, 300, 56}},
      {"both", {100, 200, 107, 205}},
  };
  for (const auto& c : cases) {
    const plat::Image frame = DrawFrame(kBlack, [&](plat::Renderer& r) { r.DrawText(kText, c.box, kWhite); });
    // FindChanged gives the bounds of every pixel that differs from black, so each bound must stay
    // within the box on its side.
    const auto area = FindChanged(frame, kBlack);
    ASSERT_FALSE(area.Empty()) << c.what;
    EXPECT_GE(area.left, c.box.left) << c.what;
    EXPECT_GE(area.top, c.box.top) << c.what;
    EXPECT_LE(area.right, c.box.right) << c.what;
    EXPECT_LE(area.bottom, c.box.bottom) << c.what;
  }
  // An empty or inverted box shows nothing.
  for (const Rect& empty : {Rect{20, 50, 20, 62}, Rect{20, 50, 300, 50}, Rect{40, 50, 20, 62}}) {
    // The boxes are zero wide, zero tall, and with left past right.
    const plat::Image frame = DrawFrame(kBlack, [&](plat::Renderer& r) { r.DrawText(kText, empty, kWhite); });
    EXPECT_TRUE(FindChanged(frame, kBlack).Empty());
  }
}

TEST_P(SdlTextTest, TextTakesTheColourAndItsAlpha) {
  const Rect box{20, 50, 300, 62};
  const plat::Image red = DrawFrame(kBlack, [&](plat::Renderer& r) { r.DrawText(kText, box, 0xFFFF0000); });
  // The same white text at alpha 0x40, to check that the colour's alpha scales the glyphs.
  const plat::Image faint = DrawFrame(kBlack, [&](plat::Renderer& r) { r.DrawText(kText, box, 0x40FFFFFF); });
  int brightest_faint = 0;
  for (size_t i = 0; i < red.pixels.size(); ++i) {
    // Red text on black must leave green and blue at zero everywhere, so the glyphs take the given
    // colour and show no white.
    EXPECT_EQ(red.pixels[i] & 0x0000FFFF, 0u);
    // Over black, white at alpha 0x40 can raise a channel only to about 0x40; the check below
    // allows 1 for rounding.
    brightest_faint = std::max(brightest_faint, testing_support::Green(faint.pixels[i]));
  }
  EXPECT_GT(FindChanged(red, kBlack).pixels, 0);
  EXPECT_NEAR(brightest_faint, 0x40, 1);
}

TEST_P(SdlTextTest, SameTextIsRasterisedOnceWhileItStaysInTheCache) {
  const Rect box{0, 0, 200, 12};
  const int start = renderer_->TextRasterCount();
  DrawFrame(kBlack, [&](plat::Renderer& r) { r.DrawText("Score 100", box, kWhite); });
  DrawFrame(kBlack, [&](plat::Renderer& r) { r.DrawText("Score 100", box, 0xFFFF0000); });
  // The second draw differs only in colour and is not rasterised again, so colour does not make a
  // new cache entry.
  EXPECT_EQ(renderer_->TextRasterCount(), start + 1);

  // Least recently used goes first once the cache is full: "Score 100", refreshed in the last frame, stays.
  const auto numbers = [&](int first, int count) {
    DrawFrame(kBlack, [&](plat::Renderer& r) {
      for (int i = first; i < first + count; ++i) r.DrawText(std::to_string(i), box, kWhite);
    });
  };
  DrawFrame(kBlack, [&](plat::Renderer& r) { r.DrawText("Lives 3", box, kWhite); });
  DrawFrame(kBlack, [&](plat::Renderer& r) { r.DrawText("Score 100", box, kWhite); });
  numbers(0, kCapacity - 1);
  DrawFrame(kBlack, [&](plat::Renderer& r) {
    r.DrawText("Score 100", box, kWhite);
    r.DrawText("Lives 3", box, kWhite);
  });
  // Trace: "Score 100" counts 1 and "Lives 3" counts 1 more; "Score 100" is then drawn from the
  // cache; the kCapacity - 1 numbers make start + 2 + kCapacity - 1. Those kCapacity + 1 lines are
  // one over capacity, so the least recently used, "Lives 3", goes and costs the final 1, while
  // "Score 100" does not.
  EXPECT_EQ(renderer_->TextRasterCount(), start + 3 + kCapacity - 1) << "Lives 3 again";
}

TEST_P(SdlTextTest, EveryLineOfTheLastFrameStaysHoweverManyThereAre) {
  const Rect box{0, 0, 200, 12};
  // More distinct lines than the cache holds, all drawn in a single frame.
  const int lines = kCapacity + 100;
  const auto numbers = [&](int first) {
    DrawFrame(kBlack, [&](plat::Renderer& r) {
      for (int i = first; i < first + lines; ++i) r.DrawText(std::to_string(i), box, kWhite);
    });
  };
  const int start = renderer_->TextRasterCount();
  // Three identical frames: only the first rasterises, although each frame holds more lines than
  // the capacity.
  for (int frame = 0; frame < 3; ++frame) numbers(0);
  EXPECT_EQ(renderer_->TextRasterCount(), start + lines) << "each frame after the first draws from the cache";

  // Lines drawn neither in this frame nor in the last go while the cache is over its capacity.
  numbers(10000);
  numbers(10000);
  numbers(0);
  // The first frame of 10000 onwards adds lines rasterisations and the second adds none; by the
  // last call the lines from 0 were drawn two frames back, so they were dropped and add lines
  // again, making 3 * lines.
  EXPECT_EQ(renderer_->TextRasterCount(), start + 3 * lines);
}

TEST_P(SdlTextTest, ALineMeasuredJustBeforeItLeavesTheCacheIsRasterisedAgain) {
  const Rect box{0, 0, 200, 12};
  DrawFrame(kBlack, [&](plat::Renderer& r) { r.DrawText("Lives 3", box, kWhite); });
  // The cache is over its capacity, but "Lives 3" was drawn in the last frame: it stays until the next starts.
  DrawFrame(kBlack, [&](plat::Renderer& r) {
    // kCapacity new lines plus "Lives 3" puts the cache one over its capacity.
    for (int i = 0; i < kCapacity; ++i) r.DrawText(std::to_string(i), box, kWhite);
  });
  const plat::TextSize size = renderer_->MeasureText("Lives 3");
  DrawFrame(kBlack, [](plat::Renderer&) {});  // the frame's start lets the old line go
  const int start = renderer_->TextRasterCount();
  // Measured once its cached line is gone, the width must not change.
  EXPECT_EQ(renderer_->MeasureText("Lives 3").width, size.width);
  DrawFrame(kBlack, [&](plat::Renderer& r) { r.DrawText("Lives 3", box, kWhite); });
  // Exactly one rasterisation is counted from the line's eviction through its next draw.
  EXPECT_EQ(renderer_->TextRasterCount(), start + 1);
}

TEST_P(SdlTextTest, ACachedLineMeasuresAsItDidBeforeItWasDrawn) {
  // An empty line, an ASCII line and a non-ASCII line, each drawn into the box used by the cache
  // tests.
  for (const std::string_view text : {std::string_view(""), kText, std::string_view("풀스크린")}) {
    const plat::TextSize before = renderer_->MeasureText(text);
    DrawFrame(kBlack, [&](plat::Renderer& r) { r.DrawText(text, {0, 0, 200, 12}, kWhite); });
    const plat::TextSize after = renderer_->MeasureText(text);
    EXPECT_EQ(after.width, before.width) << text;
    EXPECT_EQ(after.height, before.height) << text;
  }
}

TEST(SdlTextWithoutFont, TextsMeasureNothingAndDrawNothingAfterOneMessage) {
  // Stderr is captured so that the messages from creating the renderer can be counted.
  testing::internal::CaptureStderr();
  const auto renderer = plat::sdl::SdlRenderer::InMemory("/nonexistent/font.ttf");
  const std::string messages = testing::internal::GetCapturedStderr();
  ASSERT_NE(renderer, nullptr);
  // Exactly one newline-terminated message, and it names the font path that failed.
  EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 1) << messages;
  EXPECT_NE(messages.find("/nonexistent/font.ttf"), std::string::npos);

  const plat::TextSize size = renderer->MeasureText(kText);
  EXPECT_EQ(size.width, 0);
  EXPECT_EQ(size.height, 0);
  // With no fixture, the frame is begun and ended by hand; the text must leave every pixel at the
  // fill colour.
  renderer->BeginFrame(kBlack);
  renderer->DrawText(kText, {0, 0, 300, 20}, kWhite);
  renderer->EndFrame();
  EXPECT_TRUE(FindChanged(renderer->ReadFrame(), kBlack).Empty());
}

}  // namespace
