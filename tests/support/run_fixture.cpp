/*
 * Implements the run fixture. Member initialisation starts the game through StartGame, and then
 * the constructor body creates the creature and initialises the play mode. Frame steps the fake
 * clock by one frame, ticks the app, dispatches posted messages, moves the run and the creature,
 * and then drains the new audio calls. RunUntil and RunUntilLeft repeat Frame until a condition
 * holds or a frame limit is reached.
 */
#include "support/run_fixture.h"

#include <string>

#include "game/characters/character_kinds.h"

namespace run_test {

RunTest::RunTest() {
  creature = CreateCharacter(character_kind::kData, 0, 0, 0);
  play.Init();
}

StageWorld& RunTest::StartGame() {
  // Both character pictures are written as 4 by 4 images before Start, so they are in place when
  // the app starts.
  harness.data.WriteImage("image\\Character_Data.dds", 4, 4);
  harness.data.WriteImage("image\\Character_Soda.dds", 4, 4);
  // The first receiver of a kind keeps it: the recorder stands in for the effect pool.
  harness.app.Register(MSG_EFFECT, effects);
  harness.Start();
  return *GetWorld();
}

void RunTest::Load(const MapTextBuilder& map) {
  const std::string text = map.Build();
  Load("mapdata\\run.vmz", std::vector<uint8_t>(text.begin(), text.end()));
}

// If loading fails, ASSERT_TRUE returns from this function only, before the creature is moved. The
// position, previous position and target are all set to the start point, so the creature begins at
// rest with no walk pending.
void RunTest::Load(const std::string& name, const std::vector<uint8_t>& text) {
  harness.data.Write(name, text);
  ASSERT_TRUE(world.LoadMap(name)) << name;
  const IntPoint start = PlayMode::CellPoint(world.GetStartCell());
  creature->SetPosition(static_cast<float>(start.x), static_cast<float>(start.y), 0);
  creature->SetPrevPosition(static_cast<float>(start.x), static_cast<float>(start.y), 0);
  creature->SetTarget(static_cast<float>(start.x), static_cast<float>(start.y), 0);
}

void RunTest::StartRun(const MapTextBuilder& map) {
  Load(map);
  play.SetCreature(creature.get());
  ASSERT_TRUE(play.Start());
}

// The clock advances first, so the tick sees the new time. Messages posted in the last frame are
// dispatched before the run and the creature move.
void RunTest::Frame() {
  harness.platform.clock.Advance(kFrameMilliseconds);
  harness.app.Tick();
  harness.app.MessageDispatcher::FrameMove();
  play.FrameMove();
  creature->FrameMove();
  const std::vector<std::string>& calls = harness.platform.audio.Calls();
  // audio_calls_seen_ carries the index across frames, so each audio call is handled once. Only
  // calls starting with "Play " count, and the number after the prefix is the channel: "Play 3"
  // records 3 and finishes channel 3 at once.
  for (; audio_calls_seen_ < calls.size(); ++audio_calls_seen_) {
    const std::string& call = calls[audio_calls_seen_];
    if (call.rfind("Play ", 0) != 0) continue;
    const int channel = std::stoi(call.substr(5));
    sounds.push_back(channel);
    harness.platform.audio.Finish(channel);
  }
}

// Frames are counted from 1, and done is checked only after each frame. A condition that already
// holds still costs one frame, and the function returns 1.
int RunTest::RunUntil(const std::function<bool()>& done, int limit) {
  for (int frame = 1; frame <= limit; ++frame) {
    Frame();
    if (done()) return frame;
  }
  return -1;
}

// The creature must both be in a new cell and have arrived, so a walk still in progress does not
// count.
int RunTest::RunUntilLeft(IntPoint from, int limit) {
  return RunUntil([&] { return play.GetCell() != from && creature->IsArrived(); }, limit);
}

}  // namespace run_test
