#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/renderer.h"
#include "platform/sdl/render/sdl_renderer.h"
#include "platform/sdl/render/text_cache.h"

namespace plat::bench {

// A frame drawn by SDL alone, as a renderer that leaves all drawing to SDL draws each one: onto a target
// texture of the frame size, then copied onto the output, which is presented. Draws through the renderer's
// handle between Begin and End land on it.
class RawSdlFrame {
 public:
  explicit RawSdlFrame(sdl::SdlRenderer& renderer);
  RawSdlFrame(const RawSdlFrame&) = delete;
  RawSdlFrame& operator=(const RawSdlFrame&) = delete;

  void Begin(uint32_t clear_argb);
  void End();

 private:
  SDL_Renderer* renderer_;
  sdl::TexturePtr target_;
};

// One textured quad as a benchmark draws it: source rectangle placed at (x, y), then the transform.
struct QuadSpec {
  float x = 0, y = 0;
  Rect source;
  Affine2D transform;
  uint32_t argb = 0xFFFFFFFF;
};

// A quad with the texture it shows.
struct TexturedQuad {
  const Texture* texture = nullptr;
  QuadSpec quad;
};

// The baseline a benchmark compares against: the same quads handed straight to SDL_RenderGeometry, four
// corners and six indices each, alpha-blended, on the renderer's own SDL renderer and texture.
void DrawRawQuads(sdl::SdlRenderer& renderer, const Texture& texture, std::span<const QuadSpec> quads);
// The same for quads of many textures, in their order.
void DrawRawQuads(sdl::SdlRenderer& renderer, std::span<const TexturedQuad> quads);

// Texts rasterised once up front, then only copied: the cheapest way SDL can show the same texts.
class PremadeTexts {
 public:
  PremadeTexts(sdl::SdlRenderer& renderer, const std::vector<std::string>& texts);
  PremadeTexts(const PremadeTexts&) = delete;
  PremadeTexts& operator=(const PremadeTexts&) = delete;

  // Draws text i with its top left corner at the box's, clipped to the box.
  void Draw(size_t index, const Rect& box, uint32_t argb);

 private:
  sdl::SdlRenderer& renderer_;
  sdl::TextCache cache_;  // holds every line: far more room than a benchmark's texts
  std::vector<sdl::TextCache::Line> lines_;
};

// Texts that change every frame, each rasterised by SDL_ttf when it is drawn and then copied once, with no
// measuring beforehand: the cheapest way SDL can show new texts. They pass through a cache of lines like
// the graphics device's, which never holds them yet.
class FreshTexts {
 public:
  explicit FreshTexts(sdl::SdlRenderer& renderer);
  FreshTexts(const FreshTexts&) = delete;
  FreshTexts& operator=(const FreshTexts&) = delete;

  void BeginFrame();
  // Draws the text with its top left corner at the box's, clipped to the box.
  void Draw(std::string_view text, const Rect& box, uint32_t argb);

 private:
  sdl::SdlRenderer& renderer_;
  sdl::TextCache cache_;
};

}  // namespace plat::bench
