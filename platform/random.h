#pragma once

#include <cstdint>

namespace plat {

// The one generator behind every random choice of the programs. Values run from 0 to kMax.
class Random {
 public:
  static constexpr int kMax = 32767;
  virtual ~Random() = default;
  virtual void Seed(uint32_t seed) = 0;
  virtual int Next() = 0;
};

// The classic 15-bit linear congruential generator, the same on every machine.
class LcgRandom final : public Random {
 public:
  void Seed(uint32_t seed) override { state_ = seed; }
  int Next() override;

 private:
  uint32_t state_ = 1;
};

}  // namespace plat
