#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/graphics/hit_sprite.h"
#include "framework/graphics/int_rect.h"
#include "framework/scene/scene.h"
#include "framework/singleton.h"
#include "game/player/player_data.h"
#include "platform/dialogs.h"
#include "platform/files.h"

// Lives from start-up to the end of the game: asks the player's name, keeps the three best totals of each
// of stages 1 to 4, draws them over the world screen while the ranking view is open (taking the input
// meanwhile), draws the player's name and numbers on the play scene, and draws texts in the game's bitmap
// font for everyone. It is never the current scene; the application calls its Init, FrameMove, Render and
// Release. Its sprite draws the ranking picture and every glyph.
class RankingBoard : public Singleton<RankingBoard>, public Scene, public HitSprite {
 public:
  // Glyphs 0 to 61 are a to z, A to Z and 0 to 9; the last rectangle is the ranking picture's.
  static constexpr int kRectCount = 63;
  static constexpr int kPictureRect = 62;
  // A glyph is 18 pixels wide and starts 12 pixels after the one before, covering the right third of it.
  static constexpr int kGlyphSize = 18;
  static constexpr int kGlyphAdvance = 12;
  static constexpr int kMaxNameLength = 8;
  static constexpr int kPaddedDigits = 7;

  RankingBoard(plat::Dialogs& dialogs, const plat::Files& files);

  // Asks the player's name (a modal dialog that only closes with OK), then reads the ranking.
  bool Init() override;
  void Release() override;
  bool FrameMove() override;
  // The ranking view while it is open; the player's name and numbers while the play scene runs.
  void Render() override;
  // While the view is open: any key press closes it.
  void OnKey(int32_t kind, int32_t code) override;
  // While the view is open: the left or the right button down closes it.
  void OnMouse(int32_t dx, int32_t dy, int32_t wheel, uint32_t buttons) override;

  // Keeps the first 8 characters when they are all ASCII letters and digits (at least one), else "NoName".
  void SetName(std::string_view text);
  const std::string& GetName() const { return name_; }

  // Enters the player's name and the total at the first place of the stage (1 to 4) with a lower total; the
  // places below move down and the last drops out. A total equal to a ranked one goes below it.
  void InsertScore(int32_t stage, int32_t total);
  const RankingTable& GetRankingTable() const { return ranking_; }

  // Opening hands the input to the board; closing it this way leaves the input where it is.
  void SetViewOpen(bool open);
  bool IsViewOpen() const { return view_open_; }
  // Closes the view and gives the input back to the current scene.
  void CloseView();

  // The play scene's numbers: place 1 of the stage (1 to 4; another stage keeps the old best), the sum of
  // the stage so far and the level's score.
  void ShowBestScore(int32_t stage);
  void SetStageTotal(int32_t total) { stage_total_ = total; }
  void SetLevelScore(int32_t score) { level_score_ = score; }

  // Draws a printf-formatted text (at most 255 bytes) glyph by glyph from the font image, 12 pixels apart. A
  // blank keeps its place undrawn; a character without a glyph repeats the glyph drawn last.
  void DrawBitmapText(int x, int y, const char* format, ...) __attribute__((format(printf, 4, 5)));
  // A score as at least seven digits with leading zeros. A negative score shows as zero.
  static std::string PadScore(int32_t value);

  // Reads the ranking from the player file; without one, says so in a box and keeps the ranking empty.
  void LoadRanking();
  // Puts the ranking into the player data about to be written.
  void SaveRanking(PlayerData& data) const { data.ranking = ranking_; }

 private:
  void BuildRects();
  void RenderRankingView();
  void RenderPlayNumbers();

  plat::Dialogs& dialogs_;
  const plat::Files& files_;
  bool view_open_ = false;
  std::string name_;
  RankingTable ranking_;
  int32_t best_ = 0;
  int32_t stage_total_ = 0;
  int32_t level_score_ = 0;
  std::array<IntRect, kRectCount> rects_{};
};

inline RankingBoard* GetRanking() { return RankingBoard::Instance(); }
