/*
 * Compares DrawTurnedQuad, which rasterises a textured, tinted, turned quad in processor code,
 * with SDL_RenderGeometry drawing the same two triangles. CornersOf builds the six vertices from a
 * position, a source rectangle and an affine transform, and DrawBothWays draws them both ways over
 * the same background. For each case, any channel of any pixel may differ by at most 2, so the two
 * may round blends differently but must pick the same texels and cover the same pixels.
 */
#include "platform/sdl/render/software_triangles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "frame_probe.h"
#include "platform/sdl/render/sdl_texture.h"
#include "render_fixture.h"

namespace {

using plat::Affine2D;
using plat::Image;
using plat::PointF;
using plat::Rect;

constexpr uint32_t kBackground = 0xFF305070;

// Turns by radians with separate x and y scales, and sets the translation to the centre minus the
// centre's image under the linear part, so (cx, cy) stays put; the cases pass the quad's middle,
// e.g. 200 + 24, 150 + 20 for a 48 by 40 quad at 200, 150.
Affine2D TurnAbout(float radians, float scale_x, float scale_y, float cx, float cy) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  const Affine2D m{scale_x * c, scale_x * s, -scale_y * s, scale_y * c, 0, 0};
  return {m.m11, m.m12, m.m21, m.m22, cx - (cx * m.m11 + cy * m.m21), cy - (cx * m.m12 + cy * m.m22)};
}

// The quad's two triangles as the renderer hands them to SDL.
plat::sdl::TurnedCorners CornersOf(const plat::Texture& texture, float x, float y, const Rect& source,
                                   const Affine2D& m, SDL_Color colour) {
  const auto w = static_cast<float>(texture.Width());
  const auto h = static_cast<float>(texture.Height());
  // Texture coordinates are normalised by the texture size: source {5, 7, 31, 29} on a 48 by 40
  // texture gives uv0 = (5 / 48, 7 / 40) and uv1 = (31 / 48, 29 / 40).
  const SDL_FPoint uv0{static_cast<float>(source.left) / w, static_cast<float>(source.top) / h};
  const SDL_FPoint uv1{static_cast<float>(source.right) / w, static_cast<float>(source.bottom) / h};
  const auto at = [&](float px, float py) {
    const PointF p = plat::Apply(m, {px, py});
    return SDL_FPoint{p.x, p.y};
  };
  // The untransformed quad is exactly the source's size in pixels, placed at (x, y).
  const float right = x + static_cast<float>(source.Width());
  const float bottom = y + static_cast<float>(source.Height());
  const SDL_Vertex top_left{at(x, y), colour, uv0};
  const SDL_Vertex top_right{at(right, y), colour, {uv1.x, uv0.y}};
  const SDL_Vertex bottom_left{at(x, bottom), colour, {uv0.x, uv1.y}};
  const SDL_Vertex bottom_right{at(right, bottom), colour, uv1};
  // Two triangles that share the top-right to bottom-left diagonal.
  return {top_left, top_right, bottom_left, top_right, bottom_right, bottom_left};
}

class SoftwareTrianglesTest : public testing_support::RenderTest {
 protected:
  // The frame with the quad drawn by SDL's own triangles, and the frame with it drawn by the processor.
  std::pair<Image, Image> DrawBothWays(const plat::sdl::SdlTexture& texture, const plat::sdl::TurnedCorners& corners,
                                       SDL_Color colour) {
    // Blending is set on the texture so that SDL blends with alpha, as the processor does.
    const Image by_sdl = DrawFrameWithSdl(kBackground, [&](SDL_Renderer* sdl) {
      SDL_SetTextureBlendMode(texture.Handle(), SDL_BLENDMODE_BLEND);
      constexpr int kIndices[6] = {0, 1, 2, 3, 4, 5};
      SDL_RenderGeometry(sdl, texture.Handle(), corners.data(), 6, kIndices, 6);
    });
    // The processor draws into a frame-sized image filled with the same background.
    Image by_processor = testing_support::SolidImage(plat::kFrameWidth, plat::kFrameHeight, kBackground);
    const Image& texels = *texture.Texels();
    // The views pass the pixels, width, height and a stride of width in pixels; the tint goes in
    // a, r, g, b order.
    plat::sdl::DrawTurnedQuad(
        {texels.pixels.data(), texels.width, texels.height, texels.width}, corners,
        {colour.a, colour.r, colour.g, colour.b},
        {by_processor.pixels.data(), by_processor.width, by_processor.height, by_processor.width});
    return {by_sdl, by_processor};
  }
};

