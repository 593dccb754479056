#pragma once

#include <string>

#include "stagemap/stage_map.h"

// The text of a stage map file, as the editor saves it and assetgen writes the default maps, with CR LF line
// ends. Names are written as the map holds them (bare), object points as whole cell numbers, and of the gate
// records only the two ends of each intact pair: both gate cells of the map, each naming the other.
std::string WriteStageMap(const StageMap& map);
