#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// One place of the ranking: a player name and a stage total.
struct RankingEntry {
  std::string name;
  int32_t total = 0;
};

inline constexpr int kRankedStages = 4;
inline constexpr int kPlacesPerStage = 3;
inline constexpr int kRankingEntryCount = kRankedStages * kPlacesPerStage;
// Entry (stage - 1) * 3 + (place - 1) for stages 1 to 4 and places 1 to 3.
using RankingTable = std::array<RankingEntry, kRankingEntryCount>;

inline constexpr int kCollectionFlagCount = 10;
// The longest ranking name a reader keeps; the rest of a longer one is dropped.
inline constexpr size_t kMaxStoredNameLength = 255;
// What a ranking place without a player is called in the file.
inline constexpr std::string_view kNoName = "NoName";

// What the player file keeps between runs of the game.
struct PlayerData {
  // The highest stage the world screen offers; a file without it gives the value of a new game's world.
  int32_t progress = 1;
  // Flag i is 1 once the player has played with a character of kind i.
  std::array<int32_t, kCollectionFlagCount> collection{};
  RankingTable ranking;
  // Whether the text gave the progress and all ten flags. A rewrite of a file that lacks either would put
  // defaults in place of values it never read.
  bool progress_read = false;
  bool collection_read = false;
};

// Reads the sections by their key lines, in any order and among other lines, after a byte-order mark if
// there is one; each value that cannot be read keeps its default. A section ends at the next key line. Line
// ends may be LF or CR LF.
PlayerData ParsePlayerData(std::string_view text);

// The text of the whole file, with CR LF line ends: progress, the collection and its count of collected
// kinds, then the twelve ranking entries (a nameless entry is written as kNoName, so it reads back).
std::string FormatPlayerData(const PlayerData& data);

// Records that a stage has been finished with a character of the given kind: the kind joins the collection
// (kinds without a flag are not recorded), and the progress rises by one when the stage was the one it
// stood at. True when the progress rose.
bool RecordFinishedStage(PlayerData& data, int32_t finished_stage, int32_t character_kind);
