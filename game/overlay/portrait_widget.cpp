/*
 * Draws the character a second time at the panel point and at scale 1, then restores its position
 * and scale so that the play field's own draw is unchanged.
 */
#include "game/overlay/portrait_widget.h"

#include "game/characters/directional_walker.h"

void PortraitWidget::Render() {
  Sprite::Render();
  if (!character_ || !shown_) return;
  const Vec3 kept_position = character_->GetPosition();
  const float kept_scale = character_->GetScale();

  character_->SetPosition(kPortraitX, kPortraitY, kept_position.z);
  character_->SetScale(1.0f);
  character_->PlaceParts(true);
  character_->ApplyPose();
  character_->Render();

  character_->SetPosition(kept_position.x, kept_position.y, kept_position.z);
  character_->SetScale(kept_scale);
  // The parts are laid out again from the restored position and scale, so the next field draw does
  // not use the panel layout.
  character_->PlaceParts(false);
  character_->ApplyPose();
}
