#pragma once

#include <memory>
#include <vector>

#include "platform/bench/raw_sdl.h"
#include "platform/renderer.h"
#include "platform/sdl/render/sdl_renderer.h"

namespace plat::bench {

// Draws through an SDL renderer and, while capturing, also keeps every quad it is given, so that a
// benchmark can draw a frame of the game's and then the same quads the raw way.
class CapturingRenderer final : public Renderer {
 public:
  explicit CapturingRenderer(std::unique_ptr<sdl::SdlRenderer> renderer)
      : renderer_(std::move(renderer)), raw_frame_(*renderer_) {}

  sdl::SdlRenderer& Sdl() { return *renderer_; }
  // Starts keeping quads afresh, or stops keeping them.
  void Capture(bool on);
  const std::vector<TexturedQuad>& Captured() const { return captured_; }
  // A frame of the captured quads drawn the raw way, on the cleared frame.
  void DrawCapturedRaw(uint32_t clear_argb);

  std::unique_ptr<Texture> CreateTexture(Image image) override { return renderer_->CreateTexture(std::move(image)); }
  bool BeginFrame(uint32_t clear_argb) override { return renderer_->BeginFrame(clear_argb); }
  void EndFrame() override { renderer_->EndFrame(); }
  int PacedFrameRate() const override { return renderer_->PacedFrameRate(); }
  void DrawQuad(const Texture& texture, float x, float y, const Rect& source, const Affine2D& transform,
                uint32_t argb) override;
  TextSize MeasureText(std::string_view utf8) override { return renderer_->MeasureText(utf8); }
  void DrawText(std::string_view utf8, const Rect& box, uint32_t argb) override {
    renderer_->DrawText(utf8, box, argb);
  }
  Image ReadFrame() override { return renderer_->ReadFrame(); }

 private:
  std::unique_ptr<sdl::SdlRenderer> renderer_;
  RawSdlFrame raw_frame_;
  bool capturing_ = false;
  std::vector<TexturedQuad> captured_;
};

}  // namespace plat::bench
