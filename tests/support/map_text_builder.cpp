/*
 * Turns a MapTextBuilder's ground picture and lists into the text of a map file. It writes the
 * sections in a fixed order: start and end points, fixed shell image names, the size, the lower
 * layer of tile codes, the edge layer, at most one object, the gate pairs and the tool limits.
 * Grid sections are written row by row, with each value followed by a space and each row ended by
 * a newline.
 */
#include "support/map_text_builder.h"

#include <map>

#include "stagemap/map_keys.h"

namespace {

// std::map::at throws std::out_of_range for any character not in the table, so an unknown picture
// character stops Build. '^' and 'O' share code 13, and the four one-way codes are 20 apart: 13,
// 33, 53 and 73.
int TileFor(char ground) {
  static const std::map<char, int> kTiles = {{'.', 2},  {'P', 20}, {'S', 7},  {'M', 8},  {'W', 9},
                                             {'F', 10}, {'X', 11}, {'G', 12}, {'O', 13}, {'N', 14},
                                             {'T', 15}, {'^', 13}, {'<', 33}, {'v', 53}, {'>', 73}};
  return kTiles.at(ground);
}

}  // namespace

// The scan has no early exit, so when a cell is listed twice the last entry wins. An unlisted cell
// is written as "0 -1 -1 -1 -1 ".
std::string MapTextBuilder::EdgeGroupText(IntPoint cell) const {
  std::array<int, 5> group = {0, -1, -1, -1, -1};
  for (const auto& [at, pieces] : edge_groups) {
    if (at == cell) group = pieces;
  }
  std::string text;
  for (int piece : group) text += std::to_string(piece) + " ";
  return text;
}

// The width is taken from the first row, so ground must hold at least one row. The edge layer is
// written for width columns in every row, whatever each row's own length.
std::string MapTextBuilder::Build() const {
  const size_t width = ground.front().size();
  std::string text = "*START_POINT " + std::to_string(start.x) + " " + std::to_string(start.y) + "\n";
  text += "*END_POINT " + std::to_string(end.x) + " " + std::to_string(end.y) + "\n";
  text += "*UPPER_SHELL_COUNT 1\n*UPPER_SHELL 0\n\t*UPPER_SHELL_URL rock.dds\n\n*LOWER_SHELL_URL\tmap.dds\n\n";
  text += "*MAX_SHELL_WIDTH_HEIGHT " + std::to_string(width) + " " + std::to_string(ground.size()) + "\n\n";
  text += "*LOWER_SHELL\n";
  for (const std::string& row : ground) {
    for (char cell : row) text += std::to_string(TileFor(cell)) + " ";
    text += "\n";
  }
  text += "\n*SIZZLE_SHELL\n";
  for (size_t row = 0; row < ground.size(); ++row) {
    for (size_t column = 0; column < width; ++column)
      text += EdgeGroupText({static_cast<int>(column), static_cast<int>(row)});
    text += "\n";
  }
  // All object cells form a single object, so the count is 0 or 1. Each cell line is "x y index"
  // in list order: cells (3,4) and (5,4) give "3 4 0" and "5 4 1".
  text += "\n\n*MATTER_COUNT " + std::to_string(object_cells.empty() ? 0 : 1) + "\n\n";
  if (!object_cells.empty()) {
    text += "*MATTER 0\n\t*MATTER_DATA_COUNT " + std::to_string(object_cells.size()) + "\n\t*MATTER_DATA\n";
    for (size_t i = 0; i < object_cells.size(); ++i) {
      text += '\t';
      text += std::to_string(object_cells[i].x) + " " + std::to_string(object_cells[i].y) + " " + std::to_string(i);
      text += '\n';
    }
    text += "\t*REF 0\n*MATTER_END\n\n";
  }
  text += "*GATE\n*GATE_COUNT " + std::to_string(gate_pairs.size()) + "\n";
  for (const auto& [a, b] : gate_pairs) {
    text +=
        std::to_string(a.x) + " " + std::to_string(a.y) + " " + std::to_string(b.x) + " " + std::to_string(b.y) + "\n";
  }
  text += "\n\n*MAXUSE\n";
  // One line is written per name in map_key::kToolMaxUse, with the value read from maximums at the
  // same index. maximums has kToolCount entries.
  for (size_t tool = 0; tool < map_key::kToolMaxUse.size(); ++tool) {
    text.append(map_key::kToolMaxUse[tool]).append(" ").append(std::to_string(maximums[tool])).append("\n");
  }
  return text + "*MAXUSE_END\n";
}

// The outer vector holds rows, so the result indexes as [row][column], as Build reads it.
std::vector<std::string> EmptyGround(int width, int height) {
  return std::vector<std::string>(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.'));
}
