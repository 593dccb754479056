#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace plat::sdl::testing {

enum class Key { kEnter, kKeypadEnter, kEscape, kSpace, kTab, kLeft, kRight, kUp, kDown, kBackspace };

// A window's place on the screen: its client area's top left corner and size.
struct WindowPlace {
  int left = 0, top = 0, width = 0, height = 0;
};

// A window of the program's own beside the dialogs, standing for the game window; hidden.
class ProgramWindow {
 public:
  explicit ProgramWindow(WindowPlace place = {0, 0, 64, 64});
  ~ProgramWindow();
  ProgramWindow(const ProgramWindow&) = delete;
  ProgramWindow& operator=(const ProgramWindow&) = delete;

  unsigned Id() const;
  SDL_Window* Handle() const { return window_; }

 private:
  SDL_Window* window_;
};

// Input for the next dialog window that shows, queued as the system would deliver it: when the window's
// "shown" event is posted, an event watch pushes the script addressed to that window and runs the probe.
// Lets a test drive a real dialog's nested loop without a display. A dialog still open after a while is
// sent a quit request, so that a fault fails the test instead of hanging it.
class DialogScript {
 public:
  DialogScript();
  ~DialogScript();
  DialogScript(const DialogScript&) = delete;
  DialogScript& operator=(const DialogScript&) = delete;

  DialogScript& Type(std::string_view utf8);                // one text event per character
  DialogScript& Press(Key key);                             // down, then up
  DialogScript& PressRepeated(Key key);                     // an auto-repeated down, as from a key held since before
  DialogScript& ClickClose();                               // the window's close button
  DialogScript& ClickCloseOf(const ProgramWindow& window);  // the close button of another window
  DialogScript& Uncover(const ProgramWindow& window);       // another window shows again (exposed)
  DialogScript& RequestQuit();                              // the program is asked to end
  // Keys and text arrive as when no window has the keyboard focus, as with keys a tool sends to a window.
  DialogScript& WithoutFocus();

  // Runs while the dialog shows, before its input is read.
  void OnShow(std::function<void()> probe) { probe_ = std::move(probe); }

  // The title of the window the script went to, or "" before one showed.
  const std::string& ShownTitle() const { return shown_title_; }
  // Where that window was when it showed.
  const WindowPlace& ShownPlace() const { return shown_place_; }

 private:
  DialogScript& WindowEventOf(const ProgramWindow& window, unsigned char what);
  static int Watch(void* self, SDL_Event* event);
  void Deliver(unsigned window_id);

  std::vector<SDL_Event> steps_;
  std::function<void()> probe_;
  std::string shown_title_;
  WindowPlace shown_place_;
  bool delivered_ = false;
  bool focused_ = true;
  int watchdog_;
};

// The first display's bounds.
WindowPlace DisplayPlace();

// The system pointer's visibility, which a dialog shows and restores.
bool PointerShown();
void ShowPointer(bool shown);

// Takes a pending quit request off the event queue; true if there was one.
bool TakeQuitRequest();

// True while key presses or releases wait in the event queue.
bool KeyEventsPending();

// Empties the event queue.
void DropPendingEvents();

}  // namespace plat::sdl::testing
