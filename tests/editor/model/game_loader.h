#pragma once

#include <string_view>

#include "framework/scene/frame_timer.h"
#include "game/field/fake_field_cursor.h"
#include "game/field/stage_world.h"
#include "platform/fakes/fake_clock.h"
#include "platform/fakes/fake_dialogs.h"
#include "platform/fakes/fake_window.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/trace.h"

// The game's stage world over the data folder the editor saved into, to see what a saved map becomes in the
// game.
struct GameLoader {
  GameLoader(const plat::Files& files, plat::Random& random)
      : timer(clock, random), world(random, files, dialogs, window, trace, cursor, timer) {}

  plat::FakeDialogs dialogs;
  plat::FakeWindow window;
  plat::CapturedTrace trace;
  FakeFieldCursor cursor;
  plat::FakeClock clock;
  FrameTimer timer;
  StageWorld world;
};

// Whether every gate cell of the map is one end of a pair whose other end is a gate cell naming it back.
inline bool GatesPaired(const LowerLayer& lower, const GateLayer& gates, int width, int height) {
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      if (lower.At(column, row).kind != CellKind::kGate) continue;
      const GateCell& gate = gates.At(column, row);
      const bool partner_on_map =
          gate.partner_x >= 0 && gate.partner_x < width && gate.partner_y >= 0 && gate.partner_y < height;
      if (!gate.used || !partner_on_map) return false;
      const GateCell& partner = gates.At(gate.partner_x, gate.partner_y);
      if (lower.At(gate.partner_x, gate.partner_y).kind != CellKind::kGate || !partner.used ||
          partner.partner_x != column || partner.partner_y != row) {
        return false;
      }
    }
  }
  return true;
}
