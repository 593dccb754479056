/*
 * Makes SDL's static texture from an image's packed texels; an SdlTexture that keeps texels builds
 * it on the first Handle call.
 */
#include "platform/sdl/render/sdl_texture.h"

#include <SDL.h>

namespace plat::sdl {

TexturePtr MakeSdlTexture(SDL_Renderer* renderer, const Image& image) {
  TexturePtr texture(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
  if (!texture || SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(),
                                    image.width * static_cast<int>(sizeof(uint32_t))) != 0) {
    return nullptr;
  }
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

SDL_Texture* SdlTexture::Handle() const {
  // A failed make leaves texture_ null, so every later call tries SDL again.
  if (!texture_ && texels_) texture_ = MakeSdlTexture(renderer_, *texels_);
  return texture_.get();
}

}  // namespace plat::sdl
