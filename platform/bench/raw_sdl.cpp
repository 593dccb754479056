/*
 * Draws benchmark baselines straight through SDL: textured quads go to SDL_RenderGeometry, and
 * text lines from a line cache are copied into clipped boxes. RawSdlFrame sends all drawing to an
 * off-screen target of the frame size between Begin and End, then scales that target onto the
 * output and presents it. The quad paths set a texture's modulation and blending through
 * PrepareTexture, then build four transformed vertices and six indices per quad. PremadeTexts
 * rasterises its lines once in the constructor, while FreshTexts asks the cache for each text at
 * every draw.
 */
#include "platform/bench/raw_sdl.h"

#include <SDL.h>

#include <array>

#include "platform/sdl/render/frame_fit.h"
#include "platform/sdl/render/sdl_texture.h"

namespace plat::bench {

namespace {

// SDL_Color is ordered r, g, b, a, so the alpha byte moves from the top to the last field, and
// each cast keeps the low 8 bits after its shift: 0x80FF0000 gives r=255, g=0, b=0, a=128.
SDL_Color ColorOf(uint32_t argb) {
  return {static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb),
          static_cast<Uint8>(argb >> 24)};
}

// The vertex colours alone modulate the texture, which is alpha-blended.
SDL_Texture* PrepareTexture(const Texture& texture) {
  // The texture must be an sdl::SdlTexture, since static_cast does no checking.
  SDL_Texture* const handle = static_cast<const sdl::SdlTexture&>(texture).Handle();
  SDL_SetTextureColorMod(handle, 255, 255, 255);
  SDL_SetTextureAlphaMod(handle, 255);
  SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
  return handle;
}

// The quad takes the source rectangle's pixel size, and its UVs are the source edges divided by
// the texture size: in a 256x128 texture, source left 64, top 32, right 128, bottom 64 gives
// u0=0.25, v0=0.25, u1=0.5, v1=0.5 and a 64x32 quad at (x, y).
void DrawRawQuad(SDL_Renderer* renderer, const Texture& texture, SDL_Texture* handle, const QuadSpec& quad) {
  const float texture_width = static_cast<float>(texture.Width());
  const float texture_height = static_cast<float>(texture.Height());
  // Corners run clockwise from the top left, so triangles 0-1-2 and 0-2-3 share the diagonal 0-2
  // and cover the whole rectangle.
  static constexpr std::array<int, 6> kIndices{0, 1, 2, 0, 2, 3};
  const float w = static_cast<float>(quad.source.Width());
  const float h = static_cast<float>(quad.source.Height());
  const float u0 = static_cast<float>(quad.source.left) / texture_width;
  const float v0 = static_cast<float>(quad.source.top) / texture_height;
  const float u1 = static_cast<float>(quad.source.right) / texture_width;
  const float v1 = static_cast<float>(quad.source.bottom) / texture_height;
  const std::array<PointF, 4> corners{PointF{quad.x, quad.y}, PointF{quad.x + w, quad.y},
                                      PointF{quad.x + w, quad.y + h}, PointF{quad.x, quad.y + h}};
  const std::array<PointF, 4> uvs{PointF{u0, v0}, PointF{u1, v0}, PointF{u1, v1}, PointF{u0, v1}};
  std::array<SDL_Vertex, 4> vertices{};
  for (size_t i = 0; i < vertices.size(); ++i) {
    // The transform moves the corners after they are placed at (x, y), while the UVs stay as they
    // are, so the same source pixels are stretched or rotated with the quad.
    const PointF at = Apply(quad.transform, corners[i]);
    vertices[i] = SDL_Vertex{{at.x, at.y}, ColorOf(quad.argb), {uvs[i].x, uvs[i].y}};
  }
  SDL_RenderGeometry(renderer, handle, vertices.data(), static_cast<int>(vertices.size()), kIndices.data(),
                     static_cast<int>(kIndices.size()));
}

}  // namespace

