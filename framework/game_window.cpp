/*
 * Creates the game window through the platform, adding the icon when one loads, and filters the
 * map picker's result so that only a short bare file name comes back.
 */
#include "framework/game_window.h"

#include <optional>

#include "framework/window_icon.h"

namespace {

// Refuses empty names, "." and "..", and any name containing / or \, so the name can only be a
// file directly in the folder; e.g. "..\\x.vmz" is refused.
bool StaysInFolder(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

GameWindow::GameWindow(plat::Window& window, plat::Dialogs& dialogs, const plat::Files& files)
    : window_(window), dialogs_(dialogs), files_(files) {}

bool GameWindow::CreateHidden() { return true; }

bool GameWindow::Create(bool fullscreen) {
  if (!window_.Create(fullscreen)) return false;
  // A missing icon does not fail Create; the window just keeps its default icon.
  if (const std::optional<plat::Image> icon = LoadWindowIcon(files_)) window_.SetIcon(*icon);
  return true;
}

void GameWindow::Release() {}

bool GameWindow::ChooseMapFile(std::string& name) {
  const plat::FileDialogRequest request{"Open vmz", "mapdata", "Zorv Map File (*.vmz)", "vmz", true};
  const std::optional<plat::PickedFile> chosen = dialogs_.ChooseOpenFile(request);
  // A name of 80 bytes or more is refused, leaving room for a terminating zero in an 80-byte
  // buffer.
  if (!chosen || chosen->name.size() >= kMapNameCapacity || !StaysInFolder(chosen->name)) return false;
  name = chosen->name;
  return true;
}
