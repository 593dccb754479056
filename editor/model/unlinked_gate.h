#pragma once

#include "stagemap/stage_map_types.h"

// The gate record of a cell that no pair has written: not used, its partner nowhere.
inline constexpr GateCell kUnlinkedGate{
    .used = false, .x = 0, .y = 0, .partner_x = -1, .partner_y = -1, .tile = 0, .colour = 0};
