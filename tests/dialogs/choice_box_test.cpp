/*
 * Tests the real choice and message dialogs by scripting key presses, clicks and quit requests
 * before each dialog is opened. ExpectAnswers runs one dialog per case with a fresh script and
 * checks both its answer and its window title. Other tests check that a quit request ends the
 * question and is passed on, that the answering key's release is used up, and that the modal count
 * and pointer change only while a dialog is shown.
 */
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogs/dialogs_fixture.h"

namespace {

using plat::DialogAnswer;
using plat::DialogButtons;
using plat::sdl::testing::KeyEventsPending;
using plat::sdl::testing::PointerShown;
using plat::sdl::testing::ShowPointer;
using plat::sdl::testing::TakeQuitRequest;

// The game's start-up question: its first button chooses full screen.
bool AskFullscreen(plat::Dialogs& dialogs) {
  // Button 0 is "OK !!", the one that makes AskFullscreen return true.
  constexpr std::array<std::string_view, 2> kButtons = {"OK !!", "NO~~..."};
  return dialogs.AskChoice("풀스크린으로 하시겠습니까?", "풀스크린 선택.", kButtons) == 0;
}

TEST_F(DialogsTest, FullscreenQuestionAnswersByKeyboardAndClosing) {
  // Enter picks the focused button, the first at start; Esc and the close box give false; Right or
  // Tab move focus to the second button; a held Enter's repeats are ignored, so Esc then answers.
  const std::vector<Case<bool>> cases = {
      {"Enter", [](Script& s) { s.Press(Key::kEnter); }, true},
      {"keypad Enter", [](Script& s) { s.Press(Key::kKeypadEnter); }, true},
      {"Enter sent while no window has the focus", [](Script& s) { s.WithoutFocus().Press(Key::kEnter); }, true},
      {"Esc", [](Script& s) { s.Press(Key::kEscape); }, false},
      {"close box", [](Script& s) { s.ClickClose(); }, false},
      {"Right then Enter", [](Script& s) { s.Press(Key::kRight).Press(Key::kEnter); }, false},
      {"Tab then Space", [](Script& s) { s.Press(Key::kTab).Press(Key::kSpace); }, false},
      {"Right, Left, Enter", [](Script& s) { s.Press(Key::kRight).Press(Key::kLeft).Press(Key::kEnter); }, true},
      {"held Enter is ignored", [](Script& s) { s.PressRepeated(Key::kEnter).Press(Key::kEscape); }, false},
      {"typing does nothing", [](Script& s) { s.Type("y").Press(Key::kEscape); }, false},
  };
  // Each case's dialog must bear the second string passed to AskChoice as its title.
  ExpectAnswers(cases, "풀스크린 선택.", [this] { return AskFullscreen(dialogs_); });
}

TEST_F(DialogsTest, QuitRequestEndsTheQuestionAndIsPassedOn) {
  // The script is made before the question opens, so the quit request reaches the dialog while it
  // waits.
  Script script;
  script.RequestQuit();
  EXPECT_FALSE(AskFullscreen(dialogs_));
  // The quit request is still pending after the dialog closes; TearDown takes any left by other
  // tests.
  EXPECT_TRUE(TakeQuitRequest());
}

TEST_F(DialogsTest, KeyThatAnswersIsReleasedWhileTheDialogIsStillUp) {
  Script script;
  // Enter answers at once, and its release must also reach the dialog before AskFullscreen
  // returns.
  script.Press(Key::kEnter);
  EXPECT_TRUE(AskFullscreen(dialogs_));
  EXPECT_FALSE(KeyEventsPending()) << "the release must reach the dialog's window, not what opens next";
}

TEST_F(DialogsTest, DialogRaisesModalStateAndShowsThePointerOnlyWhileOpen) {
  // Hidden first, so a pointer seen during the dialog must come from the dialog.
  ShowPointer(false);
  // -1 shows up in the expectation if OnShow never runs.
  int open_while_shown = -1;
  bool pointer_while_shown = false;
  Script script;
  script.Press(Key::kEnter).OnShow([&] {
    open_while_shown = modal_.open_dialogs;
    pointer_while_shown = PointerShown();
  });
  AskFullscreen(dialogs_);
  EXPECT_EQ(open_while_shown, 1);
  EXPECT_TRUE(pointer_while_shown);
  // After the answer, the open count is back to 0 and the pointer is hidden again.
  EXPECT_EQ(modal_.open_dialogs, 0);
  EXPECT_FALSE(modal_.DialogOpen());
  EXPECT_FALSE(PointerShown());
}

TEST_F(DialogsTest, MessageBoxAnswersFollowTheButtonSet) {
  const auto enter = [](Script& s) { s.Press(Key::kEnter); };
  const auto escape = [](Script& s) { s.Press(Key::kEscape); };
  const auto close = [](Script& s) { s.ClickClose(); };
  const auto right_enter = [](Script& s) { s.Press(Key::kRight).Press(Key::kEnter); };
  // In each set Enter gives the first answer; Esc and close give No for yes/no and Cancel for
  // yes/no/cancel, but OK for a single button; Left from the first button wraps to the last.
  const std::vector<std::pair<DialogButtons, std::vector<Case<DialogAnswer>>>> sets = {
      {DialogButtons::kOk,
       {{"Enter", enter, DialogAnswer::kOk}, {"Esc", escape, DialogAnswer::kOk}, {"close", close, DialogAnswer::kOk}}},
      {DialogButtons::kYesNo,
       {{"Enter", enter, DialogAnswer::kYes},
        {"Esc", escape, DialogAnswer::kNo},
        {"close", close, DialogAnswer::kNo},
        {"Right, Enter", right_enter, DialogAnswer::kNo}}},
      {DialogButtons::kYesNoCancel,
       {{"Enter", enter, DialogAnswer::kYes},
        {"Esc", escape, DialogAnswer::kCancel},
        {"close", close, DialogAnswer::kCancel},
        {"Right, Enter", right_enter, DialogAnswer::kNo},
        {"Left wraps to Cancel", [](Script& s) { s.Press(Key::kLeft).Press(Key::kSpace); }, DialogAnswer::kCancel}}},
  };
  for (const auto& [buttons, cases] : sets) {
    // Labels any failure with the button set's number, since the cases of each set share their
    // names.
    SCOPED_TRACE(static_cast<int>(buttons));
    // `buttons` is captured by copy under a new name, since a structured binding cannot be
    // captured directly before C++20.
    ExpectAnswers(cases, "수정한 파일 처리", [this, buttons = buttons] {
      return dialogs_.ShowMessage("수정한 파일입니다만... 저장 부터 하시겠습니까?", "수정한 파일 처리", buttons);
    });
  }
}

}  // namespace
