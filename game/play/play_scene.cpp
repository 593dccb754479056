/*
 * Runs one stage's levels as a state machine: editing, the run, a cleared or failed banner, then
 * the stage-clear banner and the result screen. It owns the edit controller, the run, the result
 * screen and the player character. It passes the character to the run when Enter starts it, and to
 * the portrait while the character exists. FrameMove advances the current state and keeps the
 * ranking board's level score current; the banner timers advance in Render. Clearing the last
 * level of a ranked stage shows the results, saves the player file and posts a change to the world
 * screen; a failure or a call-off goes back to editing the same level.
 */
#include "game/play/play_scene.h"

#include <optional>
#include <string>
#include <system_error>

#include "framework/audio/music_player.h"
#include "framework/audio/sound_manager.h"
#include "framework/graphics/graphics_device.h"
#include "framework/scene/message.h"
#include "game/characters/character_kinds.h"
#include "game/field/stage_world.h"
#include "game/game_app.h"
#include "game/overlay/portrait_widget.h"
#include "game/overlay/ranking_board.h"
#include "game/play/play_field_controller.h"
#include "game/play/player_character_pick.h"
#include "game/play/tool_panel.h"
#include "game/player/player_file.h"
#include "game/run/play_mode.h"
#include "game/scene_factory.h"

namespace {

constexpr char kTextImage[] = "image\\text.dds";
constexpr char kEditPanelImage[] = "image\\interface.dds";
constexpr char kRunPanelImage[] = "image\\interface_play.dds";
constexpr uint32_t kWhite = 0xFFFFFFFF;

constexpr int kGlyphSize = 18;
constexpr int kFirstGlyphX = 272;
// Numbers above one digit, and the picked map's, show this glyph.
constexpr int kOverflowGlyph = 9;
constexpr float kPanelX = 442.0f;
constexpr float kStageDigitX = 555.0f;
constexpr float kLevelDigitX = 580.0f;
constexpr float kDigitY = 64.0f;
// Counters and gauges stand beside each tool button.
constexpr int kCounterOffsetX = 25;
constexpr int kGaugeOffsetX = 26;
constexpr int kGaugeOffsetY = 17;
constexpr int kGaugeX = 96;
constexpr int kGaugeY = 480;
constexpr int kGaugeWidth = 50;
constexpr int kGaugeHeight = 3;

// The world screen's parameter: 1 after a finished stage, 0 after a picked map.
constexpr int kAfterStage = 1;
constexpr int kAfterPickedMap = 0;

// The top-left screen point where a banner rectangle is drawn.
struct BannerPlace {
  float x, y;
};

// Builds an IntRect in one expression, since IntRect is only filled through Set.
IntRect Rect(int x, int y, int width, int height) {
  IntRect rect;
  rect.Set(x, y, width, height);
  return rect;
}

// The glyph of a number of one digit; any other number shows the overflow glyph.
PlayScene::HudRect DigitGlyph(int number) {
  // HudRect values 0 to 9 are the digit glyphs, so a digit is its own rectangle. For example, 3
  // gives the glyph '3', while 12 or -1 give glyph 9.
  return PlayScene::HudRect{number >= 0 && number <= 9 ? number : kOverflowGlyph};
}

// The cleared and failed banners are centred by their own widths; any other rectangle, such as the
// stage-clear one, goes to the default point.
BannerPlace BannerPoint(PlayScene::HudRect rect) {
  switch (rect) {
    case PlayScene::kClearedRect:
      return {112.0f, 203.0f};
    case PlayScene::kFailedRect:
      return {104.0f, 203.0f};
    default:
      return {8.0f, 80.0f};
  }
}

}  // namespace

PlayScene::PlayScene() = default;
PlayScene::~PlayScene() = default;

