#pragma once

#include "platform/renderer.h"

namespace plat::sdl {

// A renderer that another object owns, handed out as a renderer of its own: every call goes to the owned one,
// which must outlive the handle.
class RendererHandle final : public Renderer {
 public:
  explicit RendererHandle(Renderer& target) : target_(target) {}

  std::unique_ptr<Texture> CreateTexture(Image image) override { return target_.CreateTexture(std::move(image)); }
  bool BeginFrame(uint32_t clear_argb) override { return target_.BeginFrame(clear_argb); }
  void EndFrame() override { target_.EndFrame(); }
  int PacedFrameRate() const override { return target_.PacedFrameRate(); }
  void DrawQuad(const Texture& texture, float x, float y, const Rect& source, const Affine2D& transform,
                uint32_t argb) override {
    target_.DrawQuad(texture, x, y, source, transform, argb);
  }
  TextSize MeasureText(std::string_view utf8) override { return target_.MeasureText(utf8); }
  void DrawText(std::string_view utf8, const Rect& box, uint32_t argb) override { target_.DrawText(utf8, box, argb); }
  Image ReadFrame() override { return target_.ReadFrame(); }

 private:
  Renderer& target_;
};

}  // namespace plat::sdl
