#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "game/map/stage_world.h"
#include "map/world_doubles.h"
#include "platform/fakes/scripted_random.h"
#include "platform/files.h"

// A stage world over a data folder of its own, with scripted randomness and recording doubles.
class WorldFixture : public testing::Test {
 protected:
  WorldFixture();
  ~WorldFixture() override;

  // Writes `text` as the file `name` of the data folder.
  void WriteFile(std::string_view name, std::string_view text) const;
  // Writes `text` as a map file and loads it.
  bool LoadText(std::string_view text);

  const LowerShellCell& Lower(int column, int row) const { return world.GetLowerLayer().At(column, row); }
  const SizzleCell& Edge(int column, int row) const { return world.GetEdgeLayer().At(column, row); }

  std::filesystem::path folder;
  plat::Files files;
  plat::ScriptedRandom random;
  RecordingDialogs dialogs;
  RecordingWindow window;
  FakeFieldCursor cursor;
  StageWorld world{random, files, dialogs, window, cursor};
};
