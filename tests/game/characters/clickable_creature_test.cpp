#include "game/characters/clickable_creature.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/characters/character_kinds.h"
#include "support/character_fixture.h"

namespace character_test {
namespace {

struct ScreenPoint {
  float x, y;
};

constexpr ScreenPoint kNowhere{600, 20};

// Creatures of the run, made as the run makes them: the enemy kind at (100, 100), sent toward (160, 100), so
// that after its first step its hit rectangle is (80, 80) to (120, 120).
class ClickableCreatureTest : public CharacterTest {
 protected:
  ClickableCreatureTest() { Spawn(creature); }

  static void Spawn(ClickableCreature& holder) {
    holder.SetCell(4, 4);
    ASSERT_TRUE(holder.Create(character_kind::kSoda, 100, 100, 0));
    holder.SetTarget(160, 100, 0);
  }
  // The mouse cursor reads the mouse at a screen point, as it does before the run moves its creatures.
  void PointAt(ScreenPoint mouse) {
    harness.platform.window.SetCursorPosition({mouse.x, mouse.y});
    GetCursor()->FrameMove();
  }
  bool Frame(uint32_t milliseconds, bool clicked = false, ScreenPoint mouse = kNowhere) {
    Tick(milliseconds);
    PointAt(mouse);
    return creature.FrameMove(clicked);
  }
  bool Shoot(ScreenPoint mouse = {100, 100}) { return Frame(16, true, mouse); }
  // The colour the creature is drawn in.
  uint32_t Colour() {
    const std::vector<plat::QuadCall> quads = QuadsOf([&] { creature.Render(); });
    EXPECT_EQ(quads.size(), 6u);
    return quads.empty() ? 0 : quads[0].argb;
  }
  // The red tint with equal green and blue.
  static uint32_t Tint(uint32_t shade) { return 0xFFFF0000u | shade << 8 | shade; }

