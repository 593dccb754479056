#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>

#include "platform/images/image.h"

// Any bytes give either an error or an image with exactly width x height pixels.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto result = plat::DecodeDds(std::span(data, size));
  if (const auto* image = std::get_if<plat::Image>(&result)) {
    const bool sized = image->width >= 1 && image->height >= 1 &&
                       image->pixels.size() == static_cast<size_t>(image->width) * image->height;
    if (!sized) __builtin_trap();
  }
  return 0;
}
