#include "platform/sdl/render/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/sdl/render/frame_fit.h"
#include "platform/sdl/render/processor_frames.h"
#include "platform/sdl/render/renderer_choice.h"
#include "platform/sdl/render/sdl_texture.h"
#include "platform/sdl/render/software_triangles.h"

namespace plat::sdl {
namespace {

constexpr uint32_t kRendererChoices[] = {
    SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC,
    SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE,
    SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE,
};

SDL_Color ColorOf(uint32_t argb) {
  return {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb),
          static_cast<uint8_t>(argb >> 24)};
}

void Modulate(SDL_Texture* texture, SDL_Color color) {
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
}

SDL_FPoint ToSdl(PointF point) { return {point.x, point.y}; }

// As wide as the run of full-alpha texels that starts the first row, and as high as the rows that start
// with such a run: the whole of a picture without see-through texels that was padded out to the image.
Rect OpaqueTopLeft(const Image& image) {
  const auto opaque = [&](int x, int y) {
    return image.pixels[static_cast<size_t>(y) * image.width + x] >> 24 == 0xFF;
  };
  int width = 0;
  while (width < image.width && opaque(width, 0)) ++width;
  const auto row_opaque = [&](int y) {
    for (int x = 0; x < width; ++x) {
      if (!opaque(x, y)) return false;
    }
    return true;
  };
  int height = 0;
  while (width > 0 && height < image.height && row_opaque(height)) ++height;
  return {0, 0, width, height};
}

// Frames a second to pace at on the window: none when presenting waits for the display's retrace. SDL's
// software renderer claims to wait whatever its window surface does, so its frames are always paced.
int PacedFrameRateOf(SDL_Renderer* renderer, SDL_Window* window) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 &&
      (info.flags & SDL_RENDERER_SOFTWARE) == 0) {
    return 0;
  }
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  return kUnknownRefreshRate;
}

int WatchTargetsReset(void* targets_lost, SDL_Event* event) {
  if (event->type == SDL_RENDER_TARGETS_RESET) static_cast<std::atomic<bool>*>(targets_lost)->store(true);
  return 0;
}

// The part of the source rectangle inside the texture, with the drawing position moved along so that
// every texel stays where it would have been.
bool ClipSource(const Texture& texture, Rect& source, float& x, float& y) {
  const Rect clipped{std::max(source.left, 0), std::max(source.top, 0), std::min(source.right, texture.Width()),
                     std::min(source.bottom, texture.Height())};
  if (clipped.Width() <= 0 || clipped.Height() <= 0) return false;
  x += static_cast<float>(clipped.left - source.left);
  y += static_cast<float>(clipped.top - source.top);
  source = clipped;
  return true;
}

// The part of a texture to draw and the corners it covers before the transform.
struct Quad {
  const SdlTexture& texture;
  Rect source;
  PointF top_left;
  PointF bottom_right;
};

// Whether the quad's pixels are exactly the whole frame's, unscaled.
bool CoversFrame(const Quad& quad, const Affine2D& transform, int frame_width, int frame_height) {
  const PointF at = Apply(transform, quad.top_left);
  return transform.m11 == 1 && transform.m12 == 0 && transform.m21 == 0 && transform.m22 == 1 && at.x == 0 &&
         at.y == 0 && quad.source.Width() == frame_width && quad.source.Height() == frame_height;
}

