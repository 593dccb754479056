/*
 * Checks the SDL renderer on each frame path, drawing whole frames through the RenderTest helpers
 * and reading them back. Quads drawn at scales of +-1 must match frames built by hand texel for
 * texel. Blended, tinted, stretched and clipped quads, and text, must match SDL's own copies
 * within one step per channel. Turns, scaling and sources that reach past the texture are judged
 * by the bounds and count of the changed pixels. Further cases cover colour modulation, where
 * textures are opaque, corners far off the frame, the clear under partial cover, which frame
 * ReadFrame gives, textures that take moved pixels, and images that give no texture.
 */
#include "platform/sdl/render/sdl_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "frame_probe.h"
#include "platform/sdl/render/sdl_texture.h"
#include "render_fixture.h"

namespace {

using plat::Affine2D;
using plat::Image;
using plat::Rect;
using testing_support::FindChanged;
using testing_support::SolidImage;
using testing_support::Spans;

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// Every texel different: red counts columns, green counts rows.
Image NumberedImage(int width, int height) {
  // Channels run x * 40 + 10 and y * 40 + 10, so every texel differs only while both fit a byte,
  // up to index 6 (250), which is why no image here is wider or taller than 7.
  Image image = SolidImage(width, height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      image.pixels[y * width + x] = 0xFF000080u | (x * 40 + 10) << 16 | (y * 40 + 10) << 8;
  }
  return image;
}

// The six numbers are m11, m12, m21, m22, dx and dy, so the identity part stays 1, 0, 0, 1 and
// only the offset moves.
Affine2D Translation(float dx, float dy) { return {1, 0, 0, 1, dx, dy}; }

class SdlRendererTest : public testing_support::EachPathTest {};
// Runs every TEST_P below once for each frame path, each run named by FramePathName.
INSTANTIATE_TEST_SUITE_P(Paths, SdlRendererTest, testing_support::kEachFramePath, testing_support::FramePathName);

TEST_P(SdlRendererTest, IdentityQuadCopiesTheSourceTexelsToThePosition) {
  const Image image = NumberedImage(4, 3);
  const auto texture = renderer_->CreateTexture(image);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Width(), 4);
  EXPECT_EQ(texture->Height(), 3);
  // A Rect is left, top, right and bottom, so texels 1..3 across and 1..2 down make a 3x2 block,
  // and the changed area is 10..13 by 7..9.
  const Rect source{1, 1, 4, 3};
  const Image frame =
      DrawFrame(kBlack, [&](plat::Renderer& r) { r.DrawQuad(*texture, 10, 7, source, Affine2D::Identity(), kWhite); });
  const auto changed = FindChanged(frame, kBlack);
  EXPECT_TRUE(Spans(changed, {10, 7, 13, 9}));
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(frame.At(10 + x, 7 + y), image.At(1 + x, 1 + y)) << x << "," << y;
  }
}

// The frame an upright transform with scales of +-1 must give: every pixel whose centre falls on the quad
// shows the texel under that centre.
Image ExpectedUprightFrame(const Image& image, float x, float y, const Affine2D& m, uint32_t background) {
  Image frame = SolidImage(plat::kFrameWidth, plat::kFrameHeight, background);
  for (int py = 0; py < frame.height; ++py) {
    for (int px = 0; px < frame.width; ++px) {
      // Inverts the transform at the pixel's centre. With m11 = -1, dx = 100 and x = 10, pixel 85
      // gives u = (85.5 - 100) / -1 - 10 = 4.5, which is texel column 4, the last.
      const float u = (static_cast<float>(px) + 0.5f - m.dx) / m.m11 - x;
      const float v = (static_cast<float>(py) + 0.5f - m.dy) / m.m22 - y;
      // A centre on or past the far edge lies outside, so at scales of +-1 each texel covers
      // exactly one pixel.
      if (u < 0 || v < 0 || u >= static_cast<float>(image.width) || v >= static_cast<float>(image.height)) continue;
      frame.pixels[static_cast<size_t>(py) * frame.width + px] = image.At(static_cast<int>(u), static_cast<int>(v));
    }
  }
  return frame;
}

