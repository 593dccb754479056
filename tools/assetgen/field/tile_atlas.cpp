/*
 * Paints the lower tile atlas, where each tile code owns a kTileSize square at column code mod 20
 * and row code div 20. MakeTileAtlas fills those squares in three passes: ground tiles laid over
 * floor, marker icons with no floor under them, then the edge and corner pieces of each paper
 * variant. MakeCellFrame is separate and paints the cursor frame as three nested rings.
 */
#include "tools/assetgen/field/tile_atlas.h"

#include "tools/assetgen/field/edge_pieces.h"
#include "tools/assetgen/field/ground.h"
#include "tools/assetgen/field/icons.h"
#include "tools/assetgen/paint/palette.h"

namespace assetgen {

namespace {

constexpr int kTilesPerRow = 20;
constexpr int kAtlasWidth = 512, kAtlasHeight = 256;

// Tile codes of the ground and marker tiles.
enum TileCode {
  kEmpty = 2,
  kStart = 3,
  kEnd = 4,
  kStone = 7,
  kMud = 8,
  kWormHole = 9,
  kFood = 10,
  kFilth = 11,
  kGate = 12,
  kOneWayUp = 13,
  kMine = 14,
  kTrap = 15,
  kPaper = 20,
  kStoneSecond = 27,
  kOneWayLeft = 33,
  kMineSecond = 34,
  kOneWayDown = 53,
  kOneWayRight = 73,
};
// The worm hole's frames sit one under another. The step equals kTilesPerRow, so frame f has code
// 9 + 20f, and frames 0 to 4 are codes 9, 29, 49, 69 and 89, all in column 9.
constexpr int kWormHoleFrames = 5, kWormHoleFrameStep = 20;

// Finds the pixel corner of a tile from its code. For example, kOneWayLeft is 33, which lies at
// column 13 and row 1, so at x = 13 * kTileSize and y = kTileSize.
int Left(int code) { return code % kTilesPerRow * kTileSize; }
int Top(int code) { return code / kTilesPerRow * kTileSize; }

// Builds the icon frame centred in the code's tile, so icon painters draw about the tile's middle.
IconFrame FrameOf(int code) { return IconFrame{{Left(code) + kTileSize / 2.0f, Top(code) + kTileSize / 2.0f}, 1}; }

// A ground tile: the floor, then the thing standing on it.
template <typename DrawThing>
void GroundTile(Canvas& atlas, int code, DrawThing draw) {
  PaintFloor(atlas, Left(code), Top(code));
  draw(atlas, FrameOf(code));
}

void PaintGroundTiles(Canvas& atlas) {
  // The empty tile is floor alone, with nothing on it.
  PaintFloor(atlas, Left(kEmpty), Top(kEmpty));
  GroundTile(atlas, kStone, DrawBoulder);
  GroundTile(atlas, kStoneSecond, DrawPebbles);
  GroundTile(atlas, kMud, DrawMud);
  GroundTile(atlas, kFood, DrawApple);
  GroundTile(atlas, kFilth, DrawFilth);
  GroundTile(atlas, kMine, DrawMine);
  // Both mine codes get the same picture.
  GroundTile(atlas, kMineSecond, DrawMine);
  GroundTile(atlas, kTrap, DrawTrap);
  const std::pair<int, Direction> one_ways[] = {{kOneWayUp, Direction::kUp},
                                                {kOneWayLeft, Direction::kLeft},
                                                {kOneWayDown, Direction::kDown},
                                                {kOneWayRight, Direction::kRight}};
  for (auto [code, direction] : one_ways) {
    // Copies the direction into the lambda, so each one-way tile draws its own arrow.
    GroundTile(atlas, code, [arrow = direction](Canvas& c, const IconFrame& f) { DrawOneWay(c, f, arrow); });
  }
  for (int frame = 0; frame < kWormHoleFrames; ++frame) {
    // The worm hole turns a fifth further each frame: frame 2 gets 0.4 and the last frame 0.8,
    // stopping short of 1.
    const float turn = static_cast<float>(frame) / kWormHoleFrames;
    GroundTile(atlas, kWormHole + kWormHoleFrameStep * frame,
               [turn](Canvas& c, const IconFrame& f) { DrawWormHole(c, f, turn); });
  }
  // Paper variants take consecutive codes starting at kPaper and are painted by PaintPaper instead
  // of over floor.
  for (int variant = 0; variant < kEdgeVariants; ++variant)
    PaintPaper(atlas, Left(kPaper + variant), Top(kPaper + variant), variant);
}

void PaintOverlayTiles(Canvas& atlas) {
  // The gate, start and end markers are drawn straight onto the atlas, with no floor painted under
  // them first.
  DrawGate(atlas, FrameOf(kGate));
  DrawStartFlag(atlas, FrameOf(kStart));
  DrawEndFlag(atlas, FrameOf(kEnd));
}

void PaintEdgePieces(Canvas& atlas) {
  for (int variant = 0; variant < kEdgeVariants; ++variant) {
    // Masks 1 to 15 cover every non-empty set of the four edge bits; mask 0, with no edge, gets no
    // piece.
    for (int mask = 1; mask < 16; ++mask) {
      // Each mask and each corner has a first code, and the variants follow it in consecutive
      // codes.
      const int code = FirstEdgeCode(mask) + variant;
      atlas.Draw(EdgePiece(mask, variant), Left(code), Top(code));
    }
    for (Corner corner : {Corner::kNorthEast, Corner::kSouthEast, Corner::kNorthWest, Corner::kSouthWest}) {
      const int code = FirstCornerCode(corner) + variant;
      atlas.Draw(CornerPiece(corner, variant), Left(code), Top(code));
    }
  }
}

}  // namespace

Canvas MakeTileAtlas() {
  Canvas atlas(kAtlasWidth, kAtlasHeight);
  PaintGroundTiles(atlas);
  PaintOverlayTiles(atlas);
  PaintEdgePieces(atlas);
  return atlas;
}

Canvas MakeCellFrame() {
  Canvas frame(32, 32);
  // Three nested rounded boxes: the whole cell, one inset by 1 pixel, and one inset by 3 pixels.
  const Shape cell = RoundedBox(Box::At(0, 0, kTileSize, kTileSize), 2);
  const Shape inside = RoundedBox(Box::At(1, 1, kTileSize - 2, kTileSize - 2), 1.5f);
  const Shape bright = RoundedBox(Box::At(3, 3, kTileSize - 6, kTileSize - 6), 0.5f);
  // The differences between the boxes become rings: a 1-pixel ink outline, a 2-pixel gold band
  // inside it, then a translucent ink line cut from the inner box less its shrunk copy.
  Fill(frame, cell.Subtract(inside), palette::kInk);
  Fill(frame, inside.Subtract(bright), palette::kGold.light);
  Fill(frame, bright.Subtract(bright.Grown(-1)), palette::kInk.WithAlpha(0.6f));
  return frame;
}

}  // namespace assetgen
