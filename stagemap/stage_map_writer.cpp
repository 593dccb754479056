/*
 * Builds the text of a stage map in a fixed order: start, end, upper images, tile atlas, size, the
 * two grids, objects, gates and tool maximums. Pieces are added to a MapText with '\n' line ends,
 * and Finish makes the CR LF text once at the end. The size comes before the grids and the lower
 * grid before the gates, the order in which the reader in this document accepts grids and gate
 * ends. Each image is written as an index line followed by a name line, and the reader takes the
 * index from the order of the name lines.
 */
#include "stagemap/stage_map_writer.h"

#include <array>
#include <string_view>

#include "stagemap/gate_ends.h"
#include "stagemap/map_keys.h"

namespace {

// Builds the text with '\n' line ends, which Finish turns into CR LF as the file holds them.
class MapText {
 public:
  MapText& operator<<(std::string_view text) {
    text_ += text;
    return *this;
  }
  // Written in decimal, with a leading '-' for negatives such as the -1 of an empty corner.
  MapText& operator<<(int value) {
    text_ += std::to_string(value);
    return *this;
  }

  std::string Finish() const {
    std::string crlf;
    // A capacity guess only; the string still grows if there are more line ends.
    crlf.reserve(text_.size() + text_.size() / 8);
    for (const char c : text_) {
      // Each '\n' gets a '\r' before it: "a\nb" becomes "a\r\nb".
      if (c == '\n') crlf += '\r';
      crlf += c;
    }
    return crlf;
  }

 private:
  std::string text_;
};

void WriteGrids(const StageMap& map, MapText& out) {
  out << map_key::kLowerShell << "\n";
  for (int row = 0; row < map.height; ++row) {
    // Only the tile of each cell is written, each followed by a space.
    for (int column = 0; column < map.width; ++column) out << map.lower.At(column, row).tile << " ";
    out << "\n";
  }
  out << "\n" << map_key::kSizzleShell << "\n";
  for (int row = 0; row < map.height; ++row) {
    for (int column = 0; column < map.width; ++column) {
      const SizzleCell& edge = map.edges.At(column, row);
      // An unused cell is still written as five numbers, so every row keeps five numbers a cell.
      if (!edge.used) {
        out << "0 -1 -1 -1 -1 ";
        continue;
      }
      out << edge.base << " " << edge.north_east << " " << edge.south_east << " " << edge.north_west << " "
          << edge.south_west << " ";
    }
    out << "\n";
  }
}

void WriteObjects(const StageMap& map, MapText& out) {
  // The stored count is written as it is, not counted from the used slots.
  out << "\n\n" << map_key::kMatterCount << " " << map.matter_count << "\n\n";
  for (int slot = 0; slot < kMatterSlots; ++slot) {
    const MatterRecord& record = map.matters[static_cast<size_t>(slot)];
    // Only used slots are written, each under its own slot number, so slots keep their identity
    // after a save and read.
    if (!record.used) continue;
    out << map_key::kMatter << " " << slot << "\n\t" << map_key::kMatterDataCount << " "
        << static_cast<int>(record.points.size()) << "\n\t" << map_key::kMatterData << "\n";
    for (const MatterPoint& point : record.points) {
      // The float coordinates are truncated toward zero into whole cell numbers.
      out << "\t" << static_cast<int>(point.x) << " " << static_cast<int>(point.y) << " " << point.piece << "\n";
    }
    out << "\t" << map_key::kRef << " " << record.ref << "\n" << map_key::kMatterEnd << "\n\n";
  }
}

void WriteGates(const StageMap& map, MapText& out) {
  // Only cells of the map can hold an intact end, so the rest of the room is not visited.
  std::vector<const GateCell*> ends;
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) {
      const GateCell& gate = map.gates.At(x, y);
      // An end counts only at the cell it names, so each intact pair gives two lines, one from
      // each end, and reading either line sets both records.
      if (gate.used && gate.x == x && gate.y == y && IsIntactGateEnd(map, gate)) ends.push_back(&gate);
    }
  }
  // The count written is the number of lines that follow it.
  out << map_key::kGate << "\n" << map_key::kGateCount << " " << static_cast<int>(ends.size()) << "\n";
  for (const GateCell* gate : ends) {
    out << gate->x << " " << gate->y << " " << gate->partner_x << " " << gate->partner_y << "\n";
  }
}

}  // namespace

std::string WriteStageMap(const StageMap& map) {
  MapText out;
  out << map_key::kStartPoint << " " << map.start.x << " " << map.start.y << "\n";
  out << map_key::kEndPoint << " " << map.end.x << " " << map.end.y << "\n";
  out << map_key::kUpperImageCount << " " << static_cast<int>(map.upper_images.size()) << "\n";
  for (size_t i = 0; i < map.upper_images.size(); ++i) {
    out << map_key::kUpperImage << " " << static_cast<int>(i) << "\n\t" << map_key::kUpperImageName << " "
        << map.upper_images[i] << "\n";
  }
  out << "\n" << map_key::kLowerAtlas << "\t" << map.lower_atlas << "\n\n";
  out << map_key::kSize << " " << map.width << " " << map.height << "\n\n";
  WriteGrids(map, out);
  WriteObjects(map, out);
  WriteGates(map, out);
  out << "\n\n" << map_key::kMaxUse << "\n";
  // Tools are written in kToolMaxUse order, the same order the reader uses to turn a key back into
  // a tool index.
  for (size_t tool = 0; tool < map_key::kToolMaxUse.size(); ++tool) {
    out << map_key::kToolMaxUse[tool] << " " << map.tool_uses[tool].maximum << "\n";
  }
  out << map_key::kMaxUseEnd << "\n";
  return out.Finish();
}
