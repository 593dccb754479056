#include "framework/scene/input_device.h"

#include <cstddef>

InputDevice::InputDevice(plat::Input& input) : input_(input) {}

bool InputDevice::Init() {
  if (!input_.Open()) return false;
  input_.AcquireKeyboard();
  plat::KeyStates held{};
  if (input_.ReadKeyboard(held)) key_states_ = held;
  input_.AcquireMouse();
  opened_ = true;
  return true;
}

void InputDevice::FrameMove() {
  if (!opened_) return;
  plat::KeyStates keys{};
  if (!PollKeyboard(keys) || !PollMouse() || !listener_) return;
  DeliverKeyChanges(keys);
  key_states_ = keys;
  DeliverMouse();
}

void InputDevice::ForgetListener(const InputListener& listener) {
  if (listener_ == &listener) listener_ = nullptr;
}

void InputDevice::Release() { opened_ = false; }

bool InputDevice::IsKeyDown(int code) const {
  return code >= 0 && code < static_cast<int>(key_states_.size()) &&
         (key_states_[static_cast<std::size_t>(code)] & InputListener::kPressed);
}

bool InputDevice::IsButtonDown(int button) const {
  return button >= 0 && button < static_cast<int>(mouse_state_.buttons.size()) &&
         mouse_state_.buttons[static_cast<std::size_t>(button)] == InputListener::kPressed;
}

bool InputDevice::PollKeyboard(plat::KeyStates& keys) {
  if (input_.ReadKeyboard(keys)) return true;
  keys.fill(0);
  return input_.AcquireKeyboard() == plat::AcquireResult::kOk;
}

bool InputDevice::PollMouse() {
  plat::MouseState read;
  if (input_.ReadMouse(read)) {
    mouse_state_ = read;
    return true;
  }
  if (input_.AcquireMouse() != plat::AcquireResult::kOk) return false;
  // The buttons seen before the device was taken away may long be up: report the mouse as it is now, or
  // still and released when it cannot be read yet.
  mouse_state_ = input_.ReadMouse(read) ? read : plat::MouseState{};
  return true;
}

void InputDevice::DeliverKeyChanges(const plat::KeyStates& keys) {
  for (int code = 0; code < static_cast<int>(keys.size()); ++code) {
    const bool was_down = key_states_[code] & InputListener::kPressed;
    const bool is_down = keys[code] & InputListener::kPressed;
    // The listener is looked up for every event: a handler may hand the input to someone else.
    if (!listener_ || was_down == is_down) continue;
    listener_->OnKey(is_down ? InputListener::kKeyDown : InputListener::kKeyUp, code);
  }
}

void InputDevice::DeliverMouse() {
  if (!listener_) return;
  uint32_t buttons = 0;
  for (std::size_t i = 0; i < mouse_state_.buttons.size(); ++i) buttons |= uint32_t{mouse_state_.buttons[i]} << (8 * i);
  listener_->OnMouse(mouse_state_.dx, mouse_state_.dy, mouse_state_.wheel, buttons);
}
