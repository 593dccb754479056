#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/dialogs_fixture.h"

namespace {

using plat::DialogAnswer;
using plat::DialogButtons;
using plat::sdl::testing::DropPendingEvents;
using plat::sdl::testing::ProgramWindow;
using plat::sdl::testing::TakeQuitRequest;

// Closing the game window while a dialog is up ends the dialog as dismissed and asks the program to end. The
// input after the close would give another answer if the dialog were still up.
TEST_F(DialogsTest, ClosingTheProgramWindowEndsAnyDialogAndThenTheProgram) {
  const plat::FileDialogRequest request{"Open vmz", std::filesystem::temp_directory_path(), "Zorv Map File (*.vmz)",
                                        "vmz"};
  struct DialogCase {
    const char* name;
    std::function<void(Script&)> input_after_close;
    std::function<bool()> ends_dismissed;
  };
  const auto enter = [](Script& s) { s.Press(Key::kEnter); };
  const std::vector<DialogCase> cases = {
      {"full-screen question", enter, [&] { return !dialogs_.AskFullscreen(); }},
      {"name entry", [](Script& s) { s.Type("x").Press(Key::kEnter); }, [&] { return dialogs_.AskName().empty(); }},
      {"message box", enter,
       [&] { return dialogs_.ShowMessage("text", "title", DialogButtons::kYesNoCancel) == DialogAnswer::kCancel; }},
      {"file picker", [](Script& s) { s.Type("new").Press(Key::kEnter); },
       [&] { return !dialogs_.ChooseSaveFile(request); }},
  };
  const ProgramWindow game_window;
  for (const DialogCase& c : cases) {
    Script script;
    script.ClickCloseOf(game_window);
    c.input_after_close(script);
    EXPECT_TRUE(c.ends_dismissed()) << c.name;
    EXPECT_TRUE(TakeQuitRequest()) << c.name;
    DropPendingEvents();
  }
}

}  // namespace
