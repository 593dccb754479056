#pragma once

#include <optional>
#include <string_view>

#include "platform/random.h"
#include "stagemap/stage_map.h"

// Reads the text of a stage map file into the editor's map: names kept bare, object points read as
// numbers with fractions, each gate line giving both its ends a colour of its own drawn from `random`
// (every other gate record stays in its default, unused state), and the tool maximums kept as written.
//
// Nothing comes back for a file that makes no map: no size of 1 to 100 cells each way before a grid or at
// the end, or no lower layer. Damaged parts are left out and the rest is read: object blocks of slots
// outside 0 to 49, object points outside the map as it is in the end or beyond 100, image lines beyond 50,
// gate lines with an end outside the map; a grid or list stops at its first word that does not start with
// a number. An image name that is not a bare file name keeps its place in the list, to be written back as
// it came, but an object with that image, or with an index naming none, has an empty image name and is
// never drawn. A start or end cell outside the map is kept, for the user to move before saving.
//
// A file without a readable start, end, lower atlas or use-limit line keeps that field as `earlier` holds
// it (the map the document had); without `earlier`, start and end (0, 0), limits 0 and the atlas "map.dds".
std::optional<StageMap> ReadEditorMap(std::string_view text, plat::Random& random, const StageMap* earlier = nullptr);
// The same into `map`, whose layers are reused; false for a file that makes no map, leaving `map` holding
// whatever was read.
bool ReadEditorMap(std::string_view text, plat::Random& random, StageMap& map, const StageMap* earlier = nullptr);
