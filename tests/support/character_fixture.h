#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/vector.h"
#include "game/field/stage_world.h"
#include "platform/fakes/recording_renderer.h"
#include "platform/geometry.h"
#include "support/game_harness.h"

namespace character_test {

inline constexpr std::string_view kSheetImages[] = {
    "image\\Character_Data.dds",       "image\\Character_Data_lady.dds",    "image\\Character_Soda.dds",
    "image\\Character_Data_Elite.dds", "image\\Character_Data_Funeral.dds", "image\\Character_Data_Head.dds",
};

// A started game over fakes, with every character sheet in its data folder (tiny pictures: the recording
// renderer only keeps what was asked for). Frames are measured in whole milliseconds as the game's clock is.
class CharacterTest : public testing::Test {
 protected:
  CharacterTest();

  // Advances the clock and starts a frame, so the frame delta is `milliseconds` / 1000.
  void Tick(uint32_t milliseconds);
  // The serial number of the texture of an image, as the recording renderer reports it.
  int TextureIdOf(std::string_view image) const;
  // Draws with `draw` and returns the quads it made.
  template <typename Draw>
  std::vector<plat::QuadCall> QuadsOf(Draw draw) {
    const size_t before = harness.platform.window.Log().calls.size();
    draw();
    std::vector<plat::QuadCall> quads;
    const auto& calls = harness.platform.window.Log().calls;
    for (size_t i = before; i < calls.size(); ++i) {
      if (const auto* quad = std::get_if<plat::QuadCall>(&calls[i])) quads.push_back(*quad);
    }
    return quads;
  }

  game_test::GameHarness harness;
};

// Loads a map of 30 by 30 empty cells into the game's stage world and scrolls its play field by (dx, dy).
StageWorld& ScrollGameWorld(game_test::GameHarness& harness, float dx, float dy);

// One figure of the class, initialised standing at a point, with the steps of walking it.
template <typename Character>
class FigureTest : public CharacterTest {
 protected:
  explicit FigureTest(Vec3 start) {
    walker.SetPosition(start.x, start.y, start.z);
    walker.Init();
  }

  // Sends the walker from where it stands toward (x, y).
  void WalkTo(float x, float y) {
    walker.SetTarget(x, y, 0);
    walker.SetArrived(false);
  }
  void Frame(uint32_t milliseconds) {
    Tick(milliseconds);
    walker.FrameMove();
  }
  // Frames of `milliseconds` until the walker reports arrival; -1 when it has not after `limit` frames.
  int FramesToArrive(uint32_t milliseconds, int limit = 1000) {
    for (int frame = 1; frame <= limit; ++frame) {
      Frame(milliseconds);
      if (walker.IsArrived()) return frame;
    }
    return -1;
  }

  Character walker;
};

// Where a drawn quad's vertex in the quad's own coordinates lands on screen.
plat::PointF OnScreen(const plat::QuadCall& quad, float x, float y);
// The centre of a drawn quad on screen.
plat::PointF Centre(const plat::QuadCall& quad);
// The turn of a drawn quad, in radians.
float Turn(const plat::QuadCall& quad);

}  // namespace character_test
