/*
 * Tests SdlInput against a stub window whose focus the test can switch and a ModalState whose
 * count of open dialogs it sets. Keyboard and mouse are acquired only with focus and no dialog
 * open. Reads fail until both are acquired, and again once focus or a dialog takes them away,
 * until they are acquired once more. Mouse motion and wheel notches build up between reads.
 */
#include "platform/sdl/window/sdl_input.h"

#include <gtest/gtest.h>

namespace {

using plat::AcquireResult;
using plat::sdl::ModalState;
using plat::sdl::SdlInput;

// A window that only tells whether it has the focus.
class FocusWindow final : public plat::Window {
 public:
  // Public so that a test can take the focus away halfway; every other override only returns a
  // fixed value.
  bool focused = true;

  bool Create(bool) override { return true; }
  bool EnterFullscreen() override { return false; }
  std::unique_ptr<plat::Renderer> CreateRenderer() override { return nullptr; }
  void SetIcon(const plat::Image&) override {}
  bool HandleEvent() override { return false; }
  bool QuitRequested() const override { return false; }
  void PostQuit() override {}
  bool HasFocus() const override { return focused; }
  plat::PointF CursorPosition() const override { return {}; }
};

class SdlInputTest : public testing::Test {
 protected:
  // Every fixture test starts from an opened input whose devices are not acquired yet.
  void SetUp() override { ASSERT_TRUE(input_.Open()); }

  // Reads both devices into throwaway states and expects them to agree, so one check covers
  // keyboard and mouse together.
  bool ReadBoth() {
    plat::KeyStates keys;
    plat::MouseState mouse;
    const bool keyboard = input_.ReadKeyboard(keys);
    EXPECT_EQ(keyboard, input_.ReadMouse(mouse));
    return keyboard;
  }

  FocusWindow window_;
  ModalState modal_;
  // Members are built in the order they are declared, so window_ and modal_ exist before input_ is
  // built from them.
  SdlInput input_{window_, modal_};
};

TEST(SdlInput, DevicesAreAcquiredOnlyWithFocusAndNoDialog) {
  const struct {
    const char* what;
    bool focused;
    int dialogs;
    AcquireResult first, second;
  } cases[] = {
      {"focused", true, 0, AcquireResult::kOk, AcquireResult::kAlreadyAcquired},
      {"in the background", false, 0, AcquireResult::kRefused, AcquireResult::kRefused},
      {"under a dialog", true, 1, AcquireResult::kRefused, AcquireResult::kRefused},
  };
  for (const auto& c : cases) {
    FocusWindow window;
    window.focused = c.focused;
    ModalState modal;
    modal.open_dialogs = c.dialogs;
    SdlInput input(window, modal);
    input.Open();
    // Acquiring a device it already holds gives kAlreadyAcquired, while a refused acquire is
    // refused again on the second try.
    EXPECT_EQ(input.AcquireKeyboard(), c.first) << c.what;
    EXPECT_EQ(input.AcquireKeyboard(), c.second) << c.what;
    EXPECT_EQ(input.AcquireMouse(), c.first) << c.what;
    EXPECT_EQ(input.AcquireMouse(), c.second) << c.what;
  }
}

TEST_F(SdlInputTest, ReadsFailUntilAcquiredAndAgainOnceFocusOrDialogTakesThemAway) {
  EXPECT_FALSE(ReadBoth()) << "not acquired yet";
  input_.AcquireKeyboard();
  input_.AcquireMouse();
  plat::KeyStates keys;
  // The keys are filled with 0x80 first, so an all-zero result shows that ReadKeyboard wrote every
  // entry.
  keys.fill(0x80);
  EXPECT_TRUE(input_.ReadKeyboard(keys));
  EXPECT_EQ(keys, plat::KeyStates{}) << "no key is down";
  plat::MouseState mouse;
  EXPECT_TRUE(input_.ReadMouse(mouse));

  window_.focused = false;
  EXPECT_FALSE(ReadBoth());
  window_.focused = true;
  // Getting the focus back is not enough: the devices must be acquired again, and that acquire
  // then gives kOk, not kAlreadyAcquired.
  EXPECT_FALSE(ReadBoth()) << "lost until acquired again";
  EXPECT_EQ(input_.AcquireKeyboard(), AcquireResult::kOk);
  EXPECT_EQ(input_.AcquireMouse(), AcquireResult::kOk);
  EXPECT_TRUE(ReadBoth());

  modal_.open_dialogs = 1;
  EXPECT_FALSE(ReadBoth());
  modal_.open_dialogs = 0;
  // Closing the dialog likewise leaves both devices lost until they are acquired again.
  EXPECT_FALSE(ReadBoth());
}

TEST_F(SdlInputTest, MouseMovesInFramePixelsAndWheelNotches) {
  input_.AddMotion(50, 50);  // before the mouse is ours: dropped
  input_.AddWheel(3);
  ASSERT_EQ(input_.AcquireMouse(), AcquireResult::kOk);
  input_.AddMotion(0.4f, -1.5f);
  input_.AddMotion(0.4f, 0);
  input_.AddWheel(2);
  input_.AddWheel(-1);
  plat::MouseState mouse;
  ASSERT_TRUE(input_.ReadMouse(mouse));
  // Motion hands out whole pixels and keeps the fractions: x adds to 0.8 and gives 0, while y at
  // -1.5 gives -1 and carries -0.5.
  EXPECT_EQ(mouse.dx, 0);
  EXPECT_EQ(mouse.dy, -1);
  // A net 2 - 1 = 1 notch reads as 120, so each notch counts 120.
  EXPECT_EQ(mouse.wheel, 120);
  EXPECT_EQ(mouse.buttons, (std::array<uint8_t, 4>{}));

  input_.AddMotion(0.4f, -0.5f);
  ASSERT_TRUE(input_.ReadMouse(mouse));
  // The carried 0.8 plus 0.4 makes 1.2, which gives 1; the carried -0.5 plus -0.5 gives exactly
  // -1.
  EXPECT_EQ(mouse.dx, 1) << "0.4 three times";
  EXPECT_EQ(mouse.dy, -1) << "-0.5 twice";
  EXPECT_EQ(mouse.wheel, 0) << "the wheel counts since the last read";
}

}  // namespace
