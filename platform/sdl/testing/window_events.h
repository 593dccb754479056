#pragma once

#include <string_view>

namespace plat::sdl::testing {

// The close box of the window that bears `title` is clicked; false when no such window exists.
bool ClickCloseBox(std::string_view title);

}  // namespace plat::sdl::testing
