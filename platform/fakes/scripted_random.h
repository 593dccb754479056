#pragma once

#include <deque>
#include <initializer_list>
#include <optional>

#include "platform/random.h"

namespace plat {

// Hands out listed values first, then falls back to a seeded generator. Records the seed it was given.
class ScriptedRandom final : public Random {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<int> values) : queued_(values) {}

  void Seed(uint32_t seed) override {
    seed_ = seed;
    fallback_.Seed(seed);
  }
  int Next() override;

  void Queue(std::initializer_list<int> values) { queued_.insert(queued_.end(), values); }
  std::optional<uint32_t> LastSeed() const { return seed_; }
  int Draws() const { return draws_; }
  size_t Remaining() const { return queued_.size(); }

 private:
  std::deque<int> queued_;
  LcgRandom fallback_;
  std::optional<uint32_t> seed_;
  int draws_ = 0;
};

}  // namespace plat
