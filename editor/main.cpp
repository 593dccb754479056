/*
 * Runs the editor from the current folder until it quits, then releases and destroys it before the
 * platform goes.
 */
#include <filesystem>
#include <memory>

#include "editor/editor_app.h"
#include "platform/sdl/editor/sdl_editor_platform.h"

int main() {
  plat::sdl::SdlEditorPlatform platform;
  auto app = std::make_unique<EditorApp>(platform.GetServices(), std::filesystem::current_path());
  app->Init();
  app->Run();
  app->Release();
  app.reset();
  return 0;
}
