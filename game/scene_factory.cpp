#include "game/scene_factory.h"

#include "game/logo_scene.h"

std::unique_ptr<Scene> MakeGameScene(int32_t id) {
  // The play scene and the world screen join here by their ids once they exist.
  switch (id) {
    case kLogoSceneId:
      return std::make_unique<LogoScene>();
    default:
      return nullptr;
  }
}
