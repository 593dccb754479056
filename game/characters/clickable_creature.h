#pragma once

#include <memory>
#include <utility>

#include "framework/vector.h"
#include "game/characters/walking_character.h"

// An enemy of the run: one walking character that the run moves from cell to cell and the player shoots at.
// It keeps the cell the run put it in, faces the way it walks, and counts the hits on it: each hit flashes
// it red for 0.4 s and the fifth kills it. Without a character (a kind it cannot build) it does nothing.
class ClickableCreature final {
 public:
  // The way it faces, which the run reads to choose its next cell.
  enum Facing { kFacingUp = 1, kFacingDown = 2, kFacingLeft = 3, kFacingRight = 4 };
  static constexpr int kHitsToKill = 5;
  static constexpr float kFlashTime = 0.4f;

  ClickableCreature();
  ~ClickableCreature();

  // Builds and initialises a character of the kind standing at the point. The creature kinds are 1, 2, 5 to 8
  // and 12; for any other kind nothing is built and the result is false.
  bool Create(int kind, float x, float y, float z);
  // The character's step, its facing, then a shot: when `clicked`, a hit if the centre of the mouse cursor's
  // hit rectangle lies in the character's hit rectangle as drawn on the scrolled play field. False means the
  // creature has just been killed.
  bool FrameMove(bool clicked);
  // Releases and deletes the character.
  void Release();
  void Render();

  void SetCell(int x, int y) { cell_ = {x, y}; }
  std::pair<int, int> GetCell() const { return cell_; }
  Vec3 GetPosition() const;
  void SetTarget(float x, float y, float z);
  bool IsArrived() const;
  void SetArrived(bool arrived);
  Facing GetFacing() const { return facing_; }
  int GetHitsLeft() const { return hits_left_; }

 private:
  bool IsUnderCursor() const;
  // Red fading back to white as the flash runs out.
  void TintForFlash();

  Facing facing_ = kFacingDown;
  std::unique_ptr<WalkingCharacter> character_;
  std::pair<int, int> cell_{0, 0};
  int hits_left_ = 0;
  float flash_time_ = 0.0f;
};
