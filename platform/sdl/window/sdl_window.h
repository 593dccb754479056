#pragma once

#include <memory>

#include "platform/sdl/dialogs/modal_state.h"
#include "platform/sdl/render/frame_fit.h"
#include "platform/sdl/window/sdl_handles.h"
#include "platform/window.h"

union SDL_Event;

namespace plat::sdl {

class SdlInput;

inline constexpr const char* kWindowTitle = "Tunnelix";

// The game window on SDL. Full screen is a borderless desktop-sized window showing the frame scaled; the
// display mode is never changed. The system pointer is hidden over the window unless a dialog is open.
class SdlWindow final : public Window {
 public:
  explicit SdlWindow(ModalState& modal) : modal_(modal) {}
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow() override;

  bool Create(bool fullscreen) override;
  bool EnterFullscreen() override;
  std::unique_ptr<Renderer> CreateRenderer() override;
  void SetIcon(const Image& icon) override;

  bool HandleEvent() override;
  // Also true while a quit request waits to be handled, as the one a dialog passes on when the window was
  // closed during it.
  bool QuitRequested() const override;
  void PostQuit() override { quit_requested_ = true; }
  bool HasFocus() const override;
  PointF CursorPosition() const override;

  // Mouse movement and wheel events go to this input from now on (null: to none). It must stay alive while
  // attached.
  void AttachInput(SdlInput* input) { input_ = input; }

 private:
  void Dispatch(const SDL_Event& event);
  // The frame's place in the window, in window coordinates.
  FrameFit Fit() const;
  void UpdatePointerVisibility() const;
  // Raises the window and gives it the keyboard.
  void TakeKeyboard() const;

  ModalState& modal_;
  VideoSubsystem video_;
  WindowPtr window_;
  SdlInput* input_ = nullptr;
  bool quit_requested_ = false;
  int dialogs_closed_seen_ = 0;
};

}  // namespace plat::sdl
