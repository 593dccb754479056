/*
 * Draws the software renderer's frames on the processor, into two streaming textures used in turn.
 * Make creates both and paints them black. Begin locks the texture being drawn and keeps its
 * pixels in locked_; the draw calls write into them through PutTexels, PutRow, StretchRow or
 * DrawTurnedQuad. Finish unlocks it and swaps, so that Finished is the frame drawn last. Fill and
 * every draw call do nothing while no texture is locked.
 */
#include "platform/sdl/render/processor_frames.h"

#include <algorithm>

#include "platform/sdl/render/linear_stretch.h"
#include "platform/sdl/render/output_format.h"
#include "platform/sdl/render/sdl_texture.h"

namespace plat::sdl {
namespace {

// Rows too long for this many texels at a time are put down in parts.
constexpr int kChunk = 256;

// SDL_Color holds r, g, b, a, while Tint's fields run a, r, g, b.
Tint TintOf(SDL_Color color) { return {color.a, color.r, color.g, color.b}; }

}  // namespace

std::unique_ptr<ProcessorFrames> ProcessorFrames::Make(SDL_Renderer* renderer, int width, int height) {
  std::array<TexturePtr, 2> frames;
  for (TexturePtr& frame : frames) {
    frame.reset(SDL_CreateTexture(renderer, OutputCopyFormat(renderer), SDL_TEXTUREACCESS_STREAMING, width, height));
    if (!frame) return nullptr;
    // The frame replaces whatever is under it when copied, and is scaled linearly when copied at
    // another size.
    SDL_SetTextureBlendMode(frame.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame.get(), SDL_ScaleModeLinear);
  }
  std::unique_ptr<ProcessorFrames> result(new ProcessorFrames(renderer, std::move(frames), width, height));
  // Black until the first frames are drawn.
  for (int i = 0; i < 2; ++i) {
    if (!result->Begin()) return nullptr;
    result->Fill(0xFF000000);
    result->Finish();
  }
  return result;
}

ProcessorFrames::ProcessorFrames(SDL_Renderer* renderer, std::array<TexturePtr, 2> frames, int width, int height)
    : renderer_(renderer), frames_(std::move(frames)), width_(width), height_(height) {}

ProcessorFrames::~ProcessorFrames() {
  // A frame still locked between Begin and Finish is unlocked here.
  if (locked_.pixels) SDL_UnlockTexture(frames_[drawing_].get());
}

bool ProcessorFrames::Begin() {
  if (locked_.pixels) return true;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(frames_[drawing_].get(), nullptr, &pixels, &pitch) != 0) return false;
  // SDL gives the pitch in bytes; both frame formats have four-byte pixels, so it becomes a pitch
  // in pixels.
  locked_ = {static_cast<uint32_t*>(pixels), width_, height_, pitch / static_cast<int>(sizeof(uint32_t))};
  return true;
}

void ProcessorFrames::Fill(uint32_t argb) {
  for (int y = 0; y < locked_.height && locked_.pixels; ++y) std::fill_n(locked_.Row(y), width_, argb);
}

std::unique_ptr<SdlTexture> ProcessorFrames::MakeTexture(Image picture, Rect opaque_area) {
  return std::make_unique<SdlTexture>(renderer_, std::move(picture), opaque_area);
}

void ProcessorFrames::DrawTurned(const SdlTexture& texture, const TurnedCorners& corners, bool) {
  const Image& texels = *texture.Texels();
  if (locked_.pixels) {
    // The texels are read with a pitch of their own width, and the tint comes from the first
    // corner's colour alone.
    DrawTurnedQuad({texels.pixels.data(), texels.width, texels.height, texels.width}, corners, TintOf(corners[0].color),
                   locked_);
  }
}

void ProcessorFrames::DrawUpright(const SdlTexture& texture, const Rect& source, const UprightPlace& place,
                                  SDL_Color color, bool blend) {
  const Image& texels = *texture.Texels();
  const TexelView part{texels.pixels.data() + static_cast<ptrdiff_t>(source.top) * texels.width + source.left,
                       source.Width(), source.Height(), texels.width};
  PutTexels(part, place, TintOf(color), blend, Whole());
}

