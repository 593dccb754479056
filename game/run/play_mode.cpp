#include "game/run/play_mode.h"

#include <algorithm>
#include <vector>

#include "framework/audio/music_player.h"
#include "framework/audio/sound_manager.h"
#include "framework/scene/input_device.h"
#include "game/characters/walking_character.h"
#include "game/effects/effect_factory.h"
#include "game/field/stage_world.h"
#include "game/game_app.h"
#include "game/run/run_effects.h"
#include "platform/input.h"

namespace {

// Asks for a teleport flash at a play-field point; parameter 0 is the vanishing, 1 the arriving flash.
void PostTeleportEffect(IntPoint point, float scale, int32_t parameter) {
  constexpr int kFlashOffset = 14;  // the figure stands right of its cell's corner
  PostRunEffect(effect_type::kTeleport, {static_cast<float>(point.x + kFlashOffset), static_cast<float>(point.y), 0.0f},
                scale, 0.0f, parameter);
}

void PlaySound(int sound) { GetSound()->PlaySound(sound); }

}  // namespace

PlayMode::PlayMode() = default;

PlayMode::~PlayMode() = default;

IntPoint PlayMode::CellPoint(IntPoint cell) {
  const StageWorld& world = *GetWorld();
  return {(cell.x + world.GetMarginX()) * StageWorld::kCellSize, (cell.y + world.GetMarginY()) * StageWorld::kCellSize};
}

void PlayMode::OnKey(int32_t kind, int32_t code) {
  if (kind == kKeyDown && code == plat::key::kReturn) called_off_ = true;
  if (kind != kKeyDown && kind != kKeyUp) return;
  scroll_.OnKey(code, kind == kKeyDown);
}

bool PlayMode::Init() {
  grid_.Clear();
  scroll_.ReleaseAll();
  last_direction_ = StepDirection::kNone;
  return true;
}

void PlayMode::OnMouse(int32_t, int32_t, int32_t, uint32_t buttons) { enemies_.OnMouse(buttons); }

void PlayMode::Release() { enemies_.Clear(); }

void PlayMode::Render() { enemies_.Render(); }

bool PlayMode::Start() {
  if (!creature_) return false;
  Init();
  GetMusic()->Stop(kTrackHelperMode);
  GetMusic()->Play(kTrackPlayMode);
  GetInput()->SetListener(this);

  const StageWorld& world = *GetWorld();
  cell_ = world.GetStartCell();
  end_ = world.GetEndCell();
  grid_.Build(world);
  // A run called off during a teleport's pause must not hand that pause on to the next run.
  just_teleported_ = false;
  step_pause_ = 0.0f;

  // The start cell and the first cell are counted before the energy is filled: both are free.
  CountVisit();
  ChooseStep();
  CountVisit();
  called_off_ = false;
  cleared_ = false;
  failed_ = false;
  run_score_ = 0;
  energy_ = kStartEnergy;
  enemy_bonus_ = 0;
  return true;
}

bool PlayMode::FrameMove() {
  const float delta = GetApp()->GetDelta();
  scroll_.Step(*GetWorld(), delta);
  if (step_pause_ <= 0.0f) {
    Step();
    run_score_ = energy_ + enemy_bonus_;
  } else {
    step_pause_ -= delta;
  }
  enemies_.FrameMove(delta);
  return true;
}

void PlayMode::Step() {
  // The cell acts from the first frame of the walk into it.
  TouchCell(cell_);
  if (!creature_ || !creature_->IsArrived()) return;
  if (just_teleported_) {
    // It stands on the destination: that cell does not send it on again.
    just_teleported_ = false;
  } else {
    TakeGate();
    TakeWormHole();
    if (just_teleported_) return;
  }
  const bool pushed = FollowOneWay();
  const bool bounced = BounceOffMud();
  if (pushed || bounced) return;
  ChooseStep();
  // Also when there is no way: the creature stays, and staying costs as much as a step.
  CountVisit();
}

