#include "platform/sdl/dialogs/dialog_window.h"

#include <SDL.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/sdl/dialogs/font_face.h"
#include "platform/sdl/dialogs/imgui_session.h"
#include "platform/sdl/render/renderer_choice.h"
#include "platform/sdl/window/x11_window_name.h"

namespace plat::sdl {
namespace {

constexpr ImGuiWindowFlags kPanelFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove;
// ImGui measures an auto-sized panel in its first frame and sizes it in the second; the window shows after.
constexpr int kSizingFrames = 2;
// Without events a frame still runs now and then, so that the text cursor blinks.
constexpr int kIdleFrameMs = 100;
constexpr Uint64 kKeyReleaseWaitMs = 1000;
constexpr int kFallbackCanvasWidth = 1024;
constexpr int kFallbackCanvasHeight = 768;

// How long an idle dialog sleeps between looks at the event queue.
constexpr Uint32 kPollPauseMs = 5;

// The next event within `timeout_ms`, looked for in turns. SDL's own wait has the X server wake it by an
// event sent to the newest window over a second connection; the server may take that request after the
// dialog has destroyed its window, and Xlib then ends the program (BadWindow on X_SendEvent) when SDL
// closes that connection at quit.
bool NextEvent(SDL_Event& event, int timeout_ms) {
  const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(timeout_ms);
  while (!SDL_PollEvent(&event)) {
    if (SDL_GetTicks64() >= deadline) return false;
    SDL_Delay(kPollPauseMs);
  }
  return true;
}

bool IsEnter(SDL_Scancode code) { return code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER; }

bool IsTextInput(const SDL_Event& event) { return event.type == SDL_TEXTINPUT || event.type == SDL_TEXTEDITING; }

// Marks the dialogs' own windows, to tell them from the program's windows.
constexpr const char* kDialogWindowMark = "plat.dialog";

// A window event of a window of the program's own, not a dialog's.
bool IsProgramWindowEvent(const SDL_Event& event, Uint8 what) {
  if (event.type != SDL_WINDOWEVENT || event.window.event != what) return false;
  SDL_Window* window = SDL_GetWindowFromID(event.window.windowID);
  return window && !SDL_GetWindowData(window, kDialogWindowMark);
}

// A window of the program's own was asked to close: the program is to end.
bool ClosesProgramWindow(const SDL_Event& event) { return IsProgramWindowEvent(event, SDL_WINDOWEVENT_CLOSE); }

// The window a mouse or window event is addressed to, or 0 for events that belong to no window.
uint32_t TargetWindow(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return event.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return event.button.windowID;
    case SDL_MOUSEWHEEL:
      return event.wheel.windowID;
    case SDL_WINDOWEVENT:
      return event.window.windowID;
    default:
      return 0;
  }
}

}  // namespace

DialogWindow::DialogWindow(ModalState& modal, std::string_view title, DialogPlace place)
    : modal_(modal), place_(place), modal_scope_(modal), font_(DialogFace()) {
  const std::string caption(title);
  window_.reset(SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1, 1,
                                 SDL_WINDOW_HIDDEN | SDL_WINDOW_ALWAYS_ON_TOP));
  // Drawn as every window of the process is; the window stays without OpenGL where the processor draws.
  renderer_ = MakeProcessRenderer(window_.get(), 0);
  if (!renderer_) {
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "dialogs: cannot open the window \"%s\": %s", caption.c_str(),
                 SDL_GetError());
    return;
  }
  window_id_ = SDL_GetWindowID(window_.get());
  SDL_SetWindowData(window_.get(), kDialogWindowMark, this);
  NameX11Window(window_.get(), title);
  SDL_Rect screen{0, 0, kFallbackCanvasWidth, kFallbackCanvasHeight};
  SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_.get())), &screen);
  canvas_size_ = ImVec2(static_cast<float>(screen.w), static_cast<float>(screen.h));

  // The caller may be inside a frame of its own ImGui context (the editor); it gets it back afterwards.
  outer_context_ = ImGui::GetCurrentContext();
  context_ = StartImGui(window_.get(), renderer_.get());
}

DialogWindow::~DialogWindow() {
  if (context_) {
    EndImGui(context_);
    ImGui::SetCurrentContext(outer_context_);
  }
  renderer_.reset();
  window_.reset();
  if (quit_requested_) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
}

void DialogWindow::Run(const std::function<bool(const DialogKeys&)>& frame) {
  if (!context_) return;
  for (int i = 0; i < kSizingFrames; ++i) {
    if (DrawFrame(frame, DialogKeys{})) return;
  }
  PlaceWindow();
  SDL_ShowWindow(window_.get());
  SDL_RaiseWindow(window_.get());
  for (;;) {
    const DialogKeys keys = TakeEvents();
    if (DrawFrame(frame, keys)) break;
    // What Enter or Esc changed (a field cleared, a folder opened) takes effect in a frame of its own, before
    // the input that follows it.
    if ((keys.enter || keys.escape) && DrawFrame(frame, DialogKeys{})) break;
  }
  AwaitKeyReleases();
}

