/*
 * Renders one frame of sprites and texts on each frame path and compares it with a single golden
 * image, so both paths must match the same PNG within kTolerance per channel. The sprite's
 * features, a sub-rectangle, rotation and scaling about fixed points, tints and an overlapping
 * copy make filtering, blending and orientation errors visible.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "frame_probe.h"
#include "golden.h"
#include "render_fixture.h"

namespace {

using plat::Affine2D;
using plat::Image;

constexpr int kTolerance = 6;

// A 32x32 sprite: four coloured quarters inside a dark outline, a transparent diagonal and a
// half-transparent centre, so that filtering, blending and orientation all show.
Image MakeSprite() {
  constexpr int kSize = 32;
  Image image = testing_support::SolidImage(kSize, kSize, 0);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const bool right = x >= kSize / 2;
      const bool bottom = y >= kSize / 2;
      uint32_t pixel = bottom ? (right ? 0xFFFFFFFF : 0xFF2040FF) : (right ? 0xFF20C040 : 0xFFE03020);
      if (x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1) pixel = 0xFF101010;
      // Later rules win: the diagonal clears the outline's corners (0, 0) and (31, 31), and the
      // centre disc of squared radius under 36 overrides the diagonal near (16, 16).
      if (x == y) pixel = 0x00000000;
      const int cx = x - kSize / 2;
      const int cy = y - kSize / 2;
      if (cx * cx + cy * cy < 36) pixel = 0x80FFFF00;
      image.pixels[static_cast<size_t>(y) * kSize + x] = pixel;
    }
  }
  return image;
}

// Turns by the angle about a point, in the row-vector convention.
Affine2D RotationAbout(float radians, float cx, float cy) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  // The translation brings the rotated centre back onto itself, so (cx, cy) stays fixed.
  return {c, s, -s, c, cx - (cx * c - cy * s), cy - (cx * s + cy * c)};
}

Affine2D ScaleAbout(float scale, float cx, float cy) { return {scale, 0, 0, scale, cx - cx * scale, cy - cy * scale}; }

class GoldenFrameTest : public testing_support::EachPathTest {};
INSTANTIATE_TEST_SUITE_P(Paths, GoldenFrameTest, testing_support::kEachFramePath, testing_support::FramePathName);

TEST_P(GoldenFrameTest, SpritesAndTexts) {
  const auto sprite = renderer_->CreateTexture(MakeSprite());
  ASSERT_NE(sprite, nullptr);
  const plat::Rect whole{0, 0, 32, 32};
  const Image frame = DrawFrame(0xFF203040, [&](plat::Renderer& r) {
    r.DrawQuad(*sprite, 20, 20, whole, Affine2D::Identity(), 0xFFFFFFFF);
    r.DrawQuad(*sprite, 100, 20, {16, 0, 32, 16}, Affine2D::Identity(), 0xFFFFFFFF);
    // The pivot (176, 56) is this sprite's centre, 160 + 16 and 40 + 16, so it turns in place; the
    // scale below pivots on the sprite's top-left corner instead.
    r.DrawQuad(*sprite, 160, 40, whole, RotationAbout(0.5236f, 176, 56), 0xFFFFFFFF);
    r.DrawQuad(*sprite, 260, 20, whole, ScaleAbout(2.5f, 260, 20), 0xFFFFFFFF);
    r.DrawQuad(*sprite, 20, 120, whole, Affine2D::Identity(), 0xFFFF8040);
    r.DrawQuad(*sprite, 60, 120, whole, Affine2D::Identity(), 0xFFFFFFFF);
    // This copy overlaps the previous one by 16 pixels each way, with alpha 0x80 in the colour, so
    // blending over another sprite shows.
    r.DrawQuad(*sprite, 76, 136, whole, Affine2D::Identity(), 0x80FFFFFF);
    r.DrawQuad(*sprite, 400, 200, whole, RotationAbout(-1.2f, 416, 216), 0xC040FFFF);
    r.DrawText("Tunnelix 0123 ABC xyz", {20, 300, 300, 316}, 0xFFFFFFFF);
    r.DrawText("풀스크린으로 하시겠습니까?", {20, 330, 400, 346}, 0xFFFFFF00);
  });
  EXPECT_TRUE(testing_support::MatchesGolden(frame, "sprites_and_texts", kTolerance));
}

}  // namespace
