#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "dialogs/dialogs_fixture.h"

namespace {

using plat::DialogAnswer;
using plat::DialogButtons;
using plat::sdl::testing::DropPendingEvents;
using plat::sdl::testing::ProgramWindow;
using plat::sdl::testing::TakeQuitRequest;
using plat::sdl::testing::WindowPlace;
using Key = plat::sdl::testing::Key;
using Script = plat::sdl::testing::DialogScript;

// What the program's own window does to whichever dialog is up, tried on each kind of dialog.
class ProgramWindowTest : public DialogsTest {
 protected:
  struct DialogCase {
    const char* name;
    // Input that would give another answer if the dialog were still up after its program window closed.
    Input input_after_close;
    // Runs the dialog; true when it ended as dismissed.
    std::function<bool()> ends_dismissed;
  };

  std::vector<DialogCase> EveryDialog() {
    const auto enter = [](Script& s) { s.Press(Key::kEnter); };
    return {
        {"question", enter, [this] { return dialogs_.AskChoice("text", "title", kButtons) == kButtons.size() - 1; }},
        {"text entry", [](Script& s) { s.Type("x").Press(Key::kEnter); },
         [this] {
           return dialogs_.AskText({"title", {"prompt"}, "OK", 19}).empty();
         }},
        {"message box", enter,
         [this] {
           return dialogs_.ShowMessage("text", "title", DialogButtons::kYesNoCancel) == DialogAnswer::kCancel;
         }},
        {"file picker", [](Script& s) { s.Type("new").Press(Key::kEnter); },
         [this] { return !dialogs_.ChooseSaveFile(request_); }},
    };
  }

  static constexpr std::array<std::string_view, 2> kButtons = {"yes", "no"};
  const plat::FileDialogRequest request_{"Open vmz", std::filesystem::temp_directory_path(), "Zorv Map File (*.vmz)",
                                         "vmz"};
  const ProgramWindow game_window_;
};

// Closing the game window while a dialog is up ends the dialog as dismissed and asks the program to end.
TEST_F(ProgramWindowTest, ClosingItEndsAnyDialogAndThenTheProgram) {
  for (const DialogCase& c : EveryDialog()) {
    Script script;
    script.ClickCloseOf(game_window_);
    c.input_after_close(script);
    EXPECT_TRUE(c.ends_dismissed()) << c.name;
    EXPECT_TRUE(TakeQuitRequest()) << c.name;
    DropPendingEvents();
  }
}

// No frame of the program runs while a dialog is up: each time the dialog's loop sees the program's window
// uncovered, that window is drawn again from its last frame, once.
TEST_F(ProgramWindowTest, UncoveredWhileADialogIsUpItIsDrawnAgain) {
  int repaints = 0;
  modal_.repaint_program = [&] { ++repaints; };
  for (const DialogCase& c : EveryDialog()) {
    repaints = 0;
    Script script;
    script.Uncover(game_window_).Uncover(game_window_).ClickCloseOf(game_window_);
    c.ends_dismissed();
    EXPECT_EQ(repaints, 2) << c.name;
    TakeQuitRequest();
    DropPendingEvents();
  }
}

// The map picker opens in the middle of the game window, wherever that lies and in full screen too, where
// the window covers the display; the other dialogs, and the picker when there is no game window, open in the
// middle of the screen.
TEST(DialogPlace, ThePickerOpensOverTheGameWindow) {
  plat::sdl::ModalState modal;
  plat::sdl::SdlDialogs dialogs{modal};
  const WindowPlace display = plat::sdl::testing::DisplayPlace();
  ASSERT_GT(display.width, 640);
  const int screen_x = display.left + display.width / 2;
  const int screen_y = display.top + display.height / 2;
  struct PlaceCase {
    const char* name;
    std::optional<WindowPlace> game_window;
    bool picker;
    int centre_x, centre_y;
  };
  const std::vector<PlaceCase> cases = {
      {"picker over the window at the top left", WindowPlace{0, 0, 640, 480}, true, 320, 240},
      {"picker over a window moved away", WindowPlace{300, 200, 640, 480}, true, 620, 440},
      {"picker in full screen", display, true, screen_x, screen_y},
      {"picker without a game window", std::nullopt, true, screen_x, screen_y},
      {"message box", WindowPlace{0, 0, 640, 480}, false, screen_x, screen_y},
  };
  const plat::FileDialogRequest request{"Open vmz", std::filesystem::temp_directory_path(), "Zorv Map File (*.vmz)",
                                        "vmz"};
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<ProgramWindow> game_window;
    if (c.game_window) game_window.emplace(*c.game_window);
    modal.program_window = game_window ? game_window->Handle() : nullptr;
    Script script;
    script.Press(Key::kEscape);
    if (c.picker) {
      EXPECT_FALSE(dialogs.ChooseOpenFile(request));
    } else {
      dialogs.ShowMessage("text", "title", DialogButtons::kOk);
    }
    const WindowPlace& shown = script.ShownPlace();
    EXPECT_GT(shown.width, 0);
    EXPECT_NEAR(shown.left + shown.width / 2, c.centre_x, 1);
    EXPECT_NEAR(shown.top + shown.height / 2, c.centre_y, 1);
    DropPendingEvents();
  }
}

}  // namespace
