/*
 * Exercises the base walking figure through PlainWalker, which only builds the six parts 1 to 6,
 * so movement, arrival, part placement, hit rectangle and draw order are checked without any pose
 * or swing. The fixture starts the walker at (0, 0, 7). Each test sets a target, runs frames of a
 * chosen length, then reads the position, the arrival flag, the parts or the drawn quads.
 */
#include "game/characters/walking_character.h"

#include <gtest/gtest.h>

#include <string>

#include "support/character_fixture.h"

namespace character_test {
namespace {

// The base figure alone: no pose, no swing, no jump back on arrival.
class PlainWalker : public WalkingCharacter {
 public:
  // Builds the figure from parts 1 to 6, the first six-part group of the sheets.
  bool Init() override { return InitFigure({1, 2, 3, 4, 5, 6}); }
};

class WalkingCharacterTest : public FigureTest<PlainWalker> {
 protected:
  // The z of 7 is kept through walking; a test below checks that it survives a step.
  WalkingCharacterTest() : FigureTest({0, 0, 7}) {}
};

// One 16 ms step moves 0.96 pixels down, so the 40-pixel square centred on (100, 50.96) has its
// left at 80 and its top at 30.
TEST_F(WalkingCharacterTest, InitGivesTheFigureScaleAndA40PixelHitRectangle) {
  EXPECT_FLOAT_EQ(walker.GetScale(), 0.35f);
  walker.SetPosition(100, 50, 0);
  WalkTo(100, 80);
  Frame(16);
  const IntRect& hit = walker.GetHitRect();
  EXPECT_EQ(hit.left, 80);
  EXPECT_EQ(hit.top, 30);  // 50.96 - 20, truncated
  EXPECT_EQ(hit.width, 40);
  EXPECT_EQ(hit.height, 40);
}

// 60 pixels a second for 16 ms is 0.96 pixels, along the unit direction (30, 40) / 50.
TEST_F(WalkingCharacterTest, ItWalksSixtyPixelsASecondAlongTheLineToTheTarget) {
  WalkTo(30, 40);  // 50 pixels away
  Frame(16);
  EXPECT_NEAR(walker.GetPosition().x, 0.576f, 1e-5f);  // 0.96 pixels along (0.6, 0.8)
  EXPECT_NEAR(walker.GetPosition().y, 0.768f, 1e-5f);
  EXPECT_EQ(walker.GetPosition().z, 7.0f);
  EXPECT_EQ(walker.GetPrevPosition().x, 0.0f);
  EXPECT_FALSE(walker.IsArrived());
}

TEST_F(WalkingCharacterTest, ArrivalComesOnceBothOffsetsAreUnderAPixel) {
  WalkTo(30, 40);
  // 1.2 pixels a frame: after 41 steps 0.8 pixels are left, which the 42nd frame takes as arrived.
  EXPECT_EQ(FramesToArrive(20), 42);
  EXPECT_NEAR(walker.GetPosition().x, 29.52f, 1e-3f);
  EXPECT_NEAR(walker.GetPosition().y, 39.36f, 1e-3f);
  EXPECT_NEAR(walker.GetPrevPosition().y, 38.4f, 1e-3f);
}

// Each case covers 600 ms in all, so each should walk 36 pixels toward the target 100 pixels away.
TEST_F(WalkingCharacterTest, TheDistanceWalkedDependsOnTimeNotOnFrames) {
  struct Case {
    uint32_t milliseconds;
    int frames;
  };
  for (const Case& c : {Case{10, 60}, Case{20, 30}, Case{40, 15}}) {
    SCOPED_TRACE(c.milliseconds);
    walker.SetPosition(0, 0, 0);
    WalkTo(0, 100);
    for (int frame = 0; frame < c.frames; ++frame) {
      Frame(c.milliseconds);
    }
    EXPECT_NEAR(walker.GetPosition().y, 36.0f, 1e-3f);
  }
}

// A step longer than what is left lands exactly on the target. At 100 ms, ten 6-pixel steps leave
// 3 pixels and the 11th step ends on 63. At 34 ms, five 2.04-pixel steps leave 1.02 and the 6th
// step ends on 11.22.
TEST_F(WalkingCharacterTest, LongFramesEndOnTheTargetInsteadOfPassingIt) {
  struct Case {
    uint32_t milliseconds;
    float distance;
    int frames;  // the steps, then the frame that finds the target reached
  };
  // 6-pixel steps toward 63 pixels would leave 3, then -3, then 3 again; 2.04-pixel steps toward 11.22 would
  // swing between 1.02 and -1.02.
  for (const Case& c : {Case{100, 63.0f, 12}, Case{34, 11.22f, 7}}) {
    SCOPED_TRACE(c.milliseconds);
    walker.SetPosition(0, 0, 0);
    WalkTo(c.distance, 0);
    EXPECT_EQ(FramesToArrive(c.milliseconds, 50), c.frames);
    EXPECT_EQ(walker.GetPosition().x, c.distance);
  }
}

// While arrived, a new target is ignored until arrival is cleared.
TEST_F(WalkingCharacterTest, WhileArrivedItStaysPutEvenForANewTarget) {
  WalkTo(0, 0);
  Frame(16);
  ASSERT_TRUE(walker.IsArrived());
  walker.SetTarget(50, 50, 0);
  Frame(16);
  EXPECT_EQ(walker.GetPosition().x, 0.0f);
  EXPECT_TRUE(walker.IsArrived());

  walker.SetArrived(false);
  Frame(16);
  EXPECT_GT(walker.GetPosition().x, 0.0f);
}

// Offsets of 0.9 and 0.8 are both under a pixel, so it arrives where it stands instead of snapping
// to the target.
TEST_F(WalkingCharacterTest, ATargetUnderAPixelAwayIsReachedWithoutAStep) {
  walker.SetPosition(10, 10, 0);
  WalkTo(10.9f, 9.2f);
  Frame(16);
  EXPECT_TRUE(walker.IsArrived());
  EXPECT_EQ(walker.GetPosition().x, 10.0f);
  EXPECT_EQ(walker.GetPosition().y, 10.0f);
}

// 47 * 0.35 * 0.6 is 9.87 and 47 * 0.35 * 0.5 is 8.225, giving (109.87, 191.775).
TEST_F(WalkingCharacterTest, PartsStandUpAndRightOfThePositionScaledAndTinted) {
  walker.SetPosition(100, 200, 0);
  walker.SetTarget(100, 200, 0);
  walker.SetColor(0xFFFF4040);
  Frame(16);
  for (int number = 1; number <= 6; ++number) {
    SCOPED_TRACE(number);
    const PoseSprite& part = *walker.GetPart(number);
    // 47 * 0.35 * 0.6 right and 47 * 0.35 * 0.5 up.
    EXPECT_NEAR(part.GetPosition().x, 109.87f, 1e-4f);
    EXPECT_NEAR(part.GetPosition().y, 191.775f, 1e-4f);
    EXPECT_FLOAT_EQ(part.GetScale(), 0.35f);
    EXPECT_EQ(part.GetColor(), 0xFFFF4040u);
  }
}

// With a scroll of (-24, -48), placing for the field shifts parts to (85.87, 143.775). Placing on
// screen ignores the scroll, and so does field placing once the world is not loaded.
TEST_F(WalkingCharacterTest, ThePlayFieldFigureFollowsTheScrollButNotOnScreen) {
  StageWorld& world = ScrollGameWorld(harness, -24, -48);

  walker.SetPosition(100, 200, 0);
  walker.PlaceParts(false);
  EXPECT_NEAR(walker.GetPart(4)->GetPosition().x, 85.87f, 1e-4f);
  EXPECT_NEAR(walker.GetPart(4)->GetPosition().y, 143.775f, 1e-4f);
  walker.PlaceParts(true);
  EXPECT_NEAR(walker.GetPart(4)->GetPosition().x, 109.87f, 1e-4f);
  EXPECT_NEAR(walker.GetPart(4)->GetPosition().y, 191.775f, 1e-4f);

  world.SetLoaded(false);
  walker.PlaceParts(false);
  EXPECT_NEAR(walker.GetPart(4)->GetPosition().x, 109.87f, 1e-4f);
}

TEST_F(WalkingCharacterTest, PartsAreDrawnLegsFirstHeadLastInTheCharacterColour) {
  walker.SetTarget(0, 0, 0);
  walker.SetColor(0xFF80FF80);
  Frame(16);
  const auto quads = QuadsOf([&] { walker.Render(); });
  ASSERT_EQ(quads.size(), 6u);
  // Frame 0 of parts 5, 6, 3, 2, 4 and 1 lie in the columns 2, 3, 4, 1, 5 and 0 of the sheet.
  const int lefts[] = {178, 267, 356, 89, 445, 0};
  for (size_t i = 0; i < quads.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(quads[i].source.left, lefts[i]);
    EXPECT_EQ(quads[i].argb, 0xFF80FF80u);
  }
}

// Before Init there are no parts, so FrameMove still returns true but leaves the position, and
// Render draws nothing.
TEST_F(WalkingCharacterTest, BeforeInitAFigureIsNeitherMovedNorDrawn) {
  PlainWalker bare;
  bare.SetTarget(50, 0, 0);
  Tick(16);
  EXPECT_TRUE(bare.FrameMove());
  EXPECT_EQ(bare.GetPosition().x, 0.0f);
  EXPECT_EQ(bare.GetPart(1), nullptr);
  EXPECT_TRUE(QuadsOf([&] { bare.Render(); }).empty());
}

}  // namespace
}  // namespace character_test
