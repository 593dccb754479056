#pragma once

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/editor_shell.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/music.h"
#include "platform/random.h"
#include "platform/trace.h"
#include "platform/window.h"

namespace plat {

// Everything the programs take from the machine, handed to them at start-up. The owner (the SDL
// platform in the programs, a fake in tests) outlives every user.
struct Services {
  Clock& clock;
  Random& random;
  Window& window;
  Input& input;
  Dialogs& dialogs;
  Files& files;
  Trace& trace;
  Audio& audio;
  Music& music;
};

// What the editor takes from the machine: no sound, music or polled input, and its own window.
struct EditorServices {
  Clock& clock;
  Random& random;
  EditorShell& shell;
  Dialogs& dialogs;
  Files& files;
  Trace& trace;
};

}  // namespace plat
