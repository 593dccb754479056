#pragma once

#include <deque>
#include <initializer_list>
#include <optional>

#include "platform/input.h"

namespace plat {

// Keyboard and mouse read from scripts, one entry per read. A scripted failure makes that read fail.
// When a script runs out, keyboard reads repeat the last keys read and mouse reads report the last buttons
// with no movement; acquiring answers kOk unless scripted otherwise.
class FakeInput final : public Input {
 public:
  // A key table with the listed codes down.
  static KeyStates Keys(std::initializer_list<int> down);
  // A mouse state with the given movement and button bytes (0x80 = down).
  static MouseState Mouse(int32_t dx, int32_t dy, int32_t wheel, std::initializer_list<uint8_t> buttons = {});

  void SetOpenResult(bool result) { open_result_ = result; }
  void QueueKeys(const KeyStates& keys) { keyboard_reads_.push_back(keys); }
  void QueueKeyboardFailure() { keyboard_reads_.push_back(std::nullopt); }
  void QueueMouse(const MouseState& mouse) { mouse_reads_.push_back(mouse); }
  void QueueMouseFailure() { mouse_reads_.push_back(std::nullopt); }
  void QueueKeyboardAcquire(AcquireResult result) { keyboard_acquires_.push_back(result); }
  void QueueMouseAcquire(AcquireResult result) { mouse_acquires_.push_back(result); }

  int OpenCalls() const { return open_calls_; }
  int KeyboardReads() const { return keyboard_read_count_; }
  int MouseReads() const { return mouse_read_count_; }
  int KeyboardAcquires() const { return keyboard_acquire_count_; }
  int MouseAcquires() const { return mouse_acquire_count_; }

  bool Open() override;
  AcquireResult AcquireKeyboard() override;
  AcquireResult AcquireMouse() override;
  bool ReadKeyboard(KeyStates& keys) override;
  bool ReadMouse(MouseState& mouse) override;

 private:
  bool open_result_ = true;
  std::deque<std::optional<KeyStates>> keyboard_reads_;
  std::deque<std::optional<MouseState>> mouse_reads_;
  std::deque<AcquireResult> keyboard_acquires_;
  std::deque<AcquireResult> mouse_acquires_;
  KeyStates last_keys_{};
  MouseState last_mouse_;

  int open_calls_ = 0;
  int keyboard_read_count_ = 0;
  int mouse_read_count_ = 0;
  int keyboard_acquire_count_ = 0;
  int mouse_acquire_count_ = 0;
};

}  // namespace plat
