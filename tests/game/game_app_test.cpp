/*
 * Covers the application from Init to Release over the harness's platform and journaled test
 * scenes: start-up with its questions, managers and failure reports; a frame's order of timer,
 * messages, scene update, input poll and layered drawing; scene switches by call or by message;
 * shutdown order; and the Run loop's event handling, music pumping and frame pacing. Each test
 * builds its own harness and calls Start or Init before driving frames, so the logo scene with id
 * 3 is current. ManagersExist lets a scene callback check at that moment that every manager getter
 * returns non-null.
 */
#include "game/game_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "framework/graphics/sprite.h"
#include "framework/graphics/texture_manager.h"
#include "framework/scene/effect_message.h"
#include "game/characters/character_kinds.h"
#include "game/effects/effect_factory.h"
#include "game/overlay/portrait_widget.h"
#include "game/overlay/ranking_board.h"
#include "game/player/player_file.h"
#include "game/scene_factory.h"
#include "platform/fakes/recording_renderer.h"
#include "support/game_harness.h"

namespace {

using game_test::GameHarness;
using game_test::Journal;
using game_test::TestScene;

// True only when every manager getter, plus the graphics device, returns non-null; the chain stops
// at the first missing one.
bool ManagersExist() {
  return GetGraphics() && GetGraphics()->GetDevice() && GetInput() && GetTextureManager() && GetMusic() &&
         GetCursor() && GetEffectManager() && GetWorld() && GetPortrait() && GetSound() && GetRanking();
}

TEST(GameAppStartUp, AsksTheQuestionThenMakesTheWindowTheManagersAndTheLogo) {
  struct Case {
    bool fullscreen;
    bool window_agrees;
    size_t boxes;
  };
  // Three cases: windowed; fullscreen accepted by the window; fullscreen refused by the window,
  // which shows one message box while IsFullscreen still reports true.
  for (const Case& c : {Case{false, true, 0}, Case{true, true, 0}, Case{true, false, 1}}) {
    SCOPED_TRACE(std::to_string(c.fullscreen) + std::to_string(c.window_agrees));
    GameHarness harness;
    harness.platform.clock.SetCalendarSeconds(777);
    // The dialogs answer the fullscreen question with the case's flag, and the single window
    // creation records that same flag.
    harness.platform.dialogs.SetFullscreenAnswer(c.fullscreen);
    harness.platform.window.SetEnterFullscreenResult(c.window_agrees);
    harness.SetUp(3) = [&](TestScene& logo) {
      logo.on_init = [&] { harness.journal.push_back(ManagersExist() ? "managers" : "no managers"); };
    };

    // Init returns true in all three cases, the refused fullscreen included.
    EXPECT_TRUE(harness.app.Init());
    EXPECT_EQ(GetApp(), &harness.app);
    EXPECT_EQ(harness.platform.dialogs.FullscreenQuestions(), 1);
    EXPECT_EQ(harness.platform.dialogs.NameQuestions(), 1);
    // The name request, asked once, fills the ranking board's name.
    EXPECT_EQ(GetRanking()->GetName(), "Tester");
    EXPECT_EQ(harness.app.IsFullscreen(), c.fullscreen);
    EXPECT_EQ(harness.platform.window.CreateCalls(), std::vector<bool>{c.fullscreen});
    EXPECT_EQ(harness.platform.window.EnterFullscreenCalls(), c.fullscreen ? 1 : 0);
    EXPECT_EQ(harness.platform.dialogs.MessageBoxes().size(), c.boxes);
    // The random seed comes from the calendar clock's seconds, 777 here.
    EXPECT_EQ(harness.platform.random.LastSeed(), 777u);
    // The logo is made and initialised with argument 0, and at its init every manager already
    // exists.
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
  // The player file's bytes are kept to show that a quit during the name request leaves the file
  // unchanged.
  const std::vector<uint8_t> player_file = *harness.platform.files.ReadAll(kPlayerFileName);
  harness.platform.dialogs.WhileNameAsked([&] { harness.platform.window.PostQuit(); });

  // Init's result is ignored: the quit posted during the name request makes Run return at once,
  // and no scene is ever made, so the scene id stays 0.
  harness.app.Init();
  harness.app.Run();
  harness.app.Release();

  EXPECT_TRUE(harness.journal.empty()) << "no scene was made, no frame ran";
  EXPECT_EQ(harness.app.GetSceneId(), 0);
  EXPECT_EQ(harness.platform.files.ReadAll(kPlayerFileName), player_file);
}

TEST(GameAppStartUp, AFailedManagerIsReportedButStartUpGoesOn) {
  GameHarness harness;
  // With no renderer Init reports failure, but the logo is still made and stepped; nothing reaches
  // the render log because nothing could draw.
  harness.platform.window.SetRendererAvailable(false);
  EXPECT_FALSE(harness.app.Init());
  EXPECT_EQ(harness.journal, (Journal{"make 3", "init logo 0"}));
  EXPECT_EQ(harness.Frame(), (Journal{"move logo", "moved logo", "mouse logo", "render logo"}));
  EXPECT_TRUE(harness.platform.window.Log().calls.empty());
}

TEST(GameAppStartUp, AMissingPlayerFileIsReportedAndTheGameGoesOn) {
  GameHarness harness;
  // Deleting the player file yields one error box, yet Init still returns true and starts the
  // logo.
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
  // Each spoiler breaks one audio piece: refusing the music device, refusing one track, refusing
  // the audio device, or deleting one effect's wave file.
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
    // Every audio failure makes Init return false while the logo scene starts and runs a normal
    // frame.
    EXPECT_FALSE(harness.app.Init());
    EXPECT_EQ(harness.journal, (Journal{"make 3", "init logo 0"}));
    EXPECT_EQ(harness.Frame(), (Journal{"move logo", "moved logo", "mouse logo", "render logo"}));
  }
}

TEST(GameAppFrame, TicksDeliversUpdatesPollsThenDraws) {
  GameHarness harness;
  harness.SetUp(3) = [&](TestScene& logo) {
    logo.on_frame_move = [&] { harness.journal.push_back("delta " + std::to_string(GetApp()->GetDelta())); };
  };
  harness.Start();
  // 16 ms on the clock becomes a delta of 0.016 s, which the logo reads during its own update.
  harness.platform.clock.Advance(16);
  harness.platform.input.QueueKeys(plat::FakeInput::Keys({plat::key::kReturn}));
  // Order within one frame: the scene's update, then the key entry queued above, then the mouse,
  // then the drawing.
  EXPECT_EQ(harness.Frame(),
            (Journal{"move logo", "delta 0.016000", "moved logo", "key logo 1 28", "mouse logo", "render logo"}));

  const plat::RenderLog& log = harness.platform.window.Log();
  ASSERT_EQ(log.calls.size(), 3u);
  // The frame clears to opaque black (alpha 0xFF, colour 0) before the scene's text and ends after
  // it.
  EXPECT_EQ(std::get<plat::BeginFrameCall>(log.calls[0]).clear_argb, 0xFF000000u);
  EXPECT_EQ(std::get<plat::TextCall>(log.calls[1]).text, "logo");
  EXPECT_TRUE(std::holds_alternative<plat::EndFrameCall>(log.calls[2]));
}

TEST(GameAppFrame, TheWorldDrawsFirstAndTheCursorLastAtTheMouse) {
  GameHarness harness;
  harness.data.WriteImage("image/mouse.dds", 128, 256);
  harness.data.WriteImage("image/map.dds", 480, 240);
  const std::string map =
      "*START_POINT 0 0\n*END_POINT 1 0\n*LOWER_SHELL_URL map.dds\n*MAX_SHELL_WIDTH_HEIGHT 2 1\n"
      "*LOWER_SHELL\n9 2\n*SIZZLE_SHELL\n0 -1 -1 -1 -1 0 -1 -1 -1 -1\n";
  harness.data.Write("level.vmz", std::vector<uint8_t>(map.begin(), map.end()));
  harness.Start();
  // Right after start-up the mouse cursor is the application's cursor listener.
  EXPECT_EQ(harness.app.GetCursorListener(), GetCursor());
  ASSERT_TRUE(GetWorld()->LoadMap("level.vmz"));
  // The mouse sits at (300, 500); the cursor must pick this up within the coming frame.
  harness.platform.window.SetCursorPosition({300, 500});

  // The updates come after the input poll: the cursor has read the mouse, the worm hole has turned.
  harness.platform.clock.Advance(250);
  harness.Frame();
  EXPECT_EQ(GetCursor()->GetPoint(), (IntPoint{300, 500}));
  const plat::RenderLog& log = harness.platform.window.Log();
  ASSERT_EQ(log.calls.size(), 1u + 4u + 1u + 1u + 1u);  // the world's two cells and markers, the scene, the cursor
  // Indices follow the layout counted above: 0 begins the frame, 1 to 4 are the world, 5 is the
  // scene's text, 6 the cursor and 7 ends the frame.
  const auto quad = [&](size_t index) { return std::get<plat::QuadCall>(log.calls[index]); };
  EXPECT_EQ(quad(1).source.top, 24);  // the worm hole's second picture
  EXPECT_EQ(quad(1).x, 216);
  EXPECT_EQ(std::get<plat::TextCall>(log.calls[5]).text, "logo");
  EXPECT_EQ(quad(6).x, 300);
  EXPECT_EQ(quad(6).y, 500);
  // Alpha 0xD2, 210 of 255, over full white: the cursor is drawn slightly translucent.
  EXPECT_EQ(quad(6).argb, 0xD2FFFFFFu);
}

TEST(GameAppFrame, TheRankingBoardDrawsOverTheScene) {
  GameHarness harness;
  harness.data.WriteImage("image/text.dds", 512, 128);
  harness.Start();
  // Switching to the play scene outside a frame and then clearing the log leaves only this frame's
  // calls: begin, the scene's text, then the ranking board's quads.
  harness.app.ChangeScene(kPlaySceneId, 0);
  harness.platform.window.Log().calls.clear();
  harness.Frame();
  const std::vector<plat::RenderCall>& calls = harness.platform.window.Log().calls;
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(std::get<plat::TextCall>(calls[1]).text, "play");
  EXPECT_TRUE(std::holds_alternative<plat::QuadCall>(calls[2])) << "the player's name and numbers";
  EXPECT_TRUE(std::holds_alternative<plat::EndFrameCall>(calls.back()));
}

// Effects requested for a frame are created as it starts; the effects are stepped after the scene's update,
// so one the scene adds then lives its first step in the same frame, and they are drawn over the scene.
TEST(GameAppFrame, EffectsAreCreatedFirstSteppedAfterTheSceneAndDrawnOverIt) {
  GameHarness harness;
  harness.data.WriteImage("image\\Effect_Light.dds", 100, 100);
  harness.SetUp(3) = [&](TestScene& logo) {
    // The logo adds a light of its own during its update, after the posted request has already
    // made one at the frame's start.
    logo.on_frame_move = [&] { GetEffectManager()->Add(effect_type::kLight, {320, 240, 0}, {}, 0.5f, true, 0, 0.0f); };
  };
  harness.Start();
  auto request = std::make_unique<EffectMessage>();
  request->SetEffectType(effect_type::kLight);
  // The request waits for the next frame's start, where it becomes the effect in slot 0.
  harness.app.Post(std::move(request), 0.0f);
  harness.platform.clock.Advance(250);
  harness.Frame();

  const plat::RenderLog& log = harness.platform.window.Log();
  ASSERT_EQ(log.calls.size(), 5u);
  EXPECT_TRUE(std::holds_alternative<plat::BeginFrameCall>(log.calls[0]));
  EXPECT_EQ(std::get<plat::TextCall>(log.calls[1]).text, "logo");
  // The requested light at scale 1 in slot 0, the scene's at half size after its first step.
  const auto& requested = std::get<plat::QuadCall>(log.calls[2]);
  const auto& added = std::get<plat::QuadCall>(log.calls[3]);
  EXPECT_FLOAT_EQ(requested.transform.m11, 1.0f);
  EXPECT_FLOAT_EQ(added.transform.m11, 0.5f);
  // Both lights were stepped the 0.25 s of this frame; 255 × 1.25 / 1.5 = 212.5, cut to 212.
  EXPECT_EQ(added.argb >> 24, 212u);  // 1.25 s of 1.5 left
  EXPECT_TRUE(std::holds_alternative<plat::EndFrameCall>(log.calls[4]));
}

// A frame draws in layers: the stage world, the scene, the portrait, the ranking board, the effects and the
// mouse cursor on top. Here every layer draws with pictures of its own, so the frame's draw calls name the
// layers in the order they came.
TEST(GameAppFrame, TheLayersDrawFromTheWorldUpToTheCursor) {
  GameHarness harness;
  const std::pair<const char*, std::string> layer_images[] = {
      {"image\\map.dds", "world"},    {"image\\Character_Data.dds", "portrait"}, {"image\\ranking.dds", "ranking"},
      {"image\\text.dds", "ranking"}, {"image\\Effect_Light.dds", "effects"},    {"image\\mouse.dds", "cursor"},
  };
  // Every image is 64 by 64, so the layers are told apart only by texture, not by size.
  for (const auto& [image, layer] : layer_images) harness.data.WriteImage(image, 64, 64);
  const std::string map =
      "*START_POINT 0 0\n*END_POINT 1 0\n*LOWER_SHELL_URL map.dds\n*MAX_SHELL_WIDTH_HEIGHT 2 1\n"
      "*LOWER_SHELL\n2 2\n*SIZZLE_SHELL\n0 -1 -1 -1 -1 0 -1 -1 -1 -1\n";
  harness.data.Write("level.vmz", std::vector<uint8_t>(map.begin(), map.end()));
  harness.Start();
  ASSERT_TRUE(GetWorld()->LoadMap("level.vmz"));
  DataCharacter walker;
  ASSERT_TRUE(walker.Init());
  // The portrait shows the walker and the ranking board is opened, so every layer has something to
  // draw.
  GetPortrait()->SetCharacter(&walker);
  GetPortrait()->SetVisible(true);
  GetRanking()->SetViewOpen(true);
  auto request = std::make_unique<EffectMessage>();
  request->SetEffectType(effect_type::kLight);
  harness.app.Post(std::move(request), 0.0f);
  harness.platform.window.Log().calls.clear();
  harness.Frame();
  // The portrait drops its pointer to the local walker before the walker goes out of scope.
  GetPortrait()->SetCharacter(nullptr);

  std::map<int, std::string> layer_of_texture;
  TextureManager& textures = *GetTextureManager();
  for (const auto& [image, layer] : layer_images) {
    // A map's request finds an image wherever the layers loaded it: among the program's or the map's.
    const int index = textures.GetOrLoad(image, TextureLifetime::kMap);
    const auto* texture = static_cast<const plat::FakeTexture*>(textures.GetTexture(index));
    ASSERT_NE(texture, nullptr) << image;
    // Two images map to ranking, so the board and its text share one layer name.
    layer_of_texture[texture->Id()] = layer;
  }
  std::vector<std::string> layers;
  for (const plat::RenderCall& call : harness.platform.window.Log().calls) {
    std::string layer;
    // at() throws for a texture not among the six images, so a draw from any other texture fails
    // the test.
    if (const auto* quad = std::get_if<plat::QuadCall>(&call)) layer = layer_of_texture.at(quad->texture_id);
    // Any text but the logo's becomes ?, which would break the expected list.
    if (const auto* text = std::get_if<plat::TextCall>(&call)) layer = text->text == "logo" ? "scene" : "?";
    // Runs of one layer collapse to one entry: world, world, scene gives world, scene.
    if (!layer.empty() && (layers.empty() || layers.back() != layer)) layers.push_back(layer);
  }
  EXPECT_EQ(layers, (std::vector<std::string>{"world", "scene", "portrait", "ranking", "effects", "cursor"}));
}

TEST(GameAppFrame, WithoutASceneOnlyTheTimerAndTheMessagesRun) {
  GameHarness harness;
  harness.WithoutScene(3);
  harness.Start();
  // The keyboard read count before the frame, to show that the frame polls no input.
  const int reads = harness.platform.input.KeyboardReads();
  harness.platform.clock.Advance(20);
  EXPECT_EQ(harness.Frame(), Journal{});
  // The timer still runs: 20 ms gives a total time of 0.02 s, though no scene receives it.
  EXPECT_FLOAT_EQ(harness.app.GetTotalTime(), 0.02f);
  EXPECT_EQ(harness.platform.input.KeyboardReads(), reads);
  // Without a scene the frame issues no draw calls at all, not even begin and end.
  EXPECT_TRUE(harness.platform.window.Log().calls.empty());

  // A scene change delivered at the start of a frame is updated and drawn in that frame.
  harness.PostSceneChange(4, 1);
  // No release line: there was no old scene to release.
  EXPECT_EQ(harness.Frame(), (Journal{"make 4", "init world 1", "move world", "moved world", "render world"}));
}

TEST(GameAppScenes, ASceneSwitchingFromItsFrameMoveIsFreedOnlyWhenTheFrameEnds) {
  GameHarness harness;
  // Called inside the logo's own update, ChangeScene swaps scenes at once.
  harness.SetUp(3) = [&](TestScene& logo) { logo.on_frame_move = [&] { GetApp()->ChangeScene(4, 7); }; };
  harness.SetUp(4) = [](TestScene& world) { world.take_input_on_init = true; };
  harness.Start();
  // The logo is released and the world made and initialised with 7 mid-update; the logo's update
  // still finishes, the world gets the mouse and is drawn, and the logo is destroyed only as the
  // frame ends.
  EXPECT_EQ(harness.Frame(), (Journal{"move logo", "release logo", "make 4", "init world 7", "moved logo",
                                      "mouse world", "render world", "destroy logo"}));
  EXPECT_EQ(harness.app.GetSceneId(), 4);
}

TEST(GameAppScenes, ASceneChangeMessageSwitchesAtTheStartOfTheNextFrame) {
  GameHarness harness;
  harness.SetUp(3) = [&](TestScene& logo) { logo.on_frame_move = [&] { harness.PostSceneChange(4, 1); }; };
  harness.SetUp(4) = [](TestScene& world) { world.take_input_on_init = true; };
  harness.Start();
  // Frame one runs as usual; the posted message waits.
  EXPECT_EQ(harness.Frame(), (Journal{"move logo", "moved logo", "mouse logo", "render logo"}));
  // Frame two opens with the switch, so the world is updated and drawn in that same frame and the
  // logo destroyed at its end.
  EXPECT_EQ(harness.Frame(), (Journal{"release logo", "make 4", "init world 1", "move world", "moved world",
                                      "mouse world", "render world", "destroy logo"}));
}

TEST(GameAppScenes, AnIdWithoutSceneReleasesTheOldOneAndDrawsNothing) {
  GameHarness harness;
  harness.SetUp(3) = [&](TestScene& logo) { logo.on_frame_move = [&] { GetApp()->ChangeScene(9, 0); }; };
  harness.Start();
  // The rest of the frame runs without a scene: the released logo gets no input and is not drawn.
  EXPECT_EQ(harness.Frame(), (Journal{"move logo", "release logo", "make 9", "moved logo", "destroy logo"}));
  EXPECT_EQ(harness.app.GetSceneId(), 9);
  // Id 9 makes no scene, so the id changes while the scene pointer is null.
  EXPECT_EQ(harness.app.GetScene(), nullptr);
  EXPECT_TRUE(harness.platform.window.Log().Texts().empty());

  harness.platform.window.Log().calls.clear();
  // Later frames with no scene write nothing to the journal and draw nothing.
  EXPECT_EQ(harness.Frame(), Journal{});
  EXPECT_TRUE(harness.platform.window.Log().calls.empty());
}

TEST(GameAppScenes, MessagesOfOtherKindsAreIgnored) {
  GameHarness harness;
  harness.Start();
  // An effect message handed straight to OnMessage neither switches scene nor reaches the logo.
  harness.app.OnMessage(EffectMessage());
  EXPECT_EQ(harness.app.GetSceneId(), 3);
  EXPECT_TRUE(harness.journal.empty());
}

TEST(GameAppShutdown, TheSceneGoesFirstThenTheManagersInReverse) {
  GameHarness harness;
  // The logo's sprite loads this 16 by 16 image, the only texture made in the test.
  harness.data.WriteImage("image/logo.dds", 16, 16);
  Sprite picture;
  harness.SetUp(3) = [&](TestScene& logo) {
    logo.on_init = [&] { picture.SetTexture("image\\logo.dds"); };
    logo.on_release = [&] { harness.journal.push_back(ManagersExist() ? "managers" : "no managers"); };
  };
  harness.Start();
  harness.app.ChangeScene(4, 0);  // outside a frame: the logo waits for its memory to go
  harness.app.Release();
  // The logo is released first, with every manager still present; the world made in its place is
  // released and destroyed, and the logo, waiting since the switch, is destroyed last.
  EXPECT_EQ(harness.journal, (Journal{"release logo", "managers", "make 4", "init world 0", "release world",
                                      "destroy world", "destroy logo"}));
  EXPECT_EQ(GetGraphics(), nullptr);
  EXPECT_EQ(GetInput(), nullptr);
  EXPECT_EQ(GetTextureManager(), nullptr);
  EXPECT_EQ(GetMusic(), nullptr);
  EXPECT_EQ(GetCursor(), nullptr);
  EXPECT_EQ(GetEffectManager(), nullptr);
  EXPECT_EQ(GetWorld(), nullptr);
  EXPECT_EQ(GetPortrait(), nullptr);
  EXPECT_EQ(GetSound(), nullptr);
  EXPECT_EQ(GetRanking(), nullptr);
  // The effects leave their channels before the device closes; the music closes its device too.
  const std::vector<std::string>& audio = harness.platform.audio.Calls();
  ASSERT_GE(audio.size(), 2u);
  // The last two audio calls remove one channel and then close the device.
  EXPECT_EQ(audio[audio.size() - 2], "Remove 25");
  EXPECT_EQ(audio.back(), "Close");
  EXPECT_EQ(harness.platform.music.Calls().back(), "Close");
  const plat::RenderLog& log = harness.platform.window.Log();
  EXPECT_EQ(log.textures_created, 1);
  EXPECT_EQ(log.renderers_destroyed, 1);
  // The sprite's texture was freed before the renderer ended.
  EXPECT_EQ(log.textures_alive_at_renderer_end, 0);
}

TEST(GameAppRun, HandlesEveryWaitingEventAndFramesInBetweenUntilTheWindowCloses) {
  GameHarness harness;
  plat::FakeWindow& window = harness.platform.window;
  int frames = 0;
  harness.SetUp(3) = [&](TestScene& logo) {
    logo.on_frame_move = [&] {
      harness.journal.push_back("events " + std::to_string(window.EventsHandled()));
      // Two events wait before Run; each frame sees the count so far: 2, 2, then 3 after frame two
      // queues one. Frame three's close event is the fourth handled, and Run stops.
      if (++frames == 2) window.QueueEvents(1);
      if (frames == 3) window.QueueEvents(1, plat::FakeWindow::Event::kClose);
    };
  };
  harness.Start();
  window.QueueEvents(2);
  harness.app.Run();
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(window.EventsHandled(), 4);
  Journal events;
  for (const std::string& line : harness.journal) {
    if (line.rfind("events", 0) == 0) events.push_back(line);
  }
  EXPECT_EQ(events, (Journal{"events 2", "events 2", "events 3"}));
}

TEST(GameAppRun, EveryPassLetsAWaitingTrackStartOnceTheSoundingOneHasEnded) {
  GameHarness harness;
  plat::FakeMusic& music = harness.platform.music;
  std::vector<std::vector<int>> started;
  harness.SetUp(3) = [&](TestScene& logo) {
    logo.on_frame_move = [&] {
      started.push_back(music.Started());
      // Ending the first track lets the waiting second one start by frame two.
      if (started.size() == 1) music.FinishTrack();
      if (started.size() == 2) harness.platform.window.QueueEvents(2);
      if (started.size() == 3) harness.platform.window.PostQuit();
    };
  };
  harness.Start();
  GetMusic()->Play(kTrackTitle);
  GetMusic()->Play(kTrackPlayMode);
  harness.app.Run();
  // Each entry lists the tracks started by the time of that frame.
  EXPECT_EQ(started, (std::vector<std::vector<int>>{{2}, {2, 1}, {2, 1}}));
  // Three frames and two events: one pump before each.
  EXPECT_EQ(std::count(music.Calls().begin(), music.Calls().end(), "Pump"), 5);
}

TEST(GameAppRun, AQuitRequestedBeforeRunningRunsNoFrame) {
  GameHarness harness;
  harness.Start();
  harness.platform.window.PostQuit();
  // A quit posted before Run makes it return before any frame, so no scene callback runs.
  harness.app.Run();
  EXPECT_TRUE(harness.journal.empty());
}

TEST(GameAppRun, FramesArePacedAtTheRenderersRateAndNeverTickInTheSameMillisecond) {
  struct Case {
    int paced_rate;  // 0: presenting waits for the display
    uint32_t frame_length;
    std::vector<uint32_t> ticks;
  };
  // At 60 a second the ticks step by 1000/60 ms, cut to whole milliseconds: 1016, 1033, 1050,
  // whether the frame takes 0 or 5 ms. Unpaced, each tick is the frame's own length later, and
  // never less than 1 ms.
  for (const Case& c : {Case{0, 0, {1000, 1001, 1002, 1003}}, Case{0, 5, {1000, 1005, 1010, 1015}},
                        Case{60, 0, {1000, 1016, 1033, 1050}}, Case{60, 5, {1000, 1016, 1033, 1050}}}) {
    SCOPED_TRACE(testing::Message() << c.paced_rate << " a second, " << c.frame_length << " ms a frame");
    GameHarness harness;
    harness.platform.window.SetPacedFrameRate(c.paced_rate);
    plat::FakeClock& clock = harness.platform.clock;
    std::vector<uint32_t> ticks;
    harness.SetUp(3) = [&](TestScene& logo) {
      logo.on_frame_move = [&] {
        // The tick each update sees is the application's last time, read before this frame moves
        // the clock on.
        ticks.push_back(GetApp()->GetLastTime());
        clock.Advance(c.frame_length);
        if (ticks.size() == c.ticks.size()) harness.platform.window.PostQuit();
      };
    };
    // The first frame ticks at this 1000.
    clock.SetMillis(1000);
    harness.Start();
    harness.app.Run();
    EXPECT_EQ(ticks, c.ticks);
  }
}

}  // namespace
