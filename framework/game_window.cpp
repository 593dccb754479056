#include "framework/game_window.h"

#include <optional>

namespace {

bool StaysInFolder(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

GameWindow::GameWindow(plat::Window& window, plat::Dialogs& dialogs) : window_(window), dialogs_(dialogs) {}

bool GameWindow::CreateHidden() { return true; }

bool GameWindow::Create(bool fullscreen) { return window_.Create(fullscreen); }

void GameWindow::Release() {}

bool GameWindow::ChooseMapFile(std::string& name) {
  const plat::FileDialogRequest request{"Open vmz", "mapdata", "Zorv Map File (*.vmz)", "vmz"};
  const std::optional<plat::PickedFile> chosen = dialogs_.ChooseOpenFile(request);
  if (!chosen || chosen->name.size() >= kMapNameCapacity || !StaysInFolder(chosen->name)) return false;
  name = chosen->name;
  return true;
}