// The rectangle an upright quad covers, before it is cut to whole pixels.
SDL_FRect UprightArea(const Quad& quad, const Affine2D& transform) {
  const PointF a = Apply(transform, quad.top_left);
  const PointF b = Apply(transform, quad.bottom_right);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Moved, scaled or mirrored only: a copy samples the texels exactly, where SDL's software triangles
// drift by up to one texel.
void CopyUpright(SDL_Renderer* renderer, const Quad& quad, const Affine2D& transform, SDL_Color color) {
  SDL_Texture* const texture = quad.texture.Handle();
  Modulate(texture, color);
  const SDL_Rect from{quad.source.left, quad.source.top, quad.source.Width(), quad.source.Height()};
  const SDL_FRect to = UprightArea(quad, transform);
  const int flip = (transform.m11 < 0 ? SDL_FLIP_HORIZONTAL : 0) | (transform.m22 < 0 ? SDL_FLIP_VERTICAL : 0);
  if (flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(renderer, texture, &from, &to);
  } else {
    SDL_RenderCopyExF(renderer, texture, &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
}

// Two triangles that share no vertex: SDL's software renderer takes two that share an edge and cover an
// upright rectangle for a plain copy, which loses a quarter turn.
TurnedCorners CornersOf(const Quad& quad, const Affine2D& transform, SDL_Color color) {
  const auto width = static_cast<float>(quad.texture.Width());
  const auto height = static_cast<float>(quad.texture.Height());
  const SDL_FPoint uv0{static_cast<float>(quad.source.left) / width, static_cast<float>(quad.source.top) / height};
  const SDL_FPoint uv1{static_cast<float>(quad.source.right) / width, static_cast<float>(quad.source.bottom) / height};
  const PointF& a = quad.top_left;
  const PointF& b = quad.bottom_right;
  const SDL_Vertex top_left{ToSdl(Apply(transform, a)), color, uv0};
  const SDL_Vertex top_right{ToSdl(Apply(transform, {b.x, a.y})), color, {uv1.x, uv0.y}};
  const SDL_Vertex bottom_left{ToSdl(Apply(transform, {a.x, b.y})), color, {uv0.x, uv1.y}};
  const SDL_Vertex bottom_right{ToSdl(Apply(transform, b)), color, uv1};
  return {top_left, top_right, bottom_left, top_right, bottom_right, bottom_left};
}

void DrawTriangles(SDL_Renderer* renderer, const Quad& quad, const TurnedCorners& corners) {
  SDL_Texture* const texture = quad.texture.Handle();
  Modulate(texture, SDL_Color{255, 255, 255, 255});  // the vertex colour modulates instead
  constexpr int kIndices[6] = {0, 1, 2, 3, 4, 5};
  SDL_RenderGeometry(renderer, texture, corners.data(), 6, kIndices, 6);
}

// SDL's software renderer, where the processor draws the frames.
bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Where SDL's software renderer puts an upright quad: its corners cut towards zero to whole pixels.
UprightPlace PlaceUpright(const Quad& quad, const Affine2D& transform) {
  const SDL_FRect area = UprightArea(quad, transform);
  return {{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.w), static_cast<int>(area.h)},
          transform.m11 < 0,
          transform.m22 < 0};
}

// Whether the quad's corners lie near enough for the whole pixels and fixed-point edges they are cut to:
// a corner further out than a million pixels would overflow them. No picture of the programs comes near.
bool WithinReach(const Quad& quad, const Affine2D& transform) {
  constexpr float kFarthest = 1 << 20;
  const PointF& a = quad.top_left;
  const PointF& b = quad.bottom_right;
  for (const PointF corner : {a, b, PointF{a.x, b.y}, PointF{b.x, a.y}}) {
    const PointF at = Apply(transform, corner);
    if (!(std::abs(at.x) <= kFarthest && std::abs(at.y) <= kFarthest)) return false;
  }
  return true;
}

// The quad drawn by the processor as SDL's software renderer would draw it.
void DrawOnProcessor(ProcessorFrames& frames, const Quad& quad, const Affine2D& transform, SDL_Color color,
                     bool blend) {
  if (!WithinReach(quad, transform)) return;
  const Image& texels = *quad.texture.Texels();
  const Tint tint{color.a, color.r, color.g, color.b};
  if (transform.m12 != 0 || transform.m21 != 0) {
    frames.DrawTurned({texels.pixels.data(), texels.width, texels.height, texels.width},
                      CornersOf(quad, transform, color), tint);
    return;
  }
  const TexelView source{
      texels.pixels.data() + static_cast<ptrdiff_t>(quad.source.top) * texels.width + quad.source.left,
      quad.source.Width(), quad.source.Height(), texels.width};
  frames.DrawUpright(source, PlaceUpright(quad, transform), tint, blend, frames.Whole());
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, const std::filesystem::path& font_path) {
  return OnWindow(window, font_path, FrameSize{}, true);
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForPanel(SDL_Window* window, int frame_width, int frame_height,
                                                   const std::filesystem::path& font_path) {
  return OnWindow(window, font_path, {frame_width, frame_height}, false);
}

std::unique_ptr<SdlRenderer> SdlRenderer::OnWindow(SDL_Window* window, const std::filesystem::path& font_path,
                                                   FrameSize size, bool presents) {
  if (!window) return nullptr;
  for (const uint32_t flags : kRendererChoices) {
    RendererPtr renderer = MakeWindowRenderer(window, flags);
    if (!renderer) continue;
    std::unique_ptr<SdlRenderer> result(new SdlRenderer(std::move(renderer), nullptr, font_path, size, presents));
    result->paced_frame_rate_ = PacedFrameRateOf(result->Handle(), window);
    if (result->MakeFrames()) return result;
  }
  return nullptr;
}

std::unique_ptr<SdlRenderer> SdlRenderer::InMemory(const std::filesystem::path& font_path, int frame_width,
                                                   int frame_height) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, frame_width, frame_height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) return nullptr;
  std::unique_ptr<SdlRenderer> result(
      new SdlRenderer(std::move(renderer), std::move(surface), font_path, {frame_width, frame_height}, true));
  if (!result->MakeFrames()) return nullptr;
  return result;
}

SdlRenderer::SdlRenderer(RendererPtr renderer, SurfacePtr surface, const std::filesystem::path& font_path,
                         FrameSize size, bool presents)
    : surface_(std::move(surface)),
      renderer_(std::move(renderer)),
      size_(size),
      presents_(presents),
      text_(renderer_.get(), font_path,
            IsSoftware(renderer_.get()) ? TextCache::Keep::kTexels : TextCache::Keep::kTextures) {
  SDL_AddEventWatch(WatchTargetsReset, &targets_lost_);
}

SdlRenderer::~SdlRenderer() { SDL_DelEventWatch(WatchTargetsReset, &targets_lost_); }

bool SdlRenderer::MakeFrames() {
  if (IsSoftware(renderer_.get())) {
    processor_ = ProcessorFrames::Make(renderer_.get(), size_.width, size_.height);
    return processor_ != nullptr;
  }
  return MakeFrameTargets();
}

bool SdlRenderer::MakeFrameTargets() {
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  for (TexturePtr& frame : frames_) {
    frame.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size_.width,
                                  size_.height));
    if (!frame) return false;
    SDL_SetTextureBlendMode(frame.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame.get(), SDL_ScaleModeLinear);
    SDL_SetRenderTarget(renderer_.get(), frame.get());
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
  }
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  return true;
}

