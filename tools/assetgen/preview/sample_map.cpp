/*
 * Renders a fixed 18 by 14 cell map from the tile atlas in three passes over the same grid. The
 * first pass lays a base tile for each cell. The second overlays rim and inner-corner tiles on
 * paper cells, chosen from their neighbours. The third places the start and end tiles last so that
 * nothing covers them. Tiles are cut from the atlas by code, twenty to an atlas row.
 */
#include "tools/assetgen/preview/sample_map.h"

#include <array>
#include <string_view>

#include "tools/assetgen/field/edge_codes.h"
#include "tools/assetgen/field/ground.h"

namespace assetgen {

namespace {

// '#' stone, 'o' the second stone, '.' tunnel, 'P' paper, 'm' mud, 'w' worm hole, 'f' food, 'x' filth,
// 'g' gate, '^' '<' 'v' '>' one-way, '*' mine, 't' trap, 'S' start and 'E' end (on tunnel).
constexpr std::array<std::string_view, 14> kRows = {
    "##################", "#S..PPPP...PPP..o#", "#...PPPP..PPPPP..#", "#.PPP..PP.P...P.w#", "#.PPP..PP.PPPPP..#",
    "#..P.f.PP...P..g.#", "#..PPPPPP.^.P.x..#", "#.........<.P.*..#", "#PP.PPP.m.v...P..#", "#PP.P.P...>.PPPP.#",
    "#...PPP.t...P..P.#", "#.P.....PPP.PPPPw#", "#...g...PPP....E.#", "##################",
};

// Each row string must have this length, because cells are indexed by column without checking the
// row's own length.
constexpr int kColumns = static_cast<int>(kRows[0].size());
constexpr int kRowCount = static_cast<int>(kRows.size());

// Cells without their own case fall to 2, including tunnel, start, end, gate and paper. Paper
// never reaches this result, because RenderSampleMap picks its own code for it.
int GroundCode(char cell) {
  switch (cell) {
    case '#':
      return 7;
    case 'o':
      return 27;
    case 'm':
      return 8;
    case 'w':
      return 9;
    case 'f':
      return 10;
    case 'x':
      return 11;
    case '^':
      return 13;
    case '<':
      return 33;
    case 'v':
      return 53;
    case '>':
      return 73;
    case '*':
      return 14;
    case 't':
      return 15;
    default:
      return 2;
  }
}

bool Inside(int column, int row) { return column >= 0 && row >= 0 && column < kColumns && row < kRowCount; }
bool IsPaper(int column, int row) { return Inside(column, row) && kRows[row][column] == 'P'; }
// A side is open where the neighbour is inside the map and not paper.
bool Open(int column, int row) { return Inside(column, row) && !IsPaper(column, row); }

// code % 20 gives the atlas column and code / 20 the row, each scaled by kTileSize, so code 27
// cuts the tile at column 7, row 1.
void DrawTile(Canvas& target, const Canvas& atlas, int code, int column, int row) {
  target.Draw(atlas.Cropped(code % 20 * kTileSize, code / 20 * kTileSize, kTileSize, kTileSize), column * kTileSize,
              row * kTileSize);
}

}  // namespace

Canvas RenderSampleMap(const Canvas& atlas) {
  Canvas map(kColumns * kTileSize, kRowCount * kTileSize);
  for (int row = 0; row < kRowCount; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const char cell = kRows[row][column];
      // Spreads the base tile choice over the map so that neighbouring paper cells differ; it is
      // used only for paper cells.
      const int variant = (column * 7 + row * 13) % kEdgeVariants;
      DrawTile(map, atlas, cell == 'P' ? 20 + variant : GroundCode(cell), column, row);
      // Gates keep the default ground underneath and get tile 12 drawn over it.
      if (cell == 'g') DrawTile(map, atlas, 12, column, row);
    }
  }
  for (int row = 0; row < kRowCount; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (!IsPaper(column, row)) continue;
      const int variant = (column * 3 + row * 5) % kEdgeVariants;
      // Each side whose neighbour is inside the map and not paper sets its bit. Cell (5, 1) has
      // stone above and paper to the south, west and east, so its mask is just kNorth.
      const int mask = (Open(column, row - 1) ? kNorth : 0) | (Open(column, row + 1) ? kSouth : 0) |
                       (Open(column - 1, row) ? kWest : 0) | (Open(column + 1, row) ? kEast : 0);
      // A paper cell enclosed on all four sides has mask 0 and gets no rim tile.
      if (mask != 0) DrawTile(map, atlas, FirstEdgeCode(mask) + variant, column, row);
      const struct {
        Corner corner;
        int dx, dy;
      } corners[] = {{Corner::kNorthEast, 1, -1},
                     {Corner::kSouthEast, 1, 1},
                     {Corner::kNorthWest, -1, -1},
                     {Corner::kSouthWest, -1, 1}};
      for (const auto& [corner, dx, dy] : corners) {
        // An inner corner is drawn where both neighbours on that side are paper but the diagonal
        // cell is open, a spot that no side rim covers.
        if (IsPaper(column + dx, row) && IsPaper(column, row + dy) && Open(column + dx, row + dy)) {
          DrawTile(map, atlas, FirstCornerCode(corner) + variant, column, row);
        }
      }
    }
  }
  // Start and end get their own last pass so they lie over the base and rim tiles.
  for (int row = 0; row < kRowCount; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (kRows[row][column] == 'S') DrawTile(map, atlas, 3, column, row);
      if (kRows[row][column] == 'E') DrawTile(map, atlas, 4, column, row);
    }
  }
  return map;
}

}  // namespace assetgen
