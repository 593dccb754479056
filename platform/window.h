#pragma once

#include <memory>

#include "platform/geometry.h"
#include "platform/images/image.h"
#include "platform/renderer.h"

namespace plat {

// The game's one window and the event loop that feeds it.
class Window {
 public:
  virtual ~Window() = default;

  // Creates and shows the window titled "Tunnelix" at the screen's top left with a 640x480 client area
  // (fullscreen: a borderless window at the top left). False when no window could be made.
  virtual bool Create(bool fullscreen) = 0;
  // Fills the desktop with the window, showing the 640x480 frame scaled with its aspect kept.
  // False when that is refused; the window then stays as it was.
  virtual bool EnterFullscreen() = 0;
  // The renderer that draws into this window's 640x480 frame; null when none can be made.
  virtual std::unique_ptr<Renderer> CreateRenderer() = 0;
  // Shows the picture as the window's icon; the desktop scales it to the sizes it shows.
  virtual void SetIcon(const Image& icon) = 0;

  // Handles one waiting event; false when none was waiting.
  virtual bool HandleEvent() = 0;
  virtual bool QuitRequested() const = 0;
  virtual void PostQuit() = 0;
  virtual bool HasFocus() const = 0;
  // The mouse pointer in frame pixels, also when it lies outside the window.
  virtual PointF CursorPosition() const = 0;
};

}  // namespace plat