bool PlayScene::Init() {
  // The digits lie on the text image's top row, 18 pixels apart from x 272.
  for (int digit = 0; digit < 10; ++digit) {
    hud_rects_[static_cast<size_t>(digit)] = Rect(kFirstGlyphX + kGlyphSize * digit, 0, kGlyphSize, kGlyphSize);
  }
  hud_rects_[kPanelRect] = Rect(58, 0, 198, 480);
  hud_rects_[kClearedRect] = Rect(0, 0, 256, 74);
  hud_rects_[kFailedRect] = Rect(0, 74, 274, 74);
  hud_rects_[kStageClearRect] = Rect(0, 294, 464, 88);
  source_rect_ = hud_rects_[kPanelRect];
  state_ = kEdit;

  // The controller takes the input in its Init, so it must be created before anything that depends
  // on edit-phase input.
  controller_ = std::make_unique<PlayFieldController>();
  controller_->Init();
  controller_->SetEditing(true);
  play_ = std::make_unique<PlayMode>();
  play_->Init();
  result_ = std::make_unique<ResultScreen>();
  result_->Init();

  banner_ = kNoBanner;
  stage_ = GetWorld()->GetStage();
  // The character must exist before Restart or LoadLevel places it on the start cell.
  CreateCharacter();
  controller_->EnterEditPhase();
  if (!HitSprite::Init()) return false;

  tool_bonus_ = stage_total_ = score_ = 0;
  GetRanking()->SetStageTotal(0);
  GetRanking()->SetLevelScore(0);
  // A picked map has no stage or level numbering, so it takes a different load path from a
  // numbered level.
  if (stage_ == kPickedMapStage) {
    // A picked map the reader refuses sends the player back to pick another; the game goes on.
    if (!GetWorld()->LoadMap(GetWorld()->GetPickedMapPath(), StageWorld::OpenFailure::kReturn)) {
      GetMusic()->Stop(kTrackHelperMode);
      LeaveForWorld(kAfterPickedMap);
    }
    Restart();
  } else {
    // A numbered stage always starts at level 1.
    LoadLevel(stage_, 1);
    // Stage 0 is not ranked, so no best score is shown for it.
    if (stage_ != 0) GetRanking()->ShowBestScore(stage_);
  }
  return true;
}

void PlayScene::CreateCharacter() {
  // The character kind is chosen at random for this stage.
  const int kind = PickPlayerKind(GetApp()->GetRandom(), stage_);
  character_ = MakeCharacter(kind);
  character_->SetKind(kind);
  character_->SetPosition(0, 0, 0);
  character_->Init();
  character_->SetArrived(false);
  // Every kind the pick gives walks by direction.
  GetPortrait()->SetCharacter(static_cast<DirectionalWalker*>(character_.get()));
  GetPortrait()->SetVisible(true);
}

void PlayScene::Release() {
  // The portrait must not keep the character that goes now.
  GetPortrait()->SetVisible(false);
  GetPortrait()->SetCharacter(nullptr);
  // The null checks let Release run on a scene whose parts were never made or were already
  // released.
  if (controller_) controller_->Release();
  controller_.reset();
  if (play_) play_->Release();
  play_.reset();
  if (result_) result_->Release();
  result_.reset();
  if (character_) character_->Release();
  character_.reset();
  HitSprite::Release();
}

bool PlayScene::FrameMove() {
  switch (state_) {
    case kEdit: {
      controller_->FrameMove();
      int remaining = 0;
      // For example, 3 uses left in total gives a bonus of 3 * kPointsPerToolUse. While editing,
      // the shown score is that bonus plus the run's starting energy.
      for (const ToolUse& use : GetWorld()->GetToolUses()) remaining += use.remaining;
      tool_bonus_ = kPointsPerToolUse * remaining;
      score_ = tool_bonus_ + PlayMode::kStartEnergy;
      // Enter stays latched until it is released, so the run starts on the frame after the press
      // is seen.
      if (controller_->IsEnterDown()) StartRun();
      break;
    }
    case kRun:
      play_->FrameMove();
      score_ = play_->GetRunScore() + tool_bonus_;
      // Each on its own: a run called off in the frame it was cleared still shows the banner.
      if (play_->IsCalledOff()) {
        state_ = kEdit;
        BackToEditing();
      }
      if (play_->IsCleared()) EndRun(kSoundClear, kCleared);
      if (play_->IsFailed()) EndRun(kSoundGameOver, kFailed);
      break;
    case kStageClear:
    case kResult:
      UpdateResult();
      break;
    default:
      break;
  }
  // The banner follows the state chosen this frame, so Render draws it from the next draw on.
  if (state_ == kCleared) banner_ = kClearedRect;
  if (state_ == kFailed) banner_ = kFailedRect;
  if (state_ == kStageClear) banner_ = kStageClearRect;
  // The board shows the current score in every state.
  GetRanking()->SetLevelScore(score_);
  // The character moves in every state; during a run the run steers it.
  character_->FrameMove();
  HitSprite::FrameMove();
  return true;
}

void PlayScene::StartRun() {
  state_ = kRun;
  // The run must have the character before Start.
  play_->SetCreature(character_.get());
  play_->Start();
  // Clearing the editing flag lets the cursor stop showing the edit tool during the run.
  controller_->SetEditing(false);
}

// banner is kCleared or kFailed. It becomes the state, and the banner's own duration sets the
// timer.
void PlayScene::EndRun(int sound, State banner) {
  SetColor(kWhite);
  GetMusic()->Stop(kTrackHelperMode);
  GetMusic()->Stop(kTrackPlayMode);
  GetSound()->PlaySound(sound);
  state_ = banner;
  timer_ = banner == kCleared ? kClearedBannerTime : kFailedBannerTime;
}

