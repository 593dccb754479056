/*
 * Tests the sprite drawing path: IntRect bookkeeping, converting degrees to radians, HitSprite hit
 * rectangles, the PlaceTransformed placement maths, and Sprite's Render and RenderTransformed
 * through the drawing fixture's recording renderer. TestSprite opens protected fields, so tests
 * can set the source rectangle and draw offset and read the rotation. TestHitSprite sets a
 * position and drawn size directly. The draw tests load a 32x32 image from the fixture's data
 * folder and read back the quads that reached the renderer.
 */
#include "framework/graphics/sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "drawing_fixture.h"
#include "framework/graphics/hit_sprite.h"
#include "framework/graphics/sprite_transform.h"

namespace {

// Opens the fields that derived classes use.
class TestSprite : public Sprite {
 public:
  using Sprite::draw_offset_;
  using Sprite::rotation_;
  using Sprite::source_rect_;
  using Sprite::transform_;
};

class TestHitSprite : public HitSprite {
 public:
  TestHitSprite(float x, float y, int width, int height) {
    SetPosition(x, y, 0);
    drawn_width_ = width;
    drawn_height_ = height;
  }
};

TEST(IntRect, SetAndAssignKeepTheSizeWithTheEdges) {
  IntRect rect;
  // Set takes left, top, width and height and derives right and bottom: 3 + 10 = 13 and 4 + 20 =
  // 24.
  rect.Set(3, 4, 10, 20);
  EXPECT_EQ(rect.right, 13);
  EXPECT_EQ(rect.bottom, 24);
  EXPECT_EQ(rect.GetSize(), std::make_pair(10, 20));

  // The stored size (100, 100) disagrees with the edges. Assign copies the edges and recomputes
  // the size from them: 5 - 1 = 4 and 9 - 2 = 7.
  IntRect disagreeing{1, 2, 5, 9, 100, 100};
  IntRect copy;
  copy.Assign(disagreeing);
  EXPECT_EQ(copy.GetSize(), std::make_pair(4, 7));
  EXPECT_EQ(copy.left, 1);
  EXPECT_EQ(copy.bottom, 9);
}

TEST(SpriteRotation, DegreesTurnIntoRadiansWithThreePointOneFour) {
  TestSprite sprite;
  sprite.SetRotation(90);
  // The conversion is degrees * 3.14 / 180, so 90 gives 1.57 rather than an exact half pi.
  EXPECT_FLOAT_EQ(sprite.rotation_, 1.57f);
}

TEST(HitSprite, TheHitRectangleIsCentredOnThePositionAndTruncated) {
  TestHitSprite sprite(10.5f, 20.5f, 5, 4);
  EXPECT_TRUE(sprite.FrameMove());
  const IntRect& hit = sprite.GetHitRect();
  // Half the drawn size is taken from the position and the result is truncated: 10.5 - 2.5 = 8 and
  // 20.5 - 2 = 18.5, which becomes 18. Right and bottom are then 8 + 5 = 13 and 18 + 4 = 22.
  EXPECT_EQ(hit.left, 8);
  EXPECT_EQ(hit.top, 18);
  EXPECT_EQ(hit.right, 13);
  EXPECT_EQ(hit.bottom, 22);
}

TEST(HitSprite, RectangleCentresOnTheRightOrBottomEdgeAreOutside) {
  TestHitSprite sprite(15, 15, 10, 10);  // hit rectangle (10, 10) to (20, 20)
  sprite.FrameMove();
  struct Case {
    int x, y;  // the centre of a 2x2 rectangle
    bool inside;
  };
  // Centres on the left or top edge (10) count as inside, while those on the right or bottom edge
  // (20), or left of it (9), do not. The range is half-open.
  for (const Case& c : {Case{10, 15, true}, Case{15, 10, true}, Case{19, 19, true}, Case{20, 15, false},
                        Case{15, 20, false}, Case{9, 15, false}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    IntRect probe;
    probe.Set(c.x - 1, c.y - 1, 2, 2);
    EXPECT_EQ(sprite.ContainsRectCenter(probe), c.inside);
  }
}

TEST(PlaceTransformed, ScaleTwoOfA32SquareAt100CoversFrom68To132) {
  IntRect source;
  source.Set(0, 0, 32, 32);
  // The sprite is placed at (position - 16 * scale) / scale = (100 - 32) / 2 = 34. The scaling
  // matrix then maps 34 to 68 and 34 + 32 to 132.
  const auto placement = PlaceTransformed({100, 100, 0}, source, {0, 0, 0}, 0.0f, {0, 0, 0}, 2.0f);
  ASSERT_TRUE(placement);
  EXPECT_FLOAT_EQ(placement->position.x, 34);
  const plat::Affine2D affine = placement->transform.Affine();
  const plat::PointF top_left = plat::Apply(affine, {placement->position.x, placement->position.y});
  const plat::PointF bottom_right = plat::Apply(affine, {placement->position.x + 32, placement->position.y + 32});
  EXPECT_FLOAT_EQ(top_left.x, 68);
  EXPECT_FLOAT_EQ(top_left.y, 68);
  EXPECT_FLOAT_EQ(bottom_right.x, 132);
  EXPECT_FLOAT_EQ(bottom_right.y, 132);
}

TEST(PlaceTransformed, TurnsClockwiseAboutThePositionPlusPivotOffset) {
  IntRect source;
  source.Set(0, 0, 32, 32);
  const float quarter_turn = std::acos(-1.0f) / 2;
  // With no pivot offset the rotation centre is the position (100, 100). A clockwise quarter turn
  // sends the corner (84, 84) to (116, 84).
  const auto placement = PlaceTransformed({100, 100, 0}, source, {0, 0, 0}, quarter_turn, {0, 0, 0}, 1.0f);
  ASSERT_TRUE(placement);
  const plat::PointF top_left = plat::Apply(placement->transform.Affine(), {84, 84});
  EXPECT_NEAR(top_left.x, 116, 1e-4);  // the top left corner turns to the top right
  EXPECT_NEAR(top_left.y, 84, 1e-4);

  // A pivot offset of (16, 0) moves the rotation centre to (116, 100), which the transform leaves
  // fixed.
  const auto pivoted = PlaceTransformed({100, 100, 0}, source, {16, 0, 0}, quarter_turn, {0, 0, 0}, 1.0f);
  ASSERT_TRUE(pivoted);
  const plat::PointF pivot = plat::Apply(pivoted->transform.Affine(), {116, 100});
  EXPECT_NEAR(pivot.x, 116, 1e-4);  // the rotation centre stays put
  EXPECT_NEAR(pivot.y, 100, 1e-4);
}

TEST(PlaceTransformed, AZeroOrNonFiniteScaleHasNoPlacement) {
  IntRect source;
  source.Set(0, 0, 8, 8);
  for (float scale : {0.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(scale);
    // Zero, NaN and infinite scales each return an empty result instead of a placement.
    EXPECT_FALSE(PlaceTransformed({10, 10, 0}, source, {0, 0, 0}, 0.0f, {0, 0, 0}, scale));
  }
}

class SpriteDrawTest : public DrawingTest {
 protected:
  SpriteDrawTest() {
    data.WriteImage("image/ball.dds", 32, 32);
    EXPECT_TRUE(sprite.SetTexture("image\\ball.dds"));
    // The source rectangle is the whole 32x32 image. The backslash name finds the slash path
    // written to the data folder.
    sprite.source_rect_.Set(0, 0, 32, 32);
  }

  TestSprite sprite;
};

TEST_F(SpriteDrawTest, PositionsAreRoundedUpToWholePixels) {
  struct Case {
    Vec3 position;
    Vec3 offset;
    float x, y;
  };
  // Position and offset are added, then rounded up: 10.2 gives 11, -3.7 gives -3, 1 + 0.5 gives 2
  // and 1 - 0.5 gives 1. z plays no part.
  for (const Case& c : {Case{{10.2f, 5.0f, 3.0f}, {}, 11, 5}, Case{{-3.7f, 0, 0}, {}, -3, 0},
                        Case{{1.0f, 1.0f, 0}, {0.5f, -0.5f, 0}, 2, 1}}) {
    SCOPED_TRACE(std::to_string(c.position.x));
    Log().calls.clear();
    sprite.SetPosition(c.position.x, c.position.y, c.position.z);
    sprite.draw_offset_ = c.offset;
    sprite.Render();
    const auto quads = Log().Quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].x, c.x);
    EXPECT_EQ(quads[0].y, c.y);
    EXPECT_EQ(quads[0].argb, 0xFFFFFFFFu);
    // A sprite never drawn transformed sends the identity transform and opaque white.
    EXPECT_TRUE(quads[0].transform.IsIdentity());
  }
}

TEST_F(SpriteDrawTest, TransformedDrawsRoundTheirPlaceUp) {
  // A 32 square is placed at (position - 16 * scale) / scale before the rounding.
  struct Case {
    Vec3 position;
    float scale;
    float x, y;
  };
  // Traced cases: (100.3 - 16) = 84.3 rounds up to 85, and -36.7 to -36. At scale 2, (100.3 - 32)
  // / 2 = 34.15 gives 35 and (50.5 - 32) / 2 = 9.25 gives 10. Finally -56.5 gives -56 and 0.25
  // gives 1.
  for (const Case& c : {Case{{100.3f, -20.7f, 0}, 1.0f, 85, -36}, Case{{100.3f, 50.5f, 0}, 2.0f, 35, 10},
                        Case{{-40.5f, 16.25f, 0}, 1.0f, -56, 1}}) {
    SCOPED_TRACE(std::to_string(c.position.x) + ", scale " + std::to_string(c.scale));
    Log().calls.clear();
    sprite.SetPosition(c.position.x, c.position.y, c.position.z);
    sprite.RenderTransformed({0, 0, 0}, 0.0f, {0, 0, 0}, c.scale);
    const auto quads = Log().Quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].x, c.x);
    EXPECT_EQ(quads[0].y, c.y);
  }
}

