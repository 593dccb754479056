#pragma once

#include "framework/graphics/hit_sprite.h"

// The board over the world screen; around the turn of the year it shows its winter picture.
class SignBoard : public HitSprite {
 public:
  // Reads the month once: December and January give the winter picture.
  bool Init() override;
};
