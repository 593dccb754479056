/*
 * Chooses how an SdlRenderer's frames are drawn, either from the renderer's kind or as asked.
 */
#include "platform/sdl/render/frame_path.h"

#include "platform/sdl/render/processor_frames.h"
#include "platform/sdl/render/target_frames.h"

namespace plat::sdl {

std::unique_ptr<FramePath> MakeFramePath(SDL_Renderer* renderer, int width, int height) {
  SDL_RendererInfo info;
  // When the renderer's info cannot be read, it is taken as not software and the target-texture
  // path is chosen.
  const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  return MakeFramePath(renderer, width, height, software ? PathKind::kProcessor : PathKind::kSdlTargets);
}

std::unique_ptr<FramePath> MakeFramePath(SDL_Renderer* renderer, int width, int height, PathKind kind) {
  if (kind == PathKind::kProcessor) return ProcessorFrames::Make(renderer, width, height);
  return TargetFrames::Make(renderer, width, height);
}

}  // namespace plat::sdl