TEST_F(SoftwareTrianglesTest, PicksTheTexelsOfSdlsTrianglesAndBlendsWithinRounding) {
  const Image pattern = testing_support::MixedAlphaImage(48, 40);
  const auto texture = renderer_->CreateTexture(pattern);
  const auto& sdl_texture = static_cast<const plat::sdl::SdlTexture&>(*texture);
  // DrawTurnedQuad reads the texture's pixels from Texels, so the test cannot run without them.
  ASSERT_NE(sdl_texture.Texels(), nullptr) << "the processor draws for the software renderer";

  const struct {
    const char* what;
    float x, y;
    Rect source;
    Affine2D transform;
    uint32_t argb;
  } cases[] = {
      {"a twelfth of a turn", 200, 150, {0, 0, 48, 40}, TurnAbout(0.5236f, 1, 1, 224, 170), 0xFFFFFFFF},
      {"backwards, tinted and faded", 300, 200, {0, 0, 48, 40}, TurnAbout(-1.2f, 1, 1, 324, 220), 0xC040FFFF},
      {"almost a half turn", 100, 300, {0, 0, 48, 40}, TurnAbout(3.0f, 1, 1, 124, 320), 0x80FFFFFF},
      {"a part of the texture", 400, 100, {5, 7, 31, 29}, TurnAbout(0.9f, 1, 1, 413, 111), 0xFFFFFFFF},
      {"enlarged", 250, 250, {0, 0, 48, 40}, TurnAbout(2.2f, 2.6f, 2.6f, 274, 270), 0xFFFF8040},
      {"shrunk", 50, 50, {0, 0, 48, 40}, TurnAbout(0.3f, 0.45f, 0.45f, 74, 70), 0xFFFFFFFF},
      {"sheared", 320, 240, {0, 0, 48, 40}, TurnAbout(0.7f, 1.8f, 0.6f, 344, 260), 0xE0FFFFFF},
      {"over the top left corner", -20, -15, {0, 0, 48, 40}, TurnAbout(0.4f, 1.5f, 1.5f, 4, 5), 0xFFFFFFFF},
      {"over the bottom right corner", 610, 455, {0, 0, 48, 40}, TurnAbout(-0.6f, 1.2f, 1.2f, 634, 475), 0xFFFFFFFF},
      // Corners on whole pixels and edges at an eighth of a turn run through pixel centres, which the
      // top-left rule gives to one side only.
      {"an eighth of a turn, on whole pixels", 0, 0, {0, 0, 20, 20}, {1, 1, -1, 1, 200, 100}, 0xFFFFFFFF},
      {"the same, mirrored", 0, 0, {0, 0, 20, 20}, {1, 1, 1, -1, 200, 300}, 0xFFFFFFFF},
      {"outside the frame", 700, 100, {0, 0, 48, 40}, TurnAbout(0.5f, 1, 1, 724, 120), 0xFFFFFFFF},
  };
  for (const auto& c : cases) {
    // SDL_Color is r, g, b, a, unpacked from ARGB: red at bit 16, green at 8, blue at 0 and alpha
    // at 24.
    const SDL_Color colour{static_cast<uint8_t>(c.argb >> 16), static_cast<uint8_t>(c.argb >> 8),
                           static_cast<uint8_t>(c.argb), static_cast<uint8_t>(c.argb >> 24)};
    const auto [by_sdl, by_processor] =
        DrawBothWays(sdl_texture, CornersOf(*texture, c.x, c.y, c.source, c.transform, colour), colour);
    int pixels_apart = 0;
    // Texel picks that differ would show as differences far larger than a blend's rounding.
    EXPECT_LE(testing_support::LargestChannelDifference(by_sdl, by_processor, &pixels_apart), 2)
        << c.what << ", " << pixels_apart << " pixels apart";
    const bool shown = !testing_support::FindChanged(by_sdl, kBackground).Empty();
    // SDL's frame must show the quad exactly when its left x lies inside the frame width.
    EXPECT_EQ(shown, c.x < plat::kFrameWidth) << c.what;
  }
}

}  // namespace
