#pragma once

#include <cstdint>

// Takes keyboard and mouse events from the input device while it is the device's listener. A listener that
// is destroyed stops being the listener.
class InputListener {
 public:
  static constexpr int32_t kKeyDown = 1;
  static constexpr int32_t kKeyUp = 2;
  // A button byte (and a key byte) reads this while down.
  static constexpr uint8_t kPressed = 0x80;
  // The places of the buttons among OnMouse's packed bytes.
  static constexpr int kLeftButton = 0;
  static constexpr int kRightButton = 1;

  // One button's byte out of OnMouse's packed buttons.
  static constexpr uint8_t ButtonByte(uint32_t buttons, int button) {
    return static_cast<uint8_t>(buttons >> (8 * button));
  }

  virtual ~InputListener();

  // kind is kKeyDown or kKeyUp; code is the key code 0 to 255 (see plat::key).
  virtual void OnKey(int32_t kind, int32_t code) = 0;
  // Movement and wheel since the last poll; the button bytes packed lowest first: left, right, middle,
  // fourth.
  virtual void OnMouse(int32_t dx, int32_t dy, int32_t wheel, uint32_t buttons) = 0;
};