TEST_F(SpriteDrawTest, SpritesWithoutTextureDrawNothing) {
  TestSprite never_named;
  TestSprite failed;
  // A failed SetTexture leaves the sprite without a texture, like one never given a name, and
  // neither draw path adds a quad.
  EXPECT_FALSE(failed.SetTexture("image\\missing.dds"));
  never_named.Render();
  never_named.RenderTransformed({}, 0.0f, {}, 2.0f);
  failed.Render();
  failed.RenderTransformed({}, 0.0f, {}, 2.0f);
  EXPECT_TRUE(Log().Quads().empty());
}

TEST_F(SpriteDrawTest, AHiddenSpriteIsStillDrawn) {
  // Render ignores the visible flag.
  sprite.SetVisible(false);
  sprite.Render();
  EXPECT_EQ(Log().Quads().size(), 1u);
}

TEST_F(SpriteDrawTest, TheTransformStaysForLaterDrawsUnlessThePlacementFails) {
  sprite.SetPosition(100, 100, 0);
  sprite.RenderTransformed({0, 0, 0}, 0.0f, {0, 0, 0}, 2.0f);
  // Scale 0 has no placement, so nothing is drawn and the scale-2 transform from the call before
  // stays. The plain Render after it draws at the untransformed 100 with m11 still 2.
  sprite.RenderTransformed({0, 0, 0}, 0.0f, {0, 0, 0}, 0.0f);  // draws nothing
  sprite.Render();
  const auto quads = Log().Quads();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].x, 34);
  EXPECT_EQ(quads[0].transform.m11, 2.0f);
  EXPECT_EQ(quads[1].x, 100);
  EXPECT_EQ(quads[1].transform.m11, 2.0f);
}

TEST_F(SpriteDrawTest, NothingIsDrawnAfterAFailedGraphicsStart) {
  // The renderer is gone and Init fails, so both draw paths find no device and add nothing,
  // although the texture loaded earlier.
  platform.window.SetRendererAvailable(false);
  graphics.Release();
  EXPECT_FALSE(graphics.Init(false));
  sprite.Render();
  sprite.RenderTransformed({}, 0.0f, {}, 1.0f);
  EXPECT_TRUE(Log().Quads().empty());
}

}  // namespace
