#pragma once

#include <array>
#include <cstddef>

namespace assetgen {

// True when entry i of the table is for the game's index i and has what makes it. Asserted on a table, it
// keeps a skipped, repeated or reordered entry from compiling.
template <typename Entry, size_t kCount, typename Index, typename Maker>
constexpr bool InGameOrder(const std::array<Entry, kCount>& table, Index Entry::*index, Maker Entry::*maker) {
  for (size_t i = 0; i < kCount; ++i) {
    if (static_cast<size_t>(table[i].*index) != i || table[i].*maker == nullptr) return false;
  }
  return true;
}

}  // namespace assetgen
