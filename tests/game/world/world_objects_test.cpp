#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/audio/sound_manager.h"
#include "world_game.h"

namespace world_test {
namespace {

constexpr int kStage0 = 0;
constexpr int kStage1 = 1;
constexpr int kStage2 = 2;
constexpr int kStage3 = 3;
constexpr int kStage4 = 4;

const ObjectPlace& Place(int index) { return kObjectPlaces.at(static_cast<size_t>(index)); }

bool DrawnLit(WorldGame& game, const std::vector<plat::QuadCall>& quads, int index) {
  for (const Edges& rect : game.ObjectRects(quads)) {
    if (rect == Place(index).lit) return true;
  }
  return false;
}

// Only the middle 40 % of a picture lights it: the stage 2 object (72 by 84 at (290, 200)) from (311, 225)
// to (340, 258), the right and bottom edges excluded. Its tooltip, row 2 of the help sheet, shows 20 pixels
// right of and below the pointer while it is lit.
TEST(WorldObjects, MiddleOfThePictureLightsItAndShowsItsTooltip) {
  struct Case {
    plat::PointF pointer;
    bool lit;
  };
  const Case cases[] = {
      {{311, 225}, true},  {{339, 257}, true},  {{310, 225}, false},
      {{311, 224}, false}, {{340, 240}, false}, {{320, 258}, false},
  };
  WorldGame game;
  game.Enter(Progress(2));
  game.PassWait();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pointer.x << ", " << c.pointer.y);
    game.PointAt(c.pointer);
    const std::vector<plat::QuadCall> quads = game.Frame();
    EXPECT_EQ(DrawnLit(game, quads, kStage2), c.lit);
    const std::vector<plat::QuadCall> tooltips = game.QuadsOf(quads, "image\\Help.dds");
    ASSERT_EQ(tooltips.size(), c.lit ? 1u : 0u);
    if (!c.lit) continue;
    EXPECT_EQ(EdgesOf(tooltips[0].source), (Edges{0, 128, 128, 192}));
    EXPECT_EQ(tooltips[0].x, c.pointer.x + 20);
    EXPECT_EQ(tooltips[0].y, c.pointer.y + 20);
  }
}

// Where a tooltip would leave the screen it moves 100 pixels left of the pointer (x above 512) or 50 above
// it (y above 416); each object shows its own row of the help sheet.
TEST(WorldObjects, TooltipStaysNearTheEdges) {
  struct Case {
    int object;
    plat::PointF pointer;
    float x, y;
    int row;
  };
  const Case cases[] = {
      {kStage4, {600, 240}, 500, 260, 4},
      {kStage0, {120, 440}, 140, 390, 0},
      {5, {577, 439}, 477, 389, 6},
      {6, {63, 72}, 83, 92, 5},
      // On the limits themselves the tooltip still fits: it stays right of or below the pointer.
      {kStage1, {512, 240}, 532, 260, 1},
      {kStage1, {513, 240}, 413, 260, 1},
      {kStage0, {120, 416}, 140, 436, 0},
      {kStage0, {120, 417}, 140, 367, 0},
  };
  WorldGame game;
  game.Enter(Progress(5));
  game.PassWait();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    game.PointAt(c.pointer);
    const std::vector<plat::QuadCall> tooltips = game.QuadsOf(game.Frame(), "image\\Help.dds");
    ASSERT_EQ(tooltips.size(), 1u);
    EXPECT_EQ(tooltips[0].x, c.x);
    EXPECT_EQ(tooltips[0].y, c.y);
    EXPECT_EQ(tooltips[0].source.top, 64 * c.row);
  }
}

// The hover sound plays when the pointer comes onto an object, not again when it moves straight onto
// another, and again after it has been off every object.
TEST(WorldObjects, HoverSoundOncePerArrival) {
  WorldGame game;
  game.Enter(Progress(3));
  game.PassWait();
  game.PointAt(Place(kStage3).hover_centre);
  game.Frame();
  EXPECT_EQ(game.SoundStarts(kSoundMouseOn), 1);
  game.platform.audio.Finish(kSoundMouseOn);
  game.PointAt(Place(kStage2).hover_centre);
  EXPECT_TRUE(DrawnLit(game, game.Frame(), kStage2));
  EXPECT_EQ(game.SoundStarts(kSoundMouseOn), 1);
  game.PointAt({0, 479});
  game.Frame();
  game.PointAt(Place(kStage3).hover_centre);
  game.Frame();
  EXPECT_EQ(game.SoundStarts(kSoundMouseOn), 2);
}

// December and January show the winter board, every other month the normal one, at (180, -5).
TEST(WorldObjects, SignBoardByMonth) {
  struct Case {
    int month;
    std::string shown;
    std::string hidden;
  };
  const std::string winter = "image\\Sighboard.dds";
  const std::string normal = "image\\Normalboard.dds";
  for (const Case& c :
       {Case{12, winter, normal}, Case{1, winter, normal}, Case{2, normal, winter}, Case{11, normal, winter}}) {
    SCOPED_TRACE(c.month);
    WorldGame game;
    game.platform.clock.SetMonth(c.month);
    game.Enter(Progress(0));
    const std::vector<plat::QuadCall> quads = game.Frame();
    const std::vector<plat::QuadCall> boards = game.QuadsOf(quads, c.shown);
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_EQ(boards[0].x, 180.0f);
    EXPECT_EQ(boards[0].y, -5.0f);
    EXPECT_TRUE(game.QuadsOf(quads, c.hidden).empty());
  }
}

}  // namespace
}  // namespace world_test
