/*
 * Maps a request's effect type number to a newly allocated effect of the matching class. Init and
 * the request's values are left to the caller.
 */
#include "game/effects/effect_factory.h"

#include "game/effects/kinds/cloud_effects.h"
#include "game/effects/kinds/create_enemy_effect.h"
#include "game/effects/kinds/food_effect.h"
#include "game/effects/kinds/glow_effects.h"
#include "game/effects/kinds/petal_effect.h"
#include "game/effects/kinds/scaling_effects.h"
#include "game/effects/kinds/teleport_effect.h"

std::unique_ptr<Effect> MakeEffect(int32_t type) {
  switch (type) {
    // Each of the fourteen type numbers has its own case, so a new kind needs both a constant in
    // effect_type and a case here.
    case effect_type::kLight:
      return std::make_unique<LightEffect>();
    case effect_type::kFire:
      return std::make_unique<FireEffect>();
    case effect_type::kCloud:
      return std::make_unique<CloudEffect>();
    case effect_type::kCloudPuff:
      return std::make_unique<CloudPuffEffect>();
    case effect_type::kZoomIn:
      return std::make_unique<ZoomInEffect>();
    case effect_type::kMouseLight:
      return std::make_unique<MouseLightEffect>();
    case effect_type::kDoong:
      return std::make_unique<DoongEffect>();
    case effect_type::kMine:
      return std::make_unique<MineEffect>();
    case effect_type::kLand:
      return std::make_unique<LandEffect>();
    case effect_type::kFood:
      return std::make_unique<FoodEffect>();
    case effect_type::kTeleport:
      return std::make_unique<TeleportEffect>();
    case effect_type::kPetal:
      return std::make_unique<PetalEffect>();
    case effect_type::kCreateEnemy:
      return std::make_unique<CreateEnemyEffect>();
    case effect_type::kGun:
      return std::make_unique<GunEffect>();
    // Any other number, such as 0, a negative number or anything above 14, gives null, and the
    // manager then drops the request without using a slot.
    default:
      return nullptr;
  }
}
