#pragma once

#include "game/world/world_button.h"

// The world screen's objects, by the stage each one chooses; the ranking object opens the ranking view.
namespace world_object {
inline constexpr int kStage0 = 0;
inline constexpr int kStage1 = 1;
inline constexpr int kStage2 = 2;
inline constexpr int kStage3 = 3;
inline constexpr int kStage4 = 4;
// Plays a map file that the player picks, as stage 5.
inline constexpr int kPickedMap = 5;
inline constexpr int kRanking = 6;
inline constexpr int kCount = 7;
}  // namespace world_object

// One of the seven world-screen objects, cut from the object sheet with its place on the screen and its
// tooltip.
class WorldObject : public WorldButton {
 public:
  explicit WorldObject(int index) : index_(index) {}

  bool Init() override;
  int GetIndex() const { return index_; }

 private:
  int index_;
};
