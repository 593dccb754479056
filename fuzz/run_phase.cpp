// Plays arbitrary bytes as a stage map: the run phase walks the creature for a few thousand frames, with
// the random numbers and the left-button clicks taken from the input too. The creature must never enter a
// closed cell, and a run that has not ended by then must be called off by Enter.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "counting_dialogs.h"
#include "framework/scene/input_listener.h"
#include "game/characters/character_kinds.h"
#include "game/characters/walking_character.h"
#include "game/field/stage_world.h"
#include "game/game_app.h"
#include "game/run/play_mode.h"
#include "platform/fakes/fake_audio.h"
#include "platform/fakes/fake_clock.h"
#include "platform/fakes/fake_input.h"
#include "platform/fakes/fake_music.h"
#include "platform/fakes/fake_window.h"
#include "platform/input.h"

namespace {

constexpr int kFrames = 3000;
constexpr uint32_t kFrameMilliseconds = 16;
constexpr uint32_t kLeftPressed = 0x80;

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

// The input's numbers first, then a fixed sequence.
class FuzzedRandom final : public plat::Random {
 public:
  void Seed(uint32_t seed) override { fallback_.Seed(seed); }
  int Next() override {
    if (next_ < values_.size()) return values_[next_++];
    return fallback_.Next();
  }
  void Script(std::vector<int> values) {
    values_ = std::move(values);
    next_ = 0;
    fallback_.Seed(1);
  }

 private:
  std::vector<int> values_;
  size_t next_ = 0;
  plat::LcgRandom fallback_;
};

// A started game over fakes, without scenes: the run phase is driven here as the play scene drives it.
struct Game {
  Game() { app.Init(); }
  ~Game() { app.Release(); }

  plat::FakeClock clock;
  FuzzedRandom random;
  plat::FakeWindow window;
  plat::FakeInput input;
  CountingDialogs dialogs;
  plat::Files files{"/nonexistent-data-folder"};
  plat::CapturedTrace trace;
  plat::FakeAudio audio;
  plat::FakeMusic music;
  plat::Services services{clock, random, window, input, dialogs, files, trace, audio, music};
  GameApp app{services, [](int32_t) { return std::unique_ptr<Scene>(); }};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Game game;
  FuzzedDataProvider input(data, size);
  std::vector<int> numbers(input.ConsumeIntegralInRange<size_t>(0, 64));
  for (int& number : numbers) number = input.ConsumeIntegralInRange<int>(0, 0x7FFF);
  std::set<int> clicks;
  for (size_t count = input.ConsumeIntegralInRange<size_t>(0, 16); count > 0; --count) {
    clicks.insert(input.ConsumeIntegralInRange<int>(0, kFrames - 1));
  }
  const std::string text = input.ConsumeRemainingBytesAsString();
  game.random.Script(std::move(numbers));

  StageWorld& world = *GetWorld();
  if (!world.LoadMapText("mapdata\\fuzz.vmz", text)) return 0;
  const std::unique_ptr<WalkingCharacter> creature = CreateCharacter(character_kind::kData, 0, 0, 0);
  const IntPoint start = PlayMode::CellPoint(world.GetStartCell());
  creature->SetPosition(static_cast<float>(start.x), static_cast<float>(start.y), 0);
  creature->SetPrevPosition(static_cast<float>(start.x), static_cast<float>(start.y), 0);
  creature->SetTarget(static_cast<float>(start.x), static_cast<float>(start.y), 0);
  PlayMode play;
  play.Init();
  play.SetCreature(creature.get());
  Require(play.Start(), "start");

  IntPoint cell = play.GetCell();
  for (int frame = 0; frame < kFrames; ++frame) {
    if (clicks.contains(frame)) play.OnMouse(0, 0, 0, kLeftPressed);
    game.clock.Advance(kFrameMilliseconds);
    game.app.Tick();
    game.app.MessageDispatcher::FrameMove();
    play.FrameMove();
    creature->FrameMove();
    play.OnMouse(0, 0, 0, 0);
    if (play.GetCell() != cell) {
      cell = play.GetCell();
      Require(play.GetGrid().IsPassable(cell), "the creature entered a closed cell");
    }
    if (play.IsCleared() || play.IsFailed()) break;
  }
  if (!play.IsCleared() && !play.IsFailed()) {
    play.OnKey(InputListener::kKeyDown, plat::key::kReturn);
    Require(play.IsCalledOff(), "Enter calls the run off");
  }
  play.Release();
  return 0;
}