void PlayMode::TouchCell(IntPoint cell) {
  if (cell == end_) {
    cleared_ = true;
    return;
  }
  switch (grid_.KindAt(cell)) {
    case CellKind::kMine:
      PlaySound(kSoundTouchMine);
      failed_ = true;
      break;
    case CellKind::kTrap:
      PlaySound(kSoundTouchTrap);
      failed_ = true;
      break;
    case CellKind::kFood:
      PlaySound(kSoundTouchFood);
      ChangeCell(cell, CellKind::kEmpty);
      break;
    case CellKind::kFilth:
      PlaySound(kSoundTouchTrash);
      ChangeCell(cell, CellKind::kEmpty);
      break;
    default:
      break;
  }
}

void PlayMode::TakeGate() {
  const NavCell& gate = grid_.At(cell_);
  // A gate cell without a valid pair is plain ground.
  if (gate.kind != CellKind::kGate || !grid_.Contains(gate.partner)) return;
  PlaySound(kSoundTouchGate);
  Teleport(gate.partner);
}

void PlayMode::TakeWormHole() {
  if (grid_.KindAt(cell_) != CellKind::kWormHole) return;
  // A draw among all the worm holes, repeated while it gives this one; a lone worm hole leads nowhere.
  const std::vector<IntPoint>& holes = grid_.GetWormHoles();
  if (std::all_of(holes.begin(), holes.end(), [this](IntPoint hole) { return hole == cell_; })) return;
  IntPoint destination = cell_;
  while (destination == cell_) {
    destination = holes[static_cast<size_t>(GetApp()->GetRandom().Next()) % holes.size()];
  }
  PlaySound(kSoundTouchWormHole);
  Teleport(destination);
}

void PlayMode::Teleport(IntPoint destination) {
  const IntPoint from = CellPoint(cell_);
  cell_ = destination;
  const IntPoint to = CellPoint(cell_);
  // The walk target stays and the creature has arrived: it stands on the destination.
  creature_->SetPosition(static_cast<float>(to.x), static_cast<float>(to.y), 0.0f);
  creature_->SetPrevPosition(static_cast<float>(to.x), static_cast<float>(to.y), 0.0f);
  just_teleported_ = true;
  CountVisit();
  PostTeleportEffect(from, 0.5f, 0);
  PostTeleportEffect(to, 0.2f, 1);
  last_direction_ = StepDirection::kNone;
  step_pause_ = kTeleportPause;
}

bool PlayMode::FollowOneWay() {
  const NavCell& passage = grid_.At(cell_);
  if (passage.kind != CellKind::kOneWay) return false;
  PlaySound(kSoundTouchPassing);
  // A passage pointing into a wall only sounds; the creature then chooses freely.
  if (passage.one_way == StepDirection::kNone || !grid_.CanStep(cell_, passage.one_way)) return false;
  MoveOneCell(Chooser().Pick({passage.one_way}, last_direction_));
  CountVisit();
  return true;
}

bool PlayMode::BounceOffMud() {
  if (grid_.KindAt(cell_) != CellKind::kMud) return false;
  PlaySound(kSoundTouchMud);
  // Back the way it came, if it can; otherwise the creature chooses freely and the mud stays.
  const StepDirection back = Reverse(last_direction_);
  if (back == StepDirection::kNone || !grid_.CanStep(cell_, back)) return false;
  const IntPoint mud = cell_;
  last_direction_ = back;
  MoveOneCell(Chooser().Pick({back}, last_direction_));
  ChangeCell(mud, CellKind::kEmpty);
  CountVisit();
  return true;
}

void PlayMode::ChooseStep() {
  last_direction_ = Chooser().Choose(cell_, last_direction_);
  if (last_direction_ != StepDirection::kStuck) MoveOneCell(last_direction_);
}

StepChooser PlayMode::Chooser() { return StepChooser(grid_, GetApp()->GetRandom()); }

void PlayMode::MoveOneCell(StepDirection direction) {
  last_direction_ = direction;
  cell_ = Neighbour(cell_, direction);
  const IntPoint target = CellPoint(cell_);
  creature_->SetTarget(static_cast<float>(target.x), static_cast<float>(target.y), 0.0f);
  creature_->SetArrived(false);
}

void PlayMode::CountVisit() {
  grid_.CountVisit(cell_);
  energy_ -= kStepCost;
}

void PlayMode::ChangeCell(IntPoint cell, CellKind kind) {
  grid_.SetKind(cell, kind);
  GetWorld()->SetCellKind(cell.x, cell.y, kind);
}
