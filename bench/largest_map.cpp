/*
 * Builds the largest map's text in one string stream, section by section: start and end points,
 * each object's image, the atlas and size, the cell grid, a second grid of five numbers per cell,
 * the objects with their pieces, the gates and the use limits. Every section's numbers come from
 * the same tile function, so the second grid and the gates agree with the cell grid.
 */
#include "bench/largest_map.h"

#include <iterator>
#include <sstream>

#include "stagemap/stage_map_types.h"

namespace {

constexpr int kSide = 100;
constexpr int kGatePairs = 32;

}  // namespace

std::string LargestMapText(const std::function<std::string(int slot)>& object_image) {
  const int kinds[] = {2, 20, 21, 22, 23, 24, 7, 27, 8, 9, 10, 11, 13, 33, 53, 73, 14, 15};
  const auto tile = [&](int column, int row) {
    // Columns 0 to 63 of row 0 are kind 12, the cells the gates join; every other cell takes kinds
    // in turn by its index, so row 1 column 5 is index 105, 105 % 18 = 15, which is kind 73.
    if (row == 0 && column < 2 * kGatePairs) return 12;
    return kinds[(row * kSide + column) % std::size(kinds)];
  };
  std::ostringstream out;
  out << "*START_POINT 0 99\r\n*END_POINT 99 99\r\n*UPPER_SHELL_COUNT " << kMatterSlots << "\r\n";
  for (int i = 0; i < kMatterSlots; ++i)
    out << "*UPPER_SHELL " << i << "\r\n\t*UPPER_SHELL_URL " << object_image(i) << "\r\n";
  out << "\r\n*LOWER_SHELL_URL\tmap.dds\r\n\r\n*MAX_SHELL_WIDTH_HEIGHT " << kSide << " " << kSide << "\r\n\r\n";
  out << "*LOWER_SHELL\r\n";
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) out << tile(column, row) << " ";
    out << "\r\n";
  }
  out << "\r\n*SIZZLE_SHELL\r\n";
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      const int code = tile(column, row);
      // Each cell gets five numbers: cells of kinds 20 to 24 get the non-zero set, all others 0 -1
      // -1 -1 -1.
      out << (code >= 20 && code <= 24 ? "125 120 105 140 160 " : "0 -1 -1 -1 -1 ");
    }
    out << "\r\n";
  }
  out << "\r\n\r\n*MATTER_COUNT " << kMatterSlots << "\r\n\r\n";
  for (int slot = 0; slot < kMatterSlots; ++slot) {
    out << "*MATTER " << slot << "\r\n\t*MATTER_DATA_COUNT " << kMaxMatterPoints << "\r\n\t*MATTER_DATA\r\n";
    for (int point = 0; point < kMaxMatterPoints; ++point)
      out << "\t" << point << " " << slot + 1 << " " << point << "\r\n";
    out << "\t*REF " << slot << "\r\n*MATTER_END\r\n\r\n";
  }
  out << "*GATE\r\n*GATE_COUNT " << 4 * kGatePairs << "\r\n";
  // Pair p joins columns 2p and 2p + 1 of row 0 both ways: pair 5 writes 10 0 11 0 here and 11 0
  // 10 0 below.
  for (int pair = 0; pair < kGatePairs; ++pair) out << 2 * pair << " 0 " << 2 * pair + 1 << " 0\r\n";
  for (int pair = 0; pair < kGatePairs; ++pair) out << 2 * pair + 1 << " 0 " << 2 * pair << " 0\r\n";
  out << "\r\n\r\n*MAXUSE\r\n*MAXUSE_DIG 9\r\n*MAXUSE_STONE 9\r\n*MAXUSE_MUD 9\r\n*MAXUSE_FOOD 9\r\n"
      << "*MAXUSE_DIRTY 9\r\n*MAXUSE_GO 9\r\n*MAXUSE_MINE 9\r\n*MAXUSE_END\r\n";
  return out.str();
}
