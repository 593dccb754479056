#include "game/world/world_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/audio/sound_manager.h"
#include "game/effects/effect_factory.h"
#include "game/overlay/ranking_board.h"
#include "game/scene_factory.h"
#include "platform/input.h"
#include "support/effect_recorder.h"
#include "support/map_text_builder.h"
#include "world_game.h"

namespace world_test {
namespace {

constexpr int kRanking = 6;

const ObjectPlace& Place(int index) { return kObjectPlaces.at(static_cast<size_t>(index)); }

std::vector<Edges> NormalRects(const std::vector<int>& objects) {
  std::vector<Edges> rects;
  for (int index : objects) rects.push_back(Place(index).normal);
  return rects;
}

// Points at the object and holds the left button for two frames: the first poll sets the latch, the next
// frame acts on it.
void ClickOn(WorldGame& game, int index) {
  game.PointAt(Place(index).hover_centre);
  game.Frame(true);
  game.Frame(true);
}

bool OnWorldScreen(const GameApp& app) { return app.GetSceneId() == kWorldScreenId && app.GetScene() != nullptr; }

// The progress decides which objects are drawn (highest stage first, the ranking object last), whether the
// sign board shows and whether sparkles are posted; outside 0 to 5 only the background and the name show.
TEST(WorldScreen, ProgressDecidesTheOfferedObjects) {
  struct Case {
    int progress;
    std::vector<int> drawn;
    bool sparkles;
  };
  const Case cases[] = {
      {0, {0, kRanking}, false},
      {1, {1, 0, kRanking}, false},
      {2, {2, 1, 0, kRanking}, true},
      {5, {5, 4, 3, 2, 1, 0, kRanking}, true},
      {6, {}, false},
      {-1, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    WorldGame game;
    game.Enter(Progress(c.progress));
    game.PassWait();
    game.Frame();
    const std::vector<plat::QuadCall> quads = game.Frame();
    EXPECT_EQ(game.ObjectRects(quads), NormalRects(c.drawn));
    const bool offered = !c.drawn.empty();
    EXPECT_EQ(game.QuadsOf(quads, "image\\Normalboard.dds").size(), offered ? 1u : 0u);
    EXPECT_EQ(game.QuadsOf(quads, "image\\inZorvworld.dds").size(), 1u);
    EXPECT_EQ(!game.QuadsOf(quads, "image\\Effect_Light.dds").empty(), c.sparkles);
    EXPECT_FALSE(game.QuadsOf(quads, "image\\text.dds").empty()) << "the player's name";

    // R opens the ranking view whatever is offered; the ranking object does only where it is offered.
    game.HoldKeys({plat::key::kR});
    game.Frame();
    EXPECT_TRUE(GetRanking()->IsViewOpen());
    GetRanking()->CloseView();
    game.HoldKeys({});
    ClickOn(game, kRanking);
    game.Frame(false);
    EXPECT_EQ(GetRanking()->IsViewOpen(), offered);
  }
}

// A click on a stage object records the stage, stops the title music, clicks and starts the play scene.
TEST(WorldScreen, ClickingAStageStartsIt) {
  for (int stage = 0; stage <= 4; ++stage) {
    SCOPED_TRACE(stage);
    WorldGame game;
    game.Enter(Progress(5));
    game.PassWait();
    ASSERT_EQ(game.TitlePlays(), 1);
    ClickOn(game, stage);
    EXPECT_EQ(game.app.GetSceneId(), kPlaySceneId);
    EXPECT_EQ(game.world.GetStage(), stage);
    EXPECT_EQ(game.TitleStops(), 1);
    EXPECT_EQ(game.SoundStarts(kSoundMouseClick), 1);
  }
}

// The half second after entering ignores the mouse; a button held down elsewhere picks the object the
// pointer then moves onto.
TEST(WorldScreen, WaitsThenTakesAHeldButtonOntoAnObject) {
  WorldGame game;
  game.Enter(Progress(1));
  game.PointAt(Place(1).hover_centre, true);
  for (int frame = 0; frame < 3; ++frame) game.Frame(true);
  EXPECT_TRUE(OnWorldScreen(game.app)) << "still waiting";
  game.PointAt({0, 479}, true);
  game.Frame(true);
  game.Frame(true);
  EXPECT_TRUE(OnWorldScreen(game.app));
  game.PointAt(Place(1).hover_centre, true);
  EXPECT_TRUE(OnWorldScreen(game.app));
  game.Frame(true);
  EXPECT_EQ(game.app.GetSceneId(), kPlaySceneId);
  EXPECT_EQ(game.world.GetStage(), 1);
}

// The picked-map object asks for a map file: a cancelled picker, a name that the map folder does not hold,
// or a link out of it, changes nothing; a chosen file is played from the map folder as stage 5.
TEST(WorldScreen, PickedMapObjectAsksForAFile) {
  WorldGame game;
  game.data.Write("mapdata\\mine.vmz", std::vector<uint8_t>{});
  game.Enter(Progress(5));
  game.PassWait();
  game.platform.dialogs.QueueOpenFile(std::nullopt);
  ClickOn(game, 5);
  game.platform.dialogs.QueueOpenFile("elsewhere.vmz");
  game.Frame(true);
  EXPECT_TRUE(OnWorldScreen(game.app));
  EXPECT_EQ(game.platform.dialogs.OpenRequests().size(), 2u);
  EXPECT_EQ(game.world.GetPickedMapPath(), "");
  EXPECT_EQ(game.TitleStops(), 0);
  EXPECT_EQ(game.SoundStarts(kSoundMouseClick), 0);

  // A link in the map folder to a map outside it is no map of the folder.
  game.data.Write("elsewhere\\away.vmz", std::vector<uint8_t>{});
  std::filesystem::create_symlink("../elsewhere/away.vmz", game.data.Path() / "mapdata" / "away.vmz");
  game.platform.dialogs.QueueOpenFile("away.vmz");
  game.Frame(true);
  EXPECT_TRUE(OnWorldScreen(game.app));
  EXPECT_EQ(game.platform.dialogs.OpenRequests().size(), 3u);
  EXPECT_EQ(game.world.GetPickedMapPath(), "");

  game.platform.dialogs.QueueOpenFile("mine.vmz");
  game.Frame(true);
  EXPECT_EQ(game.app.GetSceneId(), kPlaySceneId);
  EXPECT_EQ(game.world.GetPickedMapPath(), "mapdata\\mine.vmz");
  EXPECT_EQ(game.world.GetStage(), 5);
  EXPECT_EQ(game.TitleStops(), 1);
}

std::string Described(const test_support::EffectRecorder::Request& request) {
  std::ostringstream text;
  text << request.type << " at " << request.position.x << "," << request.position.y << " x" << request.scale;
  return text.str();
}

// Petals fall from the top edge at a random column and size, one after a random pause of 0.1 to 1 s; from
// progress 2 on each sparkle point shines once the first half second has passed, then again after a random
// pause of 0 to 2 s. Frames of 125 ms; a request reaches its receiver in the frame after it was posted.
TEST(WorldScreen, PetalsAndSparklesComeOnTheirTimers) {
  test_support::EffectRecorder effects;
  WorldGame game(&effects);
  // The first petal, the second one, then the seven sparkle points' pauses: 0, 0.5, 1, 1.5, 2, 0, 0.5 s.
  game.Enter(Progress(2), 0, {650, 3, 4, 20, 0, 9, 0, 1, 2, 3, 4, 5, 6});
  std::vector<std::vector<std::string>> frames;
  for (int frame = 0; frame < 7; ++frame) {
    effects.requests.clear();
    game.Frame(false, 125);
    std::vector<std::string> posted;
    for (const auto& request : effects.requests) posted.push_back(Described(request));
    frames.push_back(posted);
  }
  const std::string petal = std::to_string(effect_type::kPetal), light = std::to_string(effect_type::kLight);
  const std::vector<std::vector<std::string>> expected = {
      {},
      {petal + " at 10,-5 x1.2"},
      {},
      {},
      {},
      {petal + " at 20,-5 x0.3", light + " at 420,120 x1.2", light + " at 590,160 x0.9", light + " at 615,140 x0.8",
       light + " at 630,130 x0.8", light + " at 230,168 x0.5", light + " at 301,155 x0.45", light + " at 312,156 x0.4"},
      {light + " at 420,120 x1.2", light + " at 301,155 x0.45"},
  };
  EXPECT_EQ(frames, expected);
}

// The player's name is written at the top right as "Name <name>" in the bitmap font.
TEST(WorldScreen, ShowsThePlayersName) {
  WorldGame game;
  game.Enter(Progress(1));
  const std::vector<plat::QuadCall> quads = game.Frame();
  std::vector<std::string> glyphs;
  for (const plat::QuadCall& quad : game.QuadsOf(quads, "image\\text.dds")) {
    if (quad.y != 0.0f) continue;
    glyphs.push_back(std::to_string(static_cast<int>(quad.x)) + " " + std::to_string(quad.source.left) + "," +
                     std::to_string(quad.source.top));
  }
  const std::string& name = GetRanking()->GetName();
  ASSERT_EQ(glyphs.size(), 4 + name.size());
  // 'N', 'a', 'm' and 'e' of the font sheet, 12 pixels apart; the blank is skipped.
  EXPECT_EQ(std::vector<std::string>(glyphs.begin(), glyphs.begin() + 4),
            (std::vector<std::string>{"450 272,72", "462 272,18", "474 488,18", "486 344,18"}));
  EXPECT_EQ(glyphs[4].substr(0, 4), "510 ");
}

// The ranking object opens the view, which a held button closes at once; it stays open once the button is
// let go, and the screen draws nothing meanwhile. After the view closes the screen waits half a second
// before the pointer lights an object again.
TEST(WorldScreen, RankingViewByClickThenAWait) {
  WorldGame game;
  game.Enter(Progress(0));
  game.PassWait();
  ClickOn(game, kRanking);
  EXPECT_FALSE(GetRanking()->IsViewOpen()) << "closed by the held button";
  std::vector<plat::QuadCall> quads = game.Frame(false);
  EXPECT_TRUE(GetRanking()->IsViewOpen());
  quads = game.Frame(false);
  EXPECT_TRUE(game.QuadsOf(quads, "image\\inZorvworld.dds").empty());

  game.PointAt(Place(0).hover_centre);
  game.HoldKeys({plat::key::kEscape});
  game.Frame();
  game.HoldKeys({});
  ASSERT_FALSE(GetRanking()->IsViewOpen());
  int frames_until_lit = 0;
  while (frames_until_lit < 10) {
    ++frames_until_lit;
    const std::vector<Edges> rects = game.ObjectRects(game.Frame());
    if (rects.front() == Place(0).lit) break;
  }
  EXPECT_GE(frames_until_lit, 5);
  EXPECT_LE(frames_until_lit, 7);
}

// Returning from a finished stage that raised the progress: the unlock sound at once, the unlocked object
// of stages 1 to 3 invisible during the first half second and then fading in over 1.5 s, and the title
// music about two seconds after entering. Stage 4's object has no fade.
TEST(WorldScreen, UnlockFadeAfterARaisedProgress) {
  struct Case {
    int finished_stage;
    int unlocked;
    bool fades;
  };
  for (const Case& c : {Case{0, 1, true}, Case{2, 3, true}, Case{3, 4, false}}) {
    SCOPED_TRACE(c.finished_stage);
    WorldGame game;
    game.world.SetStage(c.finished_stage);
    game.world.SetJustCleared(true);
    game.Enter(Progress(c.unlocked), 1);
    EXPECT_EQ(game.SoundStarts(kSoundNewMap), 1);
    EXPECT_EQ(game.TitlePlays(), 0);
    EXPECT_FALSE(game.world.IsJustCleared());

    std::vector<uint32_t> alphas;
    int music_frame = 0;
    for (int frame = 1; frame <= 25; ++frame) {
      for (const plat::QuadCall& quad : game.QuadsOf(game.Frame(), "image\\TitleObject.dds")) {
        if (EdgesOf(quad.source) == Place(c.unlocked).normal) alphas.push_back(quad.argb >> 24);
      }
      if (music_frame == 0 && game.TitlePlays() == 1) music_frame = frame;
    }
    EXPECT_GE(music_frame, 19);
    EXPECT_LE(music_frame, 22);
    ASSERT_EQ(alphas.size(), 25u);
    if (!c.fades) {
      EXPECT_EQ(alphas.front(), 255u);
      continue;
    }
    for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(alphas[frame], 0u) << frame;
    EXPECT_TRUE(std::is_sorted(alphas.begin(), alphas.end()));
    EXPECT_GT(alphas[10], 60u);
    EXPECT_LT(alphas[10], 200u);
    EXPECT_GE(alphas.back(), 230u);
  }
}

// Without a raised progress, or entered from the logo, the title music starts at once and nothing fades.
TEST(WorldScreen, NoUnlockPlaysTheMusicAtOnce) {
  for (int param : {0, 1}) {
    SCOPED_TRACE(param);
    WorldGame game;
    game.world.SetStage(0);
    game.world.SetJustCleared(param == 0);
    game.Enter(Progress(1), param);
    EXPECT_EQ(game.TitlePlays(), 1);
    EXPECT_EQ(game.SoundStarts(kSoundNewMap), 0);
    for (const plat::QuadCall& quad : game.QuadsOf(game.Frame(), "image\\TitleObject.dds")) {
      EXPECT_EQ(quad.argb >> 24, 255u);
    }
  }
}

// The last level's scroll and loaded state do not carry over onto the world screen.
TEST(WorldScreen, EnteringResetsTheStageWorldView) {
  WorldGame game;
  MapTextBuilder level;
  level.ground = EmptyGround(40, 40);
  const std::string text = level.Build();
  game.data.Write("level.vmz", std::vector<uint8_t>(text.begin(), text.end()));
  ASSERT_TRUE(game.world.LoadMap("level.vmz"));
  ASSERT_TRUE(game.world.Scroll(-48, -24));
  game.Enter(Progress(1), 1);
  EXPECT_EQ(game.world.GetScroll().x, 0.0f);
  EXPECT_EQ(game.world.GetScroll().y, 0.0f);
  EXPECT_FALSE(game.world.IsLoaded());
}

}  // namespace
}  // namespace world_test
