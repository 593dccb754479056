/*
 * These tests build 10 by 10 maps whose fifty objects each name an image of their own, load them
 * into the world and count the distinct texture ids in the quads one Render records. The first
 * test has the harness hold thirty-six more images and then loads three maps in turn, with the
 * first loaded again. Across those loads the live texture count must stay level, and the ranking
 * view must still draw. The second test gives no files for the object images and checks that each
 * is traced once, not once per frame, and drawn once its file appears.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/graphics/texture_manager.h"
#include "game/field/stage_world.h"
#include "game/overlay/ranking_board.h"
#include "support/game_harness.h"

namespace {

constexpr int kOwnImages = 36;  // as many as the game names
constexpr int kObjectImages = 50;

// A 10 by 10 map of empty cells whose 50 objects each cover one cell with an image of its own.
std::string MapOfFiftyImages(const std::string& prefix) {
  // The start and end are at opposite corners, and the shell count matches the fifty shells
  // written below.
  std::string text = "*START_POINT 0 0\n*END_POINT 9 9\n*UPPER_SHELL_COUNT 50\n";
  for (int i = 0; i < kObjectImages; ++i) {
    // Object image i is named prefix + i, so the three prefixes give 150 distinct image names
    // across the maps.
    text += "*UPPER_SHELL " + std::to_string(i) + "\n\t*UPPER_SHELL_URL " + prefix + std::to_string(i) + ".dds\n";
  }
  text += "*LOWER_SHELL_URL map.dds\n*MAX_SHELL_WIDTH_HEIGHT 10 10\n*LOWER_SHELL\n";
  // One value per cell of the 10 by 10 grid, row after row.
  for (int cell = 0; cell < 100; ++cell) text += "2 ";
  text += "\n*MATTER_COUNT 50\n";
  for (int i = 0; i < kObjectImages; ++i) {
    // Object i sits at column i % 10 and row i / 10 and refers to shell i, so object 23 covers
    // cell (3, 2) with prefix23.dds. No two objects share a cell or an image.
    text += "*MATTER " + std::to_string(i) + "\n\t*MATTER_DATA_COUNT 1\n\t*MATTER_DATA\n\t" + std::to_string(i % 10) +
            " " + std::to_string(i / 10) + " 0\n\t*REF " + std::to_string(i) + "\n*MATTER_END\n";
  }
  return text;
}

// Clearing the log first keeps earlier frames out. The set merges quads of one texture, so the
// result is the number of distinct textures one Render used.
std::set<int> DrawnTextures(game_test::GameHarness& game, Sprite& sprite) {
  game.platform.window.Log().calls.clear();
  sprite.Render();
  std::set<int> ids;
  for (const plat::QuadCall& quad : game.platform.window.Log().Quads()) ids.insert(quad.texture_id);
  return ids;
}

TEST(TextureTable, FiftyObjectImagesAllDrawAndLeaveRoomForTheRanking) {
  game_test::GameHarness game;
  game.data.WriteImage("image/map.dds", 480, 240);
  game.data.WriteImage("image/text.dds", 512, 128);
  game.data.WriteImage("image/ranking.dds", 640, 480);
  // Files are written with '/' but asked for below with '\\'. The assertion that each lookup is
  // not -1 depends on that pair meeting.
  for (int i = 0; i < kOwnImages; ++i) game.data.WriteImage("image/own" + std::to_string(i) + ".dds", 8, 8);
  for (const char* prefix : {"first", "second", "third"}) {
    for (int i = 0; i < kObjectImages; ++i) {
      game.data.WriteImage("image/" + std::string(prefix) + std::to_string(i) + ".dds", 240, 24);
    }
    const std::string text = MapOfFiftyImages(prefix);
    game.data.Write(std::string("mapdata/") + prefix + ".vmz", std::vector<uint8_t>(text.begin(), text.end()));
  }
  game.Start();
  // Trace lines from start-up are left out, so only refusals during the session are counted.
  const size_t traced_at_start = game.platform.trace.Lines().size();
  for (int i = 0; i < kOwnImages; ++i) {
    ASSERT_NE(GetTextureManager()->GetOrLoad("image\\own" + std::to_string(i) + ".dds"), -1);
  }

  // A long session: each map in turn, the first one again; the textures held do not grow.
  int alive_after_first_map = 0;
  // "first" comes twice, so a map seen before is reloaded after the other two.
  for (const char* map : {"first", "second", "third", "first"}) {
    SCOPED_TRACE(map);
    ASSERT_TRUE(GetWorld()->LoadMap(std::string("mapdata\\") + map + ".vmz"));
    EXPECT_EQ(DrawnTextures(game, *GetWorld()).size(), 1u + kObjectImages) << "the atlas and every object";
    const int alive = game.platform.window.Log().textures_alive;
    // The first map's count becomes the baseline that every later map must match.
    if (alive_after_first_map == 0) alive_after_first_map = alive;
    EXPECT_EQ(alive, alive_after_first_map);
  }

  GetRanking()->SetViewOpen(true);
  EXPECT_EQ(DrawnTextures(game, *GetRanking()).size(), 2u) << "the ranking picture and the font";
  // A refused image would have added a trace line after start-up.
  EXPECT_EQ(game.platform.trace.Lines().size(), traced_at_start) << "no image was refused";
}

// Missing images draw nothing and are traced once each, however many frames ask for them; an image that
// turns up is drawn within a second.
TEST(TextureTable, MissingObjectImagesAreTracedOnceEachAndDrawnOnceTheyAreThere) {
  game_test::GameHarness game;
  game.data.WriteImage("image/map.dds", 480, 240);
  const std::string text = MapOfFiftyImages("missing");
  game.data.Write("mapdata/missing.vmz", std::vector<uint8_t>(text.begin(), text.end()));
  game.Start();
  const size_t traced_at_start = game.platform.trace.Lines().size();
  ASSERT_TRUE(GetWorld()->LoadMap("mapdata\\missing.vmz"));

  // Five frames ask for the fifty missing images, and only the map atlas is drawn.
  for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(DrawnTextures(game, *GetWorld()).size(), 1u) << "the atlas";
  const std::vector<std::string>& lines = game.platform.trace.Lines();
  // Exactly fifty new lines, one per image, prove that repeated frames did not trace again.
  ASSERT_EQ(lines.size(), traced_at_start + kObjectImages);
  std::string traced;
  for (size_t line = traced_at_start; line < lines.size(); ++line) traced += lines[line] + "\n";
  for (int i = 0; i < kObjectImages; ++i) {
    // The trailing space keeps "missing1.dds" from also matching inside a longer name.
    EXPECT_NE(traced.find("image\\missing" + std::to_string(i) + ".dds "), std::string::npos) << i;
  }

  game.data.WriteImage("image/missing7.dds", 240, 24);
  // The clock moves a second, so the world can try the missing images again.
  game.platform.clock.Advance(1000);
  EXPECT_EQ(DrawnTextures(game, *GetWorld()).size(), 2u);
  // Finding the image adds no trace line, and the other forty-nine stay silent.
  EXPECT_EQ(game.platform.trace.Lines().size(), traced_at_start + kObjectImages);
}

}  // namespace
