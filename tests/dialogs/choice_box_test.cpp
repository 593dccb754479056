#include <string>
#include <vector>

#include "dialogs/dialogs_fixture.h"

namespace {

using plat::DialogAnswer;
using plat::DialogButtons;
using plat::sdl::testing::PointerShown;
using plat::sdl::testing::ShowPointer;
using plat::sdl::testing::TakeQuitRequest;

struct FullscreenCase {
  std::string name;
  DialogsTest::Input input;
  bool fullscreen;
};

TEST_F(DialogsTest, FullscreenQuestionAnswersByKeyboardAndClosing) {
  const std::vector<FullscreenCase> cases = {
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
  for (const FullscreenCase& c : cases) {
    Script script;
    c.input(script);
    EXPECT_EQ(dialogs_.AskFullscreen(), c.fullscreen) << c.name;
    EXPECT_EQ(script.ShownTitle(), "풀스크린 선택.") << c.name;
  }
}

TEST_F(DialogsTest, QuitRequestEndsTheQuestionAndIsPassedOn) {
  Script script;
  script.RequestQuit();
  EXPECT_FALSE(dialogs_.AskFullscreen());
  EXPECT_TRUE(TakeQuitRequest());
}

TEST_F(DialogsTest, DialogRaisesModalStateAndShowsThePointerOnlyWhileOpen) {
  ShowPointer(false);
  int open_while_shown = -1;
  bool pointer_while_shown = false;
  Script script;
  script.Press(Key::kEnter).OnShow([&] {
    open_while_shown = modal_.open_dialogs;
    pointer_while_shown = PointerShown();
  });
  dialogs_.AskFullscreen();
  EXPECT_EQ(open_while_shown, 1);
  EXPECT_TRUE(pointer_while_shown);
  EXPECT_EQ(modal_.open_dialogs, 0);
  EXPECT_FALSE(modal_.DialogOpen());
  EXPECT_FALSE(PointerShown());
}

struct MessageCase {
  std::string name;
  DialogButtons buttons;
  DialogsTest::Input input;
  DialogAnswer answer;
};

TEST_F(DialogsTest, MessageBoxAnswersFollowTheButtonSet) {
  const auto enter = [](Script& s) { s.Press(Key::kEnter); };
  const auto escape = [](Script& s) { s.Press(Key::kEscape); };
  const auto close = [](Script& s) { s.ClickClose(); };
  const std::vector<MessageCase> cases = {
      {"OK by Enter", DialogButtons::kOk, enter, DialogAnswer::kOk},
      {"OK by Esc", DialogButtons::kOk, escape, DialogAnswer::kOk},
      {"OK by closing", DialogButtons::kOk, close, DialogAnswer::kOk},
      {"Yes/No by Enter", DialogButtons::kYesNo, enter, DialogAnswer::kYes},
      {"Yes/No by Esc", DialogButtons::kYesNo, escape, DialogAnswer::kNo},
      {"Yes/No by closing", DialogButtons::kYesNo, close, DialogAnswer::kNo},
      {"Yes/No, Right, Enter", DialogButtons::kYesNo, [](Script& s) { s.Press(Key::kRight).Press(Key::kEnter); },
       DialogAnswer::kNo},
      {"Yes/No/Cancel by Enter", DialogButtons::kYesNoCancel, enter, DialogAnswer::kYes},
      {"Yes/No/Cancel by Esc", DialogButtons::kYesNoCancel, escape, DialogAnswer::kCancel},
      {"Yes/No/Cancel by closing", DialogButtons::kYesNoCancel, close, DialogAnswer::kCancel},
      {"Yes/No/Cancel, Right, Enter", DialogButtons::kYesNoCancel,
       [](Script& s) { s.Press(Key::kRight).Press(Key::kEnter); }, DialogAnswer::kNo},
      {"Yes/No/Cancel, Left wraps to Cancel", DialogButtons::kYesNoCancel,
       [](Script& s) { s.Press(Key::kLeft).Press(Key::kSpace); }, DialogAnswer::kCancel},
  };
  for (const MessageCase& c : cases) {
    Script script;
    c.input(script);
    EXPECT_EQ(dialogs_.ShowMessage("수정한 파일입니다만... 저장 부터 하시겠습니까?", "수정한 파일 처리", c.buttons),
              c.answer)
        << c.name;
    EXPECT_EQ(script.ShownTitle(), "수정한 파일 처리") << c.name;
  }
}

}  // namespace
