#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/images/image.h"

namespace plat {

// The game's frame: every frame is drawn into a target of this size, then presented (scaled in full
// screen). Other renderers may draw frames of their own size.
inline constexpr int kFrameWidth = 640;
inline constexpr int kFrameHeight = 480;

// A picture uploaded to the renderer that made it; it must not outlive that renderer.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};

struct TextSize {
  int width = 0;
  int height = 0;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  // The texture of the image (its size as given), or null when it cannot be made. The texture may keep the
  // image's pixels: hand them over rather than copy them where the caller is done with the image.
  virtual std::unique_ptr<Texture> CreateTexture(Image image) = 0;

  // Starts a frame cleared to the colour. False when the frame cannot be drawn: then its draws and its end do
  // nothing, and the next frame begins afresh.
  virtual bool BeginFrame(uint32_t clear_argb) = 0;
  virtual void EndFrame() = 0;
  // Frames a second the program should hold itself to, or 0 when it need not: presenting a frame already
  // waits for the display, or nothing is shown.
  virtual int PacedFrameRate() const = 0;

  // The source rectangle of the texture, placed with its top left corner at (x, y), then mapped by the
  // transform, modulated by the colour (alpha multiplies the texel's alpha) and alpha-blended.
  virtual void DrawQuad(const Texture& texture, float x, float y, const Rect& source, const Affine2D& transform,
                        uint32_t argb) = 0;

  // Size of a single line of text in the text font.
  virtual TextSize MeasureText(std::string_view utf8) = 0;
  // One line of text, left-aligned and vertically centred in the box, clipped to it.
  virtual void DrawText(std::string_view utf8, const Rect& box, uint32_t argb) = 0;

  // The last finished frame, at the renderer's frame size, as ARGB pixels.
  virtual Image ReadFrame() = 0;
};

}  // namespace plat
