#pragma once

#include <array>
#include <cstdint>

namespace plat {

// Keyboard and mouse in the shape the game reads them: 256 key bytes indexed by key code (0x80 while
// down) and relative mouse movement with four button bytes (left, right, middle, fourth).
using KeyStates = std::array<uint8_t, 256>;

struct MouseState {
  int32_t dx = 0;
  int32_t dy = 0;
  int32_t wheel = 0;
  std::array<uint8_t, 4> buttons{};
};

enum class AcquireResult { kOk, kAlreadyAcquired, kRefused };

// The devices are acquired while the window has the focus and no dialog is open; reads fail otherwise.
class Input {
 public:
  virtual ~Input() = default;
  virtual bool Open() = 0;
  virtual AcquireResult AcquireKeyboard() = 0;
  virtual AcquireResult AcquireMouse() = 0;
  virtual bool ReadKeyboard(KeyStates& keys) = 0;
  // Movement and wheel since the last read.
  virtual bool ReadMouse(MouseState& mouse) = 0;
};

// Common key codes.
namespace key {
inline constexpr int kEscape = 1;
inline constexpr int kReturn = 28;
inline constexpr int kR = 19;
inline constexpr int kLeftControl = 29;
inline constexpr int kZ = 44;
inline constexpr int kUp = 200;
inline constexpr int kLeft = 203;
inline constexpr int kRight = 205;
inline constexpr int kDown = 208;
}  // namespace key

}  // namespace plat
