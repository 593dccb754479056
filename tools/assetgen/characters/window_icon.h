#pragma once

#include "tools/assetgen/paint/canvas.h"

namespace assetgen {

// The programs' window icon: the lead's capped head on a patch of tunnel ground, bold enough to read when
// the desktop shows it at 16, 32 or 48 pixels.
Canvas MakeWindowIcon();

}  // namespace assetgen
