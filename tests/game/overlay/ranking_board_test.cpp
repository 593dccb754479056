/*
 * Tests the ranking board in two settings: on its own over a drawing fixture, and inside the
 * running game. It checks how typed names are trimmed or replaced by NoName, and what start-up
 * asks for and reads from the player file. It also covers how a stage total enters the three-place
 * table, how scores are padded, and how bitmap text picks and places glyphs. The in-game tests
 * cover how the open view holds the input until a key press or a left or right button closes it.
 * GlyphOf and StageWords rebuild the expected font rectangles and table rows, with three table
 * entries per stage at index (stage - 1) × 3 + place.
 */
#include "game/overlay/ranking_board.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/drawing_fixture.h"
#include "game/scene_factory.h"
#include "support/game_harness.h"

namespace {

using game_test::Journal;

constexpr int kGlyph = RankingBoard::kGlyphSize;

// A square glyph rectangle of kGlyph pixels, given its top-left corner.
plat::Rect Glyph(int left, int top) { return {left, top, left + kGlyph, top + kGlyph}; }

// Where the glyph of a letter or digit lies in the font image.
plat::Rect GlyphOf(char c) {
  // Digits lie on row 0 from x = 272, 18 px apart; for example, '3' starts at 272 + 54 = 326.
  // Letters lie 13 to a row: lower case on rows 1 and 2, upper case on rows 3 and 4. For example,
  // 'Z' has index 25, so it sits in column 12 of row 4, at (488, 72).
  if (c >= '0' && c <= '9') return Glyph(272 + 18 * (c - '0'), 0);
  const int first_row = c >= 'a' ? 1 : 3;
  const int index = c >= 'a' ? c - 'a' : c - 'A';
  return Glyph(272 + 18 * (index % 13), 18 * (first_row + index / 13));
}

// Rectangles are compared field by field.
bool SameRect(const plat::Rect& a, const plat::Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// A board over a started graphics device, with the font and ranking images and the given player file.
class RankingBoardTest : public DrawingTest {
 protected:
  // The images are written before any Init, so the board can load its textures.
  RankingBoardTest() {
    data.WriteImage("image/text.dds", 512, 128);
    data.WriteImage("image/ranking.dds", 640, 480);
  }

  // The player file must exist before Init, because Init reads the ranking from it and asks for
  // the name.
  void Start(const PlayerData& player = game_test::NewGame()) {
    game_test::PutPlayerFile(data, player);
    board.Init();
  }
  std::vector<plat::QuadCall> DrawnQuads(const std::function<void()>& draw) {
    Log().calls.clear();
    draw();
    return Log().Quads();
  }

  RankingBoard board{platform.dialogs, platform.files};
};

// Stage 2 ranked 900 Amy, 500 Bob, 100 Cy; the other stages empty.
PlayerData StageTwoRanked() {
  PlayerData player;
  // Indexes 3 to 5 are stage 2's places 1 to 3.
  player.ranking[3] = {"Amy", 900};
  player.ranking[4] = {"Bob", 500};
  player.ranking[5] = {"Cy", 100};
  return player;
}

std::vector<std::string> StageWords(const RankingBoard& board, int stage) {
  std::vector<std::string> words;
  for (int place = 0; place < 3; ++place) {
    const RankingEntry& entry = board.GetRankingTable()[(stage - 1) * 3 + place];
    words.push_back(entry.name + " " + std::to_string(entry.total));
  }
  return words;
}

TEST_F(RankingBoardTest, NamesKeepEightAsciiLettersOrDigitsElseBecomeNoName) {
  struct Case {
    std::string typed;
    std::string name;
  };
  // Only the first eight characters are checked and kept. "abcdefgh!" keeps its eight letters, but
  // "Abc1234 9" has a space as its eighth character and becomes NoName. A name with no character,
  // or with any non-letter, non-digit character in its first eight, also becomes NoName.
  const Case cases[] = {
      {"Player12345", "Player12"},
      {"abcdefgh!", "abcdefgh"},
      {"ab cd", "NoName"},
      {"a_b", "NoName"},
      {"", "NoName"},
      {"민수", "NoName"},
      {"Kim민수", "NoName"},
      {"Z", "Z"},
      {"Abc1234 9", "NoName"},
      {std::string("ab\0!!", 5), "ab"},  // the text ends at its first zero byte
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    board.SetName(c.typed);
    EXPECT_EQ(board.GetName(), c.name);
  }
}

// The name entry reads up to 19 characters; the board keeps at most 8 of them.
TEST_F(RankingBoardTest, StartUpAsksTheNameOnceAndReadsTheRanking) {
  platform.dialogs.SetTypedText("Alice!!");
  // "Alice!!" has '!' within its first eight characters, so the stored name turns out to be
  // NoName.
  Start(StageTwoRanked());
  ASSERT_EQ(platform.dialogs.TextRequests().size(), 1u);
  const plat::TextEntryRequest& asked = platform.dialogs.TextRequests()[0];
  EXPECT_EQ(asked.title, "이름을 입력하세요.");
  EXPECT_EQ(asked.prompt, (std::vector<std::string>{"이름 또는 닉네임을 입력 해주세요. (8자 까지)",
                                                    "한글 입력시 NoName으로 처리됩니다."}));
  EXPECT_EQ(asked.confirm_label, "확인");
  EXPECT_EQ(asked.max_characters, 19u);
  EXPECT_EQ(board.GetName(), "NoName");
  EXPECT_EQ(StageWords(board, 2), (std::vector<std::string>{"Amy 900", "Bob 500", "Cy 100"}));
  EXPECT_TRUE(platform.dialogs.MessageBoxes().empty());
  // The view starts closed after Init.
  EXPECT_FALSE(board.IsViewOpen());
}

TEST_F(RankingBoardTest, WithoutAPlayerFileABoxSaysSoAndTheRankingStaysEmpty) {
  // Init runs here with no player file written.
  board.Init();
  ASSERT_EQ(platform.dialogs.MessageBoxes().size(), 1u);
  EXPECT_EQ(platform.dialogs.MessageBoxes()[0].text, "userdata.dat 파일이 없음.");
  EXPECT_EQ(platform.dialogs.MessageBoxes()[0].title, "Error");
  EXPECT_EQ(platform.dialogs.MessageBoxes()[0].buttons, plat::DialogButtons::kOk);
  for (const RankingEntry& entry : board.GetRankingTable()) {
    EXPECT_EQ(entry.name, "");
    EXPECT_EQ(entry.total, 0);
  }
  // A later save still writes a ranking that reads back.
  PlayerData saved;
  // Index 11 is stage 4's third place; an empty table still saves, and that place reads back as
  // NoName.
  board.SaveRanking(saved);
  EXPECT_EQ(ParsePlayerData(FormatPlayerData(saved)).ranking[11].name, "NoName");
}

TEST_F(RankingBoardTest, ATotalGoesBelowTheRankedTotalsItDoesNotBeat) {
  struct Case {
    int stage;
    int total;
    std::vector<std::string> stage_two;
  };
  // A total goes in below every ranked total that is equal or greater, and the third place drops
  // out. For example, 500 against 900, 500 and 100 lands in place 3 as "Eve 500". A total of 100
  // beats nothing, so it is not entered.
  const Case cases[] = {
      {2, 500, {"Amy 900", "Bob 500", "Eve 500"}},  // equal goes below, the last drops out
      {2, 100, {"Amy 900", "Bob 500", "Cy 100"}},   // equal to the third: not entered
      {2, 1000, {"Eve 1000", "Amy 900", "Bob 500"}}, {2, 101, {"Amy 900", "Bob 500", "Eve 101"}},
      {1, 5000, {"Amy 900", "Bob 500", "Cy 100"}},  // another stage leaves this one alone
      {0, 5000, {"Amy 900", "Bob 500", "Cy 100"}},  // stages without a ranking change nothing
      {5, 5000, {"Amy 900", "Bob 500", "Cy 100"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stage) + " " + std::to_string(c.total));
    platform.dialogs.SetTypedText("Eve");
    // Start runs again for each case, so inserts do not pile up across cases; "Eve" is a valid
    // name, so it is kept.
    Start(StageTwoRanked());
    board.InsertScore(c.stage, c.total);
    EXPECT_EQ(StageWords(board, 2), c.stage_two);
  }
  // An empty stage takes any total above 0 into place 1, and never a total of 0.
  board.InsertScore(3, 0);
  EXPECT_EQ(StageWords(board, 3), (std::vector<std::string>{"NoName 0", "NoName 0", "NoName 0"}));
  board.InsertScore(3, 1);
  EXPECT_EQ(StageWords(board, 3), (std::vector<std::string>{"Eve 1", "NoName 0", "NoName 0"}));
}

TEST_F(RankingBoardTest, ScoresArePaddedToSevenDigits) {
  struct Case {
    int32_t value;
    const char* text;
  };
  // Scores are padded with zeros to at least seven digits; longer numbers keep all their digits,
  // and negative values print as seven zeros.
  for (const Case& c : {Case{0, "0000000"}, Case{5, "0000005"}, Case{1234567, "1234567"}, Case{12345678, "12345678"},
                        Case{-5, "0000000"}, Case{-1234567, "0000000"}}) {
    EXPECT_EQ(RankingBoard::PadScore(c.value), c.text) << c.value;
  }
}

TEST_F(RankingBoardTest, BitmapTextDrawsEachGlyphTwelvePixelsOnAndKeepsBlanksEmpty) {
  Start();
  // "Name Bob" has eight characters. The blank takes up the 12 px at x = 58 but draws no quad, so
  // seven glyph quads are drawn at x = 10 + 12 × i, skipping 58.
  const std::vector<plat::QuadCall> quads = DrawnQuads([&] { board.DrawBitmapText(10, 20, "Name %s", "Bob"); });
  const std::string glyphs = "NameBob";
  const std::vector<float> xs = {10, 22, 34, 46, 70, 82, 94};  // place 4 is the blank
  ASSERT_EQ(quads.size(), glyphs.size());
  for (size_t i = 0; i < quads.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(quads[i].x, xs[i]);
    EXPECT_EQ(quads[i].y, 20);
    EXPECT_TRUE(SameRect(quads[i].source, GlyphOf(glyphs[i])));
    // Glyphs are drawn opaque white.
    EXPECT_EQ(quads[i].argb, 0xFFFFFFFFu);
  }
}

TEST_F(RankingBoardTest, ACharacterWithoutGlyphRepeatsTheLastGlyphDrawn) {
  Start();
  // This earlier call leaves '9' as the last glyph drawn; that memory carries into the next call.
  board.DrawBitmapText(0, 0, "Zz9");
  // "-a_7!" draws '-' as the kept '9', then 'a', '_' as 'a', '7', and '!' as '7'.
  const std::vector<plat::QuadCall> quads = DrawnQuads([&] { board.DrawBitmapText(0, 0, "-a_%d!", 7); });
  ASSERT_EQ(quads.size(), 5u);
  const plat::Rect expected[] = {GlyphOf('9'), GlyphOf('a'), GlyphOf('a'), GlyphOf('7'), GlyphOf('7')};
  for (size_t i = 0; i < quads.size(); ++i) EXPECT_TRUE(SameRect(quads[i].source, expected[i])) << i;
}

TEST_F(RankingBoardTest, ALongTextIsCutTo255Characters) {
  Start();
  const std::string long_name(400, 'x');
  const std::vector<plat::QuadCall> quads = DrawnQuads([&] { board.DrawBitmapText(0, 0, "%s", long_name.c_str()); });
  ASSERT_EQ(quads.size(), 255u);
  // 400 characters are cut to 255, so the last glyph sits at 12 × 254 = 3048.
  EXPECT_EQ(quads.back().x, 12 * 254);
}

TEST_F(RankingBoardTest, TheOpenViewDrawsThePictureThenEveryStageNameAndScore) {
  PlayerData player = StageTwoRanked();
  player.ranking[11] = {"Zed", 42};
  Start(player);
  EXPECT_TRUE(DrawnQuads([&] { board.Render(); }).empty()) << "nothing while the view is closed";

  board.SetViewOpen(true);
  const std::vector<plat::QuadCall> quads = DrawnQuads([&] { board.Render(); });
  ASSERT_FALSE(quads.empty());
  EXPECT_EQ(quads[0].x, 0);
  EXPECT_EQ(quads[0].y, 0);
  // The first quad is the whole 640×480 ranking picture at the origin.
  EXPECT_TRUE(SameRect(quads[0].source, {0, 0, 640, 480}));

  // The glyphs drawn on one row from a given x, as text.
  auto row = [&](float x, float y) {
    std::string text;
    for (const plat::QuadCall& quad : quads) {
      if (quad.y != y || quad.x < x || quad.x >= x + 12 * 8) continue;
      for (char c : std::string("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
        if (SameRect(quad.source, GlyphOf(c))) text += c;
      }
    }
    return text;
  };
  // Stage labels sit at x = 80, 70 px apart per stage; places sit 18 px apart, starting 70 px
  // below each label. Names go at x = 300 and scores at x = 440, so stage 4's third place is at y
  // = 170 + 2 × 70 + 36 = 346.
  EXPECT_EQ(row(80, 100), "Stage1");
  EXPECT_EQ(row(80, 310), "Stage4");
  EXPECT_EQ(row(300, 170), "Amy");
  EXPECT_EQ(row(440, 170), "0000900");
  EXPECT_EQ(row(300, 206), "Cy");
  EXPECT_EQ(row(440, 206), "0000100");
  EXPECT_EQ(row(300, 346), "Zed");
  EXPECT_EQ(row(440, 346), "0000042");

  board.SetViewOpen(false);
  EXPECT_TRUE(DrawnQuads([&] { board.Render(); }).empty());
}

// The real board inside the game, with test scenes.
class RankingInGameTest : public ::testing::Test {
 protected:
  // Every RankingInGameTest uses one harness whose data already holds the font and ranking images.
  RankingInGameTest() {
    harness.data.WriteImage("image/text.dds", 512, 128);
    harness.data.WriteImage("image/ranking.dds", 640, 480);
  }

  game_test::GameHarness harness;
};

// Each case builds its own harness, so the shared board starts fresh. "mouse logo" is logged only
// when the logo scene receives mouse input, so its absence means the board took that input.
TEST(RankingInGame, TheOpenViewTakesTheInputUntilAKeyPressOrAButtonGoesDown) {
  using plat::FakeInput;
  const Journal without_input = {"move logo", "moved logo", "render logo"};
  const Journal with_mouse = {"move logo", "moved logo", "mouse logo", "render logo"};
  struct Case {
    const char* name;
    std::function<void(FakeInput&)> input;
    bool closes;
    Journal first_frame;
  };
  const Case cases[] = {
      {"no input", [](FakeInput&) {}, false, without_input},
      // The key closes the view; the mouse event after it in the same poll already goes to the scene.
      {"a key press", [](FakeInput& input) { input.QueueKeys(FakeInput::Keys({plat::key::kR})); }, true, with_mouse},
      {"the left button", [](FakeInput& input) { input.QueueMouse(FakeInput::Mouse(0, 0, 0, {0x80})); }, true,
       without_input},
      {"the right button",
       [](FakeInput& input) {
         input.QueueMouse(FakeInput::Mouse(0, 0, 0, {0, 0x80}));
       },
       true, without_input},
      {"both buttons",
       [](FakeInput& input) {
         input.QueueMouse(FakeInput::Mouse(0, 0, 0, {0x80, 0x80}));
       },
       true, without_input},
      {"the middle button",
       [](FakeInput& input) {
         // A middle-button press, even with movement and a wheel value, does not close the view.
         input.QueueMouse(FakeInput::Mouse(5, 5, 1, {0, 0, 0x80}));
       },
       false, without_input},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game_test::GameHarness game;
    game.Start();
    GetRanking()->SetViewOpen(true);
    c.input(game.platform.input);
    EXPECT_EQ(game.Frame(), c.first_frame);
    // The view stays open exactly when the case's input does not close it.
    EXPECT_EQ(GetRanking()->IsViewOpen(), !c.closes);
    EXPECT_EQ(game.Frame(), c.closes ? with_mouse : without_input);
  }
}

TEST_F(RankingInGameTest, LettingAKeyGoOrClosingFromTheWorldLeavesTheInputWhereItIs) {
  harness.Start();
  GetRanking()->SetViewOpen(true);
  // A key release, as opposed to a press, leaves the view open.
  GetRanking()->OnKey(InputListener::kKeyUp, plat::key::kR);
  EXPECT_TRUE(GetRanking()->IsViewOpen());

  // SetViewOpen(false) only hides the view; the board keeps the input until CloseView hands it
  // back.
  GetRanking()->SetViewOpen(false);
  EXPECT_FALSE(GetRanking()->IsViewOpen());
  EXPECT_EQ(harness.Frame(), (Journal{"move logo", "moved logo", "render logo"})) << "the board keeps the input";
  GetRanking()->CloseView();
  EXPECT_EQ(harness.Frame(), (Journal{"move logo", "moved logo", "mouse logo", "render logo"}));
}

TEST_F(RankingInGameTest, ThePlaySceneShowsTheNameAndItsThreeNumbers) {
  harness.platform.dialogs.SetTypedText("Ann");
  PlayerData player = game_test::NewGame();
  player.ranking[3] = {"Amy", 900};
  game_test::PutPlayerFile(harness.data, player);
  harness.Start();
  RankingBoard& board = *GetRanking();
  // These values are set while the logo scene runs, and nothing is drawn there.
  board.ShowBestScore(2);
  board.SetStageTotal(12345);
  // A negative level score draws as 0000000.
  board.SetLevelScore(-40);
  EXPECT_TRUE(harness.platform.window.Log().Quads().empty()) << "nothing drawn on the logo";

  harness.app.ChangeScene(kPlaySceneId, 0);
  board.ShowBestScore(5);  // a picked map keeps the best of the stage before
  harness.platform.window.Log().calls.clear();
  harness.Frame();
  const std::vector<plat::QuadCall> quads = harness.platform.window.Log().Quads();
  struct Row {
    float x, y;
    std::string glyphs;
  };
  // The name is drawn at (500, 460). The best score, stage total and level score are drawn at x =
  // 530, 16 px apart from y = 112, each glyph 12 px right of the one before.
  const Row rows[] = {{500, 460, "Ann"}, {530, 112, "0000900"}, {530, 128, "0012345"}, {530, 144, "0000000"}};
  size_t next = 0;
  for (const Row& row : rows) {
    for (size_t i = 0; i < row.glyphs.size(); ++i, ++next) {
      ASSERT_LT(next, quads.size());
      EXPECT_EQ(quads[next].x, row.x + 12 * i);
      EXPECT_EQ(quads[next].y, row.y);
      EXPECT_TRUE(SameRect(quads[next].source, GlyphOf(row.glyphs[i]))) << row.glyphs << " " << i;
    }
  }
  // Nothing else is drawn besides these four rows.
  EXPECT_EQ(next, quads.size());
}

}  // namespace
