#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "platform/images/image.h"

namespace plat {

// Walks the pixels of a picture by index, each made from its index on reading: a vector built from a range of
// these, as from any forward range, takes its size first and then writes each element once.
template <typename Make>
class MadePixelIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = uint32_t;
  using difference_type = std::ptrdiff_t;
  using pointer = const uint32_t*;
  using reference = uint32_t;

  MadePixelIterator() = default;
  MadePixelIterator(size_t index, const Make* make) : index_(index), make_(make) {}

  uint32_t operator*() const { return (*make_)(index_); }
  MadePixelIterator& operator++() {
    ++index_;
    return *this;
  }
  MadePixelIterator operator++(int) {
    MadePixelIterator before = *this;
    ++index_;
    return before;
  }
  bool operator==(const MadePixelIterator& other) const { return index_ == other.index_; }

 private:
  size_t index_ = 0;
  const Make* make_ = nullptr;
};

// The pixels of a picture, each made from its index, written straight into their vector: a vector made at its
// size first would be zeroed, another pass over memory that a decoded picture need not take.
template <typename Make>
Pixels MakePixels(size_t count, const Make& make) {
  return Pixels(MadePixelIterator<Make>{0, &make}, MadePixelIterator<Make>{count, &make});
}

}  // namespace plat
