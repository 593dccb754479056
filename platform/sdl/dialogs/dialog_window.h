#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string_view>

#include "platform/sdl/dialogs/dialog_font.h"
#include "platform/sdl/dialogs/modal_scope.h"
#include "platform/sdl/dialogs/modal_state.h"
#include "platform/sdl/window/sdl_handles.h"

union SDL_Event;

namespace plat::sdl {

// ImGui text from a view, which need not end in a zero byte and may be empty.
inline void DrawText(std::string_view text) {
  const char* begin = text.empty() ? "" : text.data();
  ImGui::TextUnformatted(begin, begin + text.size());
}

// What reached the dialog since its last frame, besides what ImGui handles itself. Enter and Esc never reach
// ImGui, so that a text field neither loses its focus nor reverts its text on them.
struct DialogKeys {
  bool enter = false;  // Return or keypad Enter
  bool escape = false;
  bool close_box = false;  // the window's close button
  // The program is asked to end (a quit request, or one of its own windows closed): every dialog finishes,
  // and the request is passed on as a quit request.
  bool quit = false;
};

// Where a dialog's window opens: in the middle of the screen, or over the program's window when there is one.
enum class DialogPlace { kScreenCentre, kOverProgram };

// One modal dialog: a small window of its own, with its own renderer and ImGui context, sized to what the
// dialog draws and titled with its caption. Run() is the nested event loop; no game frame runs meanwhile.
class DialogWindow {
 public:
  DialogWindow(ModalState& modal, std::string_view title, DialogPlace place = DialogPlace::kScreenCentre);
  ~DialogWindow();
  DialogWindow(const DialogWindow&) = delete;
  DialogWindow& operator=(const DialogWindow&) = delete;

  // Draws frames until `frame` returns true; `frame` submits the dialog's widgets and answers the keys.
  // Returns at once when the window could not be made (the reason is logged): the dialog keeps its
  // dismissed answer.
  void Run(const std::function<bool(const DialogKeys&)>& frame);

  // Makes the font hold the glyphs of a text the dialog draws; texts that appear later (file names, typed
  // text) get them from the next frame on.
  void AddGlyphsOf(std::string_view text) { font_.AddGlyphsOf(text); }

 private:
  bool DrawFrame(const std::function<bool(const DialogKeys&)>& frame, const DialogKeys& keys);
  void FitWindowToPanel();
  // Centres the window, sized to its panel, on the screen or on the program's window.
  void PlaceWindow();
  DialogKeys TakeEvents();
  bool Dispatch(const SDL_Event& event, DialogKeys& keys);
  void AwaitKeyReleases();

  ModalState& modal_;
  const DialogPlace place_;
  ModalScope modal_scope_;
  DialogFont font_;
  WindowPtr window_;
  RendererPtr renderer_;
  uint32_t window_id_ = 0;
  ImGuiContext* context_ = nullptr;
  ImGuiContext* outer_context_ = nullptr;
  ImVec2 canvas_size_;
  ImVec2 panel_size_;
  std::set<int> held_keys_;  // scancodes pressed in this window and not yet released
  bool quit_requested_ = false;
};

}  // namespace plat::sdl
