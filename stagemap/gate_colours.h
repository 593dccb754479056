#pragma once

#include <cstdint>
#include <vector>

#include "platform/random.h"

// Gate pairs are told apart by colour: each channel one of four steps, so 64 colours exist.
inline constexpr int kGateColourCount = 64;

// The colours of `line_count` gate lines, all different, drawn red, green, blue in turn and drawn again
// while the colour is already taken. Only the first 64 lines can get a colour of their own; line i takes
// colour i mod 64, so the result holds at most 64 entries.
std::vector<uint32_t> DrawGateColours(int line_count, plat::Random& random);
