#pragma once

#include "platform/input.h"
#include "platform/sdl/dialogs/modal_state.h"
#include "platform/window.h"

namespace plat::sdl {

// Keyboard and mouse read from SDL's state. The devices can be acquired while the window has the input
// focus and no dialog is open; they are lost as soon as either changes, and reads then fail until they are
// acquired again. The window feeds the mouse movement and wheel events in (AddMotion, AddWheel).
class SdlInput final : public Input {
 public:
  static constexpr int kWheelUnitsPerNotch = 120;

  SdlInput(const Window& window, const ModalState& modal) : window_(window), modal_(modal) {}

  bool Open() override;
  AcquireResult AcquireKeyboard() override { return Acquire(keyboard_acquired_); }
  AcquireResult AcquireMouse() override;
  bool ReadKeyboard(KeyStates& keys) override;
  bool ReadMouse(MouseState& mouse) override;

  // Movement in frame pixels; fractions are kept for the next read.
  void AddMotion(float dx, float dy);
  // Wheel notches, positive away from the user.
  void AddWheel(int notches);

 private:
  bool Available() const { return opened_ && window_.HasFocus() && !modal_.DialogOpen(); }
  AcquireResult Acquire(bool& acquired);
  bool StillAcquired(bool& acquired);

  const Window& window_;
  const ModalState& modal_;
  bool opened_ = false;
  bool keyboard_acquired_ = false;
  bool mouse_acquired_ = false;
  float motion_x_ = 0;
  float motion_y_ = 0;
  int wheel_ = 0;
};

}  // namespace plat::sdl
