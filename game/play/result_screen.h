#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "framework/graphics/hit_sprite.h"
#include "game/overlay/ranking_board.h"

// The panel shown after the seventh level of a ranked stage: the seven level scores roll out digit by digit,
// each digit first flickering through random ones, and a while later the stage's total enters the ranking
// and is shown under them. The play scene owns it: Init once, Start at the stage's end, then FrameMove and
// Render every frame while it shows.
class ResultScreen : public HitSprite {
 public:
  static constexpr int kLevels = 7;
  static constexpr int kDigitsPerScore = RankingBoard::kPaddedDigits;
  static constexpr int kDigits = kLevels * kDigitsPerScore;
  // Seconds the screen runs, and the time left at which the total enters the ranking.
  static constexpr float kShowTime = 15.2f;
  static constexpr float kEntryTimeLeft = 5.0f;
  // Seconds between two steps of the roll, at most one step a frame.
  static constexpr float kStepTime = 0.013f;
  // Random digits shown before a digit settles.
  static constexpr int kRandomDigits = 8;

  using LevelScores = std::array<int32_t, kLevels>;

  // The panel picture; the total counts as not yet entered.
  bool Init() override;
  void Release() override;
  // One step of the roll when it is due, and the total's entry once its time has come.
  bool FrameMove() override;
  void Render() override;

  // Shows the scores of levels 1 to 7 of the stage just finished (1 to 4) from the beginning.
  bool Start(const LevelScores& scores, int32_t stage);

 private:
  void StepRoll();
  void EnterTotal();
  void DrawDigit(int place, char digit);

  int32_t stage_ = 0;
  float time_left_ = 0.0f;
  float digit_timer_ = 0.0f;
  int revealed_ = 0;
  int random_count_ = 0;
  char rolling_digit_ = '0';
  int32_t total_ = 0;
  // The seven scores, seven digits each, one after another.
  std::string digits_;
  bool entered_ = false;
};
