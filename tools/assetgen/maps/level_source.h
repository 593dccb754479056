#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "stagemap/stage_map.h"

namespace assetgen {

// One tool use of a level's intended solution: the kind the tool puts and the cell it goes on. One-way
// passages carry the tile that gives their direction.
struct ToolPlacement {
  CellKind kind = CellKind::kNone;
  int tile = 0;
  IntPoint cell;
};

// One level as its source describes it: the map without edge pieces or tile pictures (paper takes the
// first of its five), and the placements that clear it. A map offered to be picked has a file name of its
// own; a stage's level has none.
struct LevelSource {
  int stage = 0;
  int level = 0;
  std::string name;
  StageMap map;
  std::vector<ToolPlacement> solution;
};

// Reads the levels of one stage from the text of its source file. A source line is one of
//   level <number>              starts a level; the picture rows follow, one character a cell
//   tools <tool>=<uses> ...     the tool limits (dig, stone, mud, food, filth, oneway, mine; others 0)
//   solution <tool> <x>,<y> ... the intended placements (one-way passages as up, down, left or right);
//                               further solution lines add to them
//   name <file name>            the map's own file name, without folder or extension (letters only)
// and blank lines and lines starting with ';' are skipped. Picture characters: '.' ground, 'P' paper,
// '#' stone, 'm' mud, 'w' worm hole, 'f' food, 'x' filth, '^' '<' 'v' '>' one-way passages, '*' mine,
// 't' trap, 'S' start and 'E' end (both on ground), and a digit for each end of a gate pair.
// Throws std::runtime_error naming the line on anything it cannot read.
std::vector<LevelSource> ParseStageSource(int stage, const std::string& text);

// The levels of every stage, read from stage<N>.txt in the folder, stage by stage and level by level.
std::vector<LevelSource> ReadLevelSources(const std::filesystem::path& folder, int stages);

// The maps offered to be picked, read from picked.txt in the folder; each has a name.
std::vector<LevelSource> ReadPickedSources(const std::filesystem::path& folder, int stage);

// The folder of the level sources in the source tree.
std::filesystem::path LevelSourceFolder();

}  // namespace assetgen
