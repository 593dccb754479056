#pragma once

#include <SDL.h>

#include <array>
#include <memory>

#include "platform/images/image.h"
#include "platform/sdl/render/pixel_rows.h"
#include "platform/sdl/render/software_triangles.h"
#include "platform/sdl/window/sdl_handles.h"

namespace plat::sdl {

// Where an upright quad lands: the frame rectangle SDL gives it (its corners cut to whole pixels), and
// whether it is mirrored either way.
struct UprightPlace {
  SDL_Rect target{};
  bool mirrored_x = false;
  bool mirrored_y = false;
};

// The frames of SDL's software renderer, drawn by the processor itself rather than through SDL's blitters:
// rows of texels tinted and blended four pixels at a time, stretched and turned quads sampled as SDL samples
// them. The frames are two streaming textures of the renderer, in the output's format where that is ARGB
// without its alpha, that take turns, so that the last finished one
// stays readable while the next is drawn; the one being drawn stays locked from Begin to Finish. Its pixels
// are write-only until written: every frame starts with a fill or with a draw that covers it opaquely.
class ProcessorFrames {
 public:
  // Null when the renderer makes no streaming texture of that size.
  static std::unique_ptr<ProcessorFrames> Make(SDL_Renderer* renderer, int width, int height);
  ProcessorFrames(const ProcessorFrames&) = delete;
  ProcessorFrames& operator=(const ProcessorFrames&) = delete;
  ~ProcessorFrames();

  // Starts drawing the next frame; false when its texture cannot be locked, and then nothing is drawn.
  bool Begin();
  // Every pixel of the frame being drawn.
  void Fill(uint32_t argb);
  // The texels onto the place, tinted, copied or blended; only pixels inside `clip` (in frame pixels) and
  // the frame change. A place of another size than the texels stretches them linearly.
  void DrawUpright(const TexelView& texels, const UprightPlace& place, Tint tint, bool blend, const SDL_Rect& clip);
  void DrawTurned(const TexelView& texels, const TurnedCorners& corners, Tint tint);
  // Ends the frame drawn; the next one is drawn on the other texture.
  void Finish();

  SDL_Rect Whole() const { return {0, 0, width_, height_}; }
  // The texture of the last finished frame.
  SDL_Texture* Finished() const { return frames_[1 - drawing_].get(); }
  // The last finished frame's pixels, copied onto a target texture and read back from it.
  Image ReadFinished() const;

 private:
  ProcessorFrames(SDL_Renderer* renderer, std::array<TexturePtr, 2> frames, int width, int height);

  SDL_Renderer* renderer_;
  std::array<TexturePtr, 2> frames_;
  int width_;
  int height_;
  int drawing_ = 0;
  FramePixels locked_;  // the pixels of the frame being drawn; none outside Begin and Finish
};

}  // namespace plat::sdl
