#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/graphics/int_rect.h"
#include "framework/graphics/matrix.h"
#include "framework/singleton.h"
#include "framework/vector.h"
#include "platform/dialogs.h"
#include "platform/renderer.h"
#include "platform/window.h"

// Everything the programs draw with: the window's renderer, textured quads and one-line texts. After a failed
// Init there is no renderer and every draw does nothing.
class GraphicsDevice : public Singleton<GraphicsDevice> {
 public:
  static constexpr uint32_t kGameClearColor = 0xFF000000;
  static constexpr uint32_t kEditorClearColor = 0xFF505050;
  // A text's box reaches this far to the right of its measured width.
  static constexpr int kTextRightSlack = 5;
  // DrawTextF formats into this many bytes, the terminating zero included.
  static constexpr int kFormatBufferSize = 512;

  GraphicsDevice(plat::Window& window, plat::Dialogs& dialogs, uint32_t clear_argb);
  virtual ~GraphicsDevice() = default;

  // Enters full screen when asked, then makes the renderer. False when no renderer could be made.
  bool Init(bool fullscreen);
  // With true, fills the screen with the frame; when that is refused, says so in a box and goes on.
  void SetFullscreen(bool fullscreen);

  // Clears the frame to the clear colour: the device's result of beginning the scene. False without a renderer,
  // and when the renderer cannot draw the frame; nothing of the frame is drawn then.
  bool BeginFrame();
  // Finishes and presents the frame. False without a renderer.
  bool EndFrame();

  // The source rectangle of the texture placed at the position (z unused), then mapped by the transform's 2-D
  // part, modulated by the colour and alpha-blended. A quad without a finite place is not drawn.
  void DrawSprite(const plat::Texture& texture, Vec3 position, const IntRect& source, const Matrix4& transform,
                  uint32_t argb);
  // One line, vertically centred and clipped to a box from (x, y) as wide as the measured text plus
  // kTextRightSlack and as high as the measured text. A negative length draws the whole text, else its first
  // `length` bytes. False when nothing could be drawn.
  bool DrawText(int x, int y, std::string_view text, uint32_t argb, int length = -1);
  // Formats like printf, cut to kFormatBufferSize - 1 bytes, and draws the result with DrawText.
  bool DrawTextF(int x, int y, uint32_t argb, const char* format, ...) __attribute__((format(printf, 5, 6)));

  // Frames a second to pace the program at; 0 when presenting waits for the display, or without a renderer.
  int GetPacedFrameRate() const { return renderer_ ? renderer_->PacedFrameRate() : 0; }
  // The renderer, or null before Init, after a failed Init and after Release.
  plat::Renderer* GetDevice() const { return renderer_.get(); }
  void Release();

 private:
  plat::Window& window_;
  plat::Dialogs& dialogs_;
  uint32_t clear_argb_;
  std::unique_ptr<plat::Renderer> renderer_;
};

inline GraphicsDevice* GetGraphics() { return GraphicsDevice::Instance(); }
