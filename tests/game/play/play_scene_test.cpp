#include <gtest/gtest.h>

#include "framework/audio/sound_manager.h"
#include "game/characters/character_kinds.h"
#include "game/characters/walking_character.h"
#include "game/overlay/ranking_board.h"
#include "game/play/play_scene_fixture.h"
#include "game/player/player_file.h"
#include "game/scene_factory.h"
#include "support/replace_faults.h"

namespace play_test {
namespace {

constexpr int kDigUses = 2;
constexpr int kToolBonus = kDigUses * PlayScene::kPointsPerToolUse;

// Level n of a stage put by PutStage is a corridor of n + 2 cells, of which the run pays for all but the
// start cell and the first cell: 10 points each.
int LevelScore(int level) { return 2000 - 10 * level + kToolBonus; }

// The first level of the recorded stage is loaded, the character stands on its start cell, and the edit
// phase shows the tool bonus plus 2000 until Enter starts the run.
TEST_F(PlaySceneTest, EntersLevelOneInTheEditPhaseAndEnterStartsTheRun) {
  PutStage(2, kDigUses);
  Enter(2);
  EXPECT_EQ(Scene().GetState(), PlayScene::kEdit);
  EXPECT_EQ(Scene().GetStage(), 2);
  EXPECT_EQ(Scene().GetLevel(), 1);
  EXPECT_EQ(world.GetWidth(), 3);
  EXPECT_EQ(Scene().GetCharacter().GetKind(), character_kind::kData);
  EXPECT_EQ(Scene().GetCharacter().GetPosition().x, StartPoint().x);
  EXPECT_EQ(Scene().GetCharacter().GetPosition().y, StartPoint().y);
  Frame();
  EXPECT_EQ(Scene().GetScore(), 2000 + kDigUses * PlayScene::kPointsPerToolUse);

  PressEnter();
  EXPECT_EQ(Scene().GetState(), PlayScene::kRun);
}

// The world screen switches scenes in its own frame, so the play scene is drawn once before it moves: the
// character already stands on the start cell at its figure's scale.
TEST_F(PlaySceneTest, TheFirstDrawingShowsTheCharacterPlacedOnTheStartCell) {
  PutStage(2, kDigUses);
  world.SetStage(2);
  harness.platform.random.Queue({0});
  harness.app.ChangeScene(kPlaySceneId, 0);
  const Vec3 start = StartPoint();
  for (int number = 1; number <= 6; ++number) {
    SCOPED_TRACE(number);
    const PoseSprite& part = *Scene().GetCharacter().GetPart(number);
    EXPECT_FLOAT_EQ(part.GetScale(), 0.35f);
    EXPECT_NEAR(part.GetPosition().x, start.x + 47 * 0.35f * 0.6f, 1e-3f);
    EXPECT_NEAR(part.GetPosition().y, start.y - 47 * 0.35f * 0.5f, 1e-3f);
  }
}

// A cleared level scores 200 for each tool use left plus the run score, enters the stage total and the
// level scores, and after its banner's 3.5 s the next level is edited.
TEST_F(PlaySceneTest, AClearedLevelScoresAndLoadsTheNextAfterItsBanner) {
  PutStage(1, kDigUses);
  Enter(1);
  PressEnter();
  ASSERT_TRUE(RunUntilState(PlayScene::kCleared));
  EXPECT_EQ(Scene().GetScore(), LevelScore(1));
  EXPECT_EQ(harness.platform.audio.Starts(kSoundClear), 1);
  harness.platform.window.Log().calls.clear();
  Frame();
  const std::vector<plat::QuadCall> text = QuadsOf("image\\text.dds");
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.front().x, 112.0f) << "the cleared banner";
  EXPECT_EQ(text.front().y, 203.0f);
  EXPECT_EQ(text.front().source.Width(), 256);

