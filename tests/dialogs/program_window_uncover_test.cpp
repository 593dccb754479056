#include <filesystem>
#include <functional>
#include <vector>

#include "dialogs/dialogs_fixture.h"

namespace {

using plat::DialogButtons;
using plat::sdl::testing::ProgramWindow;

// No frame of the program runs while a dialog is up: each time the dialog's loop sees the program's window
// uncovered, that window is drawn again from its last frame, once, whichever dialog is up.
TEST_F(DialogsTest, AProgramWindowUncoveredWhileADialogIsUpIsDrawnAgain) {
  const plat::FileDialogRequest request{"Open vmz", std::filesystem::temp_directory_path(), "Zorv Map File (*.vmz)",
                                        "vmz"};
  struct DialogCase {
    const char* name;
    Input answer;
    std::function<void()> run;
  };
  const auto escape = [](Script& s) { s.Press(Key::kEscape); };
  const std::vector<DialogCase> cases = {
      {"full-screen question", escape, [&] { dialogs_.AskFullscreen(); }},
      {"name entry", [](Script& s) { s.Type("x").Press(Key::kEnter); }, [&] { dialogs_.AskName(); }},
      {"message box", escape, [&] { dialogs_.ShowMessage("text", "title", DialogButtons::kYesNoCancel); }},
      {"file picker", escape, [&] { dialogs_.ChooseSaveFile(request); }},
  };
  int repaints = 0;
  modal_.repaint_program = [&] { ++repaints; };
  const ProgramWindow game_window;
  for (const DialogCase& c : cases) {
    repaints = 0;
    Script script;
    c.answer(script.Uncover(game_window).Uncover(game_window));
    c.run();
    EXPECT_EQ(repaints, 2) << c.name;
  }
}

}  // namespace
