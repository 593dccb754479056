/*
 * Tests the game's name entry through AskText. Enter and keypad Enter confirm, and Backspace
 * edits. Text is cut at 19 characters, counted as characters rather than UTF-8 bytes. Esc and the
 * close box are ignored, and a quit request ends the entry with what was typed.
 */
#include <string>
#include <vector>

#include "dialogs/dialogs_fixture.h"

namespace {

using plat::sdl::testing::TakeQuitRequest;

// The game's name entry.
const plat::TextEntryRequest kNameEntry{
    "이름을 입력하세요.",
    {"이름 또는 닉네임을 입력 해주세요. (8자 까지)", "한글 입력시 NoName으로 처리됩니다."},
    "확인",
    19};

TEST_F(DialogsTest, TextEntryReturnsTheTypedTextOnConfirm) {
  // Of 26 letters, the first 19 (a to s) are kept. Twenty Hangul syllables are typed and 19 kept;
  // each is three bytes in UTF-8, so a cut by bytes would split a syllable.
  const std::vector<Case<std::string>> cases = {
      {"typed then Enter", [](Script& s) { s.Type("Hero7").Press(Key::kEnter); }, "Hero7"},
      {"keypad Enter", [](Script& s) { s.Type("Hero7").Press(Key::kKeypadEnter); }, "Hero7"},
      {"typed while no window has the focus", [](Script& s) { s.WithoutFocus().Type("Lee").Press(Key::kEnter); },
       "Lee"},
      {"nothing typed", [](Script& s) { s.Press(Key::kEnter); }, ""},
      {"Backspace edits", [](Script& s) { s.Type("abx").Press(Key::kBackspace).Type("c").Press(Key::kEnter); }, "abc"},
      {"more than 19 characters are cut", [](Script& s) { s.Type("abcdefghijklmnopqrstuvwxyz").Press(Key::kEnter); },
       "abcdefghijklmnopqrs"},
      {"Korean is cut by characters, not bytes",
       [](Script& s) { s.Type("가나다라마바사아자차카타파하가나다라마바").Press(Key::kEnter); },
       "가나다라마바사아자차카타파하가나다라마"},
      {"Esc and the close box do nothing",
       [](Script& s) { s.Type("ab").Press(Key::kEscape).ClickClose().Type("c").Press(Key::kEnter); }, "abc"},
  };
  // The title passed must match kNameEntry's title so the right window is found.
  ExpectAnswers(cases, "이름을 입력하세요.", [this] { return dialogs_.AskText(kNameEntry); });
}

TEST_F(DialogsTest, QuitRequestEndsTheTextEntryWithWhatWasTyped) {
  Script script;
  script.Type("Kim").RequestQuit();
  // Unlike the picker, which gives nothing on quit, the entry returns the text typed so far.
  EXPECT_EQ(dialogs_.AskText(kNameEntry), "Kim");
  EXPECT_TRUE(TakeQuitRequest());
}

}  // namespace
