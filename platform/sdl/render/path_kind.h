#pragma once

namespace plat::sdl {

// Who draws an SdlRenderer's frames: the processor, for SDL's software renderer, or SDL itself into target
// textures, for a renderer with a graphics card.
enum class PathKind { kProcessor, kSdlTargets };

}  // namespace plat::sdl
