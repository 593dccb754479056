#pragma once

#include "framework/graphics/hit_sprite.h"
#include "framework/singleton.h"

class DirectionalWalker;

// The play screen's side-panel picture of the player's character: the same character drawn a second time,
// at full size and in its current pose, at a fixed point of the panel. It has no image of its own and never
// owns the character; whoever deletes the character hides the portrait or hands it another one first. The
// application drives it every frame; outside a stage it is hidden and draws nothing.
class PortraitWidget : public Singleton<PortraitWidget>, public HitSprite {
 public:
  // Where the character's position is put while the portrait draws it.
  static constexpr float kPortraitX = 525.0f;
  static constexpr float kPortraitY = 425.0f;

  PortraitWidget() = default;

  bool Init() override { return Sprite::Init(); }
  void Release() override {}
  bool FrameMove() override { return HitSprite::FrameMove(); }
  // Draws the character on the panel, then puts it back where the play field draws it.
  void Render() override;

  void SetCharacter(DirectionalWalker* character) { character_ = character; }
  // Shows or hides the portrait; unlike the sprite's stored flag, this one decides whether it draws.
  void SetVisible(bool shown) { shown_ = shown; }
  bool IsShown() const { return shown_; }

 private:
  DirectionalWalker* character_ = nullptr;
  bool shown_ = false;
};

inline PortraitWidget* GetPortrait() { return PortraitWidget::Instance(); }
