/*
 * Reads a leading unsigned decimal number by hand, building it in 64 bits.
 */
#include "editor/dialog_text.h"

#include <cctype>
#include <limits>

uint32_t ReadUnsigned(std::string_view text) {
  size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  uint64_t value = 0;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
    value = value * 10 + static_cast<uint64_t>(text[at] - '0');
    // Checked after each digit, so the 64-bit value never wraps. For example, "4294967296" gives
    // 0.
    if (value > std::numeric_limits<uint32_t>::max()) return 0;
  }
  return static_cast<uint32_t>(value);
}
