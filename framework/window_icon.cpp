#include "framework/window_icon.h"

#include <variant>

std::optional<plat::Image> LoadWindowIcon(const plat::Files& files) {
  const std::optional<plat::FileBytes> bytes = files.ReadAll(kWindowIconFile, plat::kMaxPictureFileBytes);
  if (!bytes) return std::nullopt;
  std::variant<plat::Image, plat::ImageError> decoded = plat::DecodeDds(*bytes);
  if (plat::Image* icon = std::get_if<plat::Image>(&decoded)) return std::move(*icon);
  return std::nullopt;
}
