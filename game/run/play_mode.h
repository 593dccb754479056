#pragma once

#include <array>
#include <cstdint>

#include "framework/scene/scene.h"
#include "game/field/arrow_scroll.h"
#include "game/run/enemy_holder.h"
#include "game/run/nav_grid.h"
#include "game/run/step_chooser.h"

class WalkingCharacter;

// The run phase: the creature walks by itself, cell by cell, from the level's start cell until it enters
// the end cell (cleared) or a mine or a trap (failed), and the cells it enters act on it. Every cell
// entered costs 10 of the run score, which starts at 2000. Enter calls the run off; the arrow keys scroll
// the view.
//
// The play scene owns it: Init once, then for each run SetCreature, Start, and FrameMove and Render every
// frame until IsCalledOff, IsCleared or IsFailed; Release whenever the creature is put back on the start
// cell. During the run it is the input listener. The cells the run changes are written into the stage
// world's lower layer too, so that the world draws them; the edit phase restores the level as loaded.
class PlayMode : public Scene {
 public:
  static constexpr int kStartEnergy = 2000;
  static constexpr int kStepCost = 10;
  static constexpr float kTeleportPause = 0.8f;  // seconds the creature stands after a gate or worm hole

  PlayMode();
  ~PlayMode() override;

  // Enter calls the run off; the arrow keys scroll while held.
  void OnKey(int32_t kind, int32_t code) override;
  // Each press of the left button is a shot at the enemies.
  void OnMouse(int32_t dx, int32_t dy, int32_t wheel, uint32_t buttons) override;
  // No visits, no worm holes, no scroll key held, no last direction.
  bool Init() override;
  // The run's enemies go; nothing else is held between runs.
  void Release() override;
  // One frame: the view's scroll, the creature's step unless it stands after a teleport, then the enemies.
  bool FrameMove() override;
  // The run's enemies; the creature is drawn by its owner.
  void Render() override;

  // The creature to walk; not owned.
  void SetCreature(WalkingCharacter* creature) { creature_ = creature; }
  // Starts a run on the stage world's level: takes the input, plays the run music, builds the grid and
  // sends the creature toward its first cell. False without a creature.
  bool Start();

  bool IsCalledOff() const { return called_off_; }
  bool IsCleared() const { return cleared_; }
  bool IsFailed() const { return failed_; }
  // The energy left plus the enemy bonus, as of the last step.
  int GetRunScore() const { return run_score_; }

  const EnemyHolder& GetEnemies() const { return enemies_; }
  EnemyHolder& GetEnemies() { return enemies_; }

  // For the enemies: the grid they walk on, the cell the creature is in or walking into, the play-field
  // point of a cell, a change of a cell in the grid and in the world, and the bonus for an enemy shot down.
  NavGrid& GetGrid() { return grid_; }
  const NavGrid& GetGrid() const { return grid_; }
  IntPoint GetCell() const { return cell_; }
  static IntPoint CellPoint(IntPoint cell);
  void ChangeCell(IntPoint cell, CellKind kind);
  void AddEnemyBonus(int points) { enemy_bonus_ += points; }
  int GetEnemyBonus() const { return enemy_bonus_; }

 private:
  void Step();
  // What the cell does to the creature the moment it starts walking into it.
  void TouchCell(IntPoint cell);
  void TakeGate();
  void TakeWormHole();
  // Puts the creature on `destination` at once; it stands there for the teleport pause.
  void Teleport(IntPoint destination);
  bool FollowOneWay();
  bool BounceOffMud();
  void ChooseStep();
  StepChooser Chooser();
  // Sends the creature toward the neighbour in the direction.
  void MoveOneCell(StepDirection direction);
  void CountVisit();

  WalkingCharacter* creature_ = nullptr;
  ArrowScroll scroll_;
  bool called_off_ = false;
  bool cleared_ = false;
  bool failed_ = false;
  bool just_teleported_ = false;
  IntPoint cell_;
  IntPoint end_;
  NavGrid grid_;
  StepDirection last_direction_ = StepDirection::kNone;
  float step_pause_ = 0.0f;
  int run_score_ = 0;
  int energy_ = 0;
  int enemy_bonus_ = 0;
  EnemyHolder enemies_{*this};
};
