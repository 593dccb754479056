#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "platform/geometry.h"
#include "platform/images/image.h"
#include "platform/sdl/render/path_kind.h"
#include "platform/sdl/render/software_triangles.h"
#include "platform/sdl/render/text_cache.h"

namespace plat::sdl {

class SdlTexture;

// Where an upright quad lands: its corners cut towards zero to whole pixels, as SDL's software renderer
// cuts them, and whether it is mirrored either way. Both paths put it there, so that a quad at a fraction
// of a pixel is neither blurred on one nor cut on the other.
struct UprightPlace {
  SDL_Rect target{};
  bool mirrored_x = false;
  bool mirrored_y = false;
};

// The frames of an SdlRenderer and how they are drawn. Two frames take turns, so that the last finished one
// stays readable while the next is drawn; every frame starts with a fill or with a draw that covers it
// opaquely. What the renderer asks of both paths is the same, and so are the pixels they give.
class FramePath {
 public:
  virtual ~FramePath() = default;

  virtual PathKind Kind() const = 0;
  // How the text cache is to keep its lines for this path's DrawText.
  virtual TextCache::Keep TextLines() const = 0;
  // A texture of the picture for this path; null when none can be made.
  virtual std::unique_ptr<SdlTexture> MakeTexture(Image picture, Rect opaque_area) = 0;

  // Starts the next frame; false when nothing can be drawn on it.
  virtual bool Begin() = 0;
  // Every pixel of the frame being drawn.
  virtual void Fill(uint32_t argb) = 0;
  // The source rectangle of the texture onto the place, modulated by the colour, copied or blended.
  virtual void DrawUpright(const SdlTexture& texture, const Rect& source, const UprightPlace& place, SDL_Color color,
                           bool blend) = 0;
  // The quad's two triangles, modulated by the corners' colour, blended.
  virtual void DrawTurned(const SdlTexture& texture, const TurnedCorners& corners, bool blend) = 0;
  // A line of the text cache onto the target rectangle, modulated by the colour, blended, only inside `clip`.
  virtual void DrawText(const TextCache::Line& line, const SDL_Rect& target, const SDL_Rect& clip, SDL_Color color) = 0;
  // Ends the frame drawn; the next one is drawn on the other frame.
  virtual void Finish() = 0;

  // The texture of the last finished frame.
  virtual SDL_Texture* Finished() const = 0;
  // The last finished frame's pixels as ARGB.
  virtual Image ReadFinished() const = 0;
};

// The path that draws frames of the size on the renderer: the processor on SDL's software renderer, SDL's
// target textures elsewhere; null when the renderer cannot hold the frames.
std::unique_ptr<FramePath> MakeFramePath(SDL_Renderer* renderer, int width, int height);
// The path of that kind, whatever the renderer: tests drive SDL's target textures on its software renderer.
std::unique_ptr<FramePath> MakeFramePath(SDL_Renderer* renderer, int width, int height, PathKind kind);

}  // namespace plat::sdl
