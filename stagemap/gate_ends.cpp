/*
 * Checks a gate record against its partner: both ends must be used gate cells inside the map, and
 * each must name the other.
 */
#include "stagemap/gate_ends.h"

#include "stagemap/cell_kind.h"

namespace {

bool IsGateEnd(const StageMap& map, int x, int y) {
  // Contains comes first, so the layers are read only inside the map.
  return map.Contains(x, y) && map.lower.At(x, y).kind == CellKind::kGate && map.gates.At(x, y).used;
}

}  // namespace

bool IsIntactGateEnd(const StageMap& map, const GateCell& gate) {
  if (!IsGateEnd(map, gate.x, gate.y) || !IsGateEnd(map, gate.partner_x, gate.partner_y)) return false;
  const GateCell& partner = map.gates.At(gate.partner_x, gate.partner_y);
  return partner.partner_x == gate.x && partner.partner_y == gate.y;
}
