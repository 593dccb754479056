#include "editor/model/edit_history.h"

void EditHistory::Record(const StageMap& map) {
  Level& level = levels_.Push();
  level.lower = map.lower;
  level.edges = map.edges;
  level.gates.Take(map);
}

bool EditHistory::RestoreNewest(StageMap& map, bool& changed) {
  const Level* level = levels_.Pop();
  if (!level) return false;
  shown_gates_.Take(map);
  changed = !(map.lower == level->lower) || !(map.edges == level->edges) || !(shown_gates_ == level->gates);
  map.lower = level->lower;
  map.edges = level->edges;
  level->gates.GiveBack(map.gates);
  return true;
}