TEST_P(SdlRendererTest, MovedAndMirroredQuadsShowEveryTexelOnce) {
  const Image image = NumberedImage(5, 4);
  const auto texture = renderer_->CreateTexture(image);
  const struct {
    const char* what;
    Affine2D transform;
  } cases[] = {
      {"identity", Affine2D::Identity()},
      {"moved", Translation(30, 40)},
      {"mirrored left to right", {-1, 0, 0, 1, 100, 0}},
      {"mirrored top to bottom", {1, 0, 0, -1, 0, 100}},
      {"half turn", {-1, 0, 0, -1, 100, 100}},
  };
  for (const auto& c : cases) {
    const Image frame = DrawFrame(kBlack, [&](plat::Renderer& r) {
      r.DrawQuad(*texture, 10, 20, {0, 0, 5, 4}, c.transform, kWhite);
    });
    // SamePixels compares every pixel exactly, so one texel moved by a single pixel anywhere fails
    // the case.
    EXPECT_TRUE(testing_support::SamePixels(frame, ExpectedUprightFrame(image, 10, 20, c.transform, kBlack))) << c.what;
  }
}

TEST_P(SdlRendererTest, ColourModulatesTexelsAndItsAlphaMultipliesTexelAlpha) {
  // Alphas multiply as fractions of 255. A colour alpha of 0x80 is about a half, so white over
  // black gives about 0x80 in each channel, and two such halves give about a quarter, 0x40. Texel
  // and colour channels likewise multiply, so 0x80 times 0x80 gives 0x40.
  const struct {
    uint32_t texel, colour, expected;
  } cases[] = {
      {kWhite, 0xFF00FF00, 0xFF00FF00},                                            // channels in A R G B order
      {kWhite, 0xFFFF0000, 0xFFFF0000},     {0xFF8040C0, 0xFF80FFFF, 0xFF4040C0},  // texel times colour
      {kWhite, 0x80FFFFFF, 0xFF808080},                                            // half-transparent over black
      {0x80FFFFFF, 0x80FFFFFF, 0xFF404040},                                        // a quarter: both alphas multiply
      {0x00FFFFFF, kWhite, kBlack},  // a transparent texel leaves the frame alone
  };
  for (const auto& c : cases) {
    const auto texture = renderer_->CreateTexture(SolidImage(2, 2, c.texel));
    const Image frame = DrawFrame(kBlack, [&](plat::Renderer& r) {
      r.DrawQuad(*texture, 5, 5, {0, 0, 2, 2}, Affine2D::Identity(), c.colour);
    });
    const uint32_t pixel = frame.At(5, 5);
    // Only the colour channels are compared, each within 1, to allow for rounding in the multiply
    // and the blend.
    EXPECT_NEAR(testing_support::Red(pixel), testing_support::Red(c.expected), 1) << std::hex << c.colour;
    EXPECT_NEAR(testing_support::Green(pixel), testing_support::Green(c.expected), 1) << std::hex << c.colour;
    EXPECT_NEAR(testing_support::Blue(pixel), testing_support::Blue(c.expected), 1) << std::hex << c.colour;
  }
}

TEST_P(SdlRendererTest, TexturesKnowWhereTheyAreOpaque) {
  // A 3x2 picture without see-through texels, padded out to 4x4 with transparent texels.
  Image padded = SolidImage(4, 4, 0);
  // Rows 0..1 and columns 0..2 hold the opaque 3x2 picture; the other ten texels stay 0 and fully
  // transparent.
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) padded.pixels[y * 4 + x] = 0xFF336699;
  }
  Image almost_opaque = SolidImage(4, 4, 0xFF336699);
  // Index 5 is x 1, y 1 in a row four wide, so among the rows only row 0 stays wholly opaque.
  almost_opaque.pixels[5] = 0xFE336699;
  const struct {
    const char* what;
    const Image& image;
    Rect source;
    bool opaque;
  } cases[] = {
      {"the picture", padded, {0, 0, 3, 2}, true},
      {"a part of it", padded, {1, 1, 3, 2}, true},
      {"into the padding", padded, {0, 0, 4, 2}, false},
      {"the whole texture", padded, {0, 0, 4, 4}, false},
      {"one texel below full alpha", almost_opaque, {0, 0, 4, 4}, false},
      {"the rows above that texel", almost_opaque, {0, 0, 4, 1}, true},
  };
  for (const auto& c : cases) {
    const auto texture = renderer_->CreateTexture(c.image);
    // IsOpaque judges only the source rectangle, which is false if any texel inside it has alpha
    // below 0xFF; a padded texture is still opaque over the picture itself.
    EXPECT_EQ(static_cast<const plat::sdl::SdlTexture&>(*texture).IsOpaque(c.source), c.opaque) << c.what;
  }

  // Drawn whole, the padding still lets the frame show through.
  const auto texture = renderer_->CreateTexture(padded);
  const Image frame = DrawFrame(kBlack, [&](plat::Renderer& r) {
    r.DrawQuad(*texture, 10, 10, {0, 0, 4, 4}, Affine2D::Identity(), kWhite);
  });
  // The changed area is only the 3x2 picture at 10..13 by 10..12; the drawn padding leaves the
  // black frame as it was.
  EXPECT_TRUE(Spans(FindChanged(frame, kBlack), {10, 10, 13, 12}));
}

