#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

#include "platform/images/image.h"

namespace plat::sdl {

// Pixels of the frame being written on the processor: `area` in frame pixels, `pixels` holding its rows,
// `pitch` pixels apart, ARGB. The frame itself is `frame_width` by `frame_height`.
struct Canvas {
  uint32_t* pixels = nullptr;
  int pitch = 0;
  SDL_Rect area{};
  int frame_width = 0;
  int frame_height = 0;
};

// Writes the triangle's pixels into the canvas exactly as SDL's software renderer picks them for
// SDL_RenderGeometry: corners cut to whole pixels and texels, pixel centres tested with the top-left
// rule, and each pixel's texel the floor of the corners' barycentric mix (SDL stops that mix one texel
// short of the far edges). The texel is modulated by the colour as SDL does, then stored unblended, so
// that blending the canvas onto the frame afterwards gives SDL's pixels up to the blend's rounding (a
// channel may differ by 2). Only the canvas's own pixels are written.
void DrawSoftwareTriangle(const Image& texels, const SDL_Vertex (&corners)[3], SDL_Color colour, const Canvas& canvas);

// A turned quad as two triangles that share no vertex: the first three corners and the last three.
using TurnedCorners = std::array<SDL_Vertex, 6>;

// On the software renderer, where SDL's triangles cost several times a copy per pixel: the quad's pixels are
// picked here as SDL's triangles would pick them, on `canvas_texture` (a streaming texture of the frame's
// size that blends), and copied onto the frame in one go. The colour modulates as the corners' colour would.
void DrawTurnedQuad(SDL_Renderer* renderer, SDL_Texture* canvas_texture, const Image& texels,
                    const TurnedCorners& corners, SDL_Color colour);

}  // namespace plat::sdl
