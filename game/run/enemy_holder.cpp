/*
 * Keeps up to kMaxEnemies wandering enemies for one run in fixed slots, where an empty slot is a
 * null pointer. Each frame, FrameMove tries a spawn, steps every enemy with the pending shot,
 * clears the shot and then plans a move for each enemy that has reached its target. A left-button
 * press seen by OnMouse arms one shot, and holding the button arms no more. An enemy whose own
 * frame fails is removed, paying the run bonuses. An enemy standing on an empty cell may drop mud,
 * food or filth there.
 */
#include "game/run/enemy_holder.h"

#include <vector>

#include "framework/audio/sound_manager.h"
#include "framework/scene/input_listener.h"
#include "game/characters/character_kinds.h"
#include "game/characters/clickable_creature.h"
#include "game/effects/effect_factory.h"
#include "game/game_app.h"
#include "game/overlay/mouse_cursor.h"
#include "game/run/play_mode.h"
#include "game/run/run_effects.h"

namespace {

constexpr float kHalfCell = 12.0f;

// Where an enemy looks: the cell ahead and the two beside it, side A first.
struct Outlook {
  StepDirection front;
  StepDirection side_a;
  StepDirection side_b;
};

// Any facing other than the three named ones counts as down.
Outlook OutlookOf(int facing) {
  switch (facing) {
    case ClickableCreature::kFacingUp:
      return {StepDirection::kUp, StepDirection::kLeft, StepDirection::kRight};
    case ClickableCreature::kFacingLeft:
      return {StepDirection::kLeft, StepDirection::kUp, StepDirection::kDown};
    case ClickableCreature::kFacingRight:
      return {StepDirection::kRight, StepDirection::kDown, StepDirection::kUp};
    default:
      return {StepDirection::kDown, StepDirection::kRight, StepDirection::kLeft};
  }
}

// Every random choice in this file reduces the app's next random value by this range.
int Draw(int range) { return GetApp()->GetRandom().Next() % range; }

Vec3 PointOf(IntPoint cell) {
  const IntPoint point = PlayMode::CellPoint(cell);
  return {static_cast<float>(point.x), static_cast<float>(point.y), 0.0f};
}

// Shifts a cell's point by half a cell on each axis, to the spot where the effects are centred.
Vec3 CentreOf(Vec3 point) { return {point.x + kHalfCell, point.y + kHalfCell, point.z}; }

}  // namespace

EnemyHolder::EnemyHolder(PlayMode& run) : run_(run) {}

EnemyHolder::~EnemyHolder() { Clear(); }

// Only the press edge arms a shot, since a held button returns early. Any other state of the left
// button clears left_held_, so the next press arms a new shot.
void EnemyHolder::OnMouse(uint32_t buttons) {
  if (InputListener::ButtonByte(buttons, InputListener::kLeftButton) != InputListener::kPressed) {
    left_held_ = false;
    return;
  }
  if (left_held_) return;
  left_held_ = true;
  shot_waiting_ = true;
  if (MouseCursor* cursor = GetCursor()) cursor->EmitEventEffects(MouseCursor::kShotEvent);
}

// The shot is offered to every enemy in StepEnemies and then dropped, whether or not one took it.
// Moves are planned only after removed enemies are gone.
void EnemyHolder::FrameMove(float delta) {
  TrySpawn(delta);
  StepEnemies();
  shot_waiting_ = false;
  MoveEnemies();
}

void EnemyHolder::Render() {
  for (const auto& enemy : enemies_) {
    if (enemy) enemy->Render();
  }
}

void EnemyHolder::Clear() {
  for (auto& enemy : enemies_) {
    if (!enemy) continue;
    enemy->Release();
    enemy.reset();
  }
}

int EnemyHolder::Count() const {
  int count = 0;
  for (const auto& enemy : enemies_) count += enemy ? 1 : 0;
  return count;
}

const ClickableCreature* EnemyHolder::GetEnemy(int slot) const {
  return slot >= 0 && slot < kMaxEnemies ? enemies_[static_cast<size_t>(slot)].get() : nullptr;
}

void EnemyHolder::TrySpawn(float delta) {
  spawn_clock_ += delta;
  // The clock is reset only on a successful draw. Once kSpawnInterval has passed, a spawn is
  // therefore tried every frame with a 1 in kSpawnChance draw until one succeeds.
  if (spawn_clock_ < kSpawnInterval || Draw(kSpawnChance) != 1) return;
  spawn_clock_ = 0.0f;
  const NavGrid& grid = run_.GetGrid();
  std::vector<IntPoint> open;
  for (int row = 0; row < grid.GetHeight(); ++row) {
    for (int column = 0; column < grid.GetWidth(); ++column) {
      if (grid.IsPassable({column, row})) open.push_back({column, row});
    }
  }
  // A level without a passable cell has nowhere to put an enemy; the try is used up all the same.
  if (open.empty()) return;
  // Spawn fills the first free slot. When all slots are taken, the chosen cell goes unused.
  Spawn(open[static_cast<size_t>(Draw(static_cast<int>(open.size())))]);
}

