#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "stagemap/stage_map_types.h"

class ClickableCreature;
class PlayMode;

// The enemies of a run: soda creatures that appear now and then on passable cells, wander over the run's
// grid, now and then leave mud, food or filth on an empty cell, and die on the fifth shot, each kill adding
// to the run's enemy bonus. At most kMaxEnemies live at a time.
//
// It belongs to its run phase for the whole play scene: the spawn clock runs on across runs, while the
// enemies themselves go whenever the creature is put back on the start cell (Clear).
class EnemyHolder {
 public:
  static constexpr int kMaxEnemies = 10;
  // Seconds of run time before a spawn is tried; then a try succeeds one frame in kSpawnChance.
  static constexpr float kSpawnInterval = 10.0f;
  static constexpr int kSpawnChance = 10;
  // A kill pays this kKillRewards times over.
  static constexpr int kKillReward = 100;
  static constexpr int kKillRewards = 3;
  // Out of 100: how often an enemy standing in a cell tries to drop something instead of walking on.
  static constexpr int kDropChance = 6;

  explicit EnemyHolder(PlayMode& run);
  ~EnemyHolder();
  EnemyHolder(const EnemyHolder&) = delete;
  EnemyHolder& operator=(const EnemyHolder&) = delete;

  // The left button's press edge fires one shot, which hits in the next frame; a held button fires once.
  void OnMouse(uint32_t buttons);
  // One frame of the run: the spawn check, the enemies' step with the shot and the kills, then the walk
  // and the droppings of those that stand in their cell.
  void FrameMove(float delta);
  void Render();
  // Every enemy goes; the spawn clock and the shot waiting stay.
  void Clear();

  int Count() const;
  // The enemy in a slot; null for an empty slot or one out of range.
  const ClickableCreature* GetEnemy(int slot) const;
  float GetSpawnClock() const { return spawn_clock_; }

 private:
  void TrySpawn(float delta);
  void Spawn(IntPoint cell);
  void StepEnemies();
  void Kill(int slot);
  void MoveEnemies();
  // Mud, food or filth on an empty cell.
  void Drop(IntPoint cell);
  // The cell an enemy in `cell` facing `facing` walks to next; `cell` itself when every way is closed.
  IntPoint NextCell(IntPoint cell, int facing);

  PlayMode& run_;
  std::array<std::unique_ptr<ClickableCreature>, kMaxEnemies> enemies_;
  float spawn_clock_ = 0.0f;
  bool left_held_ = false;
  bool shot_waiting_ = false;
};
