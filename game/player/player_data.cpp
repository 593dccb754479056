#include "game/player/player_data.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "stagemap/map_text_scanner.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// Text editors may put a UTF-8 byte-order mark before the first key.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Every section's key line starts with it.
constexpr char kKeyMark = '#';

// A whole decimal integer with an optional sign, however many digits it has.
bool IsIntegerWord(std::string_view word) {
  if (!word.empty() && (word.front() == '+' || word.front() == '-')) word.remove_prefix(1);
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The next word as a number. One too large for an int reads as the nearest int, so the values after it stay
// in line; a word that is no number is left unread.
std::optional<int32_t> NextNumber(MapTextScanner& text) {
  MapTextScanner probe = text;
  const std::optional<std::string_view> word = probe.NextWord();
  if (!word || !IsIntegerWord(*word)) return std::nullopt;
  text = probe;
  const bool negative = word->front() == '-';
  const std::string_view digits = word->substr(word->front() == '+' || negative ? 1 : 0);
  int64_t magnitude = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  const int64_t limit = negative ? -int64_t{std::numeric_limits<int32_t>::min()} : std::numeric_limits<int32_t>::max();
  if (error != std::errc() || magnitude > limit) magnitude = limit;
  return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

// Ten flags from the words after the key line, whatever lines they span; reading stops at the first word
// that is no number, and the flags not reached keep their values. True when all ten were read.
bool ReadCollection(MapTextScanner& text, std::array<int32_t, kCollectionFlagCount>& flags) {
  for (int32_t& flag : flags) {
    const std::optional<int32_t> value = NextNumber(text);
    if (!value) return false;
    flag = *value;
  }
  return true;
}

// The next word unless it is the key of another section, which is left unread.
std::optional<std::string_view> NextName(MapTextScanner& text) {
  MapTextScanner probe = text;
  const std::optional<std::string_view> word = probe.NextWord();
  if (!word || word->front() == kKeyMark) return std::nullopt;
  text = probe;
  return word;
}

// Up to twelve pairs of a name and a total from the words after the key line, ending early at the next
// section's key. An entry that has a name but no total keeps the total 0; entries not reached keep their
// empty value.
void ReadRanking(MapTextScanner& text, RankingTable& ranking) {
  for (RankingEntry& entry : ranking) {
    const std::optional<std::string_view> name = NextName(text);
    if (!name) return;
    entry.name = std::string(name->substr(0, kMaxStoredNameLength));
    entry.total = NextNumber(text).value_or(0);
  }
}

}  // namespace

PlayerData ParsePlayerData(std::string_view contents) {
  PlayerData data;
  if (contents.starts_with(kByteOrderMark)) contents.remove_prefix(kByteOrderMark.size());
  MapTextScanner text(contents);
  while (!text.AtEnd()) {
    MapTextScanner line(text.NextLine());
    const std::string_view key = line.NextWord().value_or("");
    if (key == "#ClearStage") {
      if (const std::optional<int32_t> progress = NextNumber(line)) {
        data.progress = *progress;
        data.progress_read = true;
      }
    } else if (key == "#Collection") {
      data.collection_read = ReadCollection(text, data.collection);
    } else if (key == "#Ranking") {
      ReadRanking(text, data.ranking);
    }
  }
  return data;
}

std::string FormatPlayerData(const PlayerData& data) {
  const auto collected = std::count(data.collection.begin(), data.collection.end(), 1);
  std::string text;
  text.append("#ClearStage ").append(std::to_string(data.progress)).append(kLineEnd).append(kLineEnd);
  text.append("#Collection ").append(std::to_string(collected)).append(kLineEnd);
  for (int32_t flag : data.collection) text.append(std::to_string(flag)).append(" ");
  text.append(kLineEnd).append("#Ranking").append(kLineEnd);
  for (const RankingEntry& entry : data.ranking) {
    text.append(entry.name.empty() ? kNoName : std::string_view(entry.name));
    text.append(" ").append(std::to_string(entry.total)).append(kLineEnd);
  }
  return text.append(kLineEnd);
}

bool RecordFinishedStage(PlayerData& data, int32_t finished_stage, int32_t character_kind) {
  if (character_kind >= 0 && character_kind < kCollectionFlagCount && data.collection[character_kind] == 0) {
    data.collection[character_kind] = 1;
  }
  if (finished_stage != data.progress) return false;
  ++data.progress;
  return true;
}