void EnemyHolder::Spawn(IntPoint cell) {
  for (auto& slot : enemies_) {
    if (slot) continue;
    slot = std::make_unique<ClickableCreature>();
    const Vec3 point = PointOf(cell);
    slot->SetCell(cell.x, cell.y);
    slot->Create(character_kind::kSoda, point.x, point.y, point.z);
    // It arrives in its first frame and then walks on.
    slot->SetTarget(point.x, point.y, point.z);
    const Vec3 centre = CentreOf(slot->GetPosition());
    // Five growing effects, scale 0.15 up to 0.75, mark the arrival at the cell's centre.
    for (float scale : {0.15f, 0.30f, 0.45f, 0.60f, 0.75f}) PostRunEffect(effect_type::kCreateEnemy, centre, scale);
    return;
  }
}

void EnemyHolder::StepEnemies() {
  for (int slot = 0; slot < kMaxEnemies; ++slot) {
    const auto& enemy = enemies_[static_cast<size_t>(slot)];
    // A false result from the enemy's own frame removes it through Kill.
    if (enemy && !enemy->FrameMove(shot_waiting_)) Kill(slot);
  }
}

void EnemyHolder::Kill(int slot) {
  auto& enemy = enemies_[static_cast<size_t>(slot)];
  const Vec3 at = enemy->GetPosition();
  constexpr float kCloudSpacing = 0.01f;  // seconds between the clouds
  // Each of the kKillRewards rounds pays kKillReward, replays the death sound and posts one cloud
  // offset by Draw(10) - 5 on each axis. Each cloud is delayed 0.01 s more than the last; cloud 2,
  // for example, starts at 0.02 s.
  for (int cloud = 0; cloud < kKillRewards; ++cloud) {
    run_.AddEnemyBonus(kKillReward);
    if (SoundManager* sounds = GetSound()) {
      sounds->PlaySound(kSoundEnemyDead);
      // The death cuts the shot short.
      sounds->StopSound(kSoundShot);
    }
    const float dy = static_cast<float>(Draw(10) - 5);
    const float dx = static_cast<float>(Draw(10) - 5);
    PostRunEffect(effect_type::kCloudPuff, {at.x + dx, at.y + dy, 0.0f}, 0.25f, kCloudSpacing * cloud);
  }
  enemy->Release();
  enemy.reset();
}

void EnemyHolder::MoveEnemies() {
  for (auto& enemy : enemies_) {
    // Only an arrived enemy picks a new cell; the others keep walking to their target.
    if (!enemy || !enemy->IsArrived()) continue;
    const auto [x, y] = enemy->GetCell();
    const IntPoint cell{x, y};
    // Dropping something takes the enemy's whole frame, also when the cell takes nothing.
    if (Draw(100) < kDropChance) {
      Drop(cell);
      continue;
    }
    const IntPoint next = NextCell(cell, enemy->GetFacing());
    if (next == cell) continue;
    const Vec3 point = PointOf(next);
    enemy->SetCell(next.x, next.y);
    enemy->SetTarget(point.x, point.y, point.z);
    // Clearing the flag keeps the enemy out of this loop until it reaches the new target.
    enemy->SetArrived(false);
  }
}

void EnemyHolder::Drop(IntPoint cell) {
  // Only an empty cell takes a dropping; Draw(3) then picks one of the three entries.
  if (run_.GetGrid().KindAt(cell) != CellKind::kEmpty) return;
  struct Dropping {
    CellKind kind;
    int32_t effect;
    float scale;
  };
  static constexpr Dropping kDroppings[] = {
      {CellKind::kMud, effect_type::kLand, 0.2f},
      {CellKind::kFood, effect_type::kFood, 1.0f},
      {CellKind::kFilth, effect_type::kDoong, 1.0f},
  };
  const Dropping& dropping = kDroppings[Draw(3)];
  run_.ChangeCell(cell, dropping.kind);
  PostRunEffect(dropping.effect, CentreOf(PointOf(cell)), dropping.scale);
}

// Goes ahead when it can, with a 1-in-10 turn aside when a side is open. Otherwise it takes a
// side, and failing that it goes back. With both sides open, Draw(2) == 0 chooses side A.
IntPoint EnemyHolder::NextCell(IntPoint cell, int facing) {
  const NavGrid& grid = run_.GetGrid();
  const Outlook outlook = OutlookOf(facing);
  const bool side_a_open = grid.CanStep(cell, outlook.side_a);
  const bool side_b_open = grid.CanStep(cell, outlook.side_b);
  const auto side = [&] {
    const bool take_a = side_a_open && (!side_b_open || Draw(2) == 0);
    return Neighbour(cell, take_a ? outlook.side_a : outlook.side_b);
  };
  if (grid.CanStep(cell, outlook.front)) {
    // Now and then it turns off a straight way.
    const bool turns = Draw(10) == 1;
    return turns && (side_a_open || side_b_open) ? side() : Neighbour(cell, outlook.front);
  }
  if (side_a_open || side_b_open) return side();
  const StepDirection back = Reverse(outlook.front);
  // Walled in on every side, it stays where it is and looks again next frame.
  return grid.CanStep(cell, back) ? Neighbour(cell, back) : cell;
}
