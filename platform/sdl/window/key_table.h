#pragma once

#include <cstdint>
#include <span>

#include "platform/input.h"

namespace plat::sdl {

// The byte of a key or mouse button while it is down.
inline constexpr uint8_t kDownByte = 0x80;

// Fills the key bytes from a keyboard state indexed by scancode (the USB HID keyboard usage id that SDL
// uses; non-zero while down): 0x80 for every key code whose key is down, 0 for the rest. Keys without a code
// and places beyond the scancode range set nothing.
void ToKeyStates(std::span<const uint8_t> scancode_states, KeyStates& keys);

}  // namespace plat::sdl
