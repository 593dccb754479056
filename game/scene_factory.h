#pragma once

#include <cstdint>
#include <memory>

#include "framework/scene/scene.h"

// The scene ids the game switches between.
inline constexpr int32_t kPlaySceneId = 2;
inline constexpr int32_t kLogoSceneId = 3;
inline constexpr int32_t kWorldScreenId = 4;

// The game's scene for an id, or null for an id that names no scene.
std::unique_ptr<Scene> MakeGameScene(int32_t id);