  int banner_frames = 1;  // the frame that drew the banner above
  for (; Scene().GetState() == PlayScene::kCleared && banner_frames < 1000; ++banner_frames) Frame();
  EXPECT_NEAR(banner_frames * kFrameMilliseconds / 1000.0f, PlayScene::kClearedBannerTime, 0.05f);
  EXPECT_EQ(Scene().GetState(), PlayScene::kEdit);
  EXPECT_EQ(Scene().GetLevel(), 2);
  EXPECT_EQ(world.GetWidth(), 4);
  EXPECT_EQ(Scene().GetStageTotal(), LevelScore(1));
  EXPECT_EQ(Scene().GetLevelScores()[0], LevelScore(1));
  EXPECT_EQ(Remaining(0), kDigUses);
}

// A failed run leaves its banner at once on Enter, stopping its sound, and the same level is edited again
// with the map's tool uses and cells, not as the player left them.
TEST_F(PlaySceneTest, AFailedLevelIsEditedAgainAsLoaded) {
  MapTextBuilder mined = Corridor(6, kDigUses);
  mined.ground = {"..F.N."};
  PutLevel(3, 1, mined);
  Enter(3);
  // The player digs the food away before the run.
  world.SetSelectedKind(CellKind::kEmpty);
  ASSERT_TRUE(world.UseTool(CellKind::kPaper));
  world.SetCell(2, 0);
  ASSERT_EQ(world.GetLowerLayer().At(2, 0).kind, CellKind::kEmpty);

  PressEnter();
  ASSERT_TRUE(RunUntilState(PlayScene::kFailed));
  EXPECT_EQ(harness.platform.audio.Starts(kSoundGameOver), 1);
  PressEnter();
  EXPECT_EQ(Scene().GetState(), PlayScene::kEdit);
  EXPECT_EQ(Scene().GetLevel(), 1);
  EXPECT_EQ(Remaining(0), kDigUses);
  EXPECT_EQ(world.GetLowerLayer().At(2, 0).kind, CellKind::kFood);
  EXPECT_EQ(Scene().GetCharacter().GetPosition().x, StartPoint().x);
}

// Enter during the run calls it off: the level is edited again and the character is back on the start.
TEST_F(PlaySceneTest, CallingOffTheRunRestoresTheLevel) {
  PutLevel(4, 1, Corridor(12));
  Enter(4);
  PressEnter();
  ASSERT_TRUE(RunUntil([&] { return Scene().GetCharacter().GetPosition().x > StartPoint().x + 30.0f; }));
  PressEnter();
  EXPECT_EQ(Scene().GetState(), PlayScene::kEdit);
  EXPECT_EQ(Scene().GetLevel(), 1);
  EXPECT_EQ(Scene().GetCharacter().GetPosition().x, StartPoint().x);
}

// The first stage ends after its seventh level without a result: the player file records the stage and
// the character, and the world screen follows with parameter 1.
TEST_F(PlaySceneTest, TheFirstStageSavesAfterLevelSevenWithoutAResult) {
  PutStage(0);
  Enter(0);
  for (int level = 1; level <= PlayScene::kLevels; ++level) {
    SCOPED_TRACE(level);
    ClearLevel();
  }
  EXPECT_TRUE(EnteredWorld(1));
  const PlayerData player = Player();
  EXPECT_EQ(player.progress, 1);
  EXPECT_EQ(player.collection[character_kind::kData], 1);
  EXPECT_TRUE(world.IsJustCleared());
}

// A save cut short at any step of writing the player file leaves the old file, says so in a box that names
// the file and the reason, and the world screen plays no unlock sequence for progress that was not recorded.
TEST_F(PlaySceneTest, AFailedSaveKeepsTheOldFileSaysWhyAndNoUnlock) {
  for (const test_support::ReplaceFault& fault : test_support::kReplaceFaults) {
    SCOPED_TRACE(fault.step);
    game_test::PutPlayerFile(harness.data);
    harness.platform.files = plat::Files(harness.data.Path(), test_support::FailingAt(fault));
    world.SetJustCleared(false);
    const size_t boxes_before = harness.platform.dialogs.MessageBoxes().size();
    PutStage(0);
    Enter(0);
    for (int level = 1; level <= PlayScene::kLevels; ++level) ClearLevel();
    EXPECT_TRUE(EnteredWorld(1));
    EXPECT_EQ(Player().progress, 0);
    EXPECT_EQ(Player().collection[character_kind::kData], 0);
    EXPECT_FALSE(world.IsJustCleared());

    const std::vector<plat::MessageBoxCall>& boxes = harness.platform.dialogs.MessageBoxes();
    ASSERT_EQ(boxes.size(), boxes_before + 1);
    const std::errc reason = std::string_view(fault.step) == "temporary" || std::string_view(fault.step) == "write"
                                 ? std::errc::no_space_on_device
                                 : std::errc::io_error;
    EXPECT_EQ(boxes.back().text, "userdata.dat 파일을 저장하지 못함: " + std::make_error_code(reason).message());
    EXPECT_EQ(boxes.back().title, "Error");
  }
}

// A player file saved by a text editor with a byte-order mark keeps its progress through a save; one whose
// progress or flags cannot be read, or one larger than any player file, is not rewritten at all.
TEST_F(PlaySceneTest, TheFirstStageSavesOnlyOverAFileItCouldReadWhole) {
  const std::string progress_three = FormatPlayerData([] {
    PlayerData player = game_test::NewGame();
    player.progress = 3;
    return player;
  }());
  struct Case {
    const char* what;
    std::string stored;
    bool rewritten;
    std::uintmax_t stretched_to = 0;  // when set, the file grows to this size with a hole after its text
  };
  const std::vector<Case> cases = {
      {"byte-order mark", "\xEF\xBB\xBF" + progress_three, true},
      {"progress unreadable", "#ClearStage three\r\n" + progress_three.substr(progress_three.find("#Collection")),
       false},
      {"flags cut short", progress_three.substr(0, progress_three.find("0 0 0")), false},
      {"larger than any player file", progress_three, false, kMaxPlayerFileBytes + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<uint8_t> stored(c.stored.begin(), c.stored.end());
    harness.data.WriteSparse(kPlayerFileName, stored, c.stretched_to ? c.stretched_to : stored.size());
    const std::optional<plat::FileStamp> before = harness.app.GetFiles().Stamp(kPlayerFileName);
    world.SetJustCleared(false);
    journal.clear();
    PutStage(0);
    Enter(0);
    for (int level = 1; level <= PlayScene::kLevels; ++level) ClearLevel();
    ASSERT_TRUE(EnteredWorld(1));
    if (c.rewritten) {
      const PlayerData player = Player();
      EXPECT_EQ(player.progress, 3);
      EXPECT_EQ(player.collection[character_kind::kData], 1);
    } else {
      EXPECT_EQ(harness.app.GetFiles().Stamp(kPlayerFileName), before) << "neither written nor replaced";
      if (!c.stretched_to) {
        EXPECT_EQ(harness.app.GetFiles().ReadAll(kPlayerFileName, kMaxPlayerFileBytes),
                  plat::FileBytes(stored.begin(), stored.end()));
      }
    }
  }
}

// A ranked stage shows its banner and its result after level 7, then saves and leaves for the world
// screen; the progress rises only when the finished stage is the one it stood at.
TEST_F(PlaySceneTest, ARankedStageShowsItsResultThenSaves) {
  struct Case {
    int stage;
    int stored_progress;
    int written_progress;
  };
  for (const Case& c : {Case{1, 1, 2}, Case{3, 3, 4}, Case{3, 4, 4}, Case{4, 5, 5}}) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " progress " << c.stored_progress);
    PlayerData stored = game_test::NewGame();
    stored.progress = c.stored_progress;
    game_test::PutPlayerFile(harness.data, stored);
    world.SetJustCleared(false);
    journal.clear();
    PutStage(c.stage, kDigUses);
    Enter(c.stage);
    for (int level = 1; level < PlayScene::kLevels; ++level) ClearLevel();
    int total = 0;
    for (int level = 1; level < PlayScene::kLevels; ++level) total += LevelScore(level);
    EXPECT_EQ(Scene().GetStageTotal(), total);

    PressEnter();
    ASSERT_TRUE(RunUntilState(PlayScene::kCleared));
    PressEnter();
    ASSERT_EQ(Scene().GetState(), PlayScene::kStageClear);
    total += LevelScore(PlayScene::kLevels);
    EXPECT_EQ(Scene().GetLevelScores()[6], LevelScore(PlayScene::kLevels));
    EXPECT_EQ(Scene().GetStageTotal(), total - LevelScore(PlayScene::kLevels)) << "level 7 is not in the total";
    ASSERT_TRUE(RunUntilState(PlayScene::kResult, 40));
    EXPECT_EQ(Player().progress, c.stored_progress) << "nothing saved before the result ends";
    ASSERT_TRUE(RunUntil([&] { return EnteredWorld(1); }, 1200));
    const PlayerData player = Player();
    EXPECT_EQ(player.progress, c.written_progress);
    EXPECT_EQ(world.IsJustCleared(), c.written_progress != c.stored_progress);
    EXPECT_EQ(player.ranking[static_cast<size_t>((c.stage - 1) * kPlacesPerStage)].total, total);
  }
}

