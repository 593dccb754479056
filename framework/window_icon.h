#pragma once

#include <optional>
#include <string_view>

#include "platform/files.h"
#include "platform/images/image.h"

// The programs' window icon, one of the pictures of the data folder.
inline constexpr std::string_view kWindowIconFile = "image\\icon.dds";

// The icon, or nothing when its file is missing or damaged or its pixels find no memory: the window then keeps
// the desktop's own.
std::optional<plat::Image> LoadWindowIcon(const plat::Files& files);
