#pragma once

#include <SDL.h>

#include <array>
#include <memory>

#include "platform/images/image.h"
#include "platform/sdl/render/frame_path.h"
#include "platform/sdl/render/pixel_rows.h"
#include "platform/sdl/render/software_triangles.h"
#include "platform/sdl/window/sdl_handles.h"

namespace plat::sdl {

// The frames of SDL's software renderer, drawn by the processor itself rather than through SDL's blitters:
// rows of texels tinted and blended four pixels at a time, stretched and turned quads sampled as SDL samples
// them. The frames are two streaming textures of the renderer, in the output's format where that is ARGB
// without its alpha; the one being drawn stays locked from Begin to Finish. Its pixels are write-only until
// written. Textures keep their texels for the processor to read, and texts are drawn from the cache's texels.
class ProcessorFrames final : public FramePath {
 public:
  // Null when the renderer makes no streaming texture of that size.
  static std::unique_ptr<ProcessorFrames> Make(SDL_Renderer* renderer, int width, int height);
  ProcessorFrames(const ProcessorFrames&) = delete;
  ProcessorFrames& operator=(const ProcessorFrames&) = delete;
  ~ProcessorFrames() override;

  PathKind Kind() const override { return PathKind::kProcessor; }
  TextCache::Keep TextLines() const override { return TextCache::Keep::kTexels; }
  std::unique_ptr<SdlTexture> MakeTexture(Image picture, Rect opaque_area) override;

  // False when the frame's texture cannot be locked, and then nothing is drawn.
  bool Begin() override;
  void Fill(uint32_t argb) override;
  void DrawUpright(const SdlTexture& texture, const Rect& source, const UprightPlace& place, SDL_Color color,
                   bool blend) override;
  // Always blended: an opaque texel blended at full alpha is the texel.
  void DrawTurned(const SdlTexture& texture, const TurnedCorners& corners, bool blend) override;
  void DrawText(const TextCache::Line& line, const SDL_Rect& target, const SDL_Rect& clip, SDL_Color color) override;
  void Finish() override;

  SDL_Texture* Finished() const override { return frames_[1 - drawing_].get(); }
  // Copied onto a target texture and read back from it.
  Image ReadFinished() const override;

 private:
  ProcessorFrames(SDL_Renderer* renderer, std::array<TexturePtr, 2> frames, int width, int height);

  // The texels onto the place, tinted, copied or blended; only pixels inside `clip` (in frame pixels) and
  // the frame change. A place of another size than the texels stretches them linearly.
  void PutTexels(const TexelView& texels, const UprightPlace& place, Tint tint, bool blend, const SDL_Rect& clip);
  SDL_Rect Whole() const { return {0, 0, width_, height_}; }

  SDL_Renderer* renderer_;
  std::array<TexturePtr, 2> frames_;
  int width_;
  int height_;
  int drawing_ = 0;
  FramePixels locked_;  // the pixels of the frame being drawn; none outside Begin and Finish
};

}  // namespace plat::sdl
