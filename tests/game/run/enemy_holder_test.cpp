#include "game/run/enemy_holder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/audio/sound_manager.h"
#include "framework/scene/input_listener.h"
#include "game/characters/clickable_creature.h"
#include "game/effects/effect_factory.h"
#include "game/overlay/mouse_cursor.h"
#include "support/run_fixture.h"

namespace {

using run_test::EffectRecorder;
using run_test::RunTest;

constexpr uint32_t kLeftDown = InputListener::kPressed;
// Draws that keep an enemy from dropping anything and from turning off a straight way; 0 picks side A.
constexpr int kWalkOn = 50;

// A run whose enemies are driven by a holder of their own, frame by frame, without the creature's walk; the
// creature stands on its start cell. Frames last 16 ms unless told.
class EnemyHolderTest : public RunTest {
 protected:
  void Field(std::vector<std::string> ground, IntPoint start = {0, 0}) {
    MapTextBuilder map;
    map.ground = std::move(ground);
    map.start = start;
    map.end = start;
    StartRun(map);
  }
  // The messages, the mouse, then the enemies' frame.
  void EnemyFrame(uint32_t milliseconds = kFrameMilliseconds) {
    harness.platform.clock.Advance(milliseconds);
    harness.app.Tick();
    harness.app.MessageDispatcher::FrameMove();
    GetCursor()->FrameMove();
    enemies.FrameMove(GetApp()->GetDelta());
  }
  // A frame of 10 s brings the spawn check due; it succeeds on the passable cell `index` in reading order.
  void SpawnOn(int index) {
    random.Queue({1, index});
    EnemyFrame(10000);
  }
  // The mouse over a play-field point, and read by the cursor.
  void AimAt(Vec3 at) {
    const plat::PointF scroll = world.GetScroll();
    harness.platform.window.SetCursorPosition({at.x + scroll.x, at.y + scroll.y});
    GetCursor()->FrameMove();
  }
  void AimAt(int slot) { AimAt(enemies.GetEnemy(slot)->GetPosition()); }
  // Aimed at the enemy in the slot, a click and the frame that takes it.
  void ShootAt(int slot) {
    AimAt(slot);
    Click();
    EnemyFrame();
  }
  // A press and release of the left button between two frames.
  void Click() {
    enemies.OnMouse(kLeftDown);
    enemies.OnMouse(0);
  }
  // The effects of a type requested so far (delivered by a dispatch).
  std::vector<EffectRecorder::Request> Requested(int32_t type) {
    harness.app.MessageDispatcher::FrameMove();
    std::vector<EffectRecorder::Request> found;
    for (const auto& request : effects.requests) {
      if (request.type == type) found.push_back(request);
    }
    return found;
  }
  IntPoint CellOf(int slot) const {
    const auto [x, y] = enemies.GetEnemy(slot)->GetCell();
    return {x, y};
  }
  // The cells the enemy in slot 0 is sent to, from the one it is in, over frames until there are `count`.
  std::vector<IntPoint> Walk(size_t count) {
    std::vector<IntPoint> cells = {CellOf(0)};
    for (int frame = 0; frame < 500 && cells.size() < count; ++frame) {
      EnemyFrame();
      if (CellOf(0) != cells.back()) cells.push_back(CellOf(0));
    }
    return cells;
  }
  void Queue(const std::vector<int>& draws) {
    for (int draw : draws) random.Queue({draw});
  }
  int AudioCount(const std::string& call) const {
    int count = 0;
    for (const std::string& made : harness.platform.audio.Calls()) count += made == call ? 1 : 0;
    return count;
  }

