#pragma once

#include <SDL.h>

#include <array>

#include "platform/sdl/render/pixel_rows.h"

namespace plat::sdl {

// A turned quad as two triangles that share no vertex: the first three corners and the last three.
using TurnedCorners = std::array<SDL_Vertex, 6>;

// Blends the quad's two triangles onto the frame, each pixel's texel picked exactly as SDL's software
// renderer picks it for SDL_RenderGeometry (corners cut to whole pixels and texels, pixel centres tested
// with the top-left rule, each texel the floor of the corners' barycentric mix, which SDL stops one texel
// short of the far edges), tinted as the corners' colour would tint it. Only the frame's own pixels are
// written. The corners' colours are not read: `tint` stands for them.
void DrawTurnedQuad(const TexelView& texels, const TurnedCorners& corners, Tint tint, const FramePixels& frame);

}  // namespace plat::sdl
