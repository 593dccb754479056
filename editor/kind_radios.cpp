#include "editor/kind_radios.h"

#include <array>

#include "editor/control_ids.h"

namespace {

// Radio ids by kind, kind 1 first: the one list of them, from which the main dialog's table takes its ids.
constexpr std::array<int, 11> kRadios = {control::kKindEmpty, control::kKindPaper,    control::kKindStone,
                                         control::kKindMud,   control::kKindWormHole, control::kKindFood,
                                         control::kKindFilth, control::kKindGate,     control::kKindOneWay,
                                         control::kKindMine,  control::kKindTrap};

}  // namespace

int KindRadio(CellKind kind) {
  const int index = static_cast<int>(kind) - 1;
  return index >= 0 && index < static_cast<int>(kRadios.size()) ? kRadios[static_cast<size_t>(index)] : 0;
}

CellKind KindOfRadio(int id) {
  for (size_t index = 0; index < kRadios.size(); ++index) {
    if (kRadios[index] == id) return static_cast<CellKind>(index + 1);
  }
  return CellKind::kNone;
}

void UncheckKindRadios(plat::ControlHost& controls) {
  for (const int id : kRadios) controls.SetChecked(id, false);
}