  EnemyHolder enemies{play};
};

// The check comes due after 10 s of run time; then it succeeds one frame in ten, and only a success starts
// the clock again.
TEST_F(EnemyHolderTest, TheSpawnCheckComesDueAfterTenSecondsAndSucceedsOnADrawOfOne) {
  Field({"...", "S.S"});
  const int draws = random.Draws();
  EnemyFrame(9990);
  EXPECT_EQ(random.Draws(), draws) << "nothing is drawn before the check is due";
  EXPECT_FLOAT_EQ(enemies.GetSpawnClock(), 9.99f);

  random.Queue({0, 2, 5});
  for (int frame = 0; frame < 3; ++frame) EnemyFrame();
  EXPECT_EQ(random.Draws(), draws + 3);
  EXPECT_EQ(enemies.Count(), 0);
  EXPECT_GT(enemies.GetSpawnClock(), 10.0f);

  random.Queue({1, 3});  // the passable cells: (0, 0), (1, 0), (2, 0), (1, 1)
  EnemyFrame();
  ASSERT_EQ(enemies.Count(), 1);
  EXPECT_EQ(enemies.GetSpawnClock(), 0.0f);
  const IntPoint point = PlayMode::CellPoint({1, 1});
  EXPECT_EQ(enemies.GetEnemy(0)->GetPosition().x, point.x);
  EXPECT_EQ(enemies.GetEnemy(0)->GetPosition().y, point.y);
  EXPECT_EQ(CellOf(0), (IntPoint{1, 0})) << "it arrived at once and chose its way on";

  const std::vector<EffectRecorder::Request> sparks = Requested(effect_type::kCreateEnemy);
  ASSERT_EQ(sparks.size(), 5u);
  for (size_t i = 0; i < sparks.size(); ++i) {
    EXPECT_FLOAT_EQ(sparks[i].scale, 0.15f * static_cast<float>(i + 1));
    EXPECT_EQ(sparks[i].position.x, point.x + 12);
    EXPECT_EQ(sparks[i].position.y, point.y + 12);
    EXPECT_EQ(sparks[i].start_delay, 0.0f);
  }
}

// Ten enemies fill every slot; a check that comes due then is used up without a spawn, and a kill makes room.
TEST_F(EnemyHolderTest, NoMoreThanTenEnemiesLiveAtATime) {
  Field({"......"});
  for (int spawn = 0; spawn < EnemyHolder::kMaxEnemies + 2; ++spawn) SpawnOn(spawn % 6);
  EXPECT_EQ(enemies.Count(), EnemyHolder::kMaxEnemies);
  EXPECT_EQ(enemies.GetSpawnClock(), 0.0f);
  EXPECT_EQ(enemies.GetEnemy(EnemyHolder::kMaxEnemies), nullptr);
  EXPECT_EQ(Requested(effect_type::kCreateEnemy).size(), 5u * EnemyHolder::kMaxEnemies);

  for (int shot = 0; shot < ClickableCreature::kHitsToKill; ++shot) ShootAt(0);
  const int left = enemies.Count();
  EXPECT_LT(left, EnemyHolder::kMaxEnemies);
  EXPECT_EQ(play.GetEnemyBonus(), 300 * (EnemyHolder::kMaxEnemies - left));
  SpawnOn(0);
  EXPECT_EQ(enemies.Count(), left + 1);
}

// A level without a passable cell has nowhere to put an enemy.
TEST_F(EnemyHolderTest, ASpawnOnALevelWithoutPassableCellsIsUsedUp) {
  Field({"S"});
  random.Queue({1});
  EnemyFrame(10000);
  EXPECT_EQ(enemies.Count(), 0);
  EXPECT_EQ(enemies.GetSpawnClock(), 0.0f);
}

// Each press is one shot, taken by the next frame; the fifth hit kills in its frame: 300 points, the
// enemy-dead sound that cuts the shot, and three small clouds around it, 0.01 s apart. Two enemies walk
// along a row a cell apart, both under a cursor aimed between them.
TEST_F(EnemyHolderTest, TheFifthHitKillsWithItsScoreSoundAndClouds) {
  Field({"....."}, {4, 0});
  SpawnOn(0);
  SpawnOn(0);
  EnemyFrame();
  ASSERT_EQ(CellOf(0), (IntPoint{2, 0}));
  ASSERT_EQ(CellOf(1), (IntPoint{1, 0}));
  const auto aim_between = [&] {
    const Vec3 a = enemies.GetEnemy(0)->GetPosition();
    const Vec3 b = enemies.GetEnemy(1)->GetPosition();
    AimAt(Vec3{(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
  };
  aim_between();
  const int shots_before = AudioCount("Play " + std::to_string(kSoundShot));

  enemies.OnMouse(kLeftDown);
  enemies.OnMouse(kLeftDown);
  EnemyFrame();
  EnemyFrame();
  EXPECT_EQ(enemies.GetEnemy(0)->GetHitsLeft(), 4) << "a held button is one shot, taken once";
  EXPECT_EQ(enemies.GetEnemy(1)->GetHitsLeft(), 4) << "every enemy under the cursor is hit";
  enemies.OnMouse(0);
  EXPECT_EQ(AudioCount("Play " + std::to_string(kSoundShot)), shots_before + 1);
  EXPECT_EQ(Requested(effect_type::kGun).size(), 1u);

  for (int shot = 2; shot < ClickableCreature::kHitsToKill; ++shot) {
    aim_between();
    Click();
    EnemyFrame();
  }
  ASSERT_EQ(enemies.Count(), 2);
  EXPECT_EQ(play.GetEnemyBonus(), 0);
  aim_between();
  Click();
  const Vec3 at = enemies.GetEnemy(0)->GetPosition();
  // The shot's own effects are taken first: they draw too.
  const size_t effects_before = Requested(effect_type::kCloudPuff).size();
  // The first kill's cloud offsets, y first; the enemy-dead sound, still sounding, draws when played again.
  constexpr int kReplay = 0;
  random.Queue({0, 9, kReplay, 5, 5, kReplay, 9, 0});
  EnemyFrame();
  EXPECT_EQ(enemies.Count(), 0);
  EXPECT_EQ(play.GetEnemyBonus(), 600);
  EXPECT_GE(AudioCount("Play " + std::to_string(kSoundEnemyDead)), 1);
  EXPECT_GE(AudioCount("Stop " + std::to_string(kSoundShot)), 1);

  const std::vector<EffectRecorder::Request> clouds = Requested(effect_type::kCloudPuff);
  ASSERT_EQ(clouds.size(), effects_before + 6);
  struct Cloud {
    float dx, dy, delay;
  };
  const Cloud expected[] = {{4, -5, 0.0f}, {0, 0, 0.01f}, {-5, 4, 0.02f}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const EffectRecorder::Request& cloud = clouds[effects_before + static_cast<size_t>(i)];
    EXPECT_NEAR(cloud.position.x, at.x + expected[i].dx, 1.0f) << "it walks a step before it dies";
    EXPECT_EQ(cloud.position.y, at.y + expected[i].dy);
    EXPECT_FLOAT_EQ(cloud.start_delay, expected[i].delay);
    EXPECT_FLOAT_EQ(cloud.scale, 0.25f);
  }
}

TEST_F(EnemyHolderTest, AShotWithNoEnemyUnderTheCursorHitsNothingButStillSounds) {
  Field({"....."}, {4, 0});
  SpawnOn(0);
  AimAt(Vec3{600, 20, 0});
  const int shots_before = AudioCount("Play " + std::to_string(kSoundShot));
  for (int shot = 0; shot < 3; ++shot) {
    Click();
    EnemyFrame();
  }
  EXPECT_EQ(enemies.GetEnemy(0)->GetHitsLeft(), ClickableCreature::kHitsToKill);
  EXPECT_EQ(AudioCount("Play " + std::to_string(kSoundShot)), shots_before + 3);
}

// In a corridor an enemy walks on ahead and turns back at a dead end; walled in, it stays where it is.
TEST_F(EnemyHolderTest, AnEnemyWalksOnAheadTurnsBackAtADeadEndAndStaysWhenWalledIn) {
  Field({"S.S", "S.S", "S.S"}, {1, 0});
  random.Queue({1, 0});
  for (int draw = 0; draw < 20; ++draw) random.Queue({kWalkOn});
  EnemyFrame(10000);
  EXPECT_EQ(Walk(5), (std::vector<IntPoint>{{1, 1}, {1, 2}, {1, 1}, {1, 0}, {1, 1}}));

  enemies.Clear();
  Field({"S.S"}, {1, 0});
  SpawnOn(0);
  for (int frame = 0; frame < 30; ++frame) {
    random.Queue({kWalkOn});
    EnemyFrame();
  }
  EXPECT_EQ(CellOf(0), (IntPoint{1, 0}));
  EXPECT_TRUE(enemies.GetEnemy(0)->IsArrived());
}

struct Turn {
  const char* what;
  std::vector<std::string> ground;
  int spawn;               // the passable cell it appears on, in reading order
  std::vector<int> draws;  // every draw its first choice takes
  IntPoint next;
};

// A new enemy on a field of two rows or fewer faces down, so side A is to its right and side B to its left.
// A wall ahead sends it to an open side, drawn at random when both are; a straight way is left for a side one
// time in ten; with no other way it goes back.
TEST_F(EnemyHolderTest, AnEnemyChoosesItsNextCellByItsFacingAndItsDraws) {
  const std::vector<Turn> table = {
      {"wall ahead, draw 0: side A", {"...", "SSS"}, 1, {kWalkOn, 0}, {2, 0}},
      {"wall ahead, draw 1: side B", {"...", "SSS"}, 1, {kWalkOn, 1}, {0, 0}},
      {"wall ahead, only side B open", {"..S", "SSS"}, 1, {kWalkOn}, {0, 0}},
      {"way ahead, no turn", {"...", "S.S"}, 1, {kWalkOn, 0}, {1, 1}},
      {"way ahead, turn to side A", {"...", "S.S"}, 1, {kWalkOn, 1, 0}, {2, 0}},
      {"way ahead, turn to side B", {"...", "S.S"}, 1, {kWalkOn, 1, 1}, {0, 0}},
      {"way ahead, turn to the one open side", {"S..", "S.S"}, 0, {kWalkOn, 1}, {2, 0}},
      {"way ahead, no side open", {"S.S", "S.S"}, 0, {kWalkOn, 1}, {1, 1}},
      {"dead end: back", {"S.S", "S.S"}, 1, {kWalkOn}, {1, 0}},
  };
  for (const Turn& turn : table) {
    SCOPED_TRACE(turn.what);
    enemies.Clear();
    Field(turn.ground, {1, 0});
    random.Queue({1, turn.spawn});
    Queue(turn.draws);
    EnemyFrame(10000);
    ASSERT_EQ(enemies.Count(), 1);
    EXPECT_EQ(enemies.GetEnemy(0)->GetFacing(), ClickableCreature::kFacingDown);
    EXPECT_EQ(CellOf(0), turn.next);
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_FALSE(enemies.GetEnemy(0)->IsArrived());
  }
}

struct Dropping {
  char ground;
  int chance_draw;  // of 100
  int kind_draw;    // the draw after it; -1 for none
  CellKind after;
  int32_t effect;  // 0 when nothing is dropped
  float scale;
  IntPoint cell_after = {1, 0};
};

// Six times in a hundred (draws 0 to 5) an enemy standing in a cell stays and tries to drop something: an
// empty cell turns into mud, food or filth, in the grid and in the world; any other cell is left alone.
TEST_F(EnemyHolderTest, AnEnemyDropsMudFoodOrFilthOnlyOnAnEmptyCell) {
  const std::vector<Dropping> table = {
      {'.', 5, 0, CellKind::kMud, effect_type::kLand, 0.2f},
      {'.', 0, 1, CellKind::kFood, effect_type::kFood, 1.0f},
      {'.', 5, 2, CellKind::kFilth, effect_type::kDoong, 1.0f},
      {'M', 5, -1, CellKind::kMud, 0, 0.0f},
      {'F', 5, -1, CellKind::kFood, 0, 0.0f},
      // The seventh chance drops nothing: the enemy walks on (straight ahead on the draw after it).
      {'.', 6, kWalkOn, CellKind::kEmpty, 0, 0.0f, {1, 1}},
  };
  for (const Dropping& dropping : table) {
    SCOPED_TRACE(testing::Message() << dropping.ground << " draw " << dropping.chance_draw);
    enemies.Clear();
    effects.requests.clear();
    Field({std::string("S") + dropping.ground + "S", "S.S"}, {1, 1});
    random.Queue({1, 0, dropping.chance_draw});
    if (dropping.kind_draw >= 0) random.Queue({dropping.kind_draw});
    EnemyFrame(10000);
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(CellOf(0), dropping.cell_after);
    EXPECT_EQ(WorldKind(1, 0), dropping.after);
    EXPECT_EQ(play.GetGrid().KindAt({1, 0}), dropping.after);
    EXPECT_TRUE(play.GetGrid().IsPassable({1, 0}));
    const std::vector<EffectRecorder::Request> requested = Requested(dropping.effect);
    if (dropping.effect == 0) continue;
    ASSERT_EQ(requested.size(), 1u);
    const IntPoint point = PlayMode::CellPoint({1, 0});
    EXPECT_EQ(requested[0].position.x, point.x + 12);
    EXPECT_EQ(requested[0].position.y, point.y + 12);
    EXPECT_FLOAT_EQ(requested[0].scale, dropping.scale);
  }
}

// The run phase shoots with the mouse, moves its enemies after the creature, lets them go when the
// creature is put back and keeps the spawn clock running across its runs. The creature is walled in on (1, 0).
TEST_F(EnemyHolderTest, TheRunPhaseDrivesItsEnemies) {
  Field({"S.S..."}, {1, 0});
  harness.platform.clock.Advance(10000);
  random.Queue({1, 1});
  Frame();
  ASSERT_EQ(play.GetEnemies().Count(), 1);
  EXPECT_EQ(play.GetEnemies().GetEnemy(0)->GetCell(), (std::pair<int, int>{4, 0}));

  for (int shot = 0; shot < ClickableCreature::kHitsToKill; ++shot) {
    Frame();
    const Vec3 at = play.GetEnemies().GetEnemy(0)->GetPosition();
    harness.platform.window.SetCursorPosition({at.x + world.GetScroll().x, at.y + world.GetScroll().y});
    GetCursor()->FrameMove();
    play.OnMouse(0, 0, 0, kLeftDown);
    play.OnMouse(0, 0, 0, 0);
  }
  const int before = play.GetRunScore();
  Frame();
  EXPECT_EQ(play.GetEnemies().Count(), 0);
  EXPECT_EQ(play.GetEnemyBonus(), 300);
  Frame();
  EXPECT_EQ(play.GetRunScore(), before + 300 - 2 * PlayMode::kStepCost) << "the walled-in creature pays every frame";

  harness.platform.clock.Advance(10000);
  random.Queue({1, 1});
  Frame();
  ASSERT_EQ(play.GetEnemies().Count(), 1);
  play.Render();
  play.Release();
  EXPECT_EQ(play.GetEnemies().Count(), 0);

  for (int frame = 0; frame < 10; ++frame) Frame();
  const float clock = play.GetEnemies().GetSpawnClock();
  EXPECT_GT(clock, 0.1f);
  ASSERT_TRUE(play.Start());
  EXPECT_EQ(play.GetEnemies().GetSpawnClock(), clock);
  EXPECT_EQ(play.GetEnemyBonus(), 0);
}

}  // namespace