void PlayScene::BackToEditing() {
  controller_->SetEditing(true);
  controller_->EnterEditPhase();
  Restart();
}

void PlayScene::LoadLevel(int stage, int level) {
  // For example, stage 2, level 3 loads "mapdata\\data2_3.vmz".
  GetWorld()->LoadMap("mapdata\\data" + std::to_string(stage) + "_" + std::to_string(level) + ".vmz");
  Restart();
}

void PlayScene::Restart() {
  const StageWorld& world = *GetWorld();
  const IntPoint start = world.GetStartCell();
  // Releasing the run drops its state from any earlier try before the character is placed again.
  play_->Release();
  // The start cell is shifted by the world's margins and turned into pixels. For example, start
  // (3, 5) with margins (1, 2) gives (4 * kCellSize, 7 * kCellSize).
  const auto x = static_cast<float>((start.x + world.GetMarginX()) * StageWorld::kCellSize);
  const auto y = static_cast<float>((start.y + world.GetMarginY()) * StageWorld::kCellSize);
  character_->SetPosition(x, y, 0);
  character_->SetPrevPosition(x, y, 0);
  // Position, previous position and target all match, so the character starts at rest.
  character_->SetTarget(x, y, 0);
  // The scene may be drawn before its first frame moves the character.
  character_->PlaceParts(false);
  // The edit phase's FrameMove recomputes the bonus from the remaining uses.
  tool_bonus_ = 0;
}

void PlayScene::Render() {
  // Drawing order: the character, then any banner or the result screen, then the panel and digits,
  // and the state's own layer last, on top.
  character_->Render();
  if (state_ == kCleared || state_ == kFailed || state_ == kStageClear) RenderBanner();
  if (state_ == kResult) result_->Render();
  RenderPanel();
  RenderDigits();
  switch (state_) {
    case kEdit:
      controller_->Render();
      break;
    case kRun:
      play_->Render();
      break;
    case kCleared:
      // The banner timers and their follow-up changes run here in Render, not in FrameMove.
      UpdateClearedBanner();
      break;
    case kFailed:
      UpdateFailedBanner();
      break;
    default:
      break;
  }
}

void PlayScene::DrawRect(HudRect rect, const char* texture, float x, float y) {
  source_rect_ = hud_rects_[static_cast<size_t>(rect)];
  SetTexture(texture);
  SetPosition(x, y, 0);
  HitSprite::Render();
}

void PlayScene::RenderBanner() {
  const BannerPlace at = BannerPoint(banner_);
  DrawRect(banner_, kTextImage, at.x, at.y);
}

void PlayScene::RenderPanel() {
  SetColor(kWhite);
  // The panel picture differs between editing and every other state.
  DrawRect(kPanelRect, state_ == kEdit ? kEditPanelImage : kRunPanelImage, kPanelX, 0);
  const MaxUseTable uses = GetWorld()->GetToolUses();
  for (int button = 0; button < ToolPanel::kButtonCount; ++button) {
    const IntPoint at = ToolPanel::ButtonTopLeft(button);
    const ToolUse& use = uses[static_cast<size_t>(ToolPanel::UseIndex(button))];
    // Each counter shows the remaining and maximum uses as "remaining/maximum".
    GetGraphics()->DrawTextF(at.x + kCounterOffsetX, at.y, kWhite, "%d/%d", use.remaining, use.maximum);
  }
  // Every gauge comes from the edit panel image, whatever image the panel used.
  SetTexture(kEditPanelImage);
  for (int button = 0; button < ToolPanel::kButtonCount; ++button) {
    const IntPoint at = ToolPanel::ButtonTopLeft(button);
    const ToolUse& use = uses[static_cast<size_t>(ToolPanel::UseIndex(button))];
    // A tool the level does not give has no gauge (and nothing to divide by).
    if (use.maximum == 0) continue;
    const auto width =
        static_cast<int>(static_cast<float>(use.remaining) / static_cast<float>(use.maximum) * kGaugeWidth);
    source_rect_ = Rect(kGaugeX, kGaugeY, width, kGaugeHeight);
    SetPosition(static_cast<float>(at.x + kGaugeOffsetX), static_cast<float>(at.y + kGaugeOffsetY), 0);
    HitSprite::Render();
  }
}

void PlayScene::RenderDigits() {
  const bool picked = stage_ == kPickedMapStage;
  // A picked map shows the overflow glyph for both the stage and the level.
  DrawRect(picked ? HudRect{kOverflowGlyph} : DigitGlyph(stage_), kTextImage, kStageDigitX, kDigitY);
  DrawRect(picked ? HudRect{kOverflowGlyph} : DigitGlyph(level_), kTextImage, kLevelDigitX, kDigitY);
}

