#include "platform/sdl/window/sdl_window.h"

#include <SDL.h>

#include "platform/sdl/render/sdl_renderer.h"
#include "platform/sdl/window/pointer_position.h"
#include "platform/sdl/window/sdl_input.h"
#include "platform/sdl/window/window_icon.h"

namespace plat::sdl {

SdlWindow::~SdlWindow() {
  if (modal_.program_window == window_.get()) modal_.program_window = nullptr;
}

bool SdlWindow::Create(bool fullscreen) {
  if (window_ || !video_.Start()) return false;
  const uint32_t flags = SDL_WINDOW_SHOWN | (fullscreen ? SDL_WINDOW_BORDERLESS : 0);
  window_.reset(SDL_CreateWindow(kWindowTitle, 0, 0, kFrameWidth, kFrameHeight, flags));
  if (!window_) return false;
  modal_.program_window = window_.get();
  TakeKeyboard();
  // SDL places the client area, but the outer corner of the window belongs at the screen's top left.
  int top = 0;
  int left = 0;
  if (SDL_GetWindowBordersSize(window_.get(), &top, &left, nullptr, nullptr) == 0 && (top > 0 || left > 0)) {
    SDL_SetWindowPosition(window_.get(), left, top);
  }
  return true;
}

bool SdlWindow::EnterFullscreen() {
  if (!window_) return false;
  // SDL reports the desktop size as soon as full screen is asked for, but only a window manager actually
  // enlarges the window; without one it would keep its size. Covering the display beforehand makes the
  // window's real size and the size SDL reports agree either way.
  SDL_Rect display{};
  const int display_index = SDL_GetWindowDisplayIndex(window_.get());
  if (display_index >= 0 && SDL_GetDisplayBounds(display_index, &display) == 0) {
    SDL_SetWindowPosition(window_.get(), display.x, display.y);
    SDL_SetWindowSize(window_.get(), display.w, display.h);
  }
  return SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
}

std::unique_ptr<Renderer> SdlWindow::CreateRenderer() { return SdlRenderer::ForWindow(window_.get()); }

void SdlWindow::SetIcon(const Image& icon) { SetWindowIcon(window_.get(), icon); }

bool SdlWindow::HandleEvent() {
  SDL_Event event;
  const bool waiting = SDL_PollEvent(&event) != 0;
  if (waiting) Dispatch(event);
  // Also without an event: a dialog that just closed leaves the pointer to be hidden again and the keyboard
  // to be taken back (without a window manager nobody else gives it back).
  UpdatePointerVisibility();
  if (modal_.closed_dialogs != dialogs_closed_seen_ && !modal_.DialogOpen()) {
    dialogs_closed_seen_ = modal_.closed_dialogs;
    TakeKeyboard();
  }
  return waiting;
}

bool SdlWindow::QuitRequested() const { return quit_requested_ || SDL_HasEvent(SDL_QUIT) == SDL_TRUE; }

void SdlWindow::TakeKeyboard() const {
  if (!window_) return;
  SDL_RaiseWindow(window_.get());
  SDL_SetWindowInputFocus(window_.get());
}

void SdlWindow::Dispatch(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quit_requested_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) quit_requested_ = true;
      break;
    case SDL_MOUSEMOTION:
      if (input_) {
        const PointF delta =
            ToFrameDelta(Fit(), static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel));
        input_->AddMotion(delta.x, delta.y);
      }
      break;
    case SDL_MOUSEWHEEL:
      if (input_) input_->AddWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y);
      break;
    default:
      break;
  }
}

bool SdlWindow::HasFocus() const {
  // SDL's own flag follows the focus as soon as events are pumped, before they are handled here, so that an
  // input opened right after pumping already sees the focus.
  return window_ && (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

PointF SdlWindow::CursorPosition() const {
  const PointF pointer = PointerInWindow(window_.get());
  return ToFramePoint(Fit(), pointer.x, pointer.y);
}

FrameFit SdlWindow::Fit() const {
  int width = 0;
  int height = 0;
  if (window_) SDL_GetWindowSize(window_.get(), &width, &height);
  return FitFrame(width, height);
}

void SdlWindow::UpdatePointerVisibility() const {
  if (!window_) return;
  const bool hide = SDL_GetMouseFocus() == window_.get() && !modal_.DialogOpen();
  const int wanted = hide ? SDL_DISABLE : SDL_ENABLE;
  if (SDL_ShowCursor(SDL_QUERY) != wanted) SDL_ShowCursor(wanted);
}

}  // namespace plat::sdl
