#pragma once

#include <functional>
#include <memory>

#include "platform/sdl/window/sdl_handles.h"

namespace plat::sdl {

class FramePath;

// Makes the frames of the size on the renderer, or null when it cannot hold them: MakeFramePath (see
// frame_path.h), or a test's stand-in.
using FramePathMaker = std::function<std::unique_ptr<FramePath>(SDL_Renderer* renderer, int width, int height)>;

}  // namespace plat::sdl
