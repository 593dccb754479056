#include "platform/sdl/window/sdl_input.h"

#include <SDL.h>

#include <cmath>

#include "platform/sdl/window/key_table.h"

namespace plat::sdl {
namespace {

// SDL's masks of the four buttons in the order of the button bytes: left, right, middle, fourth.
constexpr uint32_t kButtonMasks[4] = {SDL_BUTTON_LMASK, SDL_BUTTON_RMASK, SDL_BUTTON_MMASK, SDL_BUTTON_X1MASK};

// The whole frame pixels of an accumulated movement; the fraction stays behind.
int32_t TakeWhole(float& accumulated) {
  const float whole = std::trunc(accumulated);
  accumulated -= whole;
  return static_cast<int32_t>(whole);
}

}  // namespace

bool SdlInput::Open() {
  // Brings SDL's keyboard state up to date, so that the first read already sees the keys held now.
  SDL_PumpEvents();
  opened_ = true;
  return true;
}

AcquireResult SdlInput::Acquire(bool& acquired) {
  if (!Available()) {
    acquired = false;
    return AcquireResult::kRefused;
  }
  if (acquired) return AcquireResult::kAlreadyAcquired;
  acquired = true;
  return AcquireResult::kOk;
}

AcquireResult SdlInput::AcquireMouse() {
  const bool was_acquired = mouse_acquired_;
  const AcquireResult result = Acquire(mouse_acquired_);
  if (mouse_acquired_ && !was_acquired) {
    // Movement made while the mouse was not ours does not count.
    motion_x_ = motion_y_ = 0;
    wheel_ = 0;
  }
  return result;
}

bool SdlInput::StillAcquired(bool& acquired) {
  if (!Available()) acquired = false;
  return acquired;
}

bool SdlInput::ReadKeyboard(KeyStates& keys) {
  if (!StillAcquired(keyboard_acquired_)) return false;
  int count = 0;
  const uint8_t* states = SDL_GetKeyboardState(&count);
  ToKeyStates({states, static_cast<size_t>(count)}, keys);
  return true;
}

bool SdlInput::ReadMouse(MouseState& mouse) {
  if (!StillAcquired(mouse_acquired_)) return false;
  mouse.dx = TakeWhole(motion_x_);
  mouse.dy = TakeWhole(motion_y_);
  mouse.wheel = wheel_ * kWheelUnitsPerNotch;
  wheel_ = 0;
  const uint32_t pressed = SDL_GetMouseState(nullptr, nullptr);
  for (size_t i = 0; i < mouse.buttons.size(); ++i) mouse.buttons[i] = (pressed & kButtonMasks[i]) ? kDownByte : 0;
  return true;
}

void SdlInput::AddMotion(float dx, float dy) {
  motion_x_ += dx;
  motion_y_ += dy;
}

void SdlInput::AddWheel(int notches) { wheel_ += notches; }

}  // namespace plat::sdl
