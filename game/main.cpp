/*
 * Builds the platform's services and the game around them, then starts, runs and shuts the game
 * down in that order.
 */
#include <memory>

#include "game/game_app.h"
#include "game/scene_factory.h"
#include "platform/sdl/sdl_platform.h"

int main() {
  plat::sdl::SdlPlatform platform;
  auto app = std::make_unique<GameApp>(platform.GetServices(), MakeGameScene);
  app->Init();
  app->Run();
  app->Release();
  app.reset();
  return 0;
}
