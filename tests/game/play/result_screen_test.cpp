/*
 * Runs a result screen in a started game over fakes and reads each rendered frame back from the
 * logged quads, turning glyph source rectangles into characters keyed by screen place. ResultRun
 * writes the player file, starts the harness, then calls Init and Start; RunUntil and Frames
 * advance the fake clock, the app and the screen one frame at a time, and Draw renders once and
 * decodes. Queued random draws fix the digits that flicker, so tests can check the roll, its
 * sounds, and the single entry of the total into the stage's ranking.
 */
#include "game/play/result_screen.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/audio/sound_manager.h"
#include "game/overlay/ranking_board.h"
#include "support/game_harness.h"

namespace {

using Scores = ResultScreen::LevelScores;

// Seven level scores summing to 1234+0+99+5+10+7+250 = 1605, the total the ranking and the total
// line must show.
constexpr Scores kScores = {1234, 0, 99, 5, 10, 7, 250};
// Each score as seven zero-padded digits in a row, 1234 as 0001234 and 250 as 0000250, so level
// n's row starts at character 7*(n-1).
constexpr char kRolledOut[] = "0001234000000000000990000005000001000000070000250";
constexpr int kStage = 2;
constexpr int kGlyph = RankingBoard::kGlyphSize;

// The character whose glyph the font image holds at the rectangle; '?' for any other rectangle.
char GlyphChar(const plat::Rect& source) {
  if (source.Width() != kGlyph || source.Height() != kGlyph) return '?';
  // Columns start at x 272 of the font image; row 0 holds the digits, rows 1 and 2 the lowercase
  // letters 13 to a row, later rows the capitals, so row 2 column 0 reads 'n'.
  const int column = (source.left - 272) / kGlyph;
  const int row = source.top / kGlyph;
  if (row == 0) return static_cast<char>('0' + column);
  if (row <= 2) return static_cast<char>('a' + (row - 1) * 13 + column);
  return static_cast<char>('A' + (row - 3) * 13 + column);
}

// One drawn frame read back: whether the panel came first, and each glyph by its screen place.
struct Shown {
  // True when the first quad is the whole 480 by 480 result image at the origin, so everything
  // drawn after it lies on top.
  bool panel_first = false;
  std::map<std::pair<int, int>, char> glyphs;

  // The glyphs on the row y from x on, 12 pixels apart, a blank where none was drawn.
  std::string Text(int x, int y, int length) const {
    std::string text;
    for (int i = 0; i < length; ++i) {
      const auto glyph = glyphs.find({x + RankingBoard::kGlyphAdvance * i, y});
      text += glyph == glyphs.end() ? ' ' : glyph->second;
    }
    return text;
  }
  // Level 1 lies at y 180 and each later level 22 pixels lower; scores start at x 250, labels at x
  // 100.
  std::string Row(int level) const { return Text(250, 180 + 22 * (level - 1), 7); }
  std::string Label(int level) const { return Text(100, 180 + 22 * (level - 1), 7); }
  // The total line without the blanks after it.
  std::string Total() const {
    std::string text = Text(165, 360, 15);
    // On an all-blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so an absent
    // total reads as an empty string.
    return text.erase(text.find_last_not_of(' ') + 1);
  }
};

// A result screen inside a started game over fakes, driven frame by frame as the play scene drives it.
class ResultRun {
 public:
  ResultRun() {
    harness.data.WriteImage("image/text.dds", 512, 128);
    harness.data.WriteImage("image/result.dds", 480, 480);
  }

