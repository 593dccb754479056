#pragma once

#include <optional>
#include <string_view>

namespace plat::sdl::testing {

// The close box of the window that bears `title` is clicked; false when no such window exists.
bool ClickCloseBox(std::string_view title);

// What a window looks like from outside.
struct WindowFacts {
  int left = 0, top = 0;  // the outer top left corner on the screen
  int client_width = 0, client_height = 0;
  bool borderless = false;
  bool resizable = false;
  bool fullscreen = false;
};

// The facts of the window that bears `title`; nothing when no such window exists.
std::optional<WindowFacts> DescribeWindow(std::string_view title);

}  // namespace plat::sdl::testing
