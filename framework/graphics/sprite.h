#pragma once

#include <cstdint>
#include <string_view>

#include "framework/graphics/int_rect.h"
#include "framework/graphics/matrix.h"
#include "framework/graphics/texture_lifetime.h"
#include "framework/vector.h"

namespace plat {
class Texture;
}

// A drawable object: a rectangle cut from a texture, drawn at its position (rounded up to whole pixels) with
// its transform and colour. The owner calls Init once, FrameMove and Render every frame, then Release.
// Derived classes read and write the fields directly.
class Sprite {
 public:
  Sprite() = default;
  virtual ~Sprite() = default;

  virtual bool Init() { return true; }
  virtual void Release() {}
  // False tells an owner that collects such objects that it may delete this one.
  virtual bool FrameMove() { return true; }
  virtual void Render();

  // Draws the sprite scaled by `scale` and turned by `radians` about position + pivot offset, with its
  // centre at position - centre offset * scale. The transform stays in the sprite for later draws. A scale
  // of 0 or a placement that is not finite draws nothing and keeps the old transform.
  void RenderTransformed(Vec3 pivot_offset, float radians, Vec3 centre_offset, float scale);

  // Names the image through the texture manager, which loads it on first use. False when it cannot be loaded;
  // the sprite then draws nothing.
  bool SetTexture(std::string_view file_name, TextureLifetime lifetime = TextureLifetime::kProgram);
  void SetPosition(float x, float y, float z) { position_ = {x, y, z}; }
  Vec3 GetPosition() const { return position_; }
  void SetColor(uint32_t argb) { color_ = argb; }
  uint32_t GetColor() const { return color_; }
  void SetScale(float scale) { scale_ = scale; }
  void SetRotation(float degrees);
  // Stored only: drawing ignores it, and a class that wants to hide does so in its own Render.
  void SetVisible(bool visible) { visible_ = visible; }

 protected:
  int texture_index_ = -1;
  Vec3 position_;
  Vec3 draw_offset_;
  Vec3 pivot_offset_{-1.0f, -1.0f, -1.0f};
  Vec3 centre_offset_{-1.0f, -1.0f, -1.0f};
  uint32_t color_ = 0xFFFFFFFF;
  Matrix4 transform_ = Matrix4::Identity();
  float scale_ = 1.0f;
  float rotation_ = 0.0f;  // radians
  bool visible_ = true;
  IntRect source_rect_;

 private:
  const plat::Texture* CurrentTexture() const;
};