  void Begin(const Scores& scores = kScores, const PlayerData& player = game_test::NewGame()) {
    game_test::PutPlayerFile(harness.data, player);
    harness.Start();
    screen.Init();
    screen.Start(scores, kStage);
  }
  // Frames of `millis` each, as long as they fit into `until` milliseconds after the start.
  void RunUntil(uint32_t until, uint32_t millis) {
    // Only whole frames run, and elapsed_ carries over between calls: RunUntil(10170, 30) runs 339
    // frames, and a later RunUntil(10230, 30) adds two.
    while (elapsed_ + millis <= until) {
      elapsed_ += millis;
      harness.platform.clock.Advance(millis);
      harness.app.Tick();
      screen.FrameMove();
    }
  }
  void Frames(int count, uint32_t millis) { RunUntil(elapsed_ + count * millis, millis); }
  Shown Draw() {
    plat::RenderLog& log = harness.platform.window.Log();
    log.calls.clear();
    screen.Render();
    Shown shown;
    const std::vector<plat::QuadCall> quads = log.Quads();
    shown.panel_first = !quads.empty() && quads[0].x == 0 && quads[0].y == 0 && quads[0].source.Width() == 480 &&
                        quads[0].source.Height() == 480;
    for (const plat::QuadCall& quad : quads) {
      if (quad.source.Width() == kGlyph)
        shown.glyphs[{static_cast<int>(quad.x), static_cast<int>(quad.y)}] = GlyphChar(quad.source);
    }
    return shown;
  }
  // A stage's three places lie from index (stage-1)*3, here 3 to 5, best first.
  const RankingEntry& Place(int place) const { return GetRanking()->GetRankingTable()[(kStage - 1) * 3 + place]; }
  int Starts(int sound) const { return harness.platform.audio.Starts(sound); }
  void QueueDigits(int count, int value) {
    // Each value is one draw; the flickering digit is the value mod 10, so 10 shows a zero.
    for (int i = 0; i < count; ++i) harness.platform.random.Queue({value});
  }

  game_test::GameHarness harness;
  ResultScreen screen;

