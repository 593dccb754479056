/*
 * Checks the player file's text form: FormatPlayerData writes a #ClearStage line, a #Collection
 * line with its flags and a #Ranking block of entries, all ended by CR LF, and ParsePlayerData
 * reads such text back. The reader is expected to take what it can from damaged text, keep
 * defaults for the rest and report through progress_read and collection_read whether those parts
 * were found whole. RecordFinishedStage is checked for when it raises the progress and sets a
 * kind's flag.
 */
#include "game/player/player_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Flags = std::array<int32_t, kCollectionFlagCount>;

// The ranking as "name total" words, entry 0 first.
std::vector<std::string> RankingWords(const RankingTable& ranking) {
  std::vector<std::string> words;
  // An entry never set has an empty name and total 0, so it reads as " 0".
  for (const RankingEntry& entry : ranking) words.push_back(entry.name + " " + std::to_string(entry.total));
  return words;
}

std::string Entries(int count, const std::string& line) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line;
  return text;
}

// Entries 2 and 4 to 10 stay unset, which the writer gives as NoName 0, and three flags equal 1.
PlayerData Alice() {
  PlayerData data;
  data.progress = 2;
  data.collection = {0, 1, 1, 0, 0, 0, 1, 0, 0, 0};
  data.ranking[0] = {"Alice", 5230};
  data.ranking[1] = {"Bob", 4100};
  data.ranking[3] = {"Alice", 3999};
  data.ranking[11] = {"Zed9", 7};
  return data;
}

TEST(PlayerDataText, WrittenWithCrLfAndReadBackWhole) {
  const PlayerData data = Alice();
  const std::string text = FormatPlayerData(data);
  // Each flag is followed by a space, a blank line follows the #ClearStage line and another ends
  // the file; the #Collection number counts the flags set to 1.
  EXPECT_EQ(text,
            "#ClearStage 2\r\n\r\n"
            "#Collection 3\r\n"
            "0 1 1 0 0 0 1 0 0 0 \r\n"
            "#Ranking\r\n"
            "Alice 5230\r\nBob 4100\r\nNoName 0\r\n"
            "Alice 3999\r\nNoName 0\r\nNoName 0\r\n"
            "NoName 0\r\nNoName 0\r\nNoName 0\r\n"
            "NoName 0\r\nNoName 0\r\nZed9 7\r\n"
            "\r\n");

  const PlayerData back = ParsePlayerData(text);
  EXPECT_EQ(back.progress, 2);
  EXPECT_EQ(back.collection, data.collection);
  // A nameless place comes back as NoName and keeps every later entry in its place.
  std::vector<std::string> expected = RankingWords(data.ranking);
  for (std::string& words : expected) {
    // The parser reads the written NoName back as a name, so only the unset entries differ from
    // the original.
    if (words == " 0") words = "NoName 0";
  }
  EXPECT_EQ(RankingWords(back.ranking), expected);
}

