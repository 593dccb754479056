#pragma once

#include "platform/random.h"
#include "stagemap/stage_map_types.h"

// The file code written for a kind as the editor paints it: paper takes one of its five pictures and
// stone one of its two, freshly drawn on every call; 0 for a kind that has no code.
int KindToCode(CellKind kind, plat::Random& random);

// The kind a file code stands for; kNone for a code that names no kind.
CellKind CodeToKind(int code);

// The colour of a gate pair as the editor draws it: opaque, red, green and blue drawn in that order, each
// one of 16 steps.
uint32_t DrawGateColour(plat::Random& random);