// A cleared picked map goes back to the world screen with parameter 0 and leaves the player file alone.
TEST_F(PlaySceneTest, APickedMapReturnsWithoutSaving) {
  const std::string text = Corridor(3).Build();
  harness.data.Write("mapdata\\mine.vmz", std::vector<uint8_t>(text.begin(), text.end()));
  world.SetPickedMapPath("mapdata\\mine.vmz");
  Enter(PlayScene::kPickedMapStage);
  EXPECT_EQ(world.GetWidth(), 3);
  ClearLevel();
  EXPECT_TRUE(EnteredWorld(0));
  EXPECT_EQ(FormatPlayerData(Player()), FormatPlayerData(game_test::NewGame()));
}

// A picked map that the reader refuses shows the open-error box and goes back to the world screen; the
// game goes on. A stage of the game's own that cannot be opened ends the game after the same box.
TEST_F(PlaySceneTest, ARefusedPickedMapReturnsToTheWorldWhereAMissingStageQuits) {
  harness.data.Write("mapdata\\broken.vmz", std::vector<uint8_t>{'x'});
  world.SetPickedMapPath("mapdata\\broken.vmz");
  world.SetStage(PlayScene::kPickedMapStage);
  harness.platform.random.Queue({0});
  harness.PostSceneChange(kPlaySceneId, 0);
  Frame();
  Frame();
  ASSERT_EQ(harness.platform.dialogs.MessageBoxes().size(), 1u);
  EXPECT_EQ(harness.platform.dialogs.MessageBoxes()[0].title, "Open Error");
  EXPECT_TRUE(EnteredWorld(0));
  EXPECT_FALSE(harness.platform.window.QuitRequested());

  journal.clear();
  Enter(3);
  Frame();
  ASSERT_EQ(harness.platform.dialogs.MessageBoxes().size(), 2u);
  EXPECT_FALSE(EnteredWorld(1));
  EXPECT_TRUE(harness.platform.window.QuitRequested());
}