void PlayScene::UpdateClearedBanner() {
  SetColor(kWhite);
  // A call-off during the banner ends the wait at once and stops the clear sound.
  if (play_->IsCalledOff()) {
    GetSound()->StopSound(kSoundClear);
    timer_ = 0.0f;
  }
  timer_ -= GetApp()->GetDelta();
  if (timer_ > 0.0f) return;
  // A picked map has no next level, so it returns straight to the world screen.
  if (stage_ == kPickedMapStage) {
    LeaveForWorld(kAfterPickedMap);
    return;
  }
  // The world gets the stage that was just played, before stage_ advances.
  GetWorld()->SetStage(stage_);
  const int old_stage = stage_;
  const int old_level = level_;
  // For example, after level kLevels the level wraps to 1 and the stage goes up by one.
  if (++level_ > kLevels) {
    level_ = 1;
    ++stage_;
  }
  // The first stage is not ranked: it keeps no level scores.
  if (old_stage != 0) level_scores_[static_cast<size_t>(old_level - 1)] = score_;
  // Same stage: the next level is loaded for editing, and the finished level's score is added to
  // the stage total.
  if (old_stage == stage_) {
    LoadLevel(stage_, level_);
    state_ = kEdit;
    controller_->SetEditing(true);
    controller_->EnterEditPhase();
    stage_total_ += score_;
    GetRanking()->SetStageTotal(stage_total_);
  } else if (old_stage == 0) {
    SaveUserData();
    LeaveForWorld(kAfterStage);
  } else {
    GetSound()->StopSound(kSoundClear);
    GetMusic()->Play(kTrackStageClear);
    timer_ = kStageClearTime;
    state_ = kStageClear;
    result_->Start(level_scores_, old_stage);
  }
}

void PlayScene::UpdateFailedBanner() {
  SetColor(kWhite);
  if (play_->IsCalledOff()) {
    GetSound()->StopSound(kSoundGameOver);
    timer_ = 0.0f;
  }
  timer_ -= GetApp()->GetDelta();
  if (timer_ > 0.0f) return;
  // A failure, or a call-off during its banner, goes back to editing the same level.
  state_ = kEdit;
  BackToEditing();
}

void PlayScene::UpdateResult() {
  // The timer starts at kStageClearTime. It goes unchanged while at or above kStageClearBannerEnd,
  // and below that it jumps to ResultScreen::kShowTime. The result screen then runs until the
  // timer drops below zero.
  timer_ -= GetApp()->GetDelta();
  if (timer_ < 0.0f) {
    // Leaving saves first, while stage_ already names the next stage, which SaveUserData relies
    // on.
    SaveUserData();
    GetWorld()->SetHideCentre(false);
    GetMusic()->Stop(kTrackStageClear);
    LeaveForWorld(kAfterStage);
    GetWorld()->SetLoaded(false);
    // The totals are cleared so the next stage starts from zero.
    stage_total_ = tool_bonus_ = score_ = 0;
  } else if (timer_ < ResultScreen::kShowTime) {
    result_->FrameMove();
    state_ = kResult;
    GetWorld()->SetHideCentre(true);
  } else if (timer_ < kStageClearBannerEnd) {
    timer_ = ResultScreen::kShowTime;
  }
}

void PlayScene::LeaveForWorld(int param) {
  // The world screen is reached through a posted message with no delay, not by switching scenes
  // here.
  auto change = std::make_unique<SceneChangeMessage>();
  change->SetScene(kWorldScreenId);
  change->SetParam(param);
  GetApp()->Post(std::move(change), 0.0f);
  // The portrait is hidden before the scene leaves.
  GetPortrait()->SetVisible(false);
}

void PlayScene::SaveUserData() {
  // The game never makes a player file; without a readable one nothing is saved.
  const plat::Files& files = GetApp()->GetFiles();
  std::optional<PlayerData> player = ReadPlayerFile(files);
  // A file whose progress or collection could not be read keeps them as they are: it is not rewritten.
  if (!player || !player->progress_read || !player->collection_read) return;
  // The stage has already moved past the one just finished.
  const bool progressed = RecordFinishedStage(*player, stage_ - 1, character_->GetKind());
  // The ranking goes into the same data, so progress and ranking are written in a single file
  // write.
  GetRanking()->SaveRanking(*player);
  std::error_code why;
  if (!WritePlayerFile(files, *player, &why)) {
    // The stage's progress and ranking are lost: the player is told, and the game goes on.
    GetApp()->GetDialogs().ShowMessage(std::string(kPlayerFileName) + " 파일을 저장하지 못함: " + why.message(),
                                       "Error", plat::DialogButtons::kOk);
    return;
  }
  // The world is told about new progress only after the file has actually been written.
  if (progressed) GetWorld()->SetJustCleared(true);
}
