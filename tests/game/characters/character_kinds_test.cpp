#include "game/characters/character_kinds.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/character_fixture.h"

namespace character_test {
namespace {

using CharacterKindsTest = CharacterTest;

// The sheet column of each part of a figure, by the part's place in its six-part group.
constexpr int kColumns[] = {0, 1, 4, 5, 2, 3};

TEST_F(CharacterKindsTest, EachKindIsCutFromItsSheetsAtItsScale) {
  struct Case {
    int kind;
    std::array<int, 6> sheets;  // index into kSheetImages for parts 1 to 6
    int head_row;               // row of the head sheet, or -1 for the figure's own head
    int cell_width;             // of the body's sheet
    float scale;
    bool walker;
  };
  const Case cases[] = {
      {1, {0, 0, 0, 0, 0, 0}, -1, 89, 0.35f, true},  {2, {1, 1, 1, 1, 1, 1}, -1, 94, 0.35f, true},
      {5, {5, 0, 0, 0, 0, 0}, 1, 89, 0.35f, true},   {6, {5, 0, 0, 0, 0, 0}, 0, 89, 0.35f, true},
      {7, {4, 4, 4, 4, 4, 4}, -1, 105, 0.35f, true}, {8, {3, 3, 3, 3, 3, 3}, -1, 102, 0.35f, true},
      {9, {5, 0, 0, 0, 0, 0}, 2, 89, 0.35f, true},   {10, {5, 3, 3, 3, 3, 3}, 3, 102, 0.35f, true},
      {11, {5, 4, 4, 4, 4, 4}, 4, 105, 0.35f, true}, {12, {2, 2, 2, 2, 2, 2}, -1, 100, 0.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    const auto character = CreateCharacter(c.kind, 30, 40, 2);
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->GetKind(), c.kind);
    EXPECT_EQ(character->GetPosition().x, 30.0f);
    EXPECT_EQ(character->GetPosition().z, 2.0f);
    EXPECT_FLOAT_EQ(character->GetScale(), c.scale);
    EXPECT_EQ(dynamic_cast<DirectionalWalker*>(character.get()) != nullptr, c.walker);

    character->SetTarget(30, 40, 2);
    character->FrameMove();
    const auto quads = QuadsOf([&] { character->Render(); });
    ASSERT_EQ(quads.size(), 6u);
    constexpr int kDrawnPart[] = {5, 6, 3, 2, 4, 1};
    for (int i = 0; i < 6; ++i) {
      const int number = kDrawnPart[i];
      SCOPED_TRACE("part " + std::to_string(number));
      EXPECT_EQ(quads[i].texture_id, TextureIdOf(kSheetImages[c.sheets[number - 1]]));
      if (number == 1 && c.head_row >= 0) {
        EXPECT_EQ(quads[i].source.left, 0);
        EXPECT_EQ(quads[i].source.top, c.head_row * 173);
      } else {
        EXPECT_EQ(quads[i].source.left, kColumns[number - 1] * c.cell_width);
        EXPECT_EQ(quads[i].source.top, 0);
      }
    }
  }
}

TEST_F(CharacterKindsTest, NumbersWithoutAKindMakeNothing) {
  for (int kind : {0, 3, 4, 13, -1}) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(MakeCharacter(kind), nullptr);
    EXPECT_EQ(CreateCharacter(kind, 0, 0, 0), nullptr);
  }
}

TEST_F(CharacterKindsTest, TheCreatureStandsBelowItsPositionAndHaltsAfterItsLastStep) {
  SodaCreature creature;
  creature.SetPosition(100, 200, 0);
  creature.Init();
  creature.SetTarget(100, 200, 0);
  creature.FrameMove();
  // Its body part's draw offset (-47, 25) at the scale 0.5: 14.1 right and 6.25 below.
  EXPECT_NEAR(creature.GetPart(1)->GetPosition().x, 114.1f, 1e-4f);
  EXPECT_NEAR(creature.GetPart(6)->GetPosition().y, 206.25f, 1e-4f);
  EXPECT_TRUE(creature.IsArrived());
  EXPECT_EQ(creature.GetPose(), Pose::kHalted);
  EXPECT_EQ(creature.GetPosition().y, 200.0f);  // no jump to its previous position (0, 0, 0)

  creature.SetTarget(100, 230.5f, 0);
  creature.SetArrived(false);
  for (int frame = 0; frame < 100 && !creature.IsArrived(); ++frame) {
    Tick(20);
    creature.FrameMove();
    if (!creature.IsArrived()) {
      EXPECT_EQ(creature.GetPose(), Pose::kWalkingDown);
    }
  }
  EXPECT_EQ(creature.GetPose(), Pose::kHalted);
  EXPECT_NEAR(creature.GetPosition().y, 230.0f, 1e-3f);
  for (int number : {1, 3, 4, 5, 6}) EXPECT_EQ(creature.GetPart(number)->GetRotationRadians(), 0.0f) << number;
}

TEST_F(CharacterKindsTest, TheCreatureSwingsOnceAFrameAndAWalkerTwice) {
  // So a sweep from -10 to 10 degrees takes the creature a third of a second and a walker about a sixth.
  struct Case {
    int kind;
    std::array<float, 6> angles;  // after each 40 ms frame of walking
  };
  for (const Case& c :
       {Case{12, {2.4f, 4.8f, 7.2f, 9.6f, 10.0f, 7.6f}}, Case{1, {4.8f, 9.6f, 7.6f, 2.8f, -2.0f, -6.8f}}}) {
    SCOPED_TRACE(c.kind);
    const auto character = CreateCharacter(c.kind, 0, 0, 0);
    character->SetTarget(0, 500, 0);
    for (float angle : c.angles) {
      Tick(40);
      character->FrameMove();
      EXPECT_NEAR(character->GetSwingAngle(), angle, 1e-4f);
    }
  }
}

}  // namespace
}  // namespace character_test
