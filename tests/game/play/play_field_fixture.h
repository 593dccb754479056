#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/field/stage_world.h"
#include "game/play/play_field_controller.h"
#include "support/game_harness.h"
#include "support/map_text_builder.h"

namespace playfield_test {

// Screen points inside the tool buttons.
inline constexpr IntPoint kDigButton{482, 175};
inline constexpr IntPoint kFilthButton{561, 175};
inline constexpr IntPoint kStoneButton{482, 211};
inline constexpr IntPoint kOneWayButton{561, 211};
inline constexpr IntPoint kFoodButton{482, 283};

// A started game over fakes whose current scene drives a play-field controller in its frame, as the play
// scene does, over the game's own stage world. Every frame lasts 20 ms unless a test says otherwise.
//
// Within a frame the controller moves before the input poll and the cursor read: what a frame's input
// brings, the controller acts on in the next frame.
class PlayFieldTest : public testing::Test {
 protected:
  static constexpr uint32_t kFrameMilliseconds = 20;

  // Loads the map, then makes the controller and starts its edit phase, as the play scene does.
  void Load(const MapTextBuilder& map);
  void MakeController();
  // One frame; the sounds it played are collected and let run to their end at once.
  void Frame(uint32_t milliseconds = kFrameMilliseconds);
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // The mouse at `point` with the buttons as given from the next poll on.
  void Mouse(IntPoint point, bool left = false, bool right = false);
  // From the next poll on exactly these keys are held.
  void HoldKeys(const std::vector<int>& keys);
  // A panel press: the pointer rests over `point` until a press may repeat, the button goes down and the
  // controller answers it in the frame after, then the button goes up.
  void PressButton(IntPoint point);
  // A left click on the screen point: down for the frame the controller places in, then up.
  void ClickAt(IntPoint point);
  // The screen point at the middle of a cell with no scroll.
  IntPoint CellCentre(int column, int row) const;

  CellKind KindOf(int column, int row) const { return world.GetLowerLayer().At(column, row).kind; }
  int TileOf(int column, int row) const { return world.GetLowerLayer().At(column, row).tile; }
  int Remaining(CellKind tool) const;
  // The controller's drawing, made apart from the frame.
  std::vector<plat::QuadCall> RenderController();
  int TextureId(std::string_view image);

  game_test::GameHarness harness;
  plat::FakePlatform& platform = harness.platform;
  StageWorld& world = StartGame();
  std::unique_ptr<PlayFieldController> controller;
  std::vector<int> sounds;  // in the order they were played

 private:
  StageWorld& StartGame();

  size_t audio_calls_seen_ = 0;
};

// A map of `width` by `height` cells, paper everywhere but an empty first row, with ten uses of every tool;
// start and end lie in the first row's corners.
MapTextBuilder PaperMap(int width, int height);

}  // namespace playfield_test