TEST_P(SdlRendererTest, UprightQuadsAndTextsShowWhatSdlsOwnCopiesShowWithinRounding) {
  constexpr uint32_t kBackground = 0xFF305070;
  // One step per channel is the most the renderer may differ from SDL.
  constexpr int kRounding = 1;
  const Image mixed = testing_support::MixedAlphaImage(40, 30);
  const auto see_through = renderer_->CreateTexture(mixed);
  const auto opaque = renderer_->CreateTexture(NumberedImage(6, 5));
  const struct {
    const char* what;
    const plat::Texture& texture;
    float x, y;
    Rect source;
    Affine2D transform;
    uint32_t argb;
  } cases[] = {
      {"blended", *see_through, 100, 50, {0, 0, 40, 30}, Affine2D::Identity(), kWhite},
      {"a part, at a fraction of a pixel", *see_through, 30.7f, 20.2f, {3, 4, 37, 29}, Affine2D::Identity(), kWhite},
      {"tinted and faded", *see_through, 200, 100, {0, 0, 40, 30}, Affine2D::Identity(), 0xA040C0FF},
      {"opaque, tinted", *opaque, 300, 300, {0, 0, 6, 5}, Affine2D::Identity(), 0xFFFF8040},
      {"mirrored both ways", *see_through, 0, 0, {0, 0, 40, 30}, {-1, 0, 0, -1, 400, 300}, 0xC0FFFFFF},
      {"over the top left corner", *see_through, -13, -9, {0, 0, 40, 30}, Affine2D::Identity(), kWhite},
      {"over the bottom right corner", *see_through, 620, 465, {0, 0, 40, 30}, Affine2D::Identity(), kWhite},
      {"enlarged", *see_through, 100, 100, {0, 0, 40, 30}, {2.5f, 0, 0, 2.5f, -150, -150}, kWhite},
      {"shrunk", *see_through, 100, 100, {0, 0, 40, 30}, {0.5f, 0, 0, 0.5f, 50, 60}, kWhite},
      {"enlarged over the bottom right corner", *see_through, 0, 0, {0, 0, 40, 30}, {3, 0, 0, 3, 580, 400}, 0xE0FFC0FF},
      {"enlarged over the top left corner", *see_through, 0, 0, {0, 0, 40, 30}, {2.2f, 0, 0, 2.2f, -37, -29}, kWhite},
      {"enlarged and mirrored over the top right corner",
       *see_through,
       0,
       0,
       {0, 0, 40, 30},
       {-2.6f, 0, 0, -1.8f, 670, 20},
       kWhite},
      {"stretched, tinted and mirrored", *see_through, 0, 0, {0, 0, 40, 30}, {-1.7f, 0, 0, 1.3f, 300, 200}, 0xC0FF80FF},
  };
  for (const auto& c : cases) {
    const auto& texture = static_cast<const plat::sdl::SdlTexture&>(c.texture);
    const Image by_processor = DrawFrame(
        kBackground, [&](plat::Renderer& r) { r.DrawQuad(texture, c.x, c.y, c.source, c.transform, c.argb); });
    const Image by_sdl = DrawFrameWithSdl(kBackground, [&](SDL_Renderer* sdl) {
      // SDL takes the corners after the transform. The smaller coordinates give the top left, the
      // absolute differences give the size, and negative scales become flip flags.
      const plat::PointF a = plat::Apply(c.transform, {c.x, c.y});
      const plat::PointF b = plat::Apply(
          c.transform, {c.x + static_cast<float>(c.source.Width()), c.y + static_cast<float>(c.source.Height())});
      const SDL_Rect from{c.source.left, c.source.top, c.source.Width(), c.source.Height()};
      const SDL_FRect to{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
      const int flip = (c.transform.m11 < 0 ? SDL_FLIP_HORIZONTAL : 0) | (c.transform.m22 < 0 ? SDL_FLIP_VERTICAL : 0);
      // Blend mode, colour mod and alpha mod are set on the shared texture for every case, so each
      // SDL copy tints and fades as argb tells the renderer, whatever the case before set.
      SDL_SetTextureBlendMode(texture.Handle(), SDL_BLENDMODE_BLEND);
      SDL_SetTextureColorMod(texture.Handle(), (c.argb >> 16) & 0xFF, (c.argb >> 8) & 0xFF, c.argb & 0xFF);
      SDL_SetTextureAlphaMod(texture.Handle(), c.argb >> 24);
      SDL_RenderCopyExF(sdl, texture.Handle(), &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    });
    // A case that drew nothing would match SDL trivially, so each case must change at least one
    // pixel.
    EXPECT_FALSE(FindChanged(by_processor, kBackground).Empty()) << c.what;
    // Stretched texels may round one step apart from SDL's; a texel picked wrongly would differ by far more.
    EXPECT_LE(testing_support::LargestChannelDifference(by_sdl, by_processor), kRounding) << c.what;
  }

  // A text goes the same way, cut off where its box ends.
  const Rect box{50, 200, 90, 212};
  const Image text_by_processor =
      DrawFrame(kBackground, [&](plat::Renderer& r) { r.DrawText("Tunnelix 0123", box, 0xC0FFE040); });
  plat::sdl::TextCache cache(renderer_->Handle(), plat::sdl::kTextFontPath);
  const plat::sdl::TextCache::Line line = cache.Get("Tunnelix 0123");
  const Image text_by_sdl = DrawFrameWithSdl(kBackground, [&](SDL_Renderer* sdl) {
    const SDL_Rect clip{box.left, box.top, box.Width(), box.Height()};
    // The line sits at the box's left and is centred in its height; the clip rectangle cuts
    // whatever reaches past the box.
    const SDL_Rect to{box.left, box.top + (box.Height() - line.height) / 2, line.width, line.height};
    SDL_SetTextureColorMod(line.texture, 0xFF, 0xE0, 0x40);
    SDL_SetTextureAlphaMod(line.texture, 0xC0);
    SDL_RenderSetClipRect(sdl, &clip);
    SDL_RenderCopy(sdl, line.texture, nullptr, &to);
    SDL_RenderSetClipRect(sdl, nullptr);
  });
  EXPECT_FALSE(FindChanged(text_by_processor, kBackground).Empty());
  EXPECT_LE(testing_support::LargestChannelDifference(text_by_sdl, text_by_processor), kRounding);
}

TEST_P(SdlRendererTest, QuadsWithCornersAMillionPixelsAwayDrawNothing) {
  const auto texture = renderer_->CreateTexture(NumberedImage(4, 4));
  // Scales such as 3e9 and offsets of millions put every corner far outside the frame, and such a
  // quad must leave every pixel as it was.
  const Affine2D cases[] = {
      {3e9f, 0, 0, 3e9f, 0, 0},       // upright, enlarged past every integer
      {0, 2e7f, -2e7f, 0, 100, 100},  // turned
      {1, 0, 0, 1, -5e6f, 10},        // moved far off
  };
  for (const Affine2D& transform : cases) {
    const Image frame = DrawFrame(kBlack, [&](plat::Renderer& r) {
      r.DrawQuad(*texture, 1, 1, {0, 0, 4, 4}, transform, kWhite);
    });
    EXPECT_TRUE(FindChanged(frame, kBlack).Empty()) << transform.m11 << " " << transform.m12;
  }
}

TEST_P(SdlRendererTest, TransformMapsTheCornersAsRowVectors) {
  // Quarters of 4x4 texels: red top left, green top right, blue bottom left, white bottom right.
  Image quarters = SolidImage(8, 8, 0);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      quarters.pixels[y * 8 + x] = y < 4 ? (x < 4 ? 0xFFFF0000 : 0xFF00FF00) : (x < 4 ? 0xFF0000FF : kWhite);
    }
  }
  const auto texture = renderer_->CreateTexture(quarters);
  // A quarter turn: (x, y) -> (100 - y, 50 + x); the 8x8 quad at the origin lands on x 92..100, y 50..58
  // with the top left quarter at the top right.
  const Affine2D quarter_turn{0, 1, -1, 0, 100, 50};
  const Image turned = DrawFrame(kBlack, [&](plat::Renderer& r) {
    r.DrawQuad(*texture, 0, 0, {0, 0, 8, 8}, quarter_turn, kWhite);
  });
  EXPECT_TRUE(Spans(FindChanged(turned, kBlack), {92, 50, 100, 58}));
  // Under x' = 100 - y and y' = 50 + x, pixel (98, 52) comes from texel (2, 2), in the red
  // quarter; (98, 56) from (6, 2), green; (94, 52) from (2, 6), blue; and (94, 56) from (6, 6),
  // white.
  EXPECT_EQ(turned.At(98, 52), 0xFFFF0000);
  EXPECT_EQ(turned.At(98, 56), 0xFF00FF00);
  EXPECT_EQ(turned.At(94, 52), 0xFF0000FF);
  EXPECT_EQ(turned.At(94, 56), kWhite);

  // The position places the quad before the transform: scaling by 3 also scales the position.
  const Affine2D triple{3, 0, 0, 3, 0, 0};
  const Image scaled = DrawFrame(kBlack, [&](plat::Renderer& r) {
    r.DrawQuad(*texture, 10, 20, {0, 0, 4, 2}, triple, kWhite);
  });
  // At position 10, 20 the 4x2 source covers 10..14 by 20..22, and tripling gives 30..42 by
  // 60..66.
  EXPECT_TRUE(Spans(FindChanged(scaled, kBlack), {30, 60, 42, 66}));
}

