#pragma once

#include <cstdint>
#include <memory>

#include "game/effects/effect.h"

// The effect types that requests name.
namespace effect_type {
inline constexpr int32_t kLight = 1;
inline constexpr int32_t kFire = 2;
inline constexpr int32_t kCloud = 3;
inline constexpr int32_t kCloudPuff = 4;
inline constexpr int32_t kZoomIn = 5;
inline constexpr int32_t kMouseLight = 6;
inline constexpr int32_t kDoong = 7;
inline constexpr int32_t kMine = 8;
inline constexpr int32_t kLand = 9;
inline constexpr int32_t kFood = 10;
inline constexpr int32_t kTeleport = 11;
inline constexpr int32_t kPetal = 12;
inline constexpr int32_t kCreateEnemy = 13;
inline constexpr int32_t kGun = 14;
}  // namespace effect_type

// A new, not yet initialised effect of the type; null for a number that names none.
std::unique_ptr<Effect> MakeEffect(int32_t type);
