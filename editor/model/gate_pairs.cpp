/*
 * Captures a map's intact gate pairs as a compact list and writes them back into a gate layer.
 * Undo levels use it to store, restore and compare gates.
 */
#include "editor/model/gate_pairs.h"

#include "editor/model/unlinked_gate.h"
#include "stagemap/cell_kind.h"
#include "stagemap/gate_ends.h"

void GatePairs::Take(const StageMap& map) {
  pairs_.clear();
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) {
      const GateCell& gate = map.gates.At(x, y);
      // Skips unused records, records whose stored position differs from their cell, and ends that
      // IsIntactGateEnd rejects.
      if (!gate.used || gate.x != x || gate.y != y || !IsIntactGateEnd(map, gate)) continue;
      // Each pair once, from the end met first in row order.
      const bool first_end = gate.partner_y > y || (gate.partner_y == y && gate.partner_x >= x);
      if (!first_end) continue;
      pairs_.push_back({.x = static_cast<uint8_t>(x),
                        .y = static_cast<uint8_t>(y),
                        .partner_x = static_cast<uint8_t>(gate.partner_x),
                        .partner_y = static_cast<uint8_t>(gate.partner_y),
                        .colour = gate.colour});
    }
  }
}

bool GatePairs::operator==(const GatePairs& other) const { return pairs_ == other.pairs_; }

void GatePairs::GiveBack(GateLayer& gates) const {
  // Every record is reset first, so gates absent from the list, broken ends included, are gone
  // afterwards.
  gates.Fill(kUnlinkedGate);
  const auto link = [&gates](int x, int y, int partner_x, int partner_y, uint32_t colour) {
    gates.At(x, y) = {.used = true,
                      .x = x,
                      .y = y,
                      .partner_x = partner_x,
                      .partner_y = partner_y,
                      .tile = kGateTile,
                      .colour = colour};
  };
  for (const Pair& pair : pairs_) {
    link(pair.x, pair.y, pair.partner_x, pair.partner_y, pair.colour);
    link(pair.partner_x, pair.partner_y, pair.x, pair.y, pair.colour);
  }
}
