#include "platform/sdl/render/window_renderer.h"

#include <SDL.h>

#include "platform/sdl/render/renderer_choice.h"

namespace plat::sdl {
namespace {

constexpr uint32_t kRendererChoices[] = {
    SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC,
    SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE,
    SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE,
};

// The window's renderer and the frames on it; empty, and the window without a renderer, when either fails.
WindowFrames MakeFramesOn(SDL_Window* window, int width, int height, const FramePathMaker& make_frames) {
  RendererPtr renderer = MakeWindowRenderer(window);
  if (!renderer) return {};
  std::unique_ptr<FramePath> frames = make_frames(renderer.get(), width, height);
  if (!frames) return {};
  return {std::move(renderer), std::move(frames)};
}

}  // namespace

RendererPtr MakeWindowRenderer(SDL_Window* window) {
  for (const uint32_t flags : kRendererChoices) {
    if (RendererPtr renderer = MakeProcessRenderer(window, flags)) return renderer;
  }
  return nullptr;
}

WindowFrames MakeWindowFrames(SDL_Window* window, int width, int height, const FramePathMaker& make_frames) {
  if (WindowFrames made = MakeFramesOn(window, width, height, make_frames); made.frames) return made;
  // A graphics card's renderer without target textures; the processor's renderer holds frames wherever it is made.
  SettleProcessDrawing(WindowDrawing::kProcessor);
  return MakeFramesOn(window, width, height, make_frames);
}

WindowFrames MakeWindowFrames(SDL_Window* window, int width, int height) {
  return MakeWindowFrames(window, width, height, [](SDL_Renderer* renderer, int frame_width, int frame_height) {
    return MakeFramePath(renderer, frame_width, frame_height);
  });
}

}  // namespace plat::sdl
