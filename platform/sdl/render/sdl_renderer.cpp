#include "platform/sdl/render/sdl_renderer.h"

#include <SDL.h>

#include "platform/sdl/render/frame_fit.h"
#include "platform/sdl/render/frame_path.h"
#include "platform/sdl/render/quad_geometry.h"
#include "platform/sdl/render/sdl_texture.h"
#include "platform/sdl/render/window_renderer.h"

namespace plat::sdl {
namespace {

SDL_Color ColorOf(uint32_t argb) {
  return {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb),
          static_cast<uint8_t>(argb >> 24)};
}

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
  WindowFrames made = MakeWindowFrames(window, size.width, size.height);
  if (!made.frames) return nullptr;
  const int paced_frame_rate = PacedFrameRateOf(made.renderer.get(), window);
  std::unique_ptr<SdlRenderer> result(
      new SdlRenderer(std::move(made.renderer), nullptr, std::move(made.frames), font_path, size, presents));
  result->paced_frame_rate_ = paced_frame_rate;
  return result;
}

std::unique_ptr<SdlRenderer> SdlRenderer::InMemory(const std::filesystem::path& font_path, int frame_width,
                                                   int frame_height, PathKind path) {
  return InMemory(font_path, frame_width, frame_height, [path](SDL_Renderer* renderer, int width, int height) {
    return MakeFramePath(renderer, width, height, path);
  });
}

std::unique_ptr<SdlRenderer> SdlRenderer::InMemory(const std::filesystem::path& font_path, int frame_width,
                                                   int frame_height, const FramePathMaker& make_frames) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, frame_width, frame_height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) return nullptr;
  std::unique_ptr<FramePath> frames = make_frames(renderer.get(), frame_width, frame_height);
  if (!frames) return nullptr;
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(renderer), std::move(surface), std::move(frames),
                                                      font_path, {frame_width, frame_height}, true));
}

SdlRenderer::SdlRenderer(RendererPtr renderer, SurfacePtr surface, std::unique_ptr<FramePath> frames,
                         const std::filesystem::path& font_path, FrameSize size, bool presents)
    : surface_(std::move(surface)),
      renderer_(std::move(renderer)),
      frames_(std::move(frames)),
      size_(size),
      presents_(presents),
      text_(renderer_.get(), font_path, frames_->TextLines()) {}

SdlRenderer::~SdlRenderer() = default;

SDL_Texture* SdlRenderer::FinishedFrame() const { return frames_->Finished(); }

PathKind SdlRenderer::Path() const { return frames_->Kind(); }

std::unique_ptr<Texture> SdlRenderer::CreateTexture(Image image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height)) {
    return nullptr;
  }
  const Rect opaque_area = OpaqueTopLeft(image);
  return frames_->MakeTexture(std::move(image), opaque_area);
}

bool SdlRenderer::BeginFrame(uint32_t clear_argb) {
  // A frame that cannot begin (its targets lost and not made again, its pixels not locked) is left out whole:
  // drawn anyway, it would land on the output and show the last frame again.
  in_frame_ = frames_->Begin();
  if (!in_frame_) return false;
  text_.BeginFrame();
  // Done with the first draw, unless that draw covers the whole frame with opaque texels itself (the
  // screens' backgrounds): a clear is a pass over every pixel of the frame.
  pending_clear_ = clear_argb;
  return true;
}

void SdlRenderer::ClearIfPending() {
  if (!pending_clear_) return;
  frames_->Fill(*pending_clear_);
  pending_clear_.reset();
}

void SdlRenderer::EndFrame() {
  if (!in_frame_) return;
  ClearIfPending();
  in_frame_ = false;
  frames_->Finish();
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
  if (!in_frame_) return;
  const std::optional<Quad> quad = QuadInside(static_cast<const SdlTexture&>(texture), x, y, source);
  if (!quad) return;
  const SDL_Color color = ColorOf(argb);
  // Blending an opaque texture drawn at full alpha changes no pixel, and costs time.
  const bool opaque = quad->texture.IsOpaque(quad->source) && color.a == 255;
  if (opaque && CoversFrame(*quad, transform, size_.width, size_.height)) {
    pending_clear_.reset();
  } else {
    ClearIfPending();
  }
  if (!WithinReach(*quad, transform)) return;
  if (transform.m12 == 0 && transform.m21 == 0) {
    frames_->DrawUpright(quad->texture, quad->source, PlaceUpright(*quad, transform), color, !opaque);
  } else {
    frames_->DrawTurned(quad->texture, CornersOf(*quad, transform, color), !opaque);
  }
}

TextSize SdlRenderer::MeasureText(std::string_view utf8) { return text_.Measure(utf8); }

void SdlRenderer::DrawText(std::string_view utf8, const Rect& box, uint32_t argb) {
  if (!in_frame_) return;
  ClearIfPending();
  // Nothing of the text can show in an empty box.
  if (box.Width() <= 0 || box.Height() <= 0) return;
  const TextCache::Line line = text_.Get(utf8);
  const SDL_Rect clip{box.left, box.top, box.Width(), box.Height()};
  const SDL_Rect target{box.left, box.top + (box.Height() - line.height) / 2, line.width, line.height};
  frames_->DrawText(line, target, clip, ColorOf(argb));
}

Image SdlRenderer::ReadFrame() { return frames_->ReadFinished(); }

}  // namespace plat::sdl
