#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "stagemap/stage_map.h"

// The intact gate pairs of a map, each once, in room for as many pairs as the largest map holds, so that
// taking them allocates nothing.
class GatePairs {
 public:
  void Take(const StageMap& map);
  // Makes the pairs taken the only gate records of `gates`, both ends of a pair in its one colour.
  void GiveBack(GateLayer& gates) const;
  bool operator==(const GatePairs& other) const;

 private:
  struct Pair {
    uint8_t x = 0;
    uint8_t y = 0;
    uint8_t partner_x = 0;
    uint8_t partner_y = 0;
    uint32_t colour = 0;
    bool operator==(const Pair&) const = default;
  };
  static constexpr size_t kRoom = kMaxMapSide * kMaxMapSide / 2;

  std::array<Pair, kRoom> pairs_{};
  size_t count_ = 0;
};