TEST(PlayerDataText, DamagedOrUnusualFilesReadWhatTheyCanAndKeepDefaultsForTheRest) {
  // Twelve entries in all: three named and nine NoName.
  const std::string ranked = "#Ranking\nAmy 900\nBob 500\nCy 100\n" + Entries(9, "NoName 0\n");
  struct Case {
    const char* name;
    std::string text;
    int32_t progress;
    Flags flags;
    std::vector<std::string> first_entries;  // the entries 0, 1, 2, ...; the rest are checked empty or NoName
  };
  // Reading goes by whitespace-separated words rather than lines: Bob 500 Cy then 100 give Bob 500
  // and Cy 100, and after twelve entries the word note is ignored. A key counts only at a line's
  // start, the number after #Collection is not used, numbers beyond an int are held at its largest
  // or smallest, and a name lacking a total takes 0.
  const Case cases[] = {
      {"empty file", "", 1, {}, {}},
      {"LF line ends",
       "#ClearStage 3\n\n#Collection 2\n1 1 0 0 0 0 0 0 0 0 \n" + ranked,
       3,
       {1, 1},
       {"Amy 900", "Bob 500", "Cy 100", "NoName 0"}},
      {"CR LF line ends",
       "#ClearStage 3\r\n\r\n#Collection 2\r\n1 1 0 0 0 0 0 0 0 0 \r\n#Ranking\r\nAmy 900\r\n",
       3,
       {1, 1},
       {"Amy 900", " 0"}},
      {"sections in another order, other lines between",
       "#Ranking\nAmy 900\nBob 500 Cy\n100\n" + Entries(9, "x 1\n") +
           "note\n\n#Collection 9\n0\n1\n0 1\n0 0 0 0 0 0\n#ClearStage 4 extra\n",
       4,
       {0, 1, 0, 1},
       {"Amy 900", "Bob 500", "Cy 100", "x 1"}},
      {"truncated in the flags", "#ClearStage 2\n\n#Collection 3\n1 1 1 0", 2, {1, 1, 1}, {}},
      {"truncated in the ranking", "#ClearStage 2\n#Ranking\nAmy 900\nBob", 2, {}, {"Amy 900", "Bob 0", " 0"}},
      {"key lines without their numbers", "#ClearStage\n#Collection\n#Ranking\n", 1, {}, {" 0"}},
      {"a flag that is no number stops the flags", "#Collection 1\n1 1 x 1 1 1 1 1 1 1\n", 1, {1, 1}, {}},
      {"numbers too large for an int",
       "#ClearStage 99999999999999999999\n#Collection 0\n-99999999999 1\n"
       "#Ranking\nAmy 123456789012\nBob 5\n",
       2147483647,
       {-2147483647 - 1, 1},
       {"Amy 2147483647", "Bob 5", " 0"}},
      {"a name without its total", "#Ranking\nAmy\nBob 5\n", 1, {}, {"Amy 0", "Bob 5", " 0"}},
      {"a key inside a line is no key", "#ClearStage 2\nx #ClearStage 5\n", 2, {}, {}},
      {"the last section read wins", "#ClearStage 2\n#ClearStage 3\n", 3, {}, {}},
      {"a byte-order mark before the first key",
       "\xEF\xBB\xBF#ClearStage 3\r\n#Ranking\r\nAmy 900\r\n",
       3,
       {},
       {"Amy 900", " 0"}},
      {"a short ranking ends at the next key",
       "#Ranking\nAmy 900\nBob 500\n#ClearStage 3\n#Collection 1\n1 0 0 0 0 0 0 0 0 0\n",
       3,
       {1},
       {"Amy 900", "Bob 500", " 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerData data = ParsePlayerData(c.text);
    EXPECT_EQ(data.progress, c.progress);
    EXPECT_EQ(data.collection, c.flags);
    const std::vector<std::string> words = RankingWords(data.ranking);
    // Only the listed leading entries are compared.
    for (size_t i = 0; i < c.first_entries.size(); ++i) EXPECT_EQ(words[i], c.first_entries[i]) << i;
  }
}

// A rewrite must not put defaults in place of what could not be read: the reader says what it found.
TEST(PlayerDataText, TellsWhetherTheProgressAndEveryFlagWereRead) {
  struct Case {
    const char* text;
    bool progress_read;
    bool collection_read;
  };
  // progress_read fails on a #ClearStage without a number, collection_read when fewer flags than
  // kCollectionFlagCount come before the next key; a byte-order mark does not hide the first key.
  const Case cases[] = {
      {"#ClearStage 3\n#Collection 0\n0 0 0 0 0 0 0 0 0 0\n", true, true},
      {"", false, false},
      {"#ClearStage x\n#Collection 0\n0 0 0 0 0 0 0 0 0 0\n", false, true},
      {"#ClearStage 3\n#Collection 0\n0 0 0 0 0\n#Ranking\n", true, false},
      {"\xEF\xBB\xBF#ClearStage 3\n#Collection 0\n0 0 0 0 0 0 0 0 0 0\n", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const PlayerData data = ParsePlayerData(c.text);
    EXPECT_EQ(data.progress_read, c.progress_read);
    EXPECT_EQ(data.collection_read, c.collection_read);
  }
}

TEST(PlayerDataText, NamesAreSingleWordsOfAtMost255Characters) {
  const std::string long_name(300, 'a');
  // Tabs count as blanks and the CR before the line end is dropped, so Tab 6 is read whole.
  const PlayerData data = ParsePlayerData("#Ranking\n" + long_name + " 70\nab cd 5\n\t Tab\t6\r\n");
  // Of the 300 characters only the first 255 are kept, and the total after them still reads.
  EXPECT_EQ(data.ranking[0].name, std::string(255, 'a'));
  EXPECT_EQ(data.ranking[0].total, 70);
  // A name with a blank is two words: the second is no total, so it becomes the next name.
  EXPECT_EQ(RankingWords(data.ranking)[1], "ab 0");
  EXPECT_EQ(RankingWords(data.ranking)[2], "cd 5");
  EXPECT_EQ(RankingWords(data.ranking)[3], "Tab 6");
}

TEST(PlayerDataProgress, AFinishedStageRaisesTheProgressOnlyFromThatStage) {
  struct Case {
    int32_t progress;
    Flags flags;
    int32_t finished_stage;
    int32_t kind;
    bool rose;
    int32_t new_progress;
    Flags new_flags;
  };
  // Progress rises by one only when the finished stage equals the progress; the flag at the kind's
  // index turns from 0 to 1, and kinds 10 and 11 lie beyond the flags.
  const Case cases[] = {
      {0, {}, 0, 1, true, 1, {0, 1}},                          // a new game's first stage
      {3, {0, 1}, 0, 1, false, 3, {0, 1}},                     // an earlier stage again, a kind already collected
      {4, {}, 4, 9, true, 5, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},  // the last stage, the last kind with a flag
      {2, {}, 2, 10, true, 3, {}},                             // kinds 10 and 11 have no flag
      {2, {}, 1, 11, false, 2, {}},
      {2, {0, 2}, 1, 1, false, 2, {0, 2}},  // a flag that is not 0 is left as it is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.progress) + " " + std::to_string(c.finished_stage) + " " + std::to_string(c.kind));
    PlayerData data;
    data.progress = c.progress;
    data.collection = c.flags;
    // The return value is whether the progress rose.
    EXPECT_EQ(RecordFinishedStage(data, c.finished_stage, c.kind), c.rose);
    EXPECT_EQ(data.progress, c.new_progress);
    EXPECT_EQ(data.collection, c.new_flags);
  }
}

TEST(PlayerDataProgress, TheCountWrittenIsTheNumberOfCollectedKinds) {
  PlayerData data;
  data.collection = {0, 1, 2, 0, 0, 1, 0, 0, 0, 1};
  // Flags 1, 2, 1, 1 give a count of 3: only flags equal to 1 are counted, though every flag is
  // written as it is.
  EXPECT_NE(FormatPlayerData(data).find("#Collection 3\r\n0 1 2 0 0 1 0 0 0 1 \r\n"), std::string::npos);
}

}  // namespace
