/*
 * Record copies both layers and the intact gate pairs into a new newest level. RestoreNewest pops
 * that level, compares it with the map to set changed, then copies it back.
 */
#include "editor/model/edit_history.h"

void EditHistory::Record(const StageMap& map) {
  Level& level = levels_.Push();
  level.lower.Take(map.lower);
  level.edges.Take(map.edges);
  level.gates.Take(map);
}

bool EditHistory::RestoreNewest(StageMap& map, bool& changed) {
  const Level* level = levels_.Pop();
  if (!level) return false;
  shown_gates_.Take(map);
  changed = !level->lower.Matches(map.lower) || !level->edges.Matches(map.edges) || !(shown_gates_ == level->gates);
  level->lower.GiveBack(map.lower);
  level->edges.GiveBack(map.edges);
  level->gates.GiveBack(map.gates);
  return true;
}
