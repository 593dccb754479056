/*
 * Each keyboard read, mouse read and acquire takes its answer from its own scripted queue through
 * TakeNext, and every call is counted. A queued nullopt fails that read without changing the
 * remembered state, while each successful read updates the last state that later defaults repeat.
 */
#include "platform/fakes/fake_input.h"

#include <algorithm>

#include "platform/fakes/script.h"

namespace plat {

KeyStates FakeInput::Keys(std::initializer_list<int> down) {
  KeyStates keys{};
  // at() throws std::out_of_range for a code outside the table; 0x80 marks a key as down.
  for (int code : down) keys.at(static_cast<size_t>(code)) = 0x80;
  return keys;
}

MouseState FakeInput::Mouse(int32_t dx, int32_t dy, int32_t wheel, std::initializer_list<uint8_t> buttons) {
  MouseState mouse{dx, dy, wheel, {}};
  // Button bytes beyond the state's array are dropped, and missing ones stay zero.
  std::copy_n(buttons.begin(), std::min(buttons.size(), mouse.buttons.size()), mouse.buttons.begin());
  return mouse;
}

bool FakeInput::Open() {
  ++open_calls_;
  return open_result_;
}

AcquireResult FakeInput::AcquireKeyboard() {
  ++keyboard_acquire_count_;
  return TakeNext(keyboard_acquires_, AcquireResult::kOk);
}

AcquireResult FakeInput::AcquireMouse() {
  ++mouse_acquire_count_;
  return TakeNext(mouse_acquires_, AcquireResult::kOk);
}

bool FakeInput::ReadKeyboard(KeyStates& keys) {
  ++keyboard_read_count_;
  const std::optional<KeyStates> next = TakeNext(keyboard_reads_, std::optional<KeyStates>(last_keys_));
  if (!next) return false;
  keys = last_keys_ = *next;
  return true;
}

bool FakeInput::ReadMouse(MouseState& mouse) {
  ++mouse_read_count_;
  const MouseState still{0, 0, 0, last_mouse_.buttons};
  const std::optional<MouseState> next = TakeNext(mouse_reads_, std::optional<MouseState>(still));
  if (!next) return false;
  mouse = last_mouse_ = *next;
  return true;
}

}  // namespace plat