  ClickableCreature creature;
};

TEST_F(ClickableCreatureTest, OnlyCreatureKindsAreBuiltAndAnEmptyHolderDoesNothing) {
  for (int kind : {1, 2, 5, 6, 7, 8, 12}) {
    SCOPED_TRACE(kind);
    ClickableCreature holder;
    EXPECT_TRUE(holder.Create(kind, 50, 60, 0));
    EXPECT_EQ(holder.GetHitsLeft(), 5);
    EXPECT_EQ(holder.GetPosition().x, 50);
    EXPECT_EQ(QuadsOf([&] { holder.Render(); }).size(), 6u);
    holder.Release();
    EXPECT_TRUE(QuadsOf([&] { holder.Render(); }).empty());
  }
  for (int kind : {0, 3, 4, 9, 10, 11, 13}) {
    SCOPED_TRACE(kind);
    ClickableCreature holder;
    EXPECT_FALSE(holder.Create(kind, 50, 60, 0));
    holder.SetTarget(70, 60, 0);
    holder.SetArrived(true);
    PointAt({50, 60});
    EXPECT_TRUE(holder.FrameMove(true));
    EXPECT_EQ(holder.GetHitsLeft(), 0);
    EXPECT_FALSE(holder.IsArrived());
    EXPECT_EQ(holder.GetPosition().x, 0);
    EXPECT_TRUE(QuadsOf([&] { holder.Render(); }).empty());
    holder.Release();
  }
}

TEST_F(ClickableCreatureTest, FourHitsLeaveItAliveAndTheFifthKillsItInTheSameFrame) {
  Frame(16);
  const size_t sounds = harness.platform.audio.Calls().size();
  for (int hit = 1; hit <= 4; ++hit) {
    SCOPED_TRACE(hit);
    EXPECT_TRUE(Shoot());
    EXPECT_EQ(creature.GetHitsLeft(), 5 - hit);
  }
  EXPECT_TRUE(Frame(100));
  EXPECT_FALSE(Shoot());
  EXPECT_EQ(creature.GetHitsLeft(), 0);
  EXPECT_EQ(harness.platform.audio.Calls().size(), sounds) << "the kill's sound and clouds are the run's";
}

// One that never steps (spawned on a cell with no way out) is a target from birth.
TEST_F(ClickableCreatureTest, ACreatureThatNeverStepsCanStillBeShotDown) {
  ClickableCreature standing;
  standing.SetCell(4, 4);
  ASSERT_TRUE(standing.Create(character_kind::kSoda, 100, 100, 0));
  standing.SetTarget(100, 100, 0);
  for (int hit = 1; hit <= 4; ++hit) {
    Tick(16);
    PointAt({100, 100});
    EXPECT_TRUE(standing.FrameMove(true));
    EXPECT_EQ(standing.GetHitsLeft(), 5 - hit);
  }
  Tick(16);
  PointAt({100, 100});
  EXPECT_FALSE(standing.FrameMove(true));
}

// The parts take the character's colour when its step places them, so each frame draws the tint set in the
// frame before.
TEST_F(ClickableCreatureTest, TheRedFlashFadesToWhiteInFourTenthsOfASecondAndStays) {
  Frame(16);
  ASSERT_TRUE(Shoot());
  EXPECT_EQ(Colour(), 0xFFFFFFFFu);
  struct Step {
    uint32_t milliseconds;
    uint32_t drawn_shade;
  };
  // The flash left after each frame: 0.384 s at the hit, then 0.368, 0.1 and 0.004 s, then over.
  for (const Step& step : {Step{16, 10}, Step{268, 20}, Step{96, 191}, Step{50, 252}, Step{16, 252}}) {
    SCOPED_TRACE(step.milliseconds);
    EXPECT_TRUE(Frame(step.milliseconds));
    EXPECT_EQ(Colour(), Tint(step.drawn_shade));
  }
}

TEST_F(ClickableCreatureTest, AMissChangesNothingAndASecondHitRestartsTheFlash) {
  Frame(16);
  ASSERT_TRUE(Shoot());
  EXPECT_TRUE(Frame(16, true, ScreenPoint{100, 121}));
  EXPECT_EQ(creature.GetHitsLeft(), 4);
  EXPECT_TRUE(Frame(200));
  EXPECT_EQ(Colour(), Tint(20)) << "the flash went on fading through the miss";
  EXPECT_TRUE(Shoot({119, 80}));
  EXPECT_EQ(creature.GetHitsLeft(), 3);
  EXPECT_TRUE(Frame(16));
  EXPECT_EQ(Colour(), Tint(10));
}

TEST_F(ClickableCreatureTest, OneClickHitsEveryCreatureUnderTheCursor) {
  ClickableCreature other;
  Spawn(other);
  Tick(16);
  PointAt({100, 100});
  EXPECT_TRUE(creature.FrameMove(false));
  EXPECT_TRUE(other.FrameMove(false));
  Tick(16);
  EXPECT_TRUE(creature.FrameMove(true));
  EXPECT_TRUE(other.FrameMove(true));
  EXPECT_EQ(creature.GetHitsLeft(), 4);
  EXPECT_EQ(other.GetHitsLeft(), 4);
}

TEST_F(ClickableCreatureTest, OnAScrolledFieldTheClickMeetsTheCreatureWhereItIsDrawn) {
  ScrollGameWorld(harness, -24, -48);
  Frame(16);

  EXPECT_TRUE(Shoot({100, 100}));
  EXPECT_EQ(creature.GetHitsLeft(), 5) << "where it stands unscrolled";
  EXPECT_TRUE(Shoot({76, 52}));
  EXPECT_EQ(creature.GetHitsLeft(), 4) << "where it is drawn";
}

TEST_F(ClickableCreatureTest, ItFacesTheWayItWalksAndTiesFaceVertically) {
  EXPECT_EQ(creature.GetFacing(), ClickableCreature::kFacingDown);
  struct Case {
    float dx, dy;
    ClickableCreature::Facing facing;
  };
  const Case cases[] = {
      {10, 3, ClickableCreature::kFacingRight},    {-10, 3, ClickableCreature::kFacingLeft},
      {3, 10, ClickableCreature::kFacingDown},     {3, -10, ClickableCreature::kFacingUp},
      {5.9f, -5.2f, ClickableCreature::kFacingUp}, {-5.2f, 5.9f, ClickableCreature::kFacingDown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
    const Vec3 at = creature.GetPosition();
    creature.SetTarget(at.x + c.dx, at.y + c.dy, 0);
    creature.SetArrived(false);
    Frame(16);
    EXPECT_EQ(creature.GetFacing(), c.facing);
  }
}

}  // namespace
}  // namespace character_test
