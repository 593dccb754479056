/*
 * Builds the starting player file text: a cleared-stage line, ten zero collection flags on one
 * line, and twelve NoName ranking entries with score 0, all ended with CR LF.
 */
#include "tools/assetgen/player_file.h"

namespace assetgen {

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr int kCollectionFlags = 10;
constexpr int kRankingEntries = 12;  // three places for each of stages 1 to 4
constexpr const char* kEmptyName = "NoName";

}  // namespace

std::string DefaultPlayerFile() {
  std::string file = std::string("#ClearStage 0") + kLineEnd + kLineEnd;
  file += std::string("#Collection 0") + kLineEnd;
  // Each flag is followed by a space, so the line ends in "0 " before its line end.
  for (int flag = 0; flag < kCollectionFlags; ++flag) file += "0 ";
  file += std::string(kLineEnd) + "#Ranking" + kLineEnd;
  for (int entry = 0; entry < kRankingEntries; ++entry) file += std::string(kEmptyName) + " 0" + kLineEnd;
  return file + kLineEnd;
}

}  // namespace assetgen
