#include "game/run/play_mode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/audio/sound_manager.h"
#include "framework/scene/input_device.h"
#include "game/effects/effect_factory.h"
#include "platform/input.h"
#include "support/run_fixture.h"

namespace {

using run_test::RunTest;

// A level of one row, walked from its left end to its right end.
MapTextBuilder Row(std::string ground) {
  MapTextBuilder map;
  map.end = {static_cast<int>(ground.size()) - 1, 0};
  map.ground = {std::move(ground)};
  return map;
}

// An empty level larger than the view, so that it scrolls both ways.
MapTextBuilder OpenField() {
  MapTextBuilder map;
  map.ground = EmptyGround(30, 30);
  map.start = {1, 1};
  map.end = {28, 28};
  return map;
}

class PlayModeTest : public RunTest {
 protected:
  bool Played(int sound) const { return std::find(sounds.begin(), sounds.end(), sound) != sounds.end(); }
  float CreatureX() const { return creature->GetPosition().x; }
  float PointX(int column) const { return static_cast<float>(PlayMode::CellPoint({column, 0}).x); }
};

// The start cell and the first cell are free; every later cell costs 10, and the end cell ends the run in
// the frame after the walk into it starts.
TEST_F(PlayModeTest, AStraightWalkCostsTenACellAndClearsAtTheEnd) {
  StartRun(Row("....."));
  EXPECT_EQ(play.GetCell(), (IntPoint{1, 0}));
  EXPECT_EQ(Visits(0, 0), 1);
  EXPECT_EQ(Visits(1, 0), 1);
  EXPECT_EQ(play.GetRunScore(), 0);
  const std::vector<std::string>& music = harness.platform.music.Calls();
  EXPECT_EQ(std::vector<std::string>(music.end() - 2, music.end()), (std::vector<std::string>{"Stop 0", "Play 1"}));

  Frame();
  EXPECT_EQ(play.GetRunScore(), PlayMode::kStartEnergy);
  ASSERT_GT(RunUntil([&] { return Ended(); }), 0);
  EXPECT_TRUE(play.IsCleared());
  EXPECT_FALSE(play.IsFailed());
  EXPECT_EQ(play.GetRunScore(), 2000 - 3 * 10);
  EXPECT_LT(CreatureX(), PointX(3) + 2);  // it has only just left the cell before the end
}

struct Reaction {
  char ground;
  int sound;
  bool failed;
  CellKind after;
};

// What the middle cell of a corridor does to the creature the moment it starts walking into it.
TEST_F(PlayModeTest, CellsActFromTheFirstFrameOfTheWalkIntoThem) {
  const std::vector<Reaction> table = {
      {'F', kSoundTouchFood, false, CellKind::kEmpty},
      {'X', kSoundTouchTrash, false, CellKind::kEmpty},
      {'N', kSoundTouchMine, true, CellKind::kMine},
      {'T', kSoundTouchTrap, true, CellKind::kTrap},
  };
  for (const Reaction& row : table) {
    SCOPED_TRACE(std::string(1, row.ground));
    sounds.clear();
    StartRun(Row(std::string("..") + row.ground + ".."));
    ASSERT_GT(RunUntil([&] { return play.GetCell() == IntPoint{2, 0}; }), 0);
    Frame();
    EXPECT_TRUE(Played(row.sound));
    EXPECT_EQ(play.IsFailed(), row.failed);
    EXPECT_LT(CreatureX(), PointX(2));  // still on its way into the cell
    EXPECT_EQ(WorldKind(2, 0), row.after);
    EXPECT_EQ(play.GetGrid().KindAt({2, 0}), row.after);
    if (!row.failed) {
      ASSERT_GT(RunUntil([&] { return Ended(); }), 0);
      EXPECT_TRUE(play.IsCleared());
    }
  }
}

// On the end cell nothing else counts: food stays uneaten and a mine clears the level.
TEST_F(PlayModeTest, TheEndCellOutranksWhatLiesOnIt) {
  for (char ground : {'F', 'N', 'T'}) {
    SCOPED_TRACE(std::string(1, ground));
    sounds.clear();
    StartRun(Row(std::string("..") + ground));
    ASSERT_GT(RunUntil([&] { return Ended(); }), 0);
    EXPECT_TRUE(play.IsCleared());
    EXPECT_FALSE(play.IsFailed());
    EXPECT_TRUE(sounds.empty());
    EXPECT_NE(WorldKind(2, 0), CellKind::kEmpty);
  }
}

TEST_F(PlayModeTest, MudEnteredFromAboveSendsTheCreatureBackUpAndDriesOut) {
  MapTextBuilder map;
  map.ground = {".", ".", "M", ".", "."};
  map.end = {0, 4};
  StartRun(map);
  ASSERT_GT(RunUntil([&] { return play.GetCell() == IntPoint{0, 2}; }), 0);
  ASSERT_GT(RunUntil([&] { return play.GetCell() != IntPoint{0, 2}; }), 0);
  EXPECT_EQ(play.GetCell(), (IntPoint{0, 1}));
  EXPECT_TRUE(Played(kSoundTouchMud));
  EXPECT_EQ(WorldKind(0, 2), CellKind::kEmpty);
  EXPECT_EQ(play.GetGrid().KindAt({0, 2}), CellKind::kEmpty);
  ASSERT_GT(RunUntil([&] { return Ended(); }), 0);
  EXPECT_TRUE(play.IsCleared());
}

// A one-way passage pushes the creature on, into a way it would not have chosen; one that points into
// stone only sounds, and the creature chooses as anywhere else.
TEST_F(PlayModeTest, OneWayPassagesPushOnWhereTheyCan) {
  MapTextBuilder map;
  map.ground = {"..v..", "SS.SS", "SS.SS"};
  map.end = {2, 2};
  for (int draw = 0; draw < 200; ++draw) random.Queue({1});  // a free choice keeps going right
  StartRun(map);
  ASSERT_GT(RunUntil([&] { return play.GetCell() != IntPoint{1, 0} && play.GetCell() != IntPoint{2, 0}; }), 0);
  EXPECT_EQ(play.GetCell(), (IntPoint{2, 1}));
  EXPECT_TRUE(Played(kSoundTouchPassing));

  sounds.clear();
  StartRun(Row("..^.."));
  ASSERT_GT(RunUntil([&] { return Ended(); }), 0);
  EXPECT_TRUE(play.IsCleared());
  EXPECT_TRUE(Played(kSoundTouchPassing));
}

// A gate puts the creature on its partner at once; it stands there 0.8 s and then walks on, not sent back.
TEST_F(PlayModeTest, AGateMovesTheCreatureToItsPartnerWhereItStandsAWhile) {
  MapTextBuilder map = Row("..GSG..");
  map.gate_pairs = {{IntPoint{2, 0}, IntPoint{4, 0}}};
  StartRun(map);
  ASSERT_GT(RunUntil([&] { return play.GetCell() == IntPoint{4, 0}; }), 0);
  EXPECT_TRUE(Played(kSoundTouchGate));
  EXPECT_FLOAT_EQ(CreatureX(), PointX(4));
  const int standing = RunUntil([&] { return play.GetCell() != IntPoint{4, 0}; });
  EXPECT_NEAR(standing, 0.8 / 0.016, 2);
  EXPECT_EQ(play.GetCell(), (IntPoint{5, 0}));

  const IntPoint from = PlayMode::CellPoint({2, 0});
  const IntPoint to = PlayMode::CellPoint({4, 0});
  ASSERT_EQ(effects.requests.size(), 2u);
  const auto& vanish = effects.requests[0];
  const auto& arrive = effects.requests[1];
  EXPECT_EQ(vanish.type, effect_type::kTeleport);
  EXPECT_EQ(arrive.type, effect_type::kTeleport);
  EXPECT_FLOAT_EQ(vanish.position.x, static_cast<float>(from.x + 14));
  EXPECT_FLOAT_EQ(vanish.position.y, static_cast<float>(from.y));
  EXPECT_FLOAT_EQ(arrive.position.x, static_cast<float>(to.x + 14));
  EXPECT_FLOAT_EQ(vanish.scale, 0.5f);
  EXPECT_FLOAT_EQ(arrive.scale, 0.2f);
  EXPECT_EQ(vanish.parameter, 0);
  EXPECT_EQ(arrive.parameter, 1);
  EXPECT_EQ(vanish.start_delay, 0.0f);

  ASSERT_GT(RunUntil([&] { return Ended(); }), 0);
  EXPECT_TRUE(play.IsCleared());
  EXPECT_EQ(play.GetRunScore(), 2000 - 4 * 10);  // the gate, its partner (the teleport) and two more
}

struct WormHoleDraw {
  std::vector<int> draws;
  IntPoint destination;
};

// A worm hole sends the creature to the hole a draw modulo the count of holes gives, drawn again while that
// is the hole it stands in; a lone one leads nowhere.
TEST_F(PlayModeTest, AWormHoleLeadsToAnotherDrawnAtRandom) {
  const std::vector<WormHoleDraw> cases = {
      {{1}, {4, 0}}, {{2}, {6, 0}}, {{4}, {4, 0}}, {{0, 3, 2}, {6, 0}},  // the hole itself twice, then another
  };
  for (const WormHoleDraw& draw : cases) {
    SCOPED_TRACE(testing::Message() << "first draw " << *draw.draws.begin());
    sounds.clear();
    StartRun(Row("..WSWSW.."));
    ASSERT_GT(RunUntil([&] { return play.GetCell() == IntPoint{2, 0}; }), 0);
    for (const int value : draw.draws) random.Queue({value});
    ASSERT_GT(RunUntil([&] { return play.GetCell() != IntPoint{2, 0}; }), 0);
    EXPECT_EQ(play.GetCell(), draw.destination);
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_TRUE(Played(kSoundTouchWormHole));
    EXPECT_FALSE(Played(kSoundTouchGate));
    ASSERT_GT(RunUntil([&] { return Ended(); }), 0);
    EXPECT_TRUE(play.IsCleared());
  }

  sounds.clear();
  effects.requests.clear();
  StartRun(Row("..W.."));
  ASSERT_GT(RunUntil([&] { return Ended(); }, 200), 0);
  EXPECT_TRUE(play.IsCleared());
  EXPECT_FALSE(Played(kSoundTouchWormHole));
  EXPECT_TRUE(effects.requests.empty());
}

// Walled in, the creature stays; staying costs 10 a frame, below 0 too, and only Enter ends the run.
TEST_F(PlayModeTest, AWalledInCreatureStaysAndPaysEveryFrameUntilEnter) {
  MapTextBuilder map;
  map.ground = {"SSS", "S.S", "SSS"};
  map.start = {1, 1};
  StartRun(map);
  Frame();
  const int first = play.GetRunScore();
  for (int frame = 1; frame <= 300; ++frame) Frame();
  EXPECT_EQ(play.GetRunScore(), first - 300 * 10);
  EXPECT_LT(play.GetRunScore(), 0);
  EXPECT_EQ(play.GetCell(), (IntPoint{1, 1}));
  EXPECT_FALSE(Ended());

  // Enter reaches the run through the input device: the run took the input when it started.
  plat::KeyStates keys{};
  keys[plat::key::kReturn] = InputListener::kPressed;
  harness.platform.input.QueueKeys(keys);
  GetInput()->FrameMove();
  EXPECT_TRUE(play.IsCalledOff());
  EXPECT_FALSE(play.IsCleared());
}

// The run writes what it eats into the world's cells; the level as loaded comes back for the next edit.
TEST_F(PlayModeTest, CallingOffLeavesTheLoadedLevelToBeRestored) {
  StartRun(Row("..F..."));
  ASSERT_GT(RunUntil([&] { return WorldKind(2, 0) == CellKind::kEmpty; }), 0);
  play.OnKey(InputListener::kKeyDown, plat::key::kReturn);
  EXPECT_TRUE(play.IsCalledOff());
  world.ResetLayers();
  EXPECT_EQ(WorldKind(2, 0), CellKind::kFood);

  ASSERT_TRUE(play.Start());
  EXPECT_FALSE(play.IsCalledOff());
  EXPECT_EQ(play.GetGrid().KindAt({2, 0}), CellKind::kFood);
  EXPECT_EQ(Visits(2, 0), 0);
}

// Held arrows scroll the view, faster every frame while it moves and slower while the map's edge stops it.
TEST_F(PlayModeTest, ArrowKeysScrollTheView) {
  StartRun(OpenField());
  play.OnKey(InputListener::kKeyDown, plat::key::kDown);
  Frame();
  EXPECT_NEAR(world.GetScroll().y, -0.016f * 50, 1e-4);
  Frame();
  EXPECT_NEAR(world.GetScroll().y, -0.016f * (50 + 80), 1e-4);
  play.OnKey(InputListener::kKeyUp, plat::key::kDown);
  Frame();
  EXPECT_NEAR(world.GetScroll().y, -0.016f * (50 + 80), 1e-4);

  // Left is refused at the map's left edge: the speed drops to its floor and stays there.
  play.OnKey(InputListener::kKeyDown, plat::key::kLeft);
  Frame();
  Frame();
  play.OnKey(InputListener::kKeyUp, plat::key::kLeft);
  play.OnKey(InputListener::kKeyDown, plat::key::kUp);
  Frame();
  EXPECT_NEAR(world.GetScroll().y, -0.016f * (50 + 80) + 0.016f * 50, 1e-4);
  EXPECT_EQ(world.GetScroll().x, 0.0f);
}

// Each refused step takes 90 px/s off the speed the view had gained.
TEST_F(PlayModeTest, ARefusedScrollStepSlowsTheViewBy90) {
  StartRun(OpenField());
  play.OnKey(InputListener::kKeyDown, plat::key::kDown);
  for (int frame = 0; frame < 8; ++frame) Frame();  // 50 px/s, then 30 more each frame: 290
  play.OnKey(InputListener::kKeyUp, plat::key::kDown);
  play.OnKey(InputListener::kKeyDown, plat::key::kLeft);
  Frame();  // refused at the left edge
  play.OnKey(InputListener::kKeyUp, plat::key::kLeft);
  play.OnKey(InputListener::kKeyDown, plat::key::kDown);
  const float before = world.GetScroll().y;
  Frame();
  EXPECT_NEAR(world.GetScroll().y - before, -0.016f * (290 - 90), 1e-3);
}

}  // namespace

