/*
 * Wraps the renderer that the window makes and draws textured quads and text through it. Init must
 * run first, and every draw checks for the renderer, so before Init or after Release it does
 * nothing. DrawTextF formats into a fixed stack buffer and hands the result to DrawText.
 */
#include "framework/graphics/graphics_device.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace {

// Shown by SetFullscreen when entering full screen fails.
constexpr std::string_view kFullscreenFailedText = "풀스크린으로 변경하지 못했습니다.";
constexpr std::string_view kFullscreenFailedTitle = "오류~";

}  // namespace

GraphicsDevice::GraphicsDevice(plat::Window& window, plat::Dialogs& dialogs, uint32_t clear_argb)
    : window_(window), dialogs_(dialogs), clear_argb_(clear_argb) {}

bool GraphicsDevice::Init(bool fullscreen) {
  // A failed switch to full screen only shows a message box; the renderer is still made, in
  // windowed mode.
  SetFullscreen(fullscreen);
  renderer_ = window_.CreateRenderer();
  return renderer_ != nullptr;
}

void GraphicsDevice::SetFullscreen(bool fullscreen) {
  if (fullscreen && !window_.EnterFullscreen()) {
    dialogs_.ShowMessage(kFullscreenFailedText, kFullscreenFailedTitle, plat::DialogButtons::kOk);
  }
}

bool GraphicsDevice::BeginFrame() { return renderer_ && renderer_->BeginFrame(clear_argb_); }

bool GraphicsDevice::EndFrame() {
  if (!renderer_) return false;
  renderer_->EndFrame();
  return true;
}

void GraphicsDevice::DrawSprite(const plat::Texture& texture, Vec3 position, const IntRect& source,
                                const Matrix4& transform, uint32_t argb) {
  // Quads with a non-finite position or transform are dropped before they reach the renderer.
  if (!renderer_ || !std::isfinite(position.x) || !std::isfinite(position.y) || !transform.IsFinite()) return;
  renderer_->DrawQuad(texture, position.x, position.y, source.ToRect(), transform.Affine(), argb);
}

bool GraphicsDevice::DrawText(int x, int y, std::string_view text, uint32_t argb, int length) {
  if (!renderer_) return false;
  // e.g. "hello" with length 3 draws "hel"; a length of 10 draws all of it.
  if (length >= 0) text = text.substr(0, std::min(text.size(), static_cast<size_t>(length)));
  const plat::TextSize size = renderer_->MeasureText(text);
  // e.g. x 10 with a measured width of 40 gives a right edge of 55.
  const plat::Rect box{x, y, x + size.width + kTextRightSlack, y + size.height};
  renderer_->DrawText(text, box, argb);
  return true;
}

bool GraphicsDevice::DrawTextF(int x, int y, uint32_t argb, const char* format, ...) {
  char text[kFormatBufferSize];
  va_list values;
  va_start(values, format);
  // Longer output is cut to 511 bytes plus the zero; a negative result means an encoding error,
  // and an empty text is drawn instead.
  if (std::vsnprintf(text, sizeof text, format, values) < 0) text[0] = '\0';
  va_end(values);
  return DrawText(x, y, text, argb);
}

void GraphicsDevice::Release() { renderer_.reset(); }
