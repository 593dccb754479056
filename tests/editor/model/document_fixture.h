#pragma once

#include <gtest/gtest.h>

#include "editor/model/map_document.h"
#include "platform/fakes/scripted_random.h"

// A document over scripted randomness, with a click helper in cells that paints with `tool`.
class DocumentFixture : public testing::Test {
 protected:
  // A click (no drag) in the middle of a cell with the given kind and mode.
  void Click(CellKind kind, ToolMode mode, int column, int row) {
    tool.kind = kind;
    tool.mode = mode;
    ClickAt(column, row);
  }
  void ClickAt(int column, int row) {
    const int x = column * MapDocument::kCellSize + 12;
    const int y = row * MapDocument::kCellSize + 12;
    document.ApplyTool(x, y, document.PickKind(x, y), tool, held);
  }
  // Lets enough time pass for the next undo request to be granted, then asks for it.
  void PressUndo() {
    document.FrameMove(0.2f);
    document.Undo();
  }

  const LowerShellCell& Lower(int column, int row) const { return document.GetMap().lower.At(column, row); }
  const SizzleCell& Edge(int column, int row) const { return document.GetMap().edges.At(column, row); }
  const GateCell& Gate(int column, int row) const { return document.GetMap().gates.At(column, row); }
  const MatterRecord& Slot(int slot) const { return document.GetMap().matters[static_cast<size_t>(slot)]; }

  ToolChoice tool;    // the tool the clicks paint with
  bool held = false;  // clicks are moves of a stroke
  plat::ScriptedRandom random;
  MapDocument document{random};
};