// Blending is off so the copy in End replaces the output pixels instead of mixing with them, and
// linear scaling smooths the frame when the fitted size differs from the frame size.
RawSdlFrame::RawSdlFrame(sdl::SdlRenderer& renderer)
    : renderer_(renderer.Handle()),
      target_(
          SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kFrameWidth, kFrameHeight)) {
  SDL_SetTextureBlendMode(target_.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(target_.get(), SDL_ScaleModeLinear);
}

void RawSdlFrame::Begin(uint32_t clear_argb) {
  // Clearing after the switch clears the target and not the window, and every draw through the
  // handle lands on the target until End.
  SDL_SetRenderTarget(renderer_, target_.get());
  const SDL_Color clear = ColorOf(clear_argb);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer_);
}

void RawSdlFrame::End() {
  // The default target has to be restored before the copy, otherwise the target would be copied
  // onto itself; FitFrame turns the output size into the destination rectangle, and the whole
  // target is copied.
  SDL_SetRenderTarget(renderer_, nullptr);
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const sdl::FrameFit fit = sdl::FitFrame(width, height);
  const SDL_Rect to{fit.x, fit.y, fit.width, fit.height};
  SDL_RenderCopy(renderer_, target_.get(), nullptr, &to);
  SDL_RenderPresent(renderer_);
}

void DrawRawQuads(sdl::SdlRenderer& renderer, const Texture& texture, std::span<const QuadSpec> quads) {
  // One preparation serves the whole span, because every quad uses the same texture.
  SDL_Texture* const handle = PrepareTexture(texture);
  for (const QuadSpec& quad : quads) DrawRawQuad(renderer.Handle(), texture, handle, quad);
}

void DrawRawQuads(sdl::SdlRenderer& renderer, std::span<const TexturedQuad> quads) {
  // The texture is prepared again only when it differs from the previous quad's, compared by
  // pointer: textures A, A, B, A are prepared three times.
  const Texture* prepared = nullptr;
  SDL_Texture* handle = nullptr;
  for (const TexturedQuad& quad : quads) {
    if (quad.texture != prepared) {
      prepared = quad.texture;
      handle = PrepareTexture(*quad.texture);
    }
    DrawRawQuad(renderer.Handle(), *quad.texture, handle, quad.quad);
  }
}

namespace {

// The line with its top left corner at the box's, clipped to the box.
void DrawLine(SDL_Renderer* renderer, const sdl::TextCache::Line& line, const Rect& box, uint32_t argb) {
  const SDL_Color color = ColorOf(argb);
  SDL_SetTextureColorMod(line.texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(line.texture, color.a);
  const SDL_Rect clip{box.left, box.top, box.Width(), box.Height()};
  const SDL_Rect target{box.left, box.top + (box.Height() - line.height) / 2, line.width, line.height};
  SDL_RenderSetClipRect(renderer, &clip);
  SDL_RenderCopy(renderer, line.texture, nullptr, &target);
  // Clearing the clip keeps later draws from being cut to this box.
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace

PremadeTexts::PremadeTexts(sdl::SdlRenderer& renderer, const std::vector<std::string>& texts)
    : renderer_(renderer), cache_(renderer.Handle(), sdl::kTextFontPath) {
  // The lines are stored in the order of the texts, so Draw's index must be below the number of
  // texts; operator[] does not check it.
  for (const std::string& text : texts) lines_.push_back(cache_.Get(text));
}

void PremadeTexts::Draw(size_t index, const Rect& box, uint32_t argb) {
  DrawLine(renderer_.Handle(), lines_[index], box, argb);
}

FreshTexts::FreshTexts(sdl::SdlRenderer& renderer)
    : renderer_(renderer), cache_(renderer.Handle(), sdl::kTextFontPath) {}

// Call this once per frame before that frame's Draw calls.
void FreshTexts::BeginFrame() { cache_.BeginFrame(); }

void FreshTexts::Draw(std::string_view text, const Rect& box, uint32_t argb) {
  // Each draw asks the cache again, so the text is not measured or kept by this class.
  DrawLine(renderer_.Handle(), cache_.Get(text), box, argb);
}

}  // namespace plat::bench
