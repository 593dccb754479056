/*
 * Runs the editor loop over a recording renderer and checks the clock millisecond of each present.
 * At rate 0 frames come one millisecond apart, 1000 to 1003; at 60 a second they fall at 1000,
 * 1016, 1033 and 1050.
 */
#include <vector>

#include "editor/editor_fixture.h"
#include "platform/fakes/recording_renderer.h"

namespace {

TEST(EditorRun, FramesArePacedAtTheViewRenderersRateAndNeverTickInTheSameMillisecond) {
  struct Case {
    int paced_rate;  // 0: presenting waits for the display
    std::vector<uint32_t> presents;
  };
  for (const Case& c : {Case{0, {1000, 1001, 1002, 1003}}, Case{60, {1000, 1016, 1033, 1050}}}) {
    SCOPED_TRACE(testing::Message() << c.paced_rate << " a second");
    plat::RenderLog log;
    EditorHarness harness([&] { return std::make_unique<plat::RecordingRenderer>(log, c.paced_rate); });
    std::vector<uint32_t> presents;
    harness.shell_.OnPresent([&] {
      presents.push_back(harness.clock_.Millis());
      // Posting quit after the expected number of presents is what makes Run return.
      if (presents.size() == c.presents.size()) harness.shell_.PostQuit();
    });
    harness.clock_.SetMillis(1000);
    harness.app_->Run();
    EXPECT_EQ(presents, c.presents);
  }
}

}  // namespace
