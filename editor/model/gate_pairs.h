#pragma once

#include <cstdint>
#include <vector>

#include "stagemap/stage_map.h"

// The intact gate pairs of a map, each once. Taking them into pairs that once held as many allocates nothing.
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
  std::vector<Pair> pairs_;
};