// Keeps the window up until the keys pressed in it are released (for a limited time): the release then
// neither reaches the next dialog nor is sent by a tool to a window that is gone.
void DialogWindow::AwaitKeyReleases() {
  const Uint64 deadline = SDL_GetTicks64() + kKeyReleaseWaitMs;
  SDL_Event event;
  while (!held_keys_.empty() && SDL_GetTicks64() < deadline) {
    if (!NextEvent(event, kIdleFrameMs)) continue;
    if (event.type == SDL_QUIT) quit_requested_ = true;
    if (event.type == SDL_KEYUP) held_keys_.erase(event.key.keysym.scancode);
  }
}

bool DialogWindow::DrawFrame(const std::function<bool(const DialogKeys&)>& frame, const DialogKeys& keys) {
  if (font_.NeedsLoad()) {
    ImGui_ImplSDLRenderer_DestroyFontsTexture();
    // Without a font nothing can be drawn: the dialog ends with its dismissed answer.
    if (!font_.Load(*ImGui::GetIO().Fonts)) return true;
  }
  ImGui_ImplSDLRenderer_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  // ImGui fits an auto-sized panel into its display: it lays out on a canvas as large as the screen, and the
  // window is then cut to the panel.
  ImGui::GetIO().DisplaySize = canvas_size_;
  ImGui::NewFrame();
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::Begin("##dialog", nullptr, kPanelFlags);
  const bool done = frame(keys);
  panel_size_ = ImGui::GetWindowSize();
  ImGui::End();
  ImGui::Render();

  const ImVec4 background = ImGui::GetStyle().Colors[ImGuiCol_WindowBg];
  SDL_SetRenderDrawColor(renderer_.get(), static_cast<Uint8>(background.x * 255),
                         static_cast<Uint8>(background.y * 255), static_cast<Uint8>(background.z * 255), 255);
  SDL_RenderClear(renderer_.get());
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
  SDL_RenderPresent(renderer_.get());
  FitWindowToPanel();
  return done;
}

void DialogWindow::PlaceWindow() {
  SDL_Window* owner = place_ == DialogPlace::kOverProgram ? modal_.program_window : nullptr;
  if (!owner) {
    SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    return;
  }
  // A window in full screen covers its display, so the dialog then opens in the middle of the screen.
  SDL_Rect over{};
  SDL_GetWindowPosition(owner, &over.x, &over.y);
  SDL_GetWindowSize(owner, &over.w, &over.h);
  SDL_Point size{};
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  SDL_SetWindowPosition(window_.get(), over.x + (over.w - size.x) / 2, over.y + (over.h - size.y) / 2);
}

void DialogWindow::FitWindowToPanel() {
  const int width = static_cast<int>(std::ceil(panel_size_.x));
  const int height = static_cast<int>(std::ceil(panel_size_.y));
  int current_width = 0;
  int current_height = 0;
  SDL_GetWindowSize(window_.get(), &current_width, &current_height);
  if (width > 0 && height > 0 && (width != current_width || height != current_height)) {
    SDL_SetWindowSize(window_.get(), width, height);
  }
}

// Takes the events up to and including the next key press or release: ImGui reads the keys' state once a
// frame, so a press and its release within one frame would be lost.
DialogKeys DialogWindow::TakeEvents() {
  DialogKeys keys;
  SDL_Event event;
  if (!NextEvent(event, kIdleFrameMs)) return keys;
  do {
    if (Dispatch(event, keys)) break;
  } while (SDL_PollEvent(&event));
  return keys;
}

// Hands one event to the dialog; true when the frame should run before the next event is taken. Keys and
// text are the dialog's whichever window they were addressed to: it is modal, and keys that a tool sends
// to its window carry the id of the window that has the keyboard focus (or none). Closing a program window
// ends the program as a quit request does; a program window uncovered is drawn again from its last frame;
// other mouse and window events of other windows are dropped.
bool DialogWindow::Dispatch(const SDL_Event& event, DialogKeys& keys) {
  if (event.type == SDL_QUIT || ClosesProgramWindow(event)) {
    quit_requested_ = true;
    keys.quit = true;
    return true;
  }
  if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
    const SDL_Scancode code = event.key.keysym.scancode;
    if (event.type == SDL_KEYUP) {
      held_keys_.erase(code);
    } else if (!event.key.repeat) {
      held_keys_.insert(code);
    }
    if (IsEnter(code) || code == SDL_SCANCODE_ESCAPE) {
      if (event.type == SDL_KEYUP || event.key.repeat) return false;
      (IsEnter(code) ? keys.enter : keys.escape) = true;
      return true;
    }
    ImGui_ImplSDL2_ProcessEvent(&event);
    return true;
  }
  if (!IsTextInput(event) && TargetWindow(event) != window_id_) {
    if (IsProgramWindowEvent(event, SDL_WINDOWEVENT_EXPOSED) && modal_.repaint_program) modal_.repaint_program();
    return false;
  }
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) {
    keys.close_box = true;
    return true;
  }
  ImGui_ImplSDL2_ProcessEvent(&event);
  return false;
}

}  // namespace plat::sdl