std::unique_ptr<Texture> SdlRenderer::CreateTexture(const Image& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height)) {
    return nullptr;
  }
  if (processor_) return std::make_unique<SdlTexture>(renderer_.get(), image, OpaqueTopLeft(image));
  TexturePtr texture = MakeSdlTexture(renderer_.get(), image);
  if (!texture) return nullptr;
  return std::make_unique<SdlTexture>(std::move(texture), image.width, image.height, OpaqueTopLeft(image));
}

void SdlRenderer::BeginFrame(uint32_t clear_argb) {
  if (targets_lost_.exchange(false) && !processor_) MakeFrameTargets();
  in_frame_ = true;
  text_.BeginFrame();
  if (processor_) {
    processor_->Begin();
  } else {
    SDL_SetRenderTarget(renderer_.get(), DrawingFrame());
  }
  // Done with the first draw, unless that draw covers the whole frame with opaque texels itself (the
  // screens' backgrounds): a clear is a pass over every pixel of the frame.
  pending_clear_ = clear_argb;
}

void SdlRenderer::ClearIfPending() {
  if (!pending_clear_) return;
  if (processor_) {
    processor_->Fill(*pending_clear_);
  } else {
    const SDL_Color clear = ColorOf(*pending_clear_);
    SDL_SetRenderDrawColor(renderer_.get(), clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_.get());
  }
  pending_clear_.reset();
}

