#include "game/scene_factory.h"

std::unique_ptr<Scene> MakeGameScene(int32_t) {
  // The play scene, the logo scene and the world screen are made here by their ids once they exist.
  return nullptr;
}
