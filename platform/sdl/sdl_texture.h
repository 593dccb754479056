/*
 * Owns an SDL texture together with its size, so callers read the size without asking SDL and take
 * the raw handle to draw with.
 */
#pragma once

#include <utility>

#include "platform/renderer.h"
#include "platform/sdl/sdl_handles.h"

namespace plat::sdl {

// A texture of an SdlRenderer.
class SdlTexture final : public Texture {
 public:
  SdlTexture(TexturePtr texture, int width, int height)
      : texture_(std::move(texture)), width_(width), height_(height) {}

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  SDL_Texture* Handle() const { return texture_.get(); }

 private:
  TexturePtr texture_;
  int width_;
  int height_;
};

}  // namespace plat::sdl
