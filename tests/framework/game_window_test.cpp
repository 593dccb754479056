#include "framework/game_window.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/fakes/fake_dialogs.h"
#include "platform/fakes/fake_window.h"
#include "platform/fakes/temp_folder.h"

namespace {

class GameWindowTest : public ::testing::Test {
 protected:
  plat::FakeWindow window;
  plat::FakeDialogs dialogs;
  plat::TempFolder data;
  plat::Files files{data.Path()};
  // Declared last, so the window, dialogs and files it takes already exist.
  GameWindow game_window{window, dialogs, files};
};

// CreateHidden makes no create call on the window. The two Create calls are recorded with their
// modes, true then false, and the second reports the failure set on the fake.
TEST_F(GameWindowTest, CreateMakesTheWindowInTheChosenModeAndReportsFailure) {
  EXPECT_TRUE(game_window.CreateHidden());
  EXPECT_TRUE(window.CreateCalls().empty());
  EXPECT_TRUE(game_window.Create(true));
  window.SetCreateResult(false);
  EXPECT_FALSE(game_window.Create(false));
  EXPECT_EQ(window.CreateCalls(), (std::vector<bool>{true, false}));
  EXPECT_EQ(&game_window.GetHandle(), &window);
}

// The icon is set only when image/icon.dds decodes and the window was created. A missing file, a
// damaged file or a failed create all leave no icon.
TEST_F(GameWindowTest, TheWindowShowsTheIconOfTheDataFolder) {
  game_window.Create(false);
  EXPECT_FALSE(window.Icon()) << "no icon file: the desktop's own icon stays";

  data.Write("image/icon.dds", {'n', 'o', 't', ' ', 'D', 'D', 'S'});
  game_window.Create(false);
  EXPECT_FALSE(window.Icon()) << "a damaged icon is not shown";

  data.WriteImage("image/icon.dds", 64, 64, 0xFFCC3322);
  window.SetCreateResult(false);
  game_window.Create(false);
  EXPECT_FALSE(window.Icon()) << "no window, no icon";

  window.SetCreateResult(true);
  game_window.Create(false);
  ASSERT_TRUE(window.Icon());
  EXPECT_EQ(window.Icon()->width, 64);
  EXPECT_EQ(window.Icon()->At(10, 50), 0xFFCC3322u);
}

// The picker request must carry the map folder as its start folder, the vmz filter and extension,
// and stay_in_folder set.
TEST_F(GameWindowTest, TheMapPickerOpensOnTheMapFolderAndStaysThere) {
  std::string name;
  game_window.ChooseMapFile(name);
  ASSERT_EQ(dialogs.OpenRequests().size(), 1u);
  const plat::FileDialogRequest& request = dialogs.OpenRequests()[0];
  EXPECT_EQ(request.title, "Open vmz");
  EXPECT_EQ(request.start_folder, "mapdata");
  EXPECT_EQ(request.filter_label, "Zorv Map File (*.vmz)");
  EXPECT_EQ(request.extension, "vmz");
  EXPECT_TRUE(request.stay_in_folder);
}

// A name is accepted only if it is shorter than kMapNameCapacity and contains no path parts.
// Cancel, an empty name, "..", and either kind of slash are all rejected. On rejection the
// caller's string keeps "before".
TEST_F(GameWindowTest, OnlyBareNamesThatFitAreHandedBack) {
  struct Case {
    std::optional<std::string> picked;
    bool accepted;
  };
  const std::string longest(GameWindow::kMapNameCapacity - 1, 'm');
  const std::string too_long(GameWindow::kMapNameCapacity, 'm');
  for (const Case& c : {Case{std::nullopt, false}, Case{"custom.vmz", true}, Case{longest, true}, Case{too_long, false},
                        Case{"../custom.vmz", false}, Case{"sub/custom.vmz", false}, Case{"sub\\custom.vmz", false},
                        Case{"..", false}, Case{"", false}}) {
    SCOPED_TRACE(c.picked.value_or("(cancel)"));
    dialogs.QueueOpenFile(c.picked);
    std::string name = "before";
    EXPECT_EQ(game_window.ChooseMapFile(name), c.accepted);
    EXPECT_EQ(name, c.accepted ? *c.picked : "before");
  }
}

}  // namespace
