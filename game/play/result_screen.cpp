#include "game/play/result_screen.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/audio/sound_manager.h"
#include "game/game_app.h"

namespace {

constexpr std::string_view kPanelImage = "image\\result.dds";
constexpr int kPanelSize = 480;
// The largest score the seven places can show; a larger one shows as this.
constexpr int32_t kLargestShownScore = 9'999'999;

// Layout in screen pixels: one row per level, the digits of its score after the label, the total below.
constexpr int kFirstRowY = 180;
constexpr int kRowSpacing = 22;
constexpr int kLabelX = 100;
constexpr int kFirstDigitX = 250;
constexpr int kTotalX = 165;
constexpr int kTotalY = 360;

}  // namespace

bool ResultScreen::Init() {
  HitSprite::Init();
  SetTexture(kPanelImage);
  source_rect_.Set(0, 0, kPanelSize, kPanelSize);
  SetPosition(0.0f, 0.0f, 0.0f);
  entered_ = false;
  return true;
}

void ResultScreen::Release() { HitSprite::Release(); }

bool ResultScreen::Start(const LevelScores& scores, int32_t stage) {
  stage_ = stage;
  time_left_ = kShowTime;
  digit_timer_ = kStepTime;
  revealed_ = 0;
  int64_t total = 0;
  digits_.clear();
  for (int level = 0; level < kLevels; ++level) {
    total += scores[level];
    // Seven places each: a score they cannot hold would push every later digit out of its row.
    digits_ += RankingBoard::PadScore(std::min(scores[level], kLargestShownScore));
  }
  // Seven scores near the limit of an int add up beyond it: the ranking keeps the nearest int.
  total_ = static_cast<int32_t>(
      std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  rolling_digit_ = '0';
  return true;
}

bool ResultScreen::FrameMove() {
  const float delta = GetApp()->GetDelta();
  time_left_ -= delta;
  digit_timer_ -= delta;
  if (digit_timer_ < 0.0f && revealed_ < kDigits) StepRoll();
  if (time_left_ < kEntryTimeLeft && !entered_) EnterTotal();
  HitSprite::FrameMove();
  return true;
}

void ResultScreen::Render() {
  Sprite::Render();
  RankingBoard* text = GetRanking();
  const int last_row = std::min(revealed_ / kDigitsPerScore, kLevels - 1);
  for (int row = 0; row <= last_row; ++row) {
    text->DrawBitmapText(kLabelX, kFirstRowY + kRowSpacing * row, "Level %d", row + 1);
  }
  for (int place = 0; place < revealed_; ++place) DrawDigit(place, digits_[place]);
  if (revealed_ < kDigits) DrawDigit(revealed_, rolling_digit_);
  if (entered_) text->DrawBitmapText(kTotalX, kTotalY, "Total  %s", RankingBoard::PadScore(total_).c_str());
}

void ResultScreen::StepRoll() {
  digit_timer_ = kStepTime;
  SoundManager* sound = GetSound();
  if (random_count_ < kRandomDigits) {
    rolling_digit_ = static_cast<char>('0' + GetApp()->GetRandom().Next() % 10);
    ++random_count_;
  } else {
    sound->StopSound(kSoundResultDo);
    sound->PlaySound(kSoundResultDo);
    ++revealed_;
    rolling_digit_ = '0';
    random_count_ = 0;
  }
  // Meant as the chime of a finished score; a random '0' on a score's first digit rings it as well.
  if (rolling_digit_ == '0' && revealed_ % kDigitsPerScore == 0) {
    sound->StopSound(kSoundResultDo);
    sound->StopSound(kSoundResultDoOne);
    sound->PlaySound(kSoundResultDoOne);
  }
}

void ResultScreen::EnterTotal() {
  entered_ = true;
  GetSound()->PlaySound(kSoundResultTotal);
  GetRanking()->InsertScore(stage_, total_);
}

void ResultScreen::DrawDigit(int place, char digit) {
  const int x = kFirstDigitX + RankingBoard::kGlyphAdvance * (place % kDigitsPerScore);
  const int y = kFirstRowY + kRowSpacing * (place / kDigitsPerScore);
  GetRanking()->DrawBitmapText(x, y, "%c", digit);
}
