#pragma once

#include <memory>
#include <vector>

#include "framework/singleton.h"
#include "game/characters/walking_character.h"

// The world screen's show of the player's collection: one walking character per collected kind, each
// walking to a random point of a small area in the middle of the screen, resting, then walking on. Drawn
// in order of height, so a character lower on the screen covers one above it.
class WanderingCrowd : public Singleton<WanderingCrowd> {
 public:
  static constexpr size_t kCapacity = 100;

  bool Init() { return true; }
  // A character of the kind standing at the point, about to walk to its first target. A kind without a
  // character adds nothing, and neither does a full crowd.
  void Add(int kind, float x, float y, float z);
  // Lets the order of drawing settle by one step, walks everyone and sends those who arrived on.
  bool FrameMove();
  void Render();
  void Release();

  const std::vector<std::unique_ptr<WalkingCharacter>>& GetCharacters() const { return characters_; }

 private:
  std::vector<std::unique_ptr<WalkingCharacter>> characters_;
};
