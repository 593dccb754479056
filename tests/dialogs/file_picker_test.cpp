/*
 * Drives the file picker with scripted keys over a temporary folder holding a.vmz, b.VMZ, c.txt
 * and sub/x.vmz, and checks which file each script ends on. Place turns the picker's answer into a
 * path relative to the start folder, so cases compare short strings such as "sub/x.vmz" or
 * std::nullopt for a cancel. ExpectAnswers runs each case against the window with the given title.
 * Open cases cover names completed with the extension, case-blind matching, refused paths, list
 * walking and folder entry. Further tests cover a picker kept in its folder, saving, and a quit
 * request arriving mid-dialog.
 */
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/dialogs_fixture.h"
#include "platform/fakes/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using plat::sdl::testing::TakeQuitRequest;

// The pickers over a folder with a.vmz, b.VMZ, c.txt and a sub-folder holding x.vmz.
class FilePickerTest : public DialogsTest {
 protected:
  // The sub-folder must exist before "sub/x.vmz" is written, or that ofstream cannot create it;
  // each ofstream is a temporary, so every file is left empty and closed.
  void SetUp() override {
    fs::create_directories(folder_ / "sub");
    for (const char* file : {"a.vmz", "b.VMZ", "c.txt", "sub/x.vmz"}) std::ofstream(folder_ / file);
  }

  // The title here must match the one handed to ExpectAnswers; the save test changes both
  // together.
  plat::FileDialogRequest Request() const { return {"Open vmz", folder_, "Zorv Map File (*.vmz)", "vmz"}; }
  // Where the picked file lies, relative to the start folder.
  std::optional<std::string> Place(const std::optional<plat::PickedFile>& picked) const {
    // A cancelled picker stays std::nullopt, which the cancel cases expect.
    if (!picked) return std::nullopt;
    // generic_string uses forward slashes, so the expected "sub/x.vmz" holds whatever separator
    // the platform uses.
    return fs::relative(picked->Path(), folder_).generic_string();
  }

  // temp_ must be declared before folder_, because members are built in declaration order and
  // folder_ reads temp_.Path().
  const plat::TempFolder temp_{"file_picker"};
  const fs::path folder_ = temp_.Path();
};

using PickCase = DialogsTest::Case<std::optional<std::string>>;

TEST_F(FilePickerTest, OpenReturnsAnExistingFileWithItsFolderOrNothing) {
  const std::vector<PickCase> cases = {
      {"typed without extension", [](Script& s) { s.Type("a").Press(Key::kEnter); }, "a.vmz"},
      {"typed in another case", [](Script& s) { s.Type("b").Press(Key::kEnter); }, "b.VMZ"},
      {"missing name, then Esc", [](Script& s) { s.Type("zzz").Press(Key::kEnter).Press(Key::kEscape); }, std::nullopt},
      {"missing name, then corrected",
       [](Script& s) {
         // The refused name stays in the edit box, so three Backspaces are needed to clear "zzz"
         // before the right name is typed.
         s.Type("zzz").Press(Key::kEnter);
         for (int i = 0; i < 3; ++i) s.Press(Key::kBackspace);
         s.Type("a").Press(Key::kEnter);
       },
       "a.vmz"},
      {"a separator is refused",
       [](Script& s) {
         // "sub\x" is five characters, s, u, b, the backslash and x, so five Backspaces clear it.
         s.Type("sub\\x").Press(Key::kEnter);
         for (int i = 0; i < 5; ++i) s.Press(Key::kBackspace);
         s.Type("b").Press(Key::kEnter);
       },
       "b.VMZ"},
      {"a path is refused", [](Script& s) { s.Type("sub/x.vmz").Press(Key::kEnter).Press(Key::kEscape); },
       std::nullopt},
      {"Down walks '..', 'sub', 'a.vmz'",
       [](Script& s) { s.Press(Key::kDown).Press(Key::kDown).Press(Key::kDown).Press(Key::kEnter); }, "a.vmz"},
      {"Down stops at the last entry, Up goes back",
       [](Script& s) {
         // The list is '..', 'sub', 'a.vmz', 'b.VMZ' because c.txt is filtered out; the fourth
         // Down reaches b.VMZ, the fifth and sixth stay there, and Up returns to a.vmz.
         for (int i = 0; i < 6; ++i) s.Press(Key::kDown);
         s.Press(Key::kUp).Press(Key::kEnter);
       },
       "a.vmz"},
      {"into a sub-folder by name", [](Script& s) { s.Type("sub").Press(Key::kEnter).Type("x").Press(Key::kEnter); },
       "sub/x.vmz"},
      {"into a sub-folder and back",
       [](Script& s) { s.Type("sub").Press(Key::kEnter).Type("..").Press(Key::kEnter).Type("a").Press(Key::kEnter); },
       "a.vmz"},
      {"the other folder's files are not found here",
       [](Script& s) { s.Type("x").Press(Key::kEnter).Press(Key::kEscape); }, std::nullopt},
      {"Esc", [](Script& s) { s.Type("a").Press(Key::kEscape); }, std::nullopt},
      {"close box", [](Script& s) { s.Type("a").ClickClose(); }, std::nullopt},
  };
  // Entering "sub" and coming back must not move the process's working folder.
  const fs::path working_folder = fs::current_path();
  ExpectAnswers(cases, "Open vmz", [this] { return Place(dialogs_.ChooseOpenFile(Request())); });
  EXPECT_EQ(fs::current_path(), working_folder);
}

