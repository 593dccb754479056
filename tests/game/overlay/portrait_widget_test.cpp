/*
 * Tests how the game's portrait widget draws the fixture's walking character. With no character,
 * or while hidden, it draws nothing; otherwise it draws six quads at full size on a fixed panel
 * point. Drawing leaves the walker's field position, scale and part positions as they were, but
 * moves its limb swing on. In the play scene its quads come after the scene's text and before the
 * ranking board's font glyph. The portrait is shared game state, so each test sets its character
 * and visibility itself, and the fixture clears the character when it goes.
 */
#include "game/overlay/portrait_widget.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "game/characters/character_kinds.h"
#include "game/scene_factory.h"
#include "support/character_fixture.h"

namespace character_test {
namespace {

// The game's own portrait and a player character on the play field.
class PortraitWidgetTest : public FigureTest<DataCharacter> {
 protected:
  // The walker starts on the play field at (100, 200, 3).
  PortraitWidgetTest() : FigureTest({100, 200, 3}) {}
  // The shared portrait must not keep a pointer to this fixture's walker once the fixture is
  // destroyed.
  ~PortraitWidgetTest() override { GetPortrait()->SetCharacter(nullptr); }

  // Puts the character in the portrait and shows it.
  void ShowCharacter() {
    GetPortrait()->SetCharacter(&walker);
    GetPortrait()->SetVisible(true);
  }
  std::vector<plat::QuadCall> PortraitQuads() {
    // QuadsOf gathers only the quads drawn inside the lambda, so other drawing in the frame does
    // not count.
    return QuadsOf([] { GetPortrait()->Render(); });
  }
  std::array<Vec3, WalkingCharacter::kPartCount> PartPositions() const {
    std::array<Vec3, WalkingCharacter::kPartCount> positions;
    // Parts are numbered from 1 to kPartCount and stored at index part - 1.
    for (int part = 1; part <= WalkingCharacter::kPartCount; ++part) {
      positions[part - 1] = walker.GetPart(part)->GetPosition();
    }
    return positions;
  }
};

TEST_F(PortraitWidgetTest, ItDrawsNothingWithoutACharacterOrWhileHidden) {
  struct Case {
    const char* name;
    bool with_character;
    bool shown;
  };
  // Each case sets both the character and the visibility, so no case inherits the previous case's
  // state.
  for (const Case& c :
       {Case{"shown without a character", false, true}, Case{"a character set while hidden", true, false},
        Case{"the new game's portrait", false, false}}) {
    SCOPED_TRACE(c.name);
    GetPortrait()->SetCharacter(c.with_character ? &walker : nullptr);
    GetPortrait()->SetVisible(c.shown);
    EXPECT_TRUE(PortraitQuads().empty());
  }
  ShowCharacter();
  // A shown character draws as six quads.
  EXPECT_EQ(PortraitQuads().size(), 6u);
  GetPortrait()->SetVisible(false);
  EXPECT_TRUE(PortraitQuads().empty());
}

TEST_F(PortraitWidgetTest, ItDrawsTheCharacterAtFullSizeOnThePanelPoint) {
  // A standing character: its pose no longer depends on how often it is shown.
  walker.SetPrevPosition(100, 200, 3);
  walker.SetTarget(100, 200, 3);
  // One 16 ms frame lets the walker settle into its standing pose before it is drawn.
  Frame(16);
  ShowCharacter();
  const std::vector<plat::QuadCall> portrait = PortraitQuads();

  // A reference figure: a standing character on the panel point (525, 425, 3), run through a
  // frame, set to scale 1.0, then placed, posed and drawn directly. The portrait's quads must land
  // where this figure's quads land.
  DataCharacter twin;
  twin.SetPosition(525, 425, 3);
  twin.Init();
  twin.SetPrevPosition(525, 425, 3);
  twin.SetTarget(525, 425, 3);
  Frame(16);
  twin.FrameMove();
  twin.SetScale(1.0f);
  twin.PlaceParts(true);
  twin.ApplyPose();
  const std::vector<plat::QuadCall> expected = QuadsOf([&] { twin.Render(); });

  ASSERT_EQ(portrait.size(), expected.size());
  for (size_t i = 0; i < portrait.size(); ++i) {
    SCOPED_TRACE(i);
    // An m11 of 1.0 means the portrait draws the figure without scaling it.
    EXPECT_FLOAT_EQ(portrait[i].transform.m11, 1.0f);
    // OnScreen maps the quad's local corner (0, 0) through its transform, so only the resulting
    // screen points are compared.
    EXPECT_FLOAT_EQ(OnScreen(portrait[i], 0, 0).x, OnScreen(expected[i], 0, 0).x);
    EXPECT_FLOAT_EQ(OnScreen(portrait[i], 0, 0).y, OnScreen(expected[i], 0, 0).y);
  }
  // The figure point: the panel point moved by the head's draw offset (-47, -47) at full size.
  EXPECT_NEAR(twin.GetPart(1)->GetPosition().x, 553.2f, 1e-3f);
  EXPECT_NEAR(twin.GetPart(1)->GetPosition().y, 401.5f, 1e-3f);
}

TEST_F(PortraitWidgetTest, AfterDrawingTheCharacterStandsOnTheScrolledFieldAsBefore) {
  // The field is scrolled so that its offset differs from the fixed panel point the portrait draws
  // at.
  ScrollGameWorld(harness, -24, -48);

  WalkTo(160, 200);
  Frame(16);
  const Vec3 position = walker.GetPosition();
  const std::array<Vec3, WalkingCharacter::kPartCount> parts = PartPositions();
  ShowCharacter();
  ASSERT_EQ(PortraitQuads().size(), 6u);

  EXPECT_EQ(walker.GetPosition().x, position.x);
  EXPECT_EQ(walker.GetPosition().y, position.y);
  EXPECT_EQ(walker.GetPosition().z, position.z);
  // The field scale of 0.35 is back after a draw that used scale 1.0.
  EXPECT_EQ(walker.GetScale(), 0.35f);
  const std::array<Vec3, WalkingCharacter::kPartCount> after = PartPositions();
  for (int part = 0; part < WalkingCharacter::kPartCount; ++part) {
    SCOPED_TRACE(part + 1);
    EXPECT_EQ(after[part].x, parts[part].x);
    EXPECT_EQ(after[part].y, parts[part].y);
  }
}

TEST_F(PortraitWidgetTest, EachDrawOfAWalkingCharacterSwingsItsLimbsTwiceMore) {
  WalkTo(160, 200);
  Frame(16);
  const float swing = walker.GetSwingAngle();
  ShowCharacter();
  PortraitQuads();
  // Each draw advances the swing by two 16 ms steps at kSpeed, so the expected change is 2 × 0.016
  // × kSpeed.
  EXPECT_NEAR(walker.GetSwingAngle() - swing, 2 * 0.016f * WalkingCharacter::kSpeed, 1e-4f);
}

TEST_F(PortraitWidgetTest, TheGameDrawsItOverTheSceneAndUnderTheRankingBoard) {
  // The ranking board, which draws after the portrait, needs its font image.
  harness.data.WriteImage("image/text.dds", 512, 128);
  harness.app.ChangeScene(kPlaySceneId, 0);
  ShowCharacter();
  // The log is cleared so that call indexes count from this frame's first call.
  harness.platform.window.Log().calls.clear();
  harness.Frame();

  const std::vector<plat::RenderCall>& calls = harness.platform.window.Log().calls;
  ASSERT_GE(calls.size(), 9u);
  EXPECT_EQ(std::get<plat::TextCall>(calls[1]).text, "play");
  // Calls 2 to 7 are the portrait's six character quads, and call 8 is the board's first font
  // glyph.
  for (size_t i = 2; i < 8; ++i) {
    EXPECT_EQ(std::get<plat::QuadCall>(calls[i]).texture_id, TextureIdOf("image\\Character_Data.dds")) << i;
  }
  EXPECT_EQ(std::get<plat::QuadCall>(calls[8]).texture_id, TextureIdOf("image\\text.dds"));
}

}  // namespace
}  // namespace character_test
