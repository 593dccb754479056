#include "editor/model/gate_pairs.h"

#include <algorithm>

#include "editor/model/unlinked_gate.h"
#include "stagemap/cell_kind.h"
#include "stagemap/gate_ends.h"

void GatePairs::Take(const StageMap& map) {
  count_ = 0;
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) {
      const GateCell& gate = map.gates.At(x, y);
      if (!gate.used || gate.x != x || gate.y != y || !IsIntactGateEnd(map, gate)) continue;
      // Each pair once, from the end met first in row order.
      const bool first_end = gate.partner_y > y || (gate.partner_y == y && gate.partner_x >= x);
      if (!first_end || count_ == pairs_.size()) continue;
      pairs_[count_++] = {.x = static_cast<uint8_t>(x),
                          .y = static_cast<uint8_t>(y),
                          .partner_x = static_cast<uint8_t>(gate.partner_x),
                          .partner_y = static_cast<uint8_t>(gate.partner_y),
                          .colour = gate.colour};
    }
  }
}

bool GatePairs::operator==(const GatePairs& other) const {
  return count_ == other.count_ &&
         std::equal(pairs_.begin(), pairs_.begin() + static_cast<std::ptrdiff_t>(count_), other.pairs_.begin());
}

void GatePairs::GiveBack(GateLayer& gates) const {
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
  for (size_t i = 0; i < count_; ++i) {
    const Pair& pair = pairs_[i];
    link(pair.x, pair.y, pair.partner_x, pair.partner_y, pair.colour);
    link(pair.partner_x, pair.partner_y, pair.x, pair.y, pair.colour);
  }
}
