/*
 * Replays scripted input into a real dialog through SDL's event queue. The builder methods append
 * prepared SDL events to steps_. The constructor registers an event watch and a one-shot watchdog
 * timer, and the destructor removes both, so the script must outlive the dialog it drives. The
 * first SDL_WINDOWEVENT_SHOWN that passes the watch triggers Deliver. Deliver records that
 * window's title and place, runs the probe, then pushes each step addressed to that window.
 */
#include "platform/sdl/testing/dialog_script.h"

#include <SDL.h>

#include <array>
#include <cstring>
#include <utility>

namespace plat::sdl::testing {
namespace {

// Delay before the watchdog pushes its quit request, in milliseconds, which is 10 seconds.
constexpr Uint32 kWatchdogMs = 10000;

// Timer callback. Returning 0 tells SDL not to rearm the timer, so only one quit request is
// pushed.
Uint32 RequestQuitFromTimer(Uint32, void*) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  return 0;
}

SDL_Scancode ScancodeOf(Key key) {
  constexpr std::array<std::pair<Key, SDL_Scancode>, 10> kCodes{{
      {Key::kEnter, SDL_SCANCODE_RETURN},
      {Key::kKeypadEnter, SDL_SCANCODE_KP_ENTER},
      {Key::kEscape, SDL_SCANCODE_ESCAPE},
      {Key::kSpace, SDL_SCANCODE_SPACE},
      {Key::kTab, SDL_SCANCODE_TAB},
      {Key::kLeft, SDL_SCANCODE_LEFT},
      {Key::kRight, SDL_SCANCODE_RIGHT},
      {Key::kUp, SDL_SCANCODE_UP},
      {Key::kDown, SDL_SCANCODE_DOWN},
      {Key::kBackspace, SDL_SCANCODE_BACKSPACE},
  }};
  // Linear search of the ten pairs; a key absent from the table would yield SDL_SCANCODE_UNKNOWN.
  for (const auto& [named, code] : kCodes) {
    if (named == key) return code;
  }
  return SDL_SCANCODE_UNKNOWN;
}

SDL_Event KeyEvent(Key key, bool down, bool repeat) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.scancode = ScancodeOf(key);
  // The key code is derived from the scancode through the current keyboard layout, as in a real
  // key event.
  event.key.keysym.sym = SDL_GetKeyFromScancode(event.key.keysym.scancode);
  return event;
}

// Points an event at the dialog's window; keys and text go to the focused one; events without a window (quit)
// and window events addressed to another window stay as they are.
void Address(SDL_Event& event, Uint32 window_id, Uint32 focused_id) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      event.key.windowID = focused_id;
      break;
    case SDL_TEXTINPUT:
      event.text.windowID = focused_id;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.windowID == 0) event.window.windowID = window_id;
      break;
    default:
      break;
  }
}

}  // namespace

ProgramWindow::ProgramWindow(WindowPlace place)
    : window_(SDL_CreateWindow("Tunnelix", place.left, place.top, place.width, place.height, SDL_WINDOW_HIDDEN)) {}

ProgramWindow::~ProgramWindow() {
  if (window_) SDL_DestroyWindow(window_);
}

// Returns 0 when SDL_CreateWindow failed.
unsigned ProgramWindow::Id() const { return window_ ? SDL_GetWindowID(window_) : 0; }

// The object's own address is the watch's user data, which is why copying is deleted.
DialogScript::DialogScript() : watchdog_(SDL_AddTimer(kWatchdogMs, &RequestQuitFromTimer, nullptr)) {
  SDL_AddEventWatch(&DialogScript::Watch, this);
}

DialogScript::~DialogScript() {
  SDL_DelEventWatch(&DialogScript::Watch, this);
  SDL_RemoveTimer(watchdog_);
}

DialogScript& DialogScript::Type(std::string_view utf8) {
  for (size_t at = 0; at < utf8.size();) {
    size_t length = 1;
    while (at + length < utf8.size() && (static_cast<unsigned char>(utf8[at + length]) & 0xC0) == 0x80) ++length;
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The zeroed event leaves the bytes after the character at 0, which terminates the string SDL
    // reads.
    std::memcpy(event.text.text, utf8.data() + at, length);
    steps_.push_back(event);
    at += length;
  }
  return *this;
}

DialogScript& DialogScript::Press(Key key) {
  steps_.push_back(KeyEvent(key, true, false));
  steps_.push_back(KeyEvent(key, false, false));
  return *this;
}

// Only a down event is pushed, so the dialog sees a held key and never a release.
DialogScript& DialogScript::PressRepeated(Key key) {
  steps_.push_back(KeyEvent(key, true, true));
  return *this;
}

// The window id stays 0 here, and Address fills in the dialog's id on delivery.
DialogScript& DialogScript::ClickClose() {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_CLOSE;
  steps_.push_back(event);
  return *this;
}

DialogScript& DialogScript::ClickCloseOf(const ProgramWindow& window) {
  return WindowEventOf(window, SDL_WINDOWEVENT_CLOSE);
}

DialogScript& DialogScript::Uncover(const ProgramWindow& window) {
  return WindowEventOf(window, SDL_WINDOWEVENT_EXPOSED);
}

DialogScript& DialogScript::WindowEventOf(const ProgramWindow& window, unsigned char what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  event.window.windowID = window.Id();
  steps_.push_back(event);
  return *this;
}

DialogScript& DialogScript::RequestQuit() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  steps_.push_back(event);
  return *this;
}

DialogScript& DialogScript::WithoutFocus() {
  focused_ = false;
  return *this;
}

int DialogScript::Watch(void* self, SDL_Event* event) {
  auto* script = static_cast<DialogScript*>(self);
  // Only the first shown window receives the script. Later shown events pass through untouched.
  if (!script->delivered_ && event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SHOWN) {
    script->Deliver(event->window.windowID);
  }
  return 0;
}

void DialogScript::Deliver(unsigned window_id) {
  // Set before pushing, because each push runs this watch again and the script must not be
  // delivered twice.
  delivered_ = true;
  if (SDL_Window* window = SDL_GetWindowFromID(window_id)) {
    shown_title_ = SDL_GetWindowTitle(window);
    SDL_GetWindowPosition(window, &shown_place_.left, &shown_place_.top);
    SDL_GetWindowSize(window, &shown_place_.width, &shown_place_.height);
  }
  if (probe_) probe_();
  for (SDL_Event& event : steps_) {
    // After WithoutFocus, keys and text carry window id 0.
    Address(event, window_id, focused_ ? window_id : 0);
    SDL_PushEvent(&event);
  }
}

WindowPlace DisplayPlace() {
  SDL_Rect bounds{};
  SDL_GetDisplayBounds(0, &bounds);
  return {bounds.x, bounds.y, bounds.w, bounds.h};
}

// SDL_QUERY reads the state without changing it.
bool PointerShown() { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }

void ShowPointer(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

bool TakeQuitRequest() {
  SDL_Event event;
  // Removes at most one quit event; any others stay queued.
  return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) > 0;
}

bool KeyEventsPending() { return SDL_HasEvents(SDL_KEYDOWN, SDL_KEYUP) == SDL_TRUE; }

void DropPendingEvents() {
  // Pumping first moves pending system events into the queue, so the flush clears them too.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

}  // namespace plat::sdl::testing
