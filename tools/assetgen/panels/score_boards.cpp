/*
 * Paints three screens from the shared board parts: a result board, a 1024 by 512 ranking view
 * whose left 640 by 480 is the screen, and a 128 by 512 strip of seven tooltips. Only frames,
 * bands, medals, insets and fixed titles are painted; the numbers and names are written later by
 * the program at the row and band positions kept as constants here. The ranking view lays the
 * backdrop and tunnel strip first, then clears everything right of x 640 before the title and
 * boards go over it.
 */
#include "tools/assetgen/panels/score_boards.h"

#include <string>

#include "tools/assetgen/field/edge_pieces.h"
#include "tools/assetgen/field/ground.h"
#include "tools/assetgen/field/icons.h"
#include "tools/assetgen/paint/noise.h"
#include "tools/assetgen/paint/palette.h"
#include "tools/assetgen/panels/ui_parts.h"

namespace assetgen {

namespace {

// Rows where the program writes "Level %d" and the scores.
constexpr float kFirstLevelRow = 180, kLevelRowStep = 22;
constexpr int kLevels = 7;
// Bands of the ranking view: stage s starts at y 100 + 70 s with three rows of 18 pixels.
constexpr float kFirstBand = 100, kBandStep = 70, kPlaceStep = 18;

// The star's outer radius is 0.55 of the disc radius and its inner radius 0.25, in the metal's
// light tone over the shaded disc.
void PaintMedal(Canvas& canvas, Vec2 centre, const Ramp& metal, float radius) {
  Paint(canvas, Circle(centre, radius), Look{metal, palette::kInk, 1.5f, 0.9f, 2});
  Fill(canvas, Star(centre, 5, radius * 0.55f, radius * 0.25f), metal.light);
}

// Depth runs from 0 at the area's top to 1 at its bottom and darkens the rock up to 70% towards
// the deep tunnel tone. The noise then pulls towards light or deep by 0.6 × |n − 0.5|, so noise
// near 0.5 leaves the rock unchanged.
void PaintUndergroundBackdrop(Canvas& canvas, const Box& area) {
  FillWith(canvas, RoundedBox(area, 0), [&](Vec2 p) {
    const float depth = Clamp01((p.y - area.top) / area.Height());
    const float n = FractalNoise(91, {p.x / 30, p.y / 30}, 3);
    const Color rock = Mix(palette::kTunnel.mid, palette::kTunnelDeep, depth * 0.7f);
    return Mix(rock, n > 0.5f ? palette::kTunnel.light : palette::kTunnelDeep, std::abs(n - 0.5f) * 0.6f);
  });
}

// A strip of the play field along the bottom: tunnel floor with a few things on it over a paper layer.
void PaintTunnelStrip(Canvas& canvas) {
  // Floor tiles start at y 432 and paper tiles at y 456. The paper and north edge variants cycle
  // through column % 5.
  constexpr int kColumns = 27, kFloorTop = 432, kPaperTop = 456;
  for (int column = 0; column < kColumns; ++column) {
    const int left = column * kTileSize;
    PaintFloor(canvas, left, kFloorTop);
    PaintPaper(canvas, left, kPaperTop, column % 5);
    canvas.Draw(EdgePiece(kNorth, column % 5), left, kPaperTop);
  }
  // Objects are placed in a second pass so later floor tiles cannot cover them. Boulders land in
  // columns 1, 10 and 19, apples in 5, 14 and 23, and the end flag in column 13, each centred 12
  // pixels into its tile.
  for (int column = 0; column < kColumns; ++column) {
    IconFrame frame{{column * kTileSize + 12.0f, kFloorTop + 12.0f}, 1};
    if (column % 9 == 1) DrawBoulder(canvas, frame);
    if (column % 9 == 5) DrawApple(canvas, frame);
    if (column == 13) DrawEndFlag(canvas, frame);
  }
  // A 2-pixel ink line from y 430 to 432 across the screen width, drawn last so it sits over the
  // floor's top edge.
  Fill(canvas, RoundedBox(Box{0, kFloorTop - 2.0f, 640, float(kFloorTop)}, 0), palette::kInk);
}

}  // namespace

Canvas MakeResultBoard(const TextRenderer& text) {
  Canvas canvas(512, 512);
  const Box board{60, 64, 420, 412};
  PaintBoard(canvas, board, 10, palette::kPanel, 14);
  Letter(canvas, text, "RESULT", {240, 118}, Align::kCentre, TitleStyle(40));
  PaintMedal(canvas, {120, 120}, palette::kGold, 13);
  PaintMedal(canvas, {360, 120}, palette::kGold, 13);
  // Even levels get the stronger band. Level 0 sits at y 180 with its band from 178 to 200, and
  // level 6 at y 312 with its band from 310 to 332.
  for (int level = 0; level < kLevels; ++level) {
    const float y = kFirstLevelRow + kLevelRowStep * level;
    const Color band = level % 2 == 0 ? palette::kPanel.light.WithAlpha(0.6f) : palette::kPanel.light.WithAlpha(0.25f);
    Fill(canvas, RoundedBox(Box{88, y - 2, 392, y + 20}, 4), band);
  }
  // A gold rule at y 350 separates the level rows from the total inset below it (y 355 to 383).
  Fill(canvas, Capsule({96, 350}, {384, 350}, 1.2f), palette::kGold.mid);
  PaintInset(canvas, Box{158, 355, 346, 383}, 5);
  return canvas;
}

Canvas MakeRankingView(const TextRenderer& text) {
  Canvas canvas(1024, 512);
  const Box screen{0, 0, 640, 480};
  PaintUndergroundBackdrop(canvas, screen);
  PaintTunnelStrip(canvas);
  // Clears the texture right of the 640-pixel screen, removing whatever the backdrop or tunnel
  // strip left there.
  canvas.Clear(640, 0, 384, 512);
  Glow(canvas, Ellipse({320, 46}, 120, 18), palette::kGold.light.WithAlpha(0.25f), 40);
  Letter(canvas, text, "RANKING", {320, 46}, Align::kCentre, TitleStyle(44));
  PaintMedal(canvas, {186, 46}, palette::kGold, 16);
  PaintMedal(canvas, {454, 46}, palette::kGold, 16);
  const Ramp medals[] = {palette::kGold, palette::kLight, palette::kOrange};
  // Stage 0's board spans y 94 to 160 and stage 3's spans 304 to 370. Places sit at top + 9, 27
  // and 45 with gold, light and orange medals in that order.
  for (int stage = 0; stage < 4; ++stage) {
    const float top = kFirstBand + kBandStep * stage;
    PaintBoard(canvas, Box{56, top - 6, 584, top + 3 * kPlaceStep + 6}, 5, palette::kPanel, 8);
    PaintInset(canvas, Box{70, top - 4, 190, top + 22});
    for (int place = 0; place < 3; ++place) {
      const float y = top + kPlaceStep * place + 9;
      PaintMedal(canvas, {276, y}, medals[place], 7);
      Fill(canvas, RoundedBox(Box{292, y - 8, 568, y + 8}, 3), palette::kInk.WithAlpha(0.35f));
    }
  }
  return canvas;
}

Canvas MakeTooltips(const TextRenderer& text) {
  Canvas canvas(128, 512);
  // titles and hints are indexed together by row, so both must keep seven entries to match the
  // loop.
  const char* titles[] = {"STAGE 0", "STAGE 1", "STAGE 2", "STAGE 3", "STAGE 4", "RANKING", "OPEN MAP"};
  const char* hints[] = {"first steps", "the forest",  "the hut",     "the hill",
                         "the tower",   "best scores", "your own map"};
  for (int row = 0; row < 7; ++row) {
    // Each box starts 6 pixels into its 64-pixel row and is 52 tall, leaving 6 below. The shadow
    // copy is offset by (2, 3).
    const Box box = Box::At(4, 64.0f * row + 6, 120, 52);
    Fill(canvas, RoundedBox(box.Moved({2, 3}), 10), palette::kShadow);
    Paint(canvas, RoundedBox(box, 10), Look{palette::kPaper, palette::kInk, 2, 0.6f, 3});
    Letter(canvas, text, titles[row], {64, box.top + 18}, Align::kCentre,
           TextStyle{Face::kRounded, 17, palette::kOrange.mid, palette::kRed.dark, palette::kInk, 0});
    Letter(canvas, text, hints[row], {64, box.top + 38}, Align::kCentre,
           TextStyle{Face::kBold, 11, palette::kDarkWood.mid, palette::kDarkWood.dark, palette::kInk, 0});
  }
  return canvas;
}

}  // namespace assetgen