TEST_P(SdlRendererTest, SourceReachingPastTheTextureDrawsOnlyTheTexture) {
  const auto texture = renderer_->CreateTexture(SolidImage(4, 4, kWhite));
  // The texture's part of the source lands on x 22..26, y 22..26 before the transform.
  const struct {
    Affine2D transform;
    Rect expected;
  } cases[] = {
      {Affine2D::Identity(), {22, 22, 26, 26}},
      {{0, 1, -1, 0, 100, 0}, {74, 22, 78, 26}},  // a quarter turn, drawn as triangles
  };
  // The quarter turn maps (x, y) to (100 - y, x), so 22..26 across becomes 74..78, and 22..26 down
  // is still 22..26.
  for (const auto& c : cases) {
    const Image frame = DrawFrame(kBlack, [&](plat::Renderer& r) {
      r.DrawQuad(*texture, 20, 20, {-2, -2, 6, 6}, c.transform, kWhite);
      r.DrawQuad(*texture, 300, 300, {4, 0, 8, 4}, c.transform, kWhite);  // wholly outside: nothing
    });
    const auto area = FindChanged(frame, kBlack);
    EXPECT_TRUE(Spans(area, c.expected));
    // 16 pixels is the 4x4 texture drawn once: the source past the texture adds nothing, and the
    // second quad, whose source 4..8 lies right of a texture 4 wide, adds none.
    EXPECT_EQ(area.pixels, 16);
  }
}

