/*
 * Checks Init's start-up path over the harness's platform: the fullscreen question, the name
 * request that fills the ranking board's name, window creation, the random seed taken from the
 * calendar clock, the music and effect loading, and the logo as first scene and input listener.
 * Failures of the renderer, the music or the effects make Init return false, and a missing player
 * file shows one error box with Init still true; in each case the logo scene is still made and
 * run. Closing the window while the name is asked ends the game with no scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/game_app_fixture.h"
#include "game/player/player_file.h"

namespace {

using game_app_test::ManagersExist;
using game_test::GameHarness;
using game_test::Journal;
using game_test::TestScene;

TEST(GameAppStartUp, AsksTheQuestionThenMakesTheWindowTheManagersAndTheLogo) {
  struct Case {
    bool fullscreen;
    bool window_agrees;
    size_t boxes;
  };
  // Windowed; fullscreen granted; fullscreen refused by the window, which costs one message box
  // while IsFullscreen still reports true.
  for (const Case& c : {Case{false, true, 0}, Case{true, true, 0}, Case{true, false, 1}}) {
    SCOPED_TRACE(std::to_string(c.fullscreen) + std::to_string(c.window_agrees));
    GameHarness harness;
    harness.platform.clock.SetCalendarSeconds(777);
    // Answer 0 picks the first label, which stands for fullscreen here.
    harness.platform.dialogs.SetChoiceAnswer(c.fullscreen ? 0 : 1);
    harness.platform.window.SetEnterFullscreenResult(c.window_agrees);
    harness.SetUp(3) = [&](TestScene& logo) {
      logo.on_init = [&] { harness.journal.push_back(ManagersExist() ? "managers" : "no managers"); };
    };

    EXPECT_TRUE(harness.app.Init());
    EXPECT_EQ(GetApp(), &harness.app);
    const std::vector<plat::ChoiceCall>& questions = harness.platform.dialogs.Choices();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].text, "풀스크린으로 하시겠습니까?");
    EXPECT_EQ(questions[0].title, "풀스크린 선택.");
    EXPECT_EQ(questions[0].labels, (std::vector<std::string>{"OK !!", "NO~~..."}));
    // The name is asked once, and its answer becomes the ranking board's name.
    EXPECT_EQ(harness.platform.dialogs.TextRequests().size(), 1u);
    EXPECT_EQ(GetRanking()->GetName(), "Tester");
    EXPECT_EQ(harness.app.IsFullscreen(), c.fullscreen);
    EXPECT_EQ(harness.platform.window.CreateCalls(), std::vector<bool>{c.fullscreen});
    EXPECT_EQ(harness.platform.window.EnterFullscreenCalls(), c.fullscreen ? 1 : 0);
    EXPECT_EQ(harness.platform.dialogs.MessageBoxes().size(), c.boxes);
    // The seed is the calendar seconds set above, 777.
    EXPECT_EQ(harness.platform.random.LastSeed(), 777u);
    EXPECT_EQ(harness.journal, (Journal{"make 3", "init logo 0", "managers"}));
    EXPECT_EQ(harness.platform.music.Calls().size(), 6u);  // opened, the volume set, the four tracks loaded
    for (int effect = 0; effect < kSoundEffectCount; ++effect) {
      EXPECT_TRUE(harness.platform.audio.Channel(effect).has_value()) << effect;
    }
    EXPECT_EQ(harness.app.GetSceneId(), 3);
    // The logo is the listener.
    EXPECT_EQ(harness.Frame(), (Journal{"move logo", "moved logo", "mouse logo", "render logo"}));
  }
}

TEST(GameAppStartUp, ClosingTheWindowDuringTheNameEntryEndsTheGameWithoutAScene) {
  GameHarness harness;
  const plat::FileBytes player_file = *harness.platform.files.ReadAll(kPlayerFileName, kMaxPlayerFileBytes);
  // A quit posted while the name is asked stops start-up before any scene is made, and the player
  // file stays byte for byte the same through Run and Release.
  harness.platform.dialogs.WhileTextAsked([&] { harness.platform.window.PostQuit(); });

  harness.app.Init();
  harness.app.Run();
  harness.app.Release();

  EXPECT_TRUE(harness.journal.empty()) << "no scene was made, no frame ran";
  EXPECT_EQ(harness.app.GetSceneId(), 0);
  EXPECT_EQ(harness.platform.files.ReadAll(kPlayerFileName, kMaxPlayerFileBytes), player_file);
}

TEST(GameAppStartUp, AFailedManagerIsReportedButStartUpGoesOn) {
  GameHarness harness;
  // Without a renderer Init returns false, yet the logo still runs its frame; the render log stays
  // empty.
  harness.platform.window.SetRendererAvailable(false);
  EXPECT_FALSE(harness.app.Init());
  EXPECT_EQ(harness.journal, (Journal{"make 3", "init logo 0"}));
  EXPECT_EQ(harness.Frame(), (Journal{"move logo", "moved logo", "mouse logo", "render logo"}));
  EXPECT_TRUE(harness.platform.window.Log().calls.empty());
}

TEST(GameAppStartUp, AMissingPlayerFileIsReportedAndTheGameGoesOn) {
  GameHarness harness;
  // Deleting the player file yields one error box titled Error while Init still returns true.
  std::filesystem::remove(harness.data.Path() / "userdata.dat");
  EXPECT_TRUE(harness.app.Init());
  ASSERT_EQ(harness.platform.dialogs.MessageBoxes().size(), 1u);
  EXPECT_EQ(harness.platform.dialogs.MessageBoxes()[0].title, "Error");
  EXPECT_EQ(harness.journal, (Journal{"make 3", "init logo 0"}));
}

TEST(GameAppStartUp, MissingMusicOrEffectsAreReportedButStartUpGoesOn) {
  struct Case {
    const char* name;
    std::function<void(GameHarness&)> spoil;
  };
  // Each case breaks one audio piece in a fresh harness: the music device, one track, the audio
  // device, or one effect's wave file.
  const Case cases[] = {
      {"no music device", [](GameHarness& harness) { harness.platform.music.RefuseOpen(); }},
      {"a track missing", [](GameHarness& harness) { harness.platform.music.RefuseLoad("title.mid"); }},
      {"no audio device", [](GameHarness& harness) { harness.platform.audio.RefuseOpen(); }},
      {"an effect missing",
       [](GameHarness& harness) { std::filesystem::remove(harness.data.Path() / "sound/logo.wav"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameHarness harness;
    c.spoil(harness);
    EXPECT_FALSE(harness.app.Init());
    EXPECT_EQ(harness.journal, (Journal{"make 3", "init logo 0"}));
    EXPECT_EQ(harness.Frame(), (Journal{"move logo", "moved logo", "mouse logo", "render logo"}));
  }
}

}  // namespace
