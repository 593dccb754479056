/*
 * Draws the sprite's current texture through the global graphics device, looking the texture up by
 * index in the texture manager. Render draws at the position plus the draw offset, rounded up,
 * with the stored transform. RenderTransformed first computes a placement and keeps its transform.
 */
#include "framework/graphics/sprite.h"

#include <cmath>

#include "framework/angle.h"
#include "framework/graphics/graphics_device.h"
#include "framework/graphics/sprite_transform.h"
#include "framework/graphics/texture_manager.h"

void Sprite::Render() {
  const plat::Texture* texture = CurrentTexture();
  if (!texture) return;
  // Rounded up to whole pixels; e.g. 10.2 is drawn at 11.
  const Vec3 at{std::ceil(position_.x + draw_offset_.x), std::ceil(position_.y + draw_offset_.y), 0.0f};
  GetGraphics()->DrawSprite(*texture, at, source_rect_, transform_, color_);
}

void Sprite::RenderTransformed(Vec3 pivot_offset, float radians, Vec3 centre_offset, float scale) {
  const plat::Texture* texture = CurrentTexture();
  if (!texture) return;
  const std::optional<TransformedPlacement> placement =
      PlaceTransformed(position_, source_rect_, pivot_offset, radians, centre_offset, scale);
  if (!placement) return;
  // Stored, so a later plain Render uses this transform too.
  transform_ = placement->transform;
  const Vec3 at{placement->position.x, placement->position.y, 0.0f};
  GetGraphics()->DrawSprite(*texture, at, source_rect_, transform_, color_);
}

bool Sprite::SetTexture(std::string_view file_name, TextureLifetime lifetime) {
  TextureManager* textures = GetTextureManager();
  // -1 when there is no texture manager or the load fails.
  texture_index_ = textures ? textures->GetOrLoad(file_name, lifetime) : -1;
  return texture_index_ != -1;
}

void Sprite::SetRotation(float degrees) { rotation_ = DegreesToRadians(degrees); }

const plat::Texture* Sprite::CurrentTexture() const {
  const TextureManager* textures = GetTextureManager();
  // Without a graphics device nothing is drawn, even when the texture exists.
  if (!textures || !GetGraphics()) return nullptr;
  return textures->GetTexture(texture_index_);
}
