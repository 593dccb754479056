#pragma once

#include <optional>
#include <string_view>

#include "platform/random.h"
#include "platform/trace.h"
#include "stagemap/stage_map.h"

// The largest number of uses a map may allow a tool; larger values are taken as this.
inline constexpr int kMaxToolUses = 999;

// Reads the text of a stage map file as the game does: a line at a time, each line acted on by its first
// word, the grids and lists read as numbers across line ends. Gate colours are drawn from `random`.
//
// Nothing comes back for a file that cannot make a level: no size of 1 to 100 cells each way before a
// grid or at the end, no lower layer, or a start or end cell outside the map. Damaged parts that a level
// can do without are left out and the rest is read: an object in a slot outside 0 to 49 or without a
// valid image index, object points outside the map as it is in the end or beyond 100, image lines beyond
// 50, gate lines that leave the map or do not join two gate cells; a grid or list stops at its first word
// that does not start with a number. An image name that is not a bare file name keeps its index but names
// no image, so its objects are left out; such a tile atlas name gives "map.dds" and a line on `trace`.
// Tool maximums are kept within 0 to kMaxToolUses.
std::optional<StageMap> ReadStageMap(std::string_view text, plat::Random& random, plat::Trace& trace);
// The same into `map`, whose layers are reused; false for a file that makes no level, leaving `map` holding
// whatever was read.
bool ReadStageMap(std::string_view text, plat::Random& random, plat::Trace& trace, StageMap& map);
