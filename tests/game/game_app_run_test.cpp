/*
 * Drives the application's Run loop over the harness's window, clock and music, with the logo
 * scene's frame callback recording state and steering the loop by queuing window events or posting
 * a quit. The tests check that waiting events are handled before a frame, that music is pumped
 * once per frame and once per event, that a quit posted before Run stops it before any frame, and
 * how the window's pacing rate sets the tick each frame sees.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/game_app_fixture.h"

namespace {

using game_test::GameHarness;
using game_test::Journal;
using game_test::TestScene;

TEST(GameAppRun, HandlesEveryWaitingEventAndFramesInBetweenUntilTheWindowCloses) {
  GameHarness harness;
  plat::FakeWindow& window = harness.platform.window;
  int frames = 0;
  harness.SetUp(3) = [&](TestScene& logo) {
    logo.on_frame_move = [&] {
      harness.journal.push_back("events " + std::to_string(window.EventsHandled()));
      // Frame two queues one more event, so the third frame sees three handled; frame three queues
      // a close event, the fourth and last one handled, and that ends Run.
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
      // Ending the first track after frame one lets the second waiting track start by frame two.
      if (started.size() == 1) music.FinishTrack();
      if (started.size() == 2) harness.platform.window.QueueEvents(2);
      if (started.size() == 3) harness.platform.window.PostQuit();
    };
  };
  harness.Start();
  GetMusic()->Play(kTrackTitle);
  GetMusic()->Play(kTrackPlayMode);
  harness.app.Run();
  EXPECT_EQ(started, (std::vector<std::vector<int>>{{2}, {2, 1}, {2, 1}}));
  // Three frames and two events: one pump before each.
  EXPECT_EQ(std::count(music.Calls().begin(), music.Calls().end(), "Pump"), 5);
}

TEST(GameAppRun, AQuitRequestedBeforeRunningRunsNoFrame) {
  GameHarness harness;
  harness.Start();
  harness.platform.window.PostQuit();
  harness.app.Run();
  EXPECT_TRUE(harness.journal.empty());
}

TEST(GameAppRun, FramesArePacedAtTheRenderersRateAndNeverTickInTheSameMillisecond) {
  struct Case {
    int paced_rate;  // 0: presenting waits for the display
    uint32_t frame_length;
    std::vector<uint32_t> ticks;
  };
  // At a paced rate of 60 the ticks follow 1000/60 ms steps cut to whole milliseconds: 16.67,
  // 33.33 and 50 give 1016, 1033 and 1050, whatever the frame length. Unpaced, each tick moves by
  // the frame's own length, and by 1 ms when the frame takes none.
  for (const Case& c : {Case{0, 0, {1000, 1001, 1002, 1003}}, Case{0, 5, {1000, 1005, 1010, 1015}},
                        Case{60, 0, {1000, 1016, 1033, 1050}}, Case{60, 5, {1000, 1016, 1033, 1050}}}) {
    SCOPED_TRACE(testing::Message() << c.paced_rate << " a second, " << c.frame_length << " ms a frame");
    GameHarness harness;
    harness.platform.window.SetPacedFrameRate(c.paced_rate);
    plat::FakeClock& clock = harness.platform.clock;
    std::vector<uint32_t> ticks;
    harness.SetUp(3) = [&](TestScene& logo) {
      logo.on_frame_move = [&] {
        ticks.push_back(GetApp()->GetLastTime());
        clock.Advance(c.frame_length);
        if (ticks.size() == c.ticks.size()) harness.platform.window.PostQuit();
      };
    };
    clock.SetMillis(1000);
    harness.Start();
    harness.app.Run();
    EXPECT_EQ(ticks, c.ticks);
  }
}

}  // namespace
