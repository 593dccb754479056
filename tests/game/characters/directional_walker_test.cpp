#include "game/characters/directional_walker.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/angle.h"
#include "game/characters/character_kinds.h"
#include "support/character_fixture.h"

namespace character_test {
namespace {

class DirectionalWalkerTest : public FigureTest<DataCharacter> {
 protected:
  DirectionalWalkerTest() : FigureTest({100, 100, 0}) {}
};

TEST_F(DirectionalWalkerTest, ItFacesTheWayItWalksAndTiesGoVertical) {
  struct Case {
    float dx, dy;
    Pose pose;
  };
  const Case cases[] = {
      {10, 3, Pose::kWalkingRight}, {-10, 3, Pose::kWalkingLeft},    {3, 10, Pose::kWalkingDown},
      {3, -10, Pose::kWalkingUp},   {5.9f, -5.2f, Pose::kWalkingUp}, {-5.2f, 5.9f, Pose::kWalkingDown},
      {0, 40, Pose::kWalkingDown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
    walker.SetPosition(100, 100, 0);
    WalkTo(100 + c.dx, 100 + c.dy);
    Frame(16);
    EXPECT_EQ(walker.GetPose(), c.pose);
  }
}

TEST_F(DirectionalWalkerTest, EachPoseShowsItsFrameAndTurnsTheLimbsAboutTheirPivots) {
  struct Case {
    float dx, dy;
    int frame;
    Vec2 pivots[4];  // parts 3 to 6, at the scale 0.35
    float turns[4];  // parts 3 to 6, in swing angles
  };
  const Case cases[] = {
      {-30, 0, 2, {{-0.35f, 0}, {0.35f, 0}, {-3.5f, 17.5f}, {0, 17.5f}}, {1, -1, -1, 1}},
      {30, 0, 3, {{0.35f, 0}, {-0.35f, 0}, {3.5f, 17.5f}, {10, 17.5f}}, {-1, 1, 1, -1}},
      {0, -30, 1, {{-17.5f, 0}, {17.5f, 0}, {3.5f, 17.5f}, {3.5f, 17.5f}}, {1, 1, 1, -1}},
      {0, 30, 0, {{-17.5f, 5.25f}, {17.5f, 5.25f}, {-0.7f, 15.75f}, {-0.7f, 15.75f}}, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    DataCharacter fresh;
    fresh.SetPosition(100, 100, 0);
    fresh.Init();
    fresh.SetTarget(100 + c.dx, 100 + c.dy, 0);
    // Two swing advances of 3 degrees in a 50 ms frame.
    Tick(50);
    fresh.FrameMove();
    ASSERT_FLOAT_EQ(fresh.GetSwingAngle(), 6.0f);

    for (int number = 1; number <= 6; ++number) {
      EXPECT_EQ(fresh.GetPart(number)->GetSourceRect().top, fresh.GetPart(number)->GetFrame(c.frame).top);
    }
    EXPECT_FLOAT_EQ(fresh.GetPart(1)->GetRotationRadians(), DegreesToRadians(3));
    EXPECT_EQ(fresh.GetPart(2)->GetRotationRadians(), 0.0f);
    EXPECT_EQ(fresh.GetPart(1)->GetPivotOffset().x, -1.0f);
    EXPECT_EQ(fresh.GetPart(2)->GetPivotOffset().y, -1.0f);
    for (int limb = 0; limb < 4; ++limb) {
      SCOPED_TRACE(limb + 3);
      const PoseSprite& part = *fresh.GetPart(limb + 3);
      EXPECT_NEAR(part.GetPivotOffset().x, c.pivots[limb].x, 1e-5f);
      EXPECT_NEAR(part.GetPivotOffset().y, c.pivots[limb].y, 1e-5f);
      EXPECT_FLOAT_EQ(part.GetRotationRadians(), DegreesToRadians(6 * c.turns[limb]));
    }
  }
}

TEST_F(DirectionalWalkerTest, TheDrawnLegTurnsAboutItsHipBelowTheFigure) {
  WalkTo(100, 160);
  Frame(50);  // swing 6 degrees, walking down
  const auto quads = QuadsOf([&] { walker.Render(); });
  ASSERT_EQ(quads.size(), 6u);
  // The first quad is part 5, turned by the swing about the figure point plus (-2, 45) times the scale. The
  // figure point lies 9.87 right of and 8.225 above the position, which has moved 3 pixels down.
  const plat::QuadCall& leg = quads[0];
  const float hip_x = 100 + 9.87f - 0.7f;
  const float hip_y = 103 - 8.225f + 15.75f;
  EXPECT_NEAR(Turn(leg), DegreesToRadians(6), 1e-5f);
  const plat::PointF fixed = plat::Apply(leg.transform, {hip_x / 0.35f, hip_y / 0.35f});
  EXPECT_NEAR(fixed.x, hip_x, 1e-3f);
  EXPECT_NEAR(fixed.y, hip_y, 1e-3f);
  // The head turns by half the swing, the body not at all.
  EXPECT_NEAR(Turn(quads[5]), DegreesToRadians(3), 1e-5f);
  EXPECT_NEAR(Turn(quads[3]), 0.0f, 1e-6f);
}

TEST_F(DirectionalWalkerTest, TheSwingAdvancesTwiceAFrameAndBouncesAtTenDegrees) {
  WalkTo(100, 400);
  // 40 ms frames: two advances of 2.4 degrees each.
  const float expected[] = {4.8f, 9.6f, 7.6f, 2.8f, -2.0f, -6.8f, -10.0f, -5.2f, -0.4f, 4.4f};
  for (float angle : expected) {
    Frame(40);
    EXPECT_NEAR(walker.GetSwingAngle(), angle, 1e-4f);
  }
}

TEST_F(DirectionalWalkerTest, TheSwingRunsAtTheSameRateWhateverTheFrameLength) {
  DataCharacter other;
  other.SetPosition(100, 100, 0);
  other.Init();
  WalkTo(100, 400);
  other.SetTarget(100, 400, 0);
  for (int frame = 0; frame < 4; ++frame) Frame(10);
  Tick(40);
  other.FrameMove();
  EXPECT_NEAR(walker.GetSwingAngle(), 4.8f, 1e-4f);
  EXPECT_NEAR(other.GetSwingAngle(), 4.8f, 1e-4f);
}

TEST_F(DirectionalWalkerTest, OnArrivalItStandsStraightOnThePointBeforeItsLastStep) {
  WalkTo(100, 130.5f);
  ASSERT_EQ(FramesToArrive(20), 26);
  // 25 steps of 1.2 pixels end half a pixel short; the walker then goes back to where the last step started.
  EXPECT_EQ(walker.GetPose(), Pose::kStanding);
  EXPECT_NEAR(walker.GetPosition().y, 128.8f, 1e-3f);
  for (int number : {1, 3, 4, 5, 6}) EXPECT_EQ(walker.GetPart(number)->GetRotationRadians(), 0.0f) << number;
  // The frame and pivots stay those of walking down, and the swing goes on once a frame.
  EXPECT_EQ(walker.GetPart(5)->GetPivotOffset().y, 45 * 0.35f);
  const float swing = walker.GetSwingAngle();
  Frame(20);
  EXPECT_NEAR(std::abs(walker.GetSwingAngle() - swing), 1.2f, 1e-4f);
}

TEST_F(DirectionalWalkerTest, PuttingItSomewhereNeedsThePreviousPositionToo) {
  struct Case {
    bool set_previous;
    float expected_x;
  };
  for (const Case& c : {Case{true, 200}, Case{false, 0}}) {
    SCOPED_TRACE(c.set_previous);
    DataCharacter placed;
    placed.Init();
    placed.SetPosition(200, 300, 0);
    if (c.set_previous) placed.SetPrevPosition(200, 300, 0);
    placed.SetTarget(200, 300, 0);
    Tick(16);
    placed.FrameMove();
    EXPECT_TRUE(placed.IsArrived());
    EXPECT_EQ(placed.GetPose(), Pose::kStanding);
    EXPECT_EQ(placed.GetPosition().x, c.expected_x);
    // The parts were placed where it stood before the jump.
    EXPECT_NEAR(placed.GetPart(1)->GetPosition().x, 209.87f, 1e-3f);
  }
}

TEST_F(DirectionalWalkerTest, ANeverWalkedWalkerStandsOnFrameZero) {
  walker.SetPrevPosition(100, 100, 0);
  walker.SetTarget(100, 100, 0);
  Frame(16);
  EXPECT_EQ(walker.GetPose(), Pose::kStanding);
  EXPECT_EQ(walker.GetPart(3)->GetSourceRect().top, 0);
  EXPECT_EQ(walker.GetPart(3)->GetPivotOffset().x, -1.0f);
}

}  // namespace
}  // namespace character_test
