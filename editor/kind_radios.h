#pragma once

#include "platform/editor_shell.h"
#include "stagemap/stage_map_types.h"

// The eleven radios of the lower-layer kinds.

// The radio of a kind 1 to 11; 0 for any other.
int KindRadio(CellKind kind);
// The kind a radio stands for; kNone for a control that is not a kind radio.
CellKind KindOfRadio(int id);
void UncheckKindRadios(plat::ControlHost& controls);