void ProcessorFrames::DrawText(const TextCache::Line& line, const SDL_Rect& target, const SDL_Rect& clip,
                               SDL_Color color) {
  if (line.texels.pixels) PutTexels(line.texels, {target}, TintOf(color), true, clip);
}

void ProcessorFrames::PutTexels(const TexelView& texels, const UprightPlace& place, Tint tint, bool blend,
                                const SDL_Rect& clip) {
  const SDL_Rect& to = place.target;
  const SDL_Rect frame = Whole();
  SDL_Rect visible;
  SDL_Rect shown;
  // Nothing is drawn while unlocked, for empty texels, or when the target misses the frame clipped
  // to clip.
  if (!locked_.pixels || texels.width <= 0 || texels.height <= 0 || !SDL_IntersectRect(&frame, &clip, &visible) ||
      !SDL_IntersectRect(&to, &visible, &shown)) {
    return;
  }
  // The texel columns and rows counted from the quad's left and top edges, mirrored where it is.
  const int first_column = place.mirrored_x ? to.x + to.w - (shown.x + shown.w) : shown.x - to.x;
  const int first_row = place.mirrored_y ? to.y + to.h - (shown.y + shown.h) : shown.y - to.y;
  const bool stretched = to.w != texels.width || to.h != texels.height;
  std::vector<LinearSample> columns;
  std::vector<LinearSample> rows;
  if (stretched) {
    columns = LinearSamples(texels.width, to.w, first_column, shown.w);
    rows = LinearSamples(texels.height, to.h, first_row, shown.h);
    // The samples come out in texel order; reversed, they run left to right across the frame, as
    // the output row does.
    if (place.mirrored_x) std::reverse(columns.begin(), columns.end());
  }
  uint32_t chunk[kChunk];
  for (int y = 0; y < shown.h; ++y) {
    const int row = place.mirrored_y ? shown.h - 1 - y : y;
    uint32_t* out = locked_.Row(shown.y + y) + shown.x;
    if (!stretched && !place.mirrored_x) {
      PutRow(texels.Row(first_row + row) + first_column, out, shown.w, tint, blend);
      continue;
    }
    for (int done = 0; done < shown.w; done += kChunk) {
      const int count = std::min(kChunk, shown.w - done);
      if (stretched) {
        StretchRow(texels, rows[static_cast<size_t>(row)], columns.data() + done, count, chunk);
      } else {
        const uint32_t* const texel_row = texels.Row(first_row + row) + first_column;
        // Frame columns done to done + count take the slice's texels from shown.w - done - count
        // to shown.w - done, reversed. With shown.w 300, the second chunk (done 256, count 44)
        // copies texels 0 to 43, and the last frame pixel gets texel 0.
        std::reverse_copy(texel_row + shown.w - done - count, texel_row + shown.w - done, chunk);
      }
      PutRow(chunk, out + done, count, tint, blend);
    }
  }
}

void ProcessorFrames::Finish() {
  if (!locked_.pixels) return;
  SDL_UnlockTexture(frames_[drawing_].get());
  locked_ = {};
  // The frame just drawn becomes Finished, and the other one is drawn next.
  drawing_ = 1 - drawing_;
}

Image ProcessorFrames::ReadFinished() const {
  Image frame{width_, height_, Pixels(static_cast<size_t>(width_) * height_)};
  const TexturePtr target(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_));
  if (!target) return frame;
  // The renderer's target is saved and put back, so reading leaves later drawing going where it
  // went before.
  SDL_Texture* const current = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, target.get());
  SDL_RenderCopy(renderer_, Finished(), nullptr, nullptr);
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, frame.pixels.data(),
                       width_ * static_cast<int>(sizeof(uint32_t)));
  SDL_SetRenderTarget(renderer_, current);
  return frame;
}

}  // namespace plat::sdl