// The side panel shows each tool's uses as "remaining/maximum" beside its button with a gauge under it
// (none for a tool the level does not give), and the picked map's stage and level as the glyph 9.
TEST_F(PlaySceneTest, ThePanelShowsUsesGaugesAndDigits) {
  MapTextBuilder map = Corridor(3);
  map.maximums = {4, 0, 0, 0, 2, 0, 0};  // dig 4, filth 2
  const std::string text = map.Build();
  harness.data.Write("mapdata\\mine.vmz", std::vector<uint8_t>(text.begin(), text.end()));
  world.SetPickedMapPath("mapdata\\mine.vmz");
  Enter(PlayScene::kPickedMapStage);
  world.SetSelectedKind(CellKind::kFilth);
  ASSERT_TRUE(world.UseTool(CellKind::kEmpty));
  harness.platform.window.Log().calls.clear();
  Frame();

  std::vector<std::string> counters;
  for (const plat::TextCall& text_call : harness.platform.window.Log().Texts()) {
    counters.push_back(std::to_string(text_call.box.left) + "," + std::to_string(text_call.box.top) + " " +
                       text_call.text);
  }
  EXPECT_EQ(counters, (std::vector<std::string>{"507,175 4/4", "586,175 1/2", "507,211 0/0", "586,211 0/0",
                                                "507,247 0/0", "586,247 0/0", "507,283 0/0"}));
  std::vector<std::string> gauges;
  for (const plat::QuadCall& quad : QuadsOf("image\\interface.dds")) {
    if (quad.source.top != 480) {
      EXPECT_EQ(quad.x, 442.0f) << "the panel";
      EXPECT_EQ(quad.source.Width(), 198);
      EXPECT_EQ(quad.source.Height(), 480);
      continue;
    }
    gauges.push_back(std::to_string(static_cast<int>(quad.x)) + "," + std::to_string(static_cast<int>(quad.y)) + " " +
                     std::to_string(quad.source.Width()));
  }
  EXPECT_EQ(gauges, (std::vector<std::string>{"508,192 50", "587,192 25"}));
  std::vector<std::string> digits;
  for (const plat::QuadCall& quad : QuadsOf("image\\text.dds")) {
    if (quad.y != 64.0f) continue;
    digits.push_back(std::to_string(static_cast<int>(quad.x)) + " " + std::to_string(quad.source.left) + " " +
                     std::to_string(quad.source.Width()));
  }
  EXPECT_EQ(digits, (std::vector<std::string>{"555 434 18", "580 434 18"}));
}

// A stage number of more than one digit, or below 0, shows the glyph 9 beside the level's digit.
TEST_F(PlaySceneTest, AStageOutsideOneDigitShowsTheOverflowGlyph) {
  for (int stage : {-1, 12}) {
    SCOPED_TRACE(stage);
    PutLevel(stage, 1, Corridor(3));
    Enter(stage);
    harness.platform.window.Log().calls.clear();
    Frame();
    std::vector<std::string> digits;
    for (const plat::QuadCall& quad : QuadsOf("image\\text.dds")) {
      if (quad.y == 64.0f)
        digits.push_back(std::to_string(static_cast<int>(quad.x)) + " " + std::to_string(quad.source.left));
    }
    EXPECT_EQ(digits, (std::vector<std::string>{"555 434", "580 290"}));
  }
}

}  // namespace
}  // namespace play_test
