/*
 * Forwards every call to the SDL renderer. Between Capture(true) and Capture(false) it also
 * records each quad so the frame can be drawn again the raw way.
 */
#include "platform/bench/capturing_renderer.h"

namespace plat::bench {

void CapturingRenderer::Capture(bool on) {
  capturing_ = on;
  if (on) captured_.clear();
}

void CapturingRenderer::DrawQuad(const Texture& texture, float x, float y, const Rect& source,
                                 const Affine2D& transform, uint32_t argb) {
  // Stores a pointer to the texture, so the texture must outlive the captured list.
  if (capturing_) captured_.push_back({&texture, {x, y, source, transform, argb}});
  renderer_->DrawQuad(texture, x, y, source, transform, argb);
}

void CapturingRenderer::DrawCapturedRaw(uint32_t clear_argb) {
  raw_frame_.Begin(clear_argb);
  DrawRawQuads(*renderer_, captured_);
  raw_frame_.End();
}

}  // namespace plat::bench
