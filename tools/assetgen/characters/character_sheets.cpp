/*
 * Paints character sprite sheets as grids in which each of four rows is a facing and each of six
 * columns is a body layer from kColumnLayers. Every cell is painted on its own cell-sized canvas
 * around its centre and then drawn onto the sheet at its grid position. Cells in the last row are
 * mirrored. The soda sheet uses its own painter, and the others paint the figure design of the
 * person that PersonOf picks. The head sheet places spare heads the same way.
 */
#include "tools/assetgen/characters/character_sheets.h"

#include "tools/assetgen/characters/figure_designs.h"
#include "tools/assetgen/characters/soda_creature.h"

namespace assetgen {

namespace {

constexpr int kDirections = 4;
constexpr View kRowViews[kDirections] = {View::kFront, View::kBack, View::kSide, View::kSide};
constexpr int kMirroredRow = 3;  // walking right: the left-walking picture mirrored

void PaintFigureLayer(Canvas& canvas, Vec2 centre, const FigureDesign& design, Layer layer, View view) {
  switch (layer) {
    case Layer::kHead:
      PaintHead(canvas, centre, design.head, view);
      return;
    case Layer::kBody:
      PaintBody(canvas, centre, design.body, view);
      return;
    case Layer::kFirstArm:
    case Layer::kSecondArm:
      // Arms and legs share a painter, and the flag tells it whether this is the first or the
      // second of the pair.
      PaintArm(canvas, centre, design.body, view, layer == Layer::kFirstArm);
      return;
    case Layer::kFirstLeg:
    case Layer::kSecondLeg:
      PaintLeg(canvas, centre, design.body, view, layer == Layer::kFirstLeg);
      return;
  }
}

Person PersonOf(CharacterSheet sheet) {
  switch (sheet) {
    case CharacterSheet::kLady:
      return Person::kLady;
    case CharacterSheet::kElite:
      return Person::kElite;
    case CharacterSheet::kFuneral:
      return Person::kTall;
    case CharacterSheet::kData:
    case CharacterSheet::kSoda:
      break;
  }
  // The data sheet maps to the lead figure. Soda falls through to the lead as well, but
  // PaintSheetLayer never sends it here because it has its own painter.
  return Person::kLead;
}

void PaintSheetLayer(CharacterSheet sheet, Canvas& cell, Vec2 centre, Layer layer, View view) {
  if (sheet == CharacterSheet::kSoda) {
    PaintSodaLayer(cell, centre, layer, view);
  } else {
    PaintFigureLayer(cell, centre, DesignOf(PersonOf(sheet)), layer, view);
  }
}

// Paints one cell with the painter and lays it on the sheet, mirrored for the right-walking row.
template <typename PaintCell>
void PlaceCell(Canvas& sheet, int left, int top, int width, int height, bool mirrored, PaintCell paint) {
  Canvas cell(width, height);
  // Painters work in the cell's own coordinates around its centre, and the flip applies to this
  // cell alone.
  paint(cell, Vec2{width / 2.0f, height / 2.0f});
  sheet.Draw(mirrored ? cell.FlippedHorizontally() : cell, left, top);
}

}  // namespace

SheetLayout LayoutOf(CharacterSheet sheet) {
  switch (sheet) {
    case CharacterSheet::kData:
      return {89, 140, 1024, 1024};
    case CharacterSheet::kLady:
      return {94, 117, 1024, 512};
    case CharacterSheet::kSoda:
      return {100, 100, 1024, 512};
    case CharacterSheet::kElite:
      return {102, 140, 1024, 1024};
    case CharacterSheet::kFuneral:
      return {105, 190, 1024, 1024};
  }
  // Reached only for a value outside the enum, and returns a value-initialised layout.
  return {};
}

Canvas MakeCharacterSheet(CharacterSheet sheet) {
  const SheetLayout layout = LayoutOf(sheet);
  Canvas canvas(layout.width, layout.height);
  for (int row = 0; row < kDirections; ++row) {
    for (int column = 0; column < 6; ++column) {
      const Layer layer = kColumnLayers[column];
      const View view = kRowViews[row];
      PlaceCell(canvas, column * layout.cell_width, row * layout.cell_height, layout.cell_width, layout.cell_height,
                row == kMirroredRow,
                [&](Canvas& cell, Vec2 centre) { PaintSheetLayer(sheet, cell, centre, layer, view); });
    }
  }
  return canvas;
}

Canvas MakeHeadSheet() {
  Canvas canvas(512, 1024);
  for (int row = 0; row < kSpareHeads; ++row) {
    for (int direction = 0; direction < kDirections; ++direction) {
      PlaceCell(canvas, direction * kHeadCellWidth, row * kHeadCellHeight, kHeadCellWidth, kHeadCellHeight,
                direction == kMirroredRow,
                [&](Canvas& cell, Vec2 centre) { PaintHead(cell, centre, SpareHead(row), kRowViews[direction]); });
    }
  }
  return canvas;
}

}  // namespace assetgen
