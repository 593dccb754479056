#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/fonts.h"
#include "platform/renderer.h"
#include "platform/sdl/render/frame_path_maker.h"
#include "platform/sdl/render/path_kind.h"
#include "platform/sdl/render/text_cache.h"
#include "platform/sdl/window/sdl_handles.h"

namespace plat::sdl {

using plat::kTextFontPath;
inline constexpr int kUnknownRefreshRate = 60;

// Draws each frame at its frame size (640x480 for the game), then copies it onto the output scaled with its
// aspect kept. Two frames take turns, so the last finished frame stays readable while the next one is drawn.
// The frame path, chosen once from the renderer, draws them: SDL into target textures on a renderer with a
// graphics card, the processor itself on SDL's software renderer (several times faster than SDL's blitters).
class SdlRenderer final : public Renderer {
 public:
  // On the window, with the renderer MakeWindowRenderer makes for it. Without vsync the frames are to be
  // paced at the display's refresh rate (kUnknownRefreshRate when the display does not say).
  static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window,
                                                const std::filesystem::path& font_path = kTextFontPath);
  // On the window, drawing frames of the given size that the window's owner shows where it likes: the end of
  // a frame neither copies it to the output nor presents.
  static std::unique_ptr<SdlRenderer> ForPanel(SDL_Window* window, int frame_width, int frame_height,
                                               const std::filesystem::path& font_path = kTextFontPath);
  // SDL's software renderer drawing into a surface of the frame size in memory, no window needed: for tests
  // and benchmarks. Its frames are drawn on the path of the kind, the processor's unless a test asks for the
  // path a graphics card takes.
  static std::unique_ptr<SdlRenderer> InMemory(const std::filesystem::path& font_path = kTextFontPath,
                                               int frame_width = kFrameWidth, int frame_height = kFrameHeight,
                                               PathKind path = PathKind::kProcessor);
  // The same with the frames that `make_frames` makes on SDL's renderer: a test's stand-in for a path.
  static std::unique_ptr<SdlRenderer> InMemory(const std::filesystem::path& font_path, int frame_width,
                                               int frame_height, const FramePathMaker& make_frames);

  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;
  ~SdlRenderer() override;

  std::unique_ptr<Texture> CreateTexture(Image image) override;
  bool BeginFrame(uint32_t clear_argb) override;
  void EndFrame() override;
  int PacedFrameRate() const override { return paced_frame_rate_; }
  void DrawQuad(const Texture& texture, float x, float y, const Rect& source, const Affine2D& transform,
                uint32_t argb) override;
  TextSize MeasureText(std::string_view utf8) override;
  void DrawText(std::string_view utf8, const Rect& box, uint32_t argb) override;
  Image ReadFrame() override;

  // Copies the last finished frame onto the output, black around it where it does not fill the output,
  // without presenting: a modal loop draws its own windows over that and presents.
  void CopyLastFrameToOutput();
  // SDL's renderer, for drawing on the output between frames.
  SDL_Renderer* Handle() { return renderer_.get(); }
  // The last finished frame, for the owner of a panel renderer to show.
  SDL_Texture* FinishedFrame() const;
  int TextRasterCount() const { return text_.RasterCount(); }
  PathKind Path() const;

 private:
  struct FrameSize {
    int width = kFrameWidth;
    int height = kFrameHeight;
  };
  SdlRenderer(RendererPtr renderer, SurfacePtr surface, std::unique_ptr<FramePath> frames,
              const std::filesystem::path& font_path, FrameSize size, bool presents);
  static std::unique_ptr<SdlRenderer> OnWindow(SDL_Window* window, const std::filesystem::path& font_path,
                                               FrameSize size, bool presents);

  void ClearIfPending();

  SurfacePtr surface_;  // the in-memory output; null when drawing to a window
  RendererPtr renderer_;
  std::unique_ptr<FramePath> frames_;
  FrameSize size_;
  bool presents_;          // a frame's end shows it in the window
  bool in_frame_ = false;  // between a frame's begin and its end; never for a frame that could not begin
  std::optional<uint32_t> pending_clear_;  // the colour of the frame's clear, not done yet
  int paced_frame_rate_ = 0;
  TextCache text_;
};

}  // namespace plat::sdl