TEST_P(SdlRendererTest, TheClearShowsWhereverTheFirstDrawDoesNotCoverTheFrameOpaquely) {
  constexpr uint32_t kClear = 0xFF102030;
  constexpr uint32_t kOpaque = 0xFF808080;
  const auto opaque = renderer_->CreateTexture(SolidImage(plat::kFrameWidth, plat::kFrameHeight, kOpaque));
  const Rect whole{0, 0, plat::kFrameWidth, plat::kFrameHeight};
  // What the last frame left in the target must never show through.
  DrawFrame(kWhite, [&](plat::Renderer& r) { r.DrawQuad(*opaque, 0, 0, whole, Affine2D::Identity(), kWhite); });
  // An opaque grey frame and then an empty white one leave earlier content in the target before
  // the cases run.
  DrawFrame(kWhite, [](plat::Renderer&) {});
  // Half transparent: grey 0x80 at about half alpha over the clear 0x102030 gives red (0x80 +
  // 0x10) / 2 = 0x48 and blue (0x80 + 0x30) / 2 = 0x58. One column short leaves the last column
  // showing the clear; drawn one pixel along, column 0 shows the clear and the last pixel is grey.
  const struct {
    const char* what;
    float x;
    Rect source;
    uint32_t argb;
    uint32_t top_left, bottom_right;
  } cases[] = {
      {"the whole frame, opaque", 0, whole, kWhite, kOpaque, kOpaque},
      {"one column short", 0, {0, 0, plat::kFrameWidth - 1, plat::kFrameHeight}, kWhite, kOpaque, kClear},
      {"one pixel along", 1, whole, kWhite, kClear, kOpaque},
      {"half transparent", 0, whole, 0x80FFFFFF, 0xFF484F58, 0xFF484F58},
  };
  for (const auto& c : cases) {
    const Image frame = DrawFrame(
        kClear, [&](plat::Renderer& r) { r.DrawQuad(*opaque, c.x, 0, c.source, Affine2D::Identity(), c.argb); });
    // Red and blue are enough to tell grey, clear and white apart, each within 1 for rounding in
    // the half blend.
    EXPECT_NEAR(testing_support::Red(frame.At(0, 0)), testing_support::Red(c.top_left), 1) << c.what;
    EXPECT_NEAR(testing_support::Blue(frame.At(0, 0)), testing_support::Blue(c.top_left), 1) << c.what;
    const uint32_t last = frame.At(plat::kFrameWidth - 1, plat::kFrameHeight - 1);
    EXPECT_NEAR(testing_support::Red(last), testing_support::Red(c.bottom_right), 1) << c.what;
    EXPECT_NEAR(testing_support::Blue(last), testing_support::Blue(c.bottom_right), 1) << c.what;
  }
  // With nothing drawn at all, every pixel must be the clear colour.
  EXPECT_TRUE(testing_support::SamePixels(DrawFrame(kClear, [](plat::Renderer&) {}),
                                          SolidImage(plat::kFrameWidth, plat::kFrameHeight, kClear)))
      << "a frame with nothing drawn";
}

