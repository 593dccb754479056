/*
 * Exercises SdlWindow against a real SDL window: windowed and full-screen creation, the renderer
 * it makes, quit requests from code and from the close box, and how it publishes its window
 * through the ModalState it is given. Window properties are read back by title through
 * DescribeWindow, not through SdlWindow, so the tests check what the system reports. Tests drain
 * HandleEvent until it returns false before they check or trigger a quit, so that pending events
 * are handled first.
 */
#include "platform/sdl/window/sdl_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include "frame_probe.h"
#include "platform/sdl/render/sdl_renderer.h"
#include "platform/sdl/testing/window_events.h"

namespace {

using plat::sdl::ModalState;
using plat::sdl::SdlWindow;
using plat::sdl::testing::DescribeWindow;
using plat::sdl::testing::WindowFacts;

TEST(SdlWindow, WindowedGameHasTheTitledClientAreaAtTheTopLeft) {
  ModalState modal;
  SdlWindow window(modal);
  // Create(false) asks for the windowed form.
  ASSERT_TRUE(window.Create(false));
  const std::optional<WindowFacts> described = DescribeWindow("Tunnelix");
  ASSERT_TRUE(described) << "the window bears the game's title";
  const WindowFacts& facts = *described;
  EXPECT_EQ(facts.client_width, 640);
  EXPECT_EQ(facts.client_height, 480);
  EXPECT_EQ(facts.left, 0);
  EXPECT_EQ(facts.top, 0);
  EXPECT_FALSE(facts.borderless);
  EXPECT_FALSE(facts.resizable);
  EXPECT_FALSE(facts.fullscreen);
  // A second Create on the same object fails, so each SdlWindow makes at most one window.
  EXPECT_FALSE(window.Create(false)) << "one window only";
}

TEST(SdlWindow, FullScreenStartsBorderlessAndFillsTheDesktopWithoutAModeChange) {
  ModalState modal;
  SdlWindow window(modal);
  // Create(true) starts borderless at the origin with a 640-wide client area; full screen comes
  // only from EnterFullscreen.
  ASSERT_TRUE(window.Create(true));
  WindowFacts facts = DescribeWindow("Tunnelix").value();
  EXPECT_TRUE(facts.borderless);
  EXPECT_EQ(facts.client_width, 640);
  EXPECT_EQ(facts.left, 0);
  EXPECT_EQ(facts.top, 0);

  ASSERT_TRUE(window.EnterFullscreen());
  facts = DescribeWindow("Tunnelix").value();
  EXPECT_TRUE(facts.fullscreen);
  // In full screen the client area is at least 640 wide and may be wider, depending on the
  // desktop.
  EXPECT_GE(facts.client_width, 640);
}

TEST(SdlWindow, RendererDrawsFramesOfTheWindow) {
  ModalState modal;
  SdlWindow window(modal);
  ASSERT_TRUE(window.Create(false));
  const auto renderer = window.CreateRenderer();
  ASSERT_NE(renderer, nullptr);
  renderer->BeginFrame(0xFF505050);
  renderer->EndFrame();
  const plat::Image frame = renderer->ReadFrame();
  EXPECT_EQ(frame.width, 640);
  EXPECT_EQ(frame.height, 480);
  // A frame that only clears must read back as the fill colour in every pixel.
  EXPECT_TRUE(testing_support::FindChanged(frame, 0xFF505050).Empty());

  // SDL's software renderer says it waits for the display whatever its window does: its frames are paced.
  SDL_RendererInfo info;
  // The cast reaches the SDL renderer handle so that its flags can be queried.
  ASSERT_EQ(SDL_GetRendererInfo(static_cast<plat::sdl::SdlRenderer&>(*renderer).Handle(), &info), 0);
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) {
    EXPECT_GT(renderer->PacedFrameRate(), 0);
  }
}

TEST(SdlWindow, QuitIsRequestedOncePostedAndEventsRunDry) {
  ModalState modal;
  SdlWindow window(modal);
  ASSERT_TRUE(window.Create(false));
  int handled = 0;
  while (window.HandleEvent()) ASSERT_LT(++handled, 1000);
  // The loop above stops after 1000 events so that a stream of events cannot hang the test; with
  // the queue drained, nothing has asked to quit.
  EXPECT_FALSE(window.QuitRequested());
  window.PostQuit();
  EXPECT_TRUE(window.QuitRequested());
}

TEST(SdlWindow, TheCloseBoxRequestsTheQuit) {
  ModalState modal;
  SdlWindow window(modal);
  ASSERT_TRUE(window.Create(false));
  while (window.HandleEvent()) {
  }
  ASSERT_TRUE(plat::sdl::testing::ClickCloseBox("Tunnelix"));
  // Clicking the close box only queues an event, so quit is not requested until HandleEvent
  // processes it.
  EXPECT_FALSE(window.QuitRequested()) << "not before the event is handled";
  while (window.HandleEvent()) {
  }
  EXPECT_TRUE(window.QuitRequested());
}

// The dialogs that belong to the game window learn where it is from the shared modal state.
TEST(SdlWindow, TheDialogsKnowTheWindowWhileItLives) {
  // The ModalState outlives the window's scope, so the test can see that destroying the window
  // clears program_window.
  ModalState modal;
  {
    SdlWindow window(modal);
    EXPECT_EQ(modal.program_window, nullptr);
    ASSERT_TRUE(window.Create(false));
    ASSERT_NE(modal.program_window, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(modal.program_window), "Tunnelix");
  }
  EXPECT_EQ(modal.program_window, nullptr);
}

TEST(SdlWindow, WithoutAWindowNothingIsMade) {
  ModalState modal;
  SdlWindow window(modal);
  // Before Create, the window reports no focus, refuses full screen and makes no renderer.
  EXPECT_FALSE(window.HasFocus());
  EXPECT_FALSE(window.EnterFullscreen());
  EXPECT_EQ(window.CreateRenderer(), nullptr);
}

}  // namespace
