#pragma once

#include <cstdint>

#include "framework/vector.h"

// Asks for an effect of the run at a play-field point; `start_delay` holds it back after it is taken.
void PostRunEffect(int32_t type, Vec3 position, float scale, float start_delay = 0.0f, int32_t parameter = 0);
