#pragma once

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/prefaulted_memory.h"

namespace plat {

// PrefaultedAllocator whose elements made without a value are left as they come, not value-initialised:
// resizing a vector of bytes that a read fills at once then costs no pass over memory to zero them first.
template <typename T>
class PrefaultedDefaultInitAllocator : public PrefaultedAllocator<T> {
 public:
  PrefaultedDefaultInitAllocator() = default;
  template <typename U>
  PrefaultedDefaultInitAllocator(const PrefaultedDefaultInitAllocator<U>&) noexcept {}

  template <typename U>
  void construct(U* at) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(at)) U;
  }
  template <typename U, typename... Args>
  void construct(U* at, Args&&... args) {
    std::construct_at(at, std::forward<Args>(args)...);
  }
};

}  // namespace plat
