/*
 * These are the steps every effect shares: the per-frame sprite update, drawing once the delay is
 * over with the map scroll added, and access to the application's delta, random generator and
 * month.
 */
#include "game/effects/effect.h"

#include "game/field/stage_world.h"
#include "game/game_app.h"

bool Effect::FrameMove() {
  SetRotation(effect_rotation_);
  SetScale(effect_scale_);
  return HitSprite::FrameMove();
}

void Effect::Render() {
  if (!Waiting()) Draw();
}

bool Effect::CountDownDelay() {
  if (!Waiting()) return false;
  start_delay_ -= Delta();
  return true;
}

void Effect::Draw() {
  const Vec3 kept = position_;
  const StageWorld* world = GetWorld();
  if (follow_map_ && world) {
    position_.x += world->GetScroll().x;
    position_.y += world->GetScroll().y;
  }
  RenderTransformed({}, rotation_, {}, scale_);
  // The scroll is added only while drawing; restoring the position keeps it a map point for the
  // next frame.
  position_ = kept;
}

float Effect::Delta() { return GetApp()->GetDelta(); }

int Effect::NextRandom() { return GetApp()->GetRandom().Next(); }

int Effect::LocalMonth() { return GetApp()->GetLocalMonth(); }
