#pragma once

#include <array>
#include <memory>

#include "framework/graphics/hit_sprite.h"
#include "framework/graphics/int_rect.h"
#include "framework/scene/scene.h"
#include "game/play/result_screen.h"

class WalkingCharacter;
class PlayFieldController;
class PlayMode;

// The screen on which one stage is played, level after level: each level is edited with the tools, then
// run by the player's character; a cleared level leads to the next, a failed one is edited again. After the
// last level the ranked stages show their results; then the player file is rewritten and the world screen
// follows. The scene's own sprite draws the banners and the side panel with its counters, gauges and digits.
class PlayScene : public Scene, public HitSprite {
 public:
  static constexpr int kLevels = ResultScreen::kLevels;
  // The stage of a map the player picked from a file rather than one of the game's stages.
  static constexpr int kPickedMapStage = 5;
  static constexpr int kPointsPerToolUse = 200;
  static constexpr float kClearedBannerTime = 3.5f;  // seconds
  static constexpr float kFailedBannerTime = 5.5f;
  static constexpr float kStageClearTime = 20.0f;
  // The stage-clear banner shows until the timer falls below this; the result screen then runs its span.
  static constexpr float kStageClearBannerEnd = 19.5f;

  enum State : int {
    kNotStarted = 0,
    kEdit = 1,
    kRun = 2,
    kCleared = 3,
    kFailed = 4,
    kStageClear = 5,
    kResult = 6,
  };

  // Entries of the HUD rectangle table: 0 to 9 are the digit glyphs, then the panel and the banners.
  enum HudRect : int {
    kNoBanner = 0,
    kPanelRect = 10,
    kClearedRect = 11,
    kFailedRect = 12,
    kStageClearRect = 13,
    kHudRectCount
  };

  PlayScene();
  ~PlayScene() override;

  bool Init() override;
  void Release() override;
  bool FrameMove() override;
  void Render() override;

  State GetState() const { return state_; }
  int GetStage() const { return stage_; }
  int GetLevel() const { return level_; }
  int GetScore() const { return score_; }
  int GetStageTotal() const { return stage_total_; }
  const ResultScreen::LevelScores& GetLevelScores() const { return level_scores_; }
  const WalkingCharacter& GetCharacter() const { return *character_; }
  // The run phase, with its enemies.
  const PlayMode& GetPlayMode() const { return *play_; }

 private:
  void CreateCharacter();
  void StartRun();
  void EndRun(int sound, State banner);
  void BackToEditing();
  void LoadLevel(int stage, int level);
  // Stands the character on the start cell and sends the run's enemies away.
  void Restart();
  void SaveUserData();
  void LeaveForWorld(int param);
  void UpdateClearedBanner();
  void UpdateFailedBanner();
  void UpdateResult();
  // Draws an entry of the HUD table from the texture at the point.
  void DrawRect(HudRect rect, const char* texture, float x, float y);
  void RenderBanner();
  void RenderPanel();
  void RenderDigits();

  std::array<IntRect, kHudRectCount> hud_rects_{};
  State state_ = kNotStarted;
  HudRect banner_ = kNoBanner;
  std::unique_ptr<WalkingCharacter> character_;
  std::unique_ptr<PlayFieldController> controller_;
  std::unique_ptr<PlayMode> play_;
  std::unique_ptr<ResultScreen> result_;
  float timer_ = 0.0f;  // seconds
  int level_ = 1;
  int stage_ = 0;
  int tool_bonus_ = 0;
  int stage_total_ = 0;
  int score_ = 0;
  ResultScreen::LevelScores level_scores_{};
};
