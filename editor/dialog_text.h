#pragma once

#include <cstdint>
#include <string_view>

// An edit's text read as an unsigned number: leading blanks skipped, then digits up to the first other
// character. Empty or unreadable text, or a value beyond 32 bits, gives 0.
uint32_t ReadUnsigned(std::string_view text);
