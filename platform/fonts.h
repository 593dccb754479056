#pragma once

#include <string_view>

namespace plat {

// The face every text of the game, the editor and their dialogs is drawn in (Debian's fonts-nanum).
inline constexpr const char* kTextFontPath = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

// Its folder, which holds the family's other faces too.
inline constexpr std::string_view kFontFolder =
    std::string_view(kTextFontPath).substr(0, std::string_view(kTextFontPath).rfind('/') + 1);

}  // namespace plat
