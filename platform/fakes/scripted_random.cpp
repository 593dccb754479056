/*
 * Queued values come out first, then values from the seeded fallback; every call counts as a draw.
 */
#include "platform/fakes/scripted_random.h"

namespace plat {

int ScriptedRandom::Next() {
  ++draws_;
  if (queued_.empty()) return fallback_.Next();
  const int value = queued_.front();
  queued_.pop_front();
  return value;
}

}  // namespace plat
