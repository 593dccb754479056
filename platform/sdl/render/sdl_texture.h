#pragma once

#include <optional>
#include <utility>

#include "platform/renderer.h"
#include "platform/sdl/window/sdl_handles.h"

namespace plat::sdl {

// A texture of an SdlRenderer, which knows a rectangle at its top left where every texel has full alpha:
// a picture padded out to a larger texture is opaque up to its own edges when it has no see-through texel.
class SdlTexture final : public Texture {
 public:
  SdlTexture(TexturePtr texture, int width, int height, Rect opaque_area)
      : texture_(std::move(texture)), width_(width), height_(height), opaque_area_(opaque_area) {}

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  SDL_Texture* Handle() const { return texture_.get(); }
  // The texels on the processor, which a software renderer that draws turned quads itself keeps once the
  // texture is first drawn turned; nothing before.
  const Image* Texels() const { return texels_ ? &*texels_ : nullptr; }
  void KeepTexels(Image texels) const { texels_ = std::move(texels); }
  // Whether every texel of the source rectangle has full alpha.
  bool IsOpaque(const Rect& source) const {
    return source.left >= opaque_area_.left && source.top >= opaque_area_.top && source.right <= opaque_area_.right &&
           source.bottom <= opaque_area_.bottom;
  }

 private:
  TexturePtr texture_;
  int width_;
  int height_;
  Rect opaque_area_;
  mutable std::optional<Image> texels_;  // a copy made on demand, not part of the texture's value
};

}  // namespace plat::sdl
