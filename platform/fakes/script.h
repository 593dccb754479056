#pragma once

#include <deque>
#include <utility>

namespace plat {

// The next scripted answer, taken off the script, or `when_empty` once the script has run out.
template <typename T>
T TakeNext(std::deque<T>& script, T when_empty) {
  if (script.empty()) return when_empty;
  T next = std::move(script.front());
  script.pop_front();
  return next;
}

}  // namespace plat
