#pragma once

#include <SDL.h>

#include <array>
#include <atomic>
#include <memory>

#include "platform/sdl/render/frame_path.h"
#include "platform/sdl/window/sdl_handles.h"

namespace plat::sdl {

// The frames of a renderer with a graphics card: SDL draws them into two target textures, textures are
// SDL's own and texts are drawn from the cache's textures. Target contents that the renderer loses (a reset
// device) are made again, black, at the next frame's start.
class TargetFrames final : public FramePath {
 public:
  // Null when the renderer makes no target texture of that size.
  static std::unique_ptr<TargetFrames> Make(SDL_Renderer* renderer, int width, int height);
  TargetFrames(const TargetFrames&) = delete;
  TargetFrames& operator=(const TargetFrames&) = delete;
  ~TargetFrames() override;

  PathKind Kind() const override { return PathKind::kSdlTargets; }
  TextCache::Keep TextLines() const override { return TextCache::Keep::kTextures; }
  std::unique_ptr<SdlTexture> MakeTexture(Image picture, Rect opaque_area) override;

  bool Begin() override;
  void Fill(uint32_t argb) override;
  void DrawUpright(const SdlTexture& texture, const Rect& source, const UprightPlace& place, SDL_Color color,
                   bool blend) override;
  void DrawTurned(const SdlTexture& texture, const TurnedCorners& corners, bool blend) override;
  void DrawText(const TextCache::Line& line, const SDL_Rect& target, const SDL_Rect& clip, SDL_Color color) override;
  void Finish() override;

  SDL_Texture* Finished() const override { return frames_[1 - drawing_].get(); }
  Image ReadFinished() const override;

 private:
  TargetFrames(SDL_Renderer* renderer, int width, int height);

  bool MakeTargets();

  SDL_Renderer* renderer_;
  std::array<TexturePtr, 2> frames_;
  int width_;
  int height_;
  int drawing_ = 0;
  std::atomic<bool> targets_lost_ = false;  // set by SDL's event watch
};

}  // namespace plat::sdl
