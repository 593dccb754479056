#pragma once

#include <optional>
#include <utility>

#include "platform/images/image.h"
#include "platform/renderer.h"
#include "platform/sdl/window/sdl_handles.h"

namespace plat::sdl {

// SDL's static texture of the image, filtered linearly when stretched; null when SDL refuses it.
TexturePtr MakeSdlTexture(SDL_Renderer* renderer, const Image& image);

// A texture of an SdlRenderer, which knows a rectangle at its top left where every texel has full alpha:
// a picture padded out to a larger texture is opaque up to its own edges when it has no see-through texel.
// On SDL's software renderer the processor draws the texels itself and keeps them here; SDL's own texture
// of them is then made only if something asks SDL to draw them.
class SdlTexture final : public Texture {
 public:
  SdlTexture(TexturePtr texture, int width, int height, Rect opaque_area)
      : texture_(std::move(texture)), width_(width), height_(height), opaque_area_(opaque_area) {}
  SdlTexture(SDL_Renderer* renderer, Image texels, Rect opaque_area)
      : renderer_(renderer),
        width_(texels.width),
        height_(texels.height),
        opaque_area_(opaque_area),
        texels_(std::move(texels)) {}

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // SDL's texture, made from the texels on the first call when the processor draws them; null when SDL
  // cannot make it.
  SDL_Texture* Handle() const;
  // The texels, when the processor draws them.
  const Image* Texels() const { return texels_ ? &*texels_ : nullptr; }
  // Whether every texel of the source rectangle has full alpha.
  bool IsOpaque(const Rect& source) const {
    return source.left >= opaque_area_.left && source.top >= opaque_area_.top && source.right <= opaque_area_.right &&
           source.bottom <= opaque_area_.bottom;
  }

 private:
  SDL_Renderer* renderer_ = nullptr;  // that makes the texture on demand
  mutable TexturePtr texture_;        // made on demand from the texels, when they are kept
  int width_;
  int height_;
  Rect opaque_area_;
  std::optional<Image> texels_;
};

}  // namespace plat::sdl
