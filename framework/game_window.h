#pragma once

#include <cstddef>
#include <string>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/window.h"

// The game's window wrapper: makes the game window and runs the picker through which the player chooses a
// map file.
class GameWindow {
 public:
  // Map names as long as this or longer do not fit the callers' name buffers and are refused.
  static constexpr size_t kMapNameCapacity = 80;

  GameWindow(plat::Window& window, plat::Dialogs& dialogs, const plat::Files& files);
  virtual ~GameWindow() = default;

  // Prepares for the start-up question. It needs no window of its own here, so there is nothing to fail.
  bool CreateHidden();
  // Creates and shows the game window with the programs' icon: borderless at the screen's top left in full
  // screen, else a captioned window with a 640x480 client area. False when no window was made.
  bool Create(bool fullscreen);
  // The game window.
  plat::Window& GetHandle() { return window_; }
  void Release();

  // Opens the map picker on mapdata/, which it does not leave. True with the chosen file's bare name in
  // `name`; false, leaving `name` as it was, on cancel and for a name that is too long or could lead out of
  // the folder.
  bool ChooseMapFile(std::string& name);

 private:
  plat::Window& window_;
  plat::Dialogs& dialogs_;
  const plat::Files& files_;
};
