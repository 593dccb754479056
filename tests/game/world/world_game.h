#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/field/stage_world.h"
#include "game/game_app.h"
#include "game/player/player_data.h"
#include "game/world/wandering_crowd.h"
#include "platform/fakes/fake_platform.h"
#include "platform/fakes/temp_folder.h"

namespace world_test {

// A rectangle's edges, comparable.
struct Edges {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Edges&) const = default;
};
Edges EdgesOf(const plat::Rect& rect);

// Where the world screen's pictures lie on the screen, and which sheet rectangle each object shows normally
// and lit.
struct ObjectPlace {
  int index;
  Edges normal;
  Edges lit;
  plat::PointF hover_centre;
};
extern const std::vector<ObjectPlace> kObjectPlaces;

// The running game over fakes with the world screen's pictures and the sound effects in its data folder, and
// a stage world. The logo is skipped: tests enter the world screen themselves.
class WorldGame {
 public:
  // With `effect_requests`, the effect requests go there in place of the effect pool.
  explicit WorldGame(MessageReceiver* effect_requests = nullptr);
  ~WorldGame() { app.Release(); }

  // Puts the player file in place (or takes it away), queues the random numbers the screen is to draw
  // first, then enters the world screen with the parameter.
  void Enter(const std::optional<PlayerData>& player, int param = 0, const std::vector<int>& random = {});
  // Runs a frame `millis` after the last one with the left button as given; returns its drawing.
  std::vector<plat::QuadCall> Frame(bool left_down = false, uint32_t millis = 100);
  // Frames with nothing pressed until the screen's first half second has passed.
  void PassWait();
  // Moves the mouse and runs a frame with the left button as given, after which the mouse cursor knows the
  // point; the screen finds what lies under it from the next frame on.
  void PointAt(plat::PointF point, bool left_down = false);
  // The next frame's key poll has these keys down.
  void HoldKeys(std::initializer_list<int> keys) { platform.input.QueueKeys(plat::FakeInput::Keys(keys)); }

  int TextureId(std::string_view image);
  // The sheet rectangles of the object pictures drawn in the frame, in drawing order.
  std::vector<Edges> ObjectRects(const std::vector<plat::QuadCall>& quads);
  // The quads of one picture.
  std::vector<plat::QuadCall> QuadsOf(const std::vector<plat::QuadCall>& quads, std::string_view image);
  int SoundStarts(int sound) const { return platform.audio.Starts(sound); }
  // How many times the music was told to play and to stop the title track.
  int TitlePlays() const;
  int TitleStops() const;
  const std::vector<std::unique_ptr<WalkingCharacter>>& Crowd() const;

  plat::TempFolder data;
  plat::FakePlatform platform{data.Path()};
  GameApp app;
  // The game's stage world, where the screen records its choices.
  StageWorld& world;

 private:
  StageWorld& StartGame(MessageReceiver* effect_requests);
};

PlayerData Progress(int progress);

}  // namespace world_test