// A link that leads out of the folder, named to sort first, is neither listed nor opened.
TEST_F(FilePickerTest, APickerKeptInItsFolderListsAndOpensNoOtherFolder) {
  // "0out" sorts before "a.vmz"; if the link were listed, the single Down in the first case would
  // land on it instead of a.vmz.
  fs::create_symlink("/etc/hostname", folder_ / "0out.vmz");
  const std::vector<PickCase> cases = {
      {"Down walks straight to the first file", [](Script& s) { s.Press(Key::kDown).Press(Key::kEnter); }, "a.vmz"},
      {"a link out of the folder is no file", [](Script& s) { s.Type("0out").Press(Key::kEnter).Press(Key::kEscape); },
       std::nullopt},
      {"a sub-folder's name is no file",
       [](Script& s) { s.Type("sub").Press(Key::kEnter).Type("x").Press(Key::kEnter).Press(Key::kEscape); },
       std::nullopt},
      {"'..' stays here",
       [](Script& s) {
         // ".." is two characters, so two Backspaces clear the refused text.
         s.Type("..").Press(Key::kEnter);
         for (int i = 0; i < 2; ++i) s.Press(Key::kBackspace);
         s.Type("a").Press(Key::kEnter);
       },
       "a.vmz"},
  };
  plat::FileDialogRequest request = Request();
  // Only this copy of the request keeps the picker in its folder; Request() itself leaves that
  // flag unset.
  request.stay_in_folder = true;
  ExpectAnswers(cases, "Open vmz", [&] { return Place(dialogs_.ChooseOpenFile(request)); });
}

// Save accepts new and existing names, adds the extension only when it is missing, and refuses a
// name holding a separator.
TEST_F(FilePickerTest, SaveReturnsTheTypedNameWithTheExtension) {
  const std::vector<PickCase> cases = {
      {"new name", [](Script& s) { s.Type("new").Press(Key::kEnter); }, "new.vmz"},
      {"extension kept", [](Script& s) { s.Type("Map.VMZ").Press(Key::kEnter); }, "Map.VMZ"},
      {"existing name", [](Script& s) { s.Type("a").Press(Key::kEnter); }, "a.vmz"},
      {"a separator is refused", [](Script& s) { s.Type("sub/new").Press(Key::kEnter).Press(Key::kEscape); },
       std::nullopt},
      {"Esc", [](Script& s) { s.Type("new").Press(Key::kEscape); }, std::nullopt},
  };
  plat::FileDialogRequest request = Request();
  // A non-ASCII title containing '*' is used, and ExpectAnswers is given the same string so it can
  // find the window.
  request.title = "저장 *VMZ";
  ExpectAnswers(cases, "저장 *VMZ", [&] { return Place(dialogs_.ChooseSaveFile(request)); });
  // Picking a save name must not create the file; writing it is left to the caller.
  EXPECT_FALSE(fs::exists(folder_ / "new.vmz")) << "the picker only names the file";
}

TEST_F(FilePickerTest, QuitRequestCancelsAndIsPassedOn) {
  Script script;
  // The script is queued before the picker runs; the picker reads "a" and then the quit request.
  script.Type("a").RequestQuit();
  EXPECT_EQ(dialogs_.ChooseOpenFile(Request()), std::nullopt);
  // The picker returned nothing, yet the quit request is still pending afterwards for the program
  // to see.
  EXPECT_TRUE(TakeQuitRequest());
}

}  // namespace
