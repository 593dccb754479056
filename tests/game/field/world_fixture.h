#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "framework/scene/frame_timer.h"
#include "game/field/fake_field_cursor.h"
#include "game/field/stage_world.h"
#include "platform/fakes/fake_clock.h"
#include "platform/fakes/fake_dialogs.h"
#include "platform/fakes/fake_window.h"
#include "platform/fakes/scripted_random.h"
#include "platform/fakes/temp_folder.h"
#include "platform/files.h"
#include "platform/trace.h"

// A stage world over a data folder of its own, with scripted randomness and recording fakes.
class WorldFixture : public testing::Test {
 protected:
  // Writes `text` as a map file and loads it.
  bool LoadText(std::string_view text);

  const LowerShellCell& Lower(int column, int row) const { return world.GetLowerLayer().At(column, row); }
  const SizzleCell& Edge(int column, int row) const { return world.GetEdgeLayer().At(column, row); }

  plat::TempFolder folder;
  plat::Files files{folder.Path()};
  plat::ScriptedRandom random;
  plat::FakeDialogs dialogs;
  plat::FakeWindow window;
  plat::CapturedTrace trace;
  FakeFieldCursor cursor;
  plat::FakeClock clock;
  FrameTimer timer{clock, random};
  StageWorld world{random, files, dialogs, window, trace, cursor, timer};
};
