#pragma once

#include "stagemap/map_text_scanner.h"
#include "stagemap/stage_map.h"

// The two grids of a map file, read from the number stream for a map of map.width by map.height cells
// (1 to 100 each way), row by row. A grid cut short by a word that is not a number leaves its remaining
// cells as they were.

// Each cell's tile code and the kind it stands for.
void ReadLowerGrid(MapTextScanner& stream, StageMap& map);

// Each cell's five edge values: base, north-east, south-east, north-west, south-west. The lower layer must
// be read first: a paper cell always belongs to the paper area, also where it carries no pieces.
void ReadEdgeGrid(MapTextScanner& stream, StageMap& map);
