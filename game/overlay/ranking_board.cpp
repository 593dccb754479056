/*
 * Keeps the player's name, the per-stage ranking table and the play scene's three numbers. It
 * draws text from a font image by pointing the sprite's source rectangle at one glyph rectangle
 * per character. Init builds the glyph rectangles, asks for the name through the dialogs and reads
 * the table from the player file; InsertScore and SaveRanking are how scores enter the table and
 * reach the file. Render draws the ranking picture and table while the view flag is set, and the
 * numbers while the application's scene is the play scene. Opening the view makes the board the
 * input listener; a key press or a mouse button closes it and hands the input back to the current
 * scene.
 */
#include "game/overlay/ranking_board.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "framework/scene/input_device.h"
#include "game/game_app.h"
#include "game/player/player_file.h"
#include "game/scene_factory.h"

namespace {

constexpr std::string_view kTextImage = "image\\text.dds";
constexpr std::string_view kRankingImage = "image\\ranking.dds";
// Shown in a message box by LoadRanking when no player file can be read.
constexpr std::string_view kMissingFileText = "userdata.dat 파일이 없음.";
constexpr int kTextBufferSize = 256;
// The entry reads at most this many characters; SetName keeps the first kMaxNameLength of them.
constexpr size_t kTypedCharacters = 19;

// Where the glyphs lie in the font image: digits on the top row, then a to m, n to z, A to M and N to Z,
// thirteen to a row.
constexpr int kGlyphLeft = 272;
constexpr int kLettersPerRow = 13;
constexpr int kLowerCaseFirst = 0;
constexpr int kUpperCaseFirst = 26;
constexpr int kDigitFirst = 52;

// Ranking view and play-scene layout, in pixels.
constexpr int kStageLabelX = 80;
constexpr int kNameX = 300;
constexpr int kScoreX = 440;
constexpr int kFirstStageY = 100;
constexpr int kStageSpacing = 70;
constexpr int kPlaceSpacing = 18;
constexpr int kPlayerNameX = 500;
constexpr int kPlayerNameY = 460;
constexpr int kNumbersX = 530;
constexpr int kBestY = 112;
constexpr int kStageTotalY = 128;
constexpr int kLevelScoreY = 144;

// The start-up name entry.
plat::TextEntryRequest NameEntry() {
  return {.title = "이름을 입력하세요.",
          .prompt = {"이름 또는 닉네임을 입력 해주세요. (8자 까지)", "한글 입력시 NoName으로 처리됩니다."},
          .confirm_label = "확인",
          .max_characters = kTypedCharacters};
}

bool IsAsciiLetterOrDigit(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The glyph of a letter or digit, or -1 for any other character.
int GlyphIndex(unsigned char c) {
  // Each case maps to its rects_ slot. For example, 'C' gives 26 + 2 = 28, and '7' gives 52 + 7 =
  // 59.
  if (c >= 'a' && c <= 'z') return kLowerCaseFirst + (c - 'a');
  if (c >= 'A' && c <= 'Z') return kUpperCaseFirst + (c - 'A');
  if (c >= '0' && c <= '9') return kDigitFirst + (c - '0');
  return -1;
}

}  // namespace

// The board keeps references only, so both objects must outlive it.
RankingBoard::RankingBoard(plat::Dialogs& dialogs, const plat::Files& files) : dialogs_(dialogs), files_(files) {}

// The glyph rectangles must exist before anything is drawn. The name is asked first, so a
// missing-file box can only appear after the entry dialog. Init returns true even when the ranking
// could not be read.
bool RankingBoard::Init() {
  HitSprite::Init();
  BuildRects();
  SetPosition(0.0f, 0.0f, 0.0f);
  SetName(dialogs_.AskText(NameEntry()));
  LoadRanking();
  return true;
}

void RankingBoard::Release() { HitSprite::Release(); }

bool RankingBoard::FrameMove() { return HitSprite::FrameMove(); }

void RankingBoard::Render() {
  if (view_open_) RenderRankingView();
  // Both parts can draw in one frame when the view is open while the play scene runs.
  if (const GameApp* app = GetApp(); app && app->GetSceneId() == kPlaySceneId) RenderPlayNumbers();
}

// Only key-down closes the view; key-up and other kinds are ignored. The board receives keys only
// while it is the listener.
void RankingBoard::OnKey(int32_t kind, int32_t) {
  if (kind == kKeyDown) CloseView();
}

void RankingBoard::OnMouse(int32_t, int32_t, int32_t, uint32_t buttons) {
  // Either button alone closes the view. When both are pressed, CloseView simply runs twice.
  if (ButtonByte(buttons, kLeftButton) == kPressed) CloseView();
  if (ButtonByte(buttons, kRightButton) == kPressed) CloseView();
}

void RankingBoard::SetName(std::string_view text) {
  // The dialog's text ends at its first zero byte; only the first 8 characters are looked at and kept.
  const std::string_view typed = text.substr(0, text.find('\0'));
  const std::string_view kept = typed.substr(0, kMaxNameLength);
  // The check also fails on bytes at or above 128, so any multibyte text becomes kNoName. For
  // example, "Player12345" keeps "Player12", and "ab_c" becomes kNoName.
  const bool valid = !kept.empty() && std::all_of(kept.begin(), kept.end(), [](char c) {
    return IsAsciiLetterOrDigit(static_cast<unsigned char>(c));
  });
  name_ = valid ? std::string(kept) : std::string(kNoName);
}

void RankingBoard::InsertScore(int32_t stage, int32_t total) {
  if (stage < 1 || stage > kRankedStages) return;
  // The table is flat, with kPlacesPerStage entries per stage; stage 2 starts at index
  // kPlacesPerStage.
  const auto first = ranking_.begin() + (stage - 1) * kPlacesPerStage;
  const auto last = first + kPlacesPerStage;
  // The entries stay in descending order because the new total goes before the first strictly
  // lower one. For example, with 900, 500, 500 and a total of 600, place is index 1. After the
  // shift the slice holds 900, 600, 500.
  const auto place = std::find_if(first, last, [total](const RankingEntry& entry) { return entry.total < total; });
  // No lower total means the new one is not better than any ranked total, including a tie with the
  // last place. The table is then left unchanged.
  if (place == last) return;
  // This shifts the entries from place to the second-to-last one down by one place, overwriting
  // the last entry.
  std::move_backward(place, last - 1, last);
  *place = {name_, total};
}

void RankingBoard::SetViewOpen(bool open) {
  view_open_ = open;
  // The listener is only taken here; a false argument leaves it where it is.
  if (open && GetInput()) GetInput()->SetListener(this);
}

void RankingBoard::CloseView() {
  view_open_ = false;
  // Without an application the listener stays on the board.
  if (GetInput() && GetApp()) GetInput()->SetListener(GetApp()->GetScene());
}

void RankingBoard::ShowBestScore(int32_t stage) {
  if (stage < 1 || stage > kRankedStages) return;
  // Place 1 is the stage's highest total, because InsertScore keeps each slice in descending
  // order.
  best_ = ranking_[(stage - 1) * kPlacesPerStage].total;
}

void RankingBoard::DrawBitmapText(int x, int y, const char* format, ...) {
  char text[kTextBufferSize] = {};
  va_list values;
  va_start(values, format);
  // Longer results are cut to kTextBufferSize - 1 bytes and still end in a zero byte.
  std::vsnprintf(text, sizeof text, format, values);
  va_end(values);

  // One texture serves every glyph, so it is set once per text.
  SetTexture(kTextImage);
  for (int i = 0; text[i] != '\0'; ++i) {
    // The position is set before the blank check, so a blank still takes its place. For example,
    // "Stage 1" at x 80 puts 'S' at 80 and 'e' at 128, leaves 140 empty, and puts '1' at 152.
    SetPosition(static_cast<float>(x + kGlyphAdvance * i), static_cast<float>(y), 0.0f);
    if (text[i] == ' ') continue;
    // A character without a glyph leaves source_rect_ as it was, so the previous rectangle is
    // drawn again.
    if (const int glyph = GlyphIndex(static_cast<unsigned char>(text[i])); glyph >= 0) source_rect_ = rects_[glyph];
    Sprite::Render();
  }
}

std::string RankingBoard::PadScore(int32_t value) {
  // Examples: 42 gives "0000042", -5 gives "0000000", and 12345678 keeps all eight digits.
  const std::string digits = std::to_string(std::max(value, 0));
  if (digits.size() >= kPaddedDigits) return digits;
  return std::string(kPaddedDigits - digits.size(), '0') + digits;
}

void RankingBoard::LoadRanking() {
  const std::optional<PlayerData> data = ReadPlayerFile(files_);
  // Init still succeeds, and ranking_ keeps whatever it held before.
  if (!data) {
    dialogs_.ShowMessage(kMissingFileText, "Error", plat::DialogButtons::kOk);
    return;
  }
  ranking_ = data->ranking;
}

void RankingBoard::BuildRects() {
  // Row 0 holds the digits; rows 1 to 4 hold a to m, n to z, A to M and N to Z. For example, 'Z'
  // is slot 26 + 13 + 12 = 51, at x = 272 + 18 * 12 = 488 and y = 72.
  for (int i = 0; i < kLettersPerRow; ++i) {
    const int x = kGlyphLeft + kGlyphSize * i;
    rects_[kLowerCaseFirst + i].Set(x, kGlyphSize, kGlyphSize, kGlyphSize);
    rects_[kLowerCaseFirst + kLettersPerRow + i].Set(x, 2 * kGlyphSize, kGlyphSize, kGlyphSize);
    rects_[kUpperCaseFirst + i].Set(x, 3 * kGlyphSize, kGlyphSize, kGlyphSize);
    rects_[kUpperCaseFirst + kLettersPerRow + i].Set(x, 4 * kGlyphSize, kGlyphSize, kGlyphSize);
  }
  for (int digit = 0; digit < 10; ++digit) {
    rects_[kDigitFirst + digit].Set(kGlyphLeft + kGlyphSize * digit, 0, kGlyphSize, kGlyphSize);
  }
  // The ranking picture uses the 640 by 480 area at the image's origin.
  rects_[kPictureRect].Set(0, 0, 640, 480);
  frame_rects_ = rects_;
}

void RankingBoard::RenderRankingView() {
  // DrawBitmapText leaves the sprite at its last glyph, so the picture must be placed back at the
  // origin.
  SetPosition(0.0f, 0.0f, 0.0f);
  SetTexture(kRankingImage);
  source_rect_ = rects_[kPictureRect];
  Sprite::Render();
  for (int stage = 0; stage < kRankedStages; ++stage) {
    // Stages are 70 pixels apart and places 18 apart. For example, stage 2, place 3 is at y = 170
    // + 36 = 206.
    const int stage_y = kFirstStageY + kStageSpacing * stage;
    DrawBitmapText(kStageLabelX, stage_y, "Stage %d", stage + 1);
    for (int place = 0; place < kPlacesPerStage; ++place) {
      const RankingEntry& entry = ranking_[stage * kPlacesPerStage + place];
      const int y = stage_y + kPlaceSpacing * place;
      DrawBitmapText(kNameX, y, "%s", entry.name.c_str());
      DrawBitmapText(kScoreX, y, "%s", PadScore(entry.total).c_str());
    }
  }
}

// The best score, the stage total and the level score are stacked 16 pixels apart at x 530, under
// the name's row.
void RankingBoard::RenderPlayNumbers() {
  DrawBitmapText(kPlayerNameX, kPlayerNameY, "%s", name_.c_str());
  DrawBitmapText(kNumbersX, kBestY, "%s", PadScore(best_).c_str());
  DrawBitmapText(kNumbersX, kStageTotalY, "%s", PadScore(stage_total_).c_str());
  DrawBitmapText(kNumbersX, kLevelScoreY, "%s", PadScore(level_score_).c_str());
}
