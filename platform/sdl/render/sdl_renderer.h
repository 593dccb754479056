#pragma once

#include <array>
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/renderer.h"
#include "platform/sdl/render/text_cache.h"
#include "platform/sdl/window/sdl_handles.h"

namespace plat::sdl {

class ProcessorFrames;
class SdlTexture;

inline constexpr const char* kTextFontPath = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";
inline constexpr int kUnknownRefreshRate = 60;

// Draws each frame at its frame size (640x480 for the game), then copies it onto the output scaled with its
// aspect kept. Two frames take turns, so the last finished frame stays readable while the next one is drawn.
// On a renderer with a graphics card, SDL draws the frames into target textures; on SDL's software renderer
// the processor draws them itself (see ProcessorFrames), which is several times faster than SDL's blitters.
class SdlRenderer final : public Renderer {
 public:
  // On the window, with the first renderer SDL makes of: accelerated with vsync, accelerated (both only where
  // the process draws with a graphics card, see renderer_choice.h), software.
  // Without vsync the frames are to be paced at the display's refresh rate (kUnknownRefreshRate when
  // the display does not say).
  static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window,
                                                const std::filesystem::path& font_path = kTextFontPath);
  // On the window, drawing frames of the given size that the window's owner shows where it likes: the end of
  // a frame neither copies it to the output nor presents.
  static std::unique_ptr<SdlRenderer> ForPanel(SDL_Window* window, int frame_width, int frame_height,
                                               const std::filesystem::path& font_path = kTextFontPath);
  // SDL's software renderer drawing into a surface of the frame size in memory, no window needed: for tests
  // and benchmarks.
  static std::unique_ptr<SdlRenderer> InMemory(const std::filesystem::path& font_path = kTextFontPath,
                                               int frame_width = kFrameWidth, int frame_height = kFrameHeight);

  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;
  ~SdlRenderer() override;

  std::unique_ptr<Texture> CreateTexture(const Image& image) override;
  void BeginFrame(uint32_t clear_argb) override;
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
  // Whether the processor draws the frames.
  bool DrawsOnProcessor() const { return processor_ != nullptr; }

 private:
  struct FrameSize {
    int width = kFrameWidth;
    int height = kFrameHeight;
  };
  SdlRenderer(RendererPtr renderer, SurfacePtr surface, const std::filesystem::path& font_path, FrameSize size,
              bool presents);
  static std::unique_ptr<SdlRenderer> OnWindow(SDL_Window* window, const std::filesystem::path& font_path,
                                               FrameSize size, bool presents);

  bool MakeFrames();
  bool MakeFrameTargets();
  void ClearIfPending();
  SDL_Texture* DrawingFrame() const { return frames_[drawing_].get(); }

  SurfacePtr surface_;  // the in-memory output; null when drawing to a window
  RendererPtr renderer_;
  std::array<TexturePtr, 2> frames_;            // the target textures, when SDL draws the frames
  std::unique_ptr<ProcessorFrames> processor_;  // or the frames the processor draws
  FrameSize size_;
  bool presents_;  // a frame's end shows it in the window
  int drawing_ = 0;
  bool in_frame_ = false;
  std::optional<uint32_t> pending_clear_;  // the colour of the frame's clear, not done yet
  int paced_frame_rate_ = 0;
  std::atomic<bool> targets_lost_ = false;  // set by SDL's event watch when target contents were lost
  TextCache text_;
};

}  // namespace plat::sdl
