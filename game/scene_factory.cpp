/*
 * Builds the game's scene for a scene id as a new object that the caller owns.
 */
#include "game/scene_factory.h"

#include "game/logo/logo_scene.h"
#include "game/play/play_scene.h"
#include "game/world/world_screen.h"

std::unique_ptr<Scene> MakeGameScene(int32_t id) {
  switch (id) {
    case kPlaySceneId:
      return std::make_unique<PlayScene>();
    case kLogoSceneId:
      return std::make_unique<LogoScene>();
    case kWorldScreenId:
      return std::make_unique<WorldScreen>();
    // Any id other than 2, 3 or 4 lands here.
    default:
      return nullptr;
  }
}
