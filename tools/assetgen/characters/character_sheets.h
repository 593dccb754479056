#pragma once

#include "tools/assetgen/characters/figure.h"
#include "tools/assetgen/paint/canvas.h"

namespace assetgen {

// The five six-part sheets: six columns of parts (head, body, two legs, two arms), four rows of walking
// directions (down, up, left, right), every cell the size of the whole figure.
enum class CharacterSheet { kData, kLady, kSoda, kElite, kFuneral };

struct SheetLayout {
  int cell_width, cell_height;  // one figure
  int width, height;            // the whole picture (powers of two)
};

SheetLayout LayoutOf(CharacterSheet sheet);
Canvas MakeCharacterSheet(CharacterSheet sheet);

// The five spare heads, one per row, their four directions side by side.
constexpr int kHeadCellWidth = 118, kHeadCellHeight = 173, kSpareHeads = 5;
Canvas MakeHeadSheet();

// The layer a sheet column holds.
constexpr Layer kColumnLayers[6] = {Layer::kHead,      Layer::kBody,     Layer::kFirstLeg,
                                    Layer::kSecondLeg, Layer::kFirstArm, Layer::kSecondArm};

}  // namespace assetgen
