#pragma once

#include <memory>

#include "platform/sdl/render/frame_path.h"
#include "platform/sdl/render/frame_path_maker.h"
#include "platform/sdl/window/sdl_handles.h"

namespace plat::sdl {

// The renderer to draw on the window with: the first of accelerated with vsync, accelerated and software, each
// able to draw into textures, that the process's choice of graphics card or processor allows (see
// renderer_choice.h); null when SDL makes none.
RendererPtr MakeWindowRenderer(SDL_Window* window);

// A window's renderer and the frames drawn on it.
struct WindowFrames {
  RendererPtr renderer;
  std::unique_ptr<FramePath> frames;
};

// The window's renderer (see MakeWindowRenderer) with frames of the size made on it by `make_frames`. Where a
// graphics card's renderer cannot hold the frames (it makes no target textures, as some OpenGL drivers), the
// processor draws this window and every later one of the process instead. Empty when neither can.
WindowFrames MakeWindowFrames(SDL_Window* window, int width, int height, const FramePathMaker& make_frames);
WindowFrames MakeWindowFrames(SDL_Window* window, int width, int height);

}  // namespace plat::sdl