SDL_Texture* SdlRenderer::FinishedFrame() const {
  return processor_ ? processor_->Finished() : frames_[1 - drawing_].get();
}

void SdlRenderer::EndFrame() {
  if (!in_frame_) return;
  ClearIfPending();
  in_frame_ = false;
  if (processor_) {
    processor_->Finish();
  } else {
    drawing_ = 1 - drawing_;
    SDL_SetRenderTarget(renderer_.get(), nullptr);
  }
  if (!presents_) return;
  CopyLastFrameToOutput();
  SDL_RenderPresent(renderer_.get());
}

void SdlRenderer::CopyLastFrameToOutput() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  const FrameFit fit = FitFrame(width, height);
  const SDL_Rect target{fit.x, fit.y, fit.width, fit.height};
  // Only bars beside or above the frame need black; a frame that fills the output covers every pixel.
  if (fit.width != width || fit.height != height) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
  }
  SDL_RenderCopy(renderer_.get(), FinishedFrame(), nullptr, &target);
}

void SdlRenderer::DrawQuad(const Texture& texture, float x, float y, const Rect& source, const Affine2D& transform,
                           uint32_t argb) {
  Rect part = source;
  if (!ClipSource(texture, part, x, y)) return;
  const Quad quad{static_cast<const SdlTexture&>(texture),
                  part,
                  {x, y},
                  {x + static_cast<float>(part.Width()), y + static_cast<float>(part.Height())}};
  const SDL_Color color = ColorOf(argb);
  // Blending an opaque texture drawn at full alpha changes no pixel, and costs time.
  const bool opaque = quad.texture.IsOpaque(quad.source) && color.a == 255;
  if (opaque && CoversFrame(quad, transform, size_.width, size_.height)) {
    pending_clear_.reset();
  } else {
    ClearIfPending();
  }
  if (processor_) {
    DrawOnProcessor(*processor_, quad, transform, color, !opaque);
    return;
  }
  SDL_SetTextureBlendMode(quad.texture.Handle(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (transform.m12 == 0 && transform.m21 == 0) {
    CopyUpright(renderer_.get(), quad, transform, color);
  } else {
    DrawTriangles(renderer_.get(), quad, CornersOf(quad, transform, color));
  }
}

TextSize SdlRenderer::MeasureText(std::string_view utf8) { return text_.Measure(utf8); }

void SdlRenderer::DrawText(std::string_view utf8, const Rect& box, uint32_t argb) {
  ClearIfPending();
  // Nothing of the text can show in an empty box.
  if (box.Width() <= 0 || box.Height() <= 0) return;
  const TextCache::Line line = text_.Get(utf8);
  const SDL_Rect clip{box.left, box.top, box.Width(), box.Height()};
  const SDL_Rect target{box.left, box.top + (box.Height() - line.height) / 2, line.width, line.height};
  if (processor_) {
    if (line.texels.pixels) processor_->DrawUpright(line.texels, {target}, Tint::OfArgb(argb), true, clip);
    return;
  }
  if (!line.texture) return;
  Modulate(line.texture, ColorOf(argb));
  SDL_RenderSetClipRect(renderer_.get(), &clip);
  SDL_RenderCopy(renderer_.get(), line.texture, nullptr, &target);
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

Image SdlRenderer::ReadFrame() {
  if (processor_) return processor_->ReadFinished();
  Image frame{size_.width, size_.height, std::vector<uint32_t>(static_cast<size_t>(size_.width) * size_.height)};
  SDL_Texture* const current = SDL_GetRenderTarget(renderer_.get());
  SDL_SetRenderTarget(renderer_.get(), FinishedFrame());
  SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, frame.pixels.data(),
                       size_.width * static_cast<int>(sizeof(uint32_t)));
  SDL_SetRenderTarget(renderer_.get(), current);
  return frame;
}

}  // namespace plat::sdl
