#pragma once

#include "stagemap/stage_map.h"

// A used gate record counts when both ends are gate cells of the map and each names the other: only such
// a pair is drawn, written and played.
bool IsIntactGateEnd(const StageMap& map, const GateCell& gate);
