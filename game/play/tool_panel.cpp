/*
 * Maps the seven tool buttons to fixed screen rectangles, tile codes and use-table entries, and
 * maps placed cell kinds to sounds. It works by table lookups only and keeps no state. ButtonAt
 * turns a click into a button index, and that index then keys ButtonTopLeft, UseIndex and
 * CodeAfterPress.
 */
#include "game/play/tool_panel.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "framework/audio/sound_manager.h"
#include "stagemap/cell_kind.h"

namespace {

struct Button {
  IntPoint top_left;
  int code;
  int use_index;  // the tool's entry in the stage world's use table
};

// This is the index in kButtons of the one-way entry. Its table code is just the first one-way
// tile, so CodeAfterPress hands this button to NextOneWayTile instead.
constexpr int kOneWayButton = 3;

constexpr std::array<Button, ToolPanel::kButtonCount> kButtons = {{
    {{482, 175}, kEmptyTile, 0},  // dig
    {{561, 175}, kFilthTile, 4},
    {{482, 211}, kStoneTile, 1},
    {{561, 211}, kOneWayTiles[0], 5},
    {{482, 247}, kMudTile, 2},
    {{561, 247}, kMineTile, 6},
    {{482, 283}, kFoodTile, 3},
}};

struct KindSound {
  CellKind kind;
  int sound;
};

constexpr std::array<KindSound, ToolPanel::kButtonCount> kPlacementSounds = {{
    {CellKind::kEmpty, kSoundSetEmpty},
    {CellKind::kStone, kSoundSetStone},
    {CellKind::kMud, kSoundSetMud},
    {CellKind::kFood, kSoundSetFood},
    {CellKind::kFilth, kSoundSetTrash},
    {CellKind::kOneWay, kSoundSetPassing},
    {CellKind::kMine, kSoundSetMine},
}};

bool Contains(const Button& button, IntPoint point) {
  return point.x >= button.top_left.x && point.x < button.top_left.x + ToolPanel::kButtonWidth &&
         point.y >= button.top_left.y && point.y < button.top_left.y + ToolPanel::kButtonHeight;
}

}  // namespace

// No two rectangles overlap. Rows are 36 pixels apart for 24-pixel heights and columns 79 apart
// for 77-pixel widths, so a point in a gap gives nothing.
std::optional<int> ToolPanel::ButtonAt(IntPoint point) {
  const auto found =
      std::find_if(kButtons.begin(), kButtons.end(), [point](const Button& button) { return Contains(button, point); });
  if (found == kButtons.end()) return std::nullopt;
  return static_cast<int>(std::distance(kButtons.begin(), found));
}

// A button outside 0 to 6 makes at() throw std::out_of_range, here and in UseIndex and
// CodeAfterPress.
IntPoint ToolPanel::ButtonTopLeft(int button) { return kButtons.at(static_cast<size_t>(button)).top_left; }

int ToolPanel::UseIndex(int button) { return kButtons.at(static_cast<size_t>(button)).use_index; }

int ToolPanel::CodeAfterPress(int button, int current) {
  if (button != kOneWayButton) return kButtons.at(static_cast<size_t>(button)).code;
  return NextOneWayTile(current);
}

std::optional<int> ToolPanel::PlacementSound(CellKind kind) {
  const auto found = std::find_if(kPlacementSounds.begin(), kPlacementSounds.end(),
                                  [kind](const KindSound& entry) { return entry.kind == kind; });
  if (found == kPlacementSounds.end()) return std::nullopt;
  return found->sound;
}
