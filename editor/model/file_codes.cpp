/*
 * Converts between cell kinds and file codes, picking stone's code by a random coin flip, and
 * draws gate colours.
 */
#include "editor/model/file_codes.h"

#include "stagemap/cell_kind.h"

namespace {

constexpr int kGateColourSteps = 16;

}  // namespace

int KindToCode(CellKind kind, plat::Random& random) {
  if (kind == CellKind::kStone) return random.Next() % 2 == 0 ? kStoneTile : kSecondStoneTile;
  return KindToTile(kind, random);
}

CellKind CodeToKind(int code) { return TileToKind(code); }

uint32_t DrawGateColour(plat::Random& random) {
  // Each channel is a multiple of 16 from 0 to 240: a draw of 37 gives step 5, so 80.
  const auto channel = [&random] { return static_cast<uint32_t>(random.Next() % kGateColourSteps * 16); };
  const uint32_t red = channel();
  const uint32_t green = channel();
  const uint32_t blue = channel();
  return 0xFF000000u | red << 16 | green << 8 | blue;
}