TEST_P(SdlRendererTest, ReadFrameGivesTheLastFinishedFrame) {
  // This first frame, cleared red with nothing drawn, is the one that ReadFrame must still give
  // halfway through the next frame.
  const Image first = DrawFrame(0xFFFF0000, [](plat::Renderer&) {});
  EXPECT_EQ(first.width, plat::kFrameWidth);
  EXPECT_EQ(first.height, plat::kFrameHeight);
  EXPECT_EQ(FindChanged(first, 0xFFFF0000).pixels, 0);

  renderer_->BeginFrame(0xFF0000FF);
  // Between BeginFrame and EndFrame, ReadFrame gives the last finished frame, not the blue clear
  // in progress.
  EXPECT_TRUE(testing_support::SamePixels(renderer_->ReadFrame(), first)) << "the frame in progress is not finished";
  renderer_->EndFrame();
  EXPECT_EQ(FindChanged(renderer_->ReadFrame(), 0xFF0000FF).pixels, 0);
}

// Not run per path: this fixture takes RenderTest's default, the processor path.
class ProcessorTextureTest : public testing_support::RenderTest {};

TEST_F(ProcessorTextureTest, ATextureKeepsThePixelsItIsHandedWithoutACopy) {
  Image picture = NumberedImage(4, 3);
  // The address is taken before the move, so the test can see that the texture's texels use the
  // same buffer.
  const uint32_t* const pixels = picture.pixels.data();
  const auto texture = renderer_->CreateTexture(std::move(picture));
  ASSERT_NE(texture, nullptr);
  // Texels gives the image the texture holds, and it must not be null on the processor path.
  const Image* texels = static_cast<const plat::sdl::SdlTexture&>(*texture).Texels();
  ASSERT_NE(texels, nullptr);
  EXPECT_EQ(texels->pixels.data(), pixels);
}

TEST_P(SdlRendererTest, ImagesThatDoNotHoldTheirPixelsGiveNoTexture) {
  // An empty image, an image 4x4 with only 15 pixels, and one with a negative width all give no
  // texture.
  EXPECT_EQ(renderer_->CreateTexture(Image{}), nullptr);
  EXPECT_EQ(renderer_->CreateTexture(Image{4, 4, plat::Pixels(15)}), nullptr);
  EXPECT_EQ(renderer_->CreateTexture(Image{-1, 4, {}}), nullptr);
}

}  // namespace
