#include "framework/window_icon.h"

#include <new>
#include <variant>

std::optional<plat::Image> LoadWindowIcon(const plat::Files& files) {
  const std::optional<plat::FileBytes> bytes = files.ReadAll(kWindowIconFile, plat::kMaxPictureFileBytes);
  if (!bytes) return std::nullopt;
  try {
    std::variant<plat::Image, plat::ImageError> decoded = plat::DecodeDds(*bytes);
    if (plat::Image* icon = std::get_if<plat::Image>(&decoded)) return std::move(*icon);
  } catch (const std::bad_alloc&) {
    // No memory for its pixels: the window goes without its icon, as without the file.
  }
  return std::nullopt;
}