 private:
  uint32_t elapsed_ = 0;
};

TEST(ResultScreen, EachDigitFlickersThroughEightRandomDigitsThenSettlesInItsPlace) {
  ResultRun test;
  test.Begin();
  // One draw per flicker step, shown by its last digit: 13 as 3, 27 as 7, up to 88 as 8.
  test.harness.platform.random.Queue({13, 27, 31, 45, 59, 66, 72, 88});
  Shown shown = test.Draw();
  EXPECT_TRUE(shown.panel_first);
  EXPECT_EQ(shown.Label(1), "Level 1");
  EXPECT_EQ(shown.Row(1), "0      ");
  EXPECT_EQ(shown.Label(2), "       ");

  for (char random_digit : std::string("37159628")) {
    test.Frames(1, 20);
    EXPECT_EQ(test.Draw().Row(1), std::string(1, random_digit) + "      ");
  }
  EXPECT_EQ(test.Starts(kSoundResultDo), 0);
  // The ninth step settles the digit with a kSoundResultDo and starts the next digit at 0.
  test.Frames(1, 20);
  EXPECT_EQ(test.Draw().Row(1), "00     ") << "the first digit settled, the second rolls from '0'";
  EXPECT_EQ(test.Starts(kSoundResultDo), 1);

  // Nine steps a digit, one a frame: after 441 frames of 20 ms every score stands, 8.82 s in.
  test.Frames(441 - 9, 20);
  shown = test.Draw();
  for (int level = 1; level <= 7; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(shown.Label(level), "Level " + std::to_string(level));
    EXPECT_EQ(shown.Row(level), std::string(kRolledOut + 7 * (level - 1), 7));
  }
  // Seven labels of six glyphs, as the space in Level n draws none, plus 49 digits.
  EXPECT_EQ(shown.glyphs.size(), 7u * 6 + 49) << "nothing rolls once all are out, and no total yet";
  EXPECT_EQ(test.Starts(kSoundResultDo), 49);
}

TEST(ResultScreen, TheTotalEntersTheRankingOnceAt10Point2SecondsEvenMidRoll) {
  struct Case {
    uint32_t frame_millis;
    uint32_t before;
    uint32_t after;
    bool rolled_out;
  };
  // Below about 43 frames a second the roll is still going when the total enters.
  for (const Case& c : {Case{20, 10180, 10220, true}, Case{30, 10170, 10230, false}}) {
    SCOPED_TRACE(c.frame_millis);
    ResultRun test;
    test.Begin();
    test.RunUntil(c.before, c.frame_millis);
    EXPECT_EQ(test.Place(0).total, 0);
    EXPECT_EQ(test.Draw().Total(), "");

    test.RunUntil(c.after, c.frame_millis);
    EXPECT_EQ(test.Place(0).name, "Tester");
    EXPECT_EQ(test.Place(0).total, 1605);
    EXPECT_EQ(test.Starts(kSoundResultTotal), 1);
    const Shown shown = test.Draw();
    EXPECT_EQ(shown.Total(), "Total  0001605");
    // At 20 ms the 441 steps end at 8820 ms, before the total at 10200 ms; at 30 ms they need
    // 13230 ms, so row 7 still rolls.
    EXPECT_EQ(shown.Row(7) == "0000250", c.rolled_out);

    test.RunUntil(15200, c.frame_millis);
    EXPECT_EQ(test.Place(1).total, 0) << "entered once";
    EXPECT_EQ(test.Starts(kSoundResultTotal), 1);
  }
}

TEST(ResultScreen, ATotalBelowTheThirdPlaceLeavesTheRankingAsItWasAndIsStillShown) {
  ResultRun test;
  PlayerData ranked = game_test::NewGame();
  ranked.ranking[3] = {"Amy", 900000};
  ranked.ranking[4] = {"Bob", 800000};
  ranked.ranking[5] = {"Cy", 700000};
  test.Begin(kScores, ranked);
  test.RunUntil(10300, 20);
  EXPECT_EQ(test.Place(0).name, "Amy");
  EXPECT_EQ(test.Place(1).name, "Bob");
  EXPECT_EQ(test.Place(2).name, "Cy");
  EXPECT_EQ(test.Place(2).total, 700000);
  EXPECT_EQ(test.Draw().Total(), "Total  0001605");
}

TEST(ResultScreen, AChimeRingsForEachFinishedScoreAndAZeroOnAFirstDigit) {
  struct Case {
    const char* name;
    int zero_at_draw;  // -1: no random zero
    int chimes;
  };
  // Each finished score chimes once; a zero drawn during a score's first digit adds one. With
  // eight draws a digit, draw 2 falls in score 1's first digit, 8+2 in its second, and 7*8+2 = 58
  // in score 2's first.
  const Case cases[] = {
      {"no random zero", -1, 7},
      {"a zero while the first score's first digit rolls", 2, 8},
      {"a zero while the first score's second digit rolls", 8 + 2, 7},
      {"a zero while the second score's first digit rolls", 7 * 8 + 2, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResultRun test;
    test.Begin();
    for (int draw = 0; draw < ResultScreen::kDigits * ResultScreen::kRandomDigits; ++draw) {
      test.QueueDigits(1, draw == c.zero_at_draw ? 10 : 5);
    }
    test.RunUntil(441 * 20, 20);
    EXPECT_EQ(test.Starts(kSoundResultDoOne), c.chimes);
    EXPECT_EQ(test.Starts(kSoundResultDo), 49);
    EXPECT_EQ(test.harness.platform.random.Remaining(), 0u);
  }
}

TEST(ResultScreen, TheRollTakesAtMostOneStepAFrameAndOneEvery13Milliseconds) {
  struct Case {
    uint32_t frame_millis;
    int frames;
    int steps;
  };
  // Each of a digit's first eight steps draws one random digit.
  for (const Case& c : {Case{1000, 5, 5}, Case{20, 8, 8}, Case{5, 24, 8}}) {
    SCOPED_TRACE(c.frame_millis);
    ResultRun test;
    test.Begin();
    const int draws_before = test.harness.platform.random.Draws();
    test.Frames(c.frames, c.frame_millis);
    // Five 1000 ms frames take just five steps; 24 frames of 5 ms span 120 ms, room for nine 13 ms
    // steps, whose ninth settles the digit without a draw.
    EXPECT_EQ(test.harness.platform.random.Draws() - draws_before, c.steps);
  }
}

TEST(ResultScreen, ScoresPastSevenDigitsKeepTheirRowsAndTheRankingTakesTheTotal) {
  ResultRun test;
  test.Begin({12'345'678, -50, 1, 2, 3, 4, 5});
  test.RunUntil(10300, 20);
  const Shown shown = test.Draw();
  // A score above seven digits shows as all nines, a negative one as all zeros.
  EXPECT_EQ(shown.Row(1), "9999999");
  EXPECT_EQ(shown.Row(2), "0000000");
  EXPECT_EQ(shown.Row(3), "0000001");
  EXPECT_EQ(shown.Row(7), "0000005");
  // The ranking takes the unclipped sum, 12345678 - 50 + 15 = 12345643, which the total line shows
  // in eight digits.
  EXPECT_EQ(test.Place(0).total, 12'345'643);
  EXPECT_EQ(shown.Total(), "Total  12345643");
}

// Seven scores whose sum passes the limit of an int rank as the largest int, not as a wrapped negative.
TEST(ResultScreen, ATotalBeyondAnIntRanksAsTheLargestInt) {
  constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
  ResultRun test;
  test.Begin({kLargest, kLargest, 1, 2, 3, 4, 5});
  test.RunUntil(10300, 20);
  EXPECT_EQ(test.Place(0).total, kLargest);
}

}  // namespace