// A run called off while the creature stands after a teleport hands no pause on to the next run.
TEST_F(PlayModeTest, ANewRunStartsWithoutTheLastRunsTeleportPause) {
  MapTextBuilder map = Row("..GSG..");
  map.gate_pairs = {{IntPoint{2, 0}, IntPoint{4, 0}}};
  StartRun(map);
  ASSERT_GT(RunUntil([&] { return play.GetCell() == IntPoint{4, 0}; }), 0);
  play.OnKey(InputListener::kKeyDown, plat::key::kReturn);

  Load(map);
  ASSERT_TRUE(play.Start());
  Frame();
  EXPECT_EQ(play.GetRunScore(), PlayMode::kStartEnergy);
  ASSERT_GT(RunUntil([&] { return play.GetCell() == IntPoint{2, 0}; }), 0);
  ASSERT_GT(RunUntil([&] { return play.GetCell() == IntPoint{4, 0}; }), 0);  // the gate works at once
}

// A passage that pushes onto mud meets the mud in the same step: the creature is sent straight back
// without entering it, the mud dries out, and the next push takes the creature over it.
TEST_F(PlayModeTest, APushOntoMudBouncesBackAtOnce) {
  StartRun(Row("..>M.."));
  ASSERT_GT(RunUntil([&] { return play.GetCell() == IntPoint{2, 0} && creature->IsArrived(); }), 0);
  Frame();
  EXPECT_EQ(play.GetCell(), (IntPoint{2, 0}));
  EXPECT_TRUE(Played(kSoundTouchPassing));
  EXPECT_TRUE(Played(kSoundTouchMud));
  EXPECT_EQ(WorldKind(3, 0), CellKind::kEmpty);
  ASSERT_GT(RunUntil([&] { return Ended(); }), 0);
  EXPECT_TRUE(play.IsCleared());
}
