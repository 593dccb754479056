/*
 * Draws each frame into one of two target textures that alternate. Begin points the renderer at
 * the texture being drawn, the draw calls issue SDL copies and geometry into it, and Finish flips
 * which one is drawing, so the texture just drawn becomes Finished. An event watch, registered for
 * the object's whole life, flags a reset of render targets, and the next Begin makes both textures
 * again, black, before drawing. ReadFinished copies the finished texture into memory and leaves
 * the renderer's target as it found it.
 */
#include "platform/sdl/render/target_frames.h"

#include "platform/sdl/render/sdl_texture.h"

namespace plat::sdl {
namespace {

// Colour and alpha are set together, so a draw never keeps an earlier draw's tint on the same
// texture.
void Modulate(SDL_Texture* texture, SDL_Color color) {
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
}

// SDL may call an event watch from whichever thread raises the event, so this only sets the atomic
// flag and Begin acts on it.
int WatchTargetsReset(void* targets_lost, SDL_Event* event) {
  if (event->type == SDL_RENDER_TARGETS_RESET) static_cast<std::atomic<bool>*>(targets_lost)->store(true);
  return 0;
}

}  // namespace

// The constructor is private, so every object comes through here; when either texture fails, the
// half-made object is dropped and its destructor removes the watch.
std::unique_ptr<TargetFrames> TargetFrames::Make(SDL_Renderer* renderer, int width, int height) {
  std::unique_ptr<TargetFrames> result(new TargetFrames(renderer, width, height));
  if (!result->MakeTargets()) return nullptr;
  return result;
}

TargetFrames::TargetFrames(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer), width_(width), height_(height) {
  // The watch is identified by the function and the flag's address, so the destructor removes it
  // with the same pair.
  SDL_AddEventWatch(WatchTargetsReset, &targets_lost_);
}

TargetFrames::~TargetFrames() { SDL_DelEventWatch(WatchTargetsReset, &targets_lost_); }

// Both frames black, and the output the renderer's target again.
bool TargetFrames::MakeTargets() {
  // With the window as target, neither old frame is the current target when reset destroys it.
  SDL_SetRenderTarget(renderer_, nullptr);
  for (TexturePtr& frame : frames_) {
    frame.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_));
    if (!frame) return false;
    // When the frame texture is itself drawn, its pixels replace what lies below, and they are
    // filtered linearly when scaled.
    SDL_SetTextureBlendMode(frame.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame.get(), SDL_ScaleModeLinear);
    SDL_SetRenderTarget(renderer_, frame.get());
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  return true;
}

std::unique_ptr<SdlTexture> TargetFrames::MakeTexture(Image picture, Rect opaque_area) {
  TexturePtr texture = MakeSdlTexture(renderer_, picture);
  if (!texture) return nullptr;
  return std::make_unique<SdlTexture>(std::move(texture), picture.width, picture.height, opaque_area);
}

bool TargetFrames::Begin() {
  // exchange reads and clears the flag in one step, so a reset that arrives while MakeTargets runs
  // stays set for the next Begin.
  if (targets_lost_.exchange(false) && !MakeTargets()) return false;
  return SDL_SetRenderTarget(renderer_, frames_[drawing_].get()) == 0;
}

void TargetFrames::Fill(uint32_t argb) {
  // The casts keep the low byte of each shift: 0x80FF0000 gives r 255, g 0, b 0, a 128.
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8),
                         static_cast<Uint8>(argb), static_cast<Uint8>(argb >> 24));
  SDL_RenderClear(renderer_);
}

// A copy samples the texels exactly, where SDL's software triangles drift by up to one texel; the whole
// pixels of the place keep a graphics card from filtering a quad at a fraction of a pixel.
void TargetFrames::DrawUpright(const SdlTexture& texture, const Rect& source, const UprightPlace& place,
                               SDL_Color color, bool blend) {
  SDL_Texture* const handle = texture.Handle();
  SDL_SetTextureBlendMode(handle, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  Modulate(handle, color);
  const SDL_Rect from{source.left, source.top, source.Width(), source.Height()};
  const int flip = (place.mirrored_x ? SDL_FLIP_HORIZONTAL : 0) | (place.mirrored_y ? SDL_FLIP_VERTICAL : 0);
  if (flip == SDL_FLIP_NONE) {
    // Without mirroring, a plain copy suffices; with it, RenderCopyEx at angle 0 and a null centre
    // only flips.
    SDL_RenderCopy(renderer_, handle, &from, &place.target);
  } else {
    SDL_RenderCopyEx(renderer_, handle, &from, &place.target, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
}

void TargetFrames::DrawTurned(const SdlTexture& texture, const TurnedCorners& corners, bool blend) {
  SDL_Texture* const handle = texture.Handle();
  SDL_SetTextureBlendMode(handle, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  Modulate(handle, SDL_Color{255, 255, 255, 255});  // the corners' colour modulates instead
  // The six corners form two separate triangles, so the indices walk them in order.
  constexpr int kIndices[6] = {0, 1, 2, 3, 4, 5};
  SDL_RenderGeometry(renderer_, handle, corners.data(), 6, kIndices, 6);
}

void TargetFrames::DrawText(const TextCache::Line& line, const SDL_Rect& target, const SDL_Rect& clip,
                            SDL_Color color) {
  // A line the cache could not rasterise has no texture and draws nothing.
  if (!line.texture) return;
  Modulate(line.texture, color);
  // The clip holds for this copy only and is cleared afterwards, so later draws are not cut by it.
  SDL_RenderSetClipRect(renderer_, &clip);
  SDL_RenderCopy(renderer_, line.texture, nullptr, &target);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void TargetFrames::Finish() {
  // After the flip, Finished() returns the texture just drawn, and the next Begin draws into the
  // other one.
  drawing_ = 1 - drawing_;
  SDL_SetRenderTarget(renderer_, nullptr);
}

Image TargetFrames::ReadFinished() const {
  Image frame{width_, height_, Pixels(static_cast<size_t>(width_) * height_)};
  // The current target is saved and restored, so a read between Begin and Finish leaves drawing
  // where it was.
  SDL_Texture* const current = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, Finished());
  // The pitch is one row of 32-bit pixels: a frame 640 wide reads 2560 bytes per row.
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, frame.pixels.data(),
                       width_ * static_cast<int>(sizeof(uint32_t)));
  SDL_SetRenderTarget(renderer_, current);
  return frame;
}

}  // namespace plat::sdl
