#include "game/scene_factory.h"

#include "game/logo_scene.h"
#include "game/world_screen.h"

std::unique_ptr<Scene> MakeGameScene(int32_t id) {
  // The play scene joins here by its id once it exists.
  switch (id) {
    case kLogoSceneId:
      return std::make_unique<LogoScene>();
    case kWorldScreenId:
      return std::make_unique<WorldScreen>();
    default:
      return nullptr;
  }
}
