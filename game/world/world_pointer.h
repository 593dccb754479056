#pragma once

#include "game/map/stage_map_types.h"

// The mouse pointer over the game window in whole client pixels (each coordinate truncated), as the world
// screen's buttons and tooltips follow it.
IntPoint WorldPointer();
