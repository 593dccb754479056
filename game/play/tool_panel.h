#pragma once

#include <optional>

#include "stagemap/stage_map_types.h"

// The seven tool buttons at the right of the play field: where each lies, which tile code a press gives and
// which sound a placed tool makes.
class ToolPanel {
 public:
  static constexpr int kButtonCount = 7;
  static constexpr int kButtonWidth = 77;
  static constexpr int kButtonHeight = 24;

  // The first button whose rectangle holds the point (left and top edges inside, right and bottom outside).
  static std::optional<int> ButtonAt(IntPoint point);
  static IntPoint ButtonTopLeft(int button);
  // The button's tool as an index into the stage world's tool uses.
  static int UseIndex(int button);
  // The tool code after a press of `button` while `current` is chosen: the one-way button turns the
  // passage's direction on each further press; every other button gives its own code.
  static int CodeAfterPress(int button, int current);
  // The placement sound for the kind a tool puts; nothing for a kind no tool puts.
  static std::optional<int> PlacementSound(CellKind kind);
};
