/*
 * Checks that a PoseSprite set up from a part id cuts its frames from the right sheet image,
 * starts on frame zero unturned with fixed draw and pivot offsets, draws nothing for an id outside
 * the sheets or a missing sheet image, and renders one quad scaled about the frame centre and
 * turned about its pivot. Each test sets up a part, optionally shows a frame or sets position,
 * scale, pivot and rotation, then captures the quads its Render issues and checks their texture
 * and source rectangle.
 */
#include "game/characters/pose_sprite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/angle.h"
#include "support/character_fixture.h"

namespace character_test {
namespace {

// Expected rectangle by size; ExpectRect derives the right and bottom edges from it.
struct Rect {
  int left, top, width, height;
};

// Checking all six fields catches a rectangle whose right or bottom edge disagrees with its size.
void ExpectRect(const IntRect& rect, Rect expected) {
  EXPECT_EQ(rect.left, expected.left);
  EXPECT_EQ(rect.top, expected.top);
  EXPECT_EQ(rect.width, expected.width);
  EXPECT_EQ(rect.height, expected.height);
  EXPECT_EQ(rect.right, expected.left + expected.width);
  EXPECT_EQ(rect.bottom, expected.top + expected.height);
}

using PoseSpriteTest = CharacterTest;

// Worked case: part 3 is third in its group, which the column order puts in column 4, so left is 4
// * 89 = 356, and frame 2 is row 2, so top is 2 * 140 = 280. Part 33 is the third head, so row 2
// gives top 346, and frame 1 gives left 118.
TEST_F(PoseSpriteTest, EachPartIdCutsItsFramesFromItsSheet) {
  struct Case {
    int part_id;
    int frame;
    Rect rect;
    std::string_view image;
  };
  // Six-part sheets keep a part's frames in one column, in the column order 0, 1, 4, 5, 2, 3; the head sheet
  // keeps a head's frames in one row.
  const Case cases[] = {
      {1, 0, {0, 0, 89, 140}, kSheetImages[0]},       {3, 2, {356, 280, 89, 140}, kSheetImages[0]},
      {5, 1, {178, 140, 89, 140}, kSheetImages[0]},   {6, 3, {267, 420, 89, 140}, kSheetImages[0]},
      {7, 1, {0, 117, 94, 117}, kSheetImages[1]},     {12, 3, {282, 351, 94, 117}, kSheetImages[1]},
      {13, 0, {0, 0, 100, 100}, kSheetImages[2]},     {16, 2, {500, 200, 100, 100}, kSheetImages[2]},
      {19, 0, {0, 0, 102, 140}, kSheetImages[3]},     {24, 1, {306, 140, 102, 140}, kSheetImages[3]},
      {26, 2, {105, 380, 105, 190}, kSheetImages[4]}, {30, 3, {315, 570, 105, 190}, kSheetImages[4]},
      {31, 0, {0, 0, 118, 173}, kSheetImages[5]},     {33, 1, {118, 346, 118, 173}, kSheetImages[5]},
      {35, 3, {354, 692, 118, 173}, kSheetImages[5]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("part " + std::to_string(c.part_id) + " frame " + std::to_string(c.frame));
    PoseSprite part;
    EXPECT_TRUE(part.Setup(c.part_id));
    ExpectRect(part.GetFrame(c.frame), c.rect);
    part.ShowFrame(c.frame);
    const auto quads = QuadsOf([&] { part.Render(); });
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].texture_id, TextureIdOf(c.image));
    EXPECT_EQ(quads[0].source.left, c.rect.left);
    EXPECT_EQ(quads[0].source.top, c.rect.top);
    EXPECT_EQ(quads[0].source.Width(), c.rect.width);
  }
}

// Covers every id from 1 to 35; only id 13 gets the lower draw offset of 25.
TEST_F(PoseSpriteTest, SetupShowsFrameZeroUnturnedAndOnlyTheCreatureBodyIsPlacedLow) {
  for (int part_id = 1; part_id <= 35; ++part_id) {
    SCOPED_TRACE(part_id);
    PoseSprite part;
    part.Setup(part_id);
    ExpectRect(part.GetSourceRect(),
               {part.GetFrame(0).left, part.GetFrame(0).top, part.GetFrame(0).width, part.GetFrame(0).height});
    EXPECT_EQ(part.GetRotationRadians(), 0.0f);
    EXPECT_EQ(part.GetDrawOffset().x, -47.0f);
    EXPECT_EQ(part.GetDrawOffset().y, part_id == 13 ? 25.0f : -47.0f);
    EXPECT_EQ(part.GetPivotOffset().x, -1.0f);
    EXPECT_EQ(part.GetPivotOffset().y, -1.0f);
  }
}

// Setting up part 3 first shows that an invalid id clears the earlier frame instead of keeping it,
// even though Setup still reports success.
TEST_F(PoseSpriteTest, AnIdOutsideTheSheetsDrawsNothingEvenAfterAValidOne) {
  for (int part_id : {0, 36, -5}) {
    SCOPED_TRACE(part_id);
    PoseSprite part;
    part.Setup(3);
    EXPECT_TRUE(part.Setup(part_id));
    ExpectRect(part.GetSourceRect(), {0, 0, 0, 0});
    EXPECT_TRUE(QuadsOf([&] { part.Render(); }).empty());
  }
}

// Deletes the sheet from the test data before Setup, which still succeeds; only drawing is
// skipped.
TEST_F(PoseSpriteTest, AMissingSheetDrawsNothing) {
  std::filesystem::remove(harness.data.Path() / "image" / "Character_Soda.dds");
  PoseSprite part;
  EXPECT_TRUE(part.Setup(14));
  EXPECT_TRUE(QuadsOf([&] { part.Render(); }).empty());
}

TEST_F(PoseSpriteTest, ThePartIsScaledAboutItsCentreAndTurnedAboutItsPivot) {
  PoseSprite part;
  part.Setup(1);  // 89 by 140
  part.SetPosition(100, 200, 0);

  // Unturned at scale 0.5: the frame's centre lies at the position plus the scale, to within the rounding of
  // the quad to whole (unscaled) pixels.
  part.SetScale(0.5f);
  auto quads = QuadsOf([&] { part.Render(); });
  ASSERT_EQ(quads.size(), 1u);
  // At scale 0.5 the 89-pixel width spans 44.5 pixels on screen.
  EXPECT_NEAR(Centre(quads[0]).x, 100.5f, 0.5f);
  EXPECT_NEAR(Centre(quads[0]).y, 200.5f, 0.5f);
  EXPECT_NEAR(OnScreen(quads[0], 89, 140).x - OnScreen(quads[0], 0, 0).x, 44.5f, 1e-3f);

  // A quarter turn at scale 1 about (110, 250): the centre near (101, 201) moves to near (159, 241).
  part.SetScale(1.0f);
  // The pivot is the position plus (10, 50), that is (110, 250); turning the offset (-9, -49) of
  // the centre a quarter turn gives (49, -9), so the centre moves to (159, 241).
  part.SetPivotOffset(10, 50);
  part.SetRotation(90);
  quads = QuadsOf([&] { part.Render(); });
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_NEAR(Turn(quads[0]), DegreesToRadians(90), 1e-5f);
  EXPECT_NEAR(Centre(quads[0]).x, 159.0f, 1.0f);
  EXPECT_NEAR(Centre(quads[0]).y, 241.0f, 1.0f);
}

}  // namespace
}  // namespace character_test
