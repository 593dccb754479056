/*
 * Builds a play-screen mock-up from named pictures for review, together with the helpers it needs.
 * Blit cuts a rectangle out of a picture, tints it and lays it on the screen. DrawBitmapText
 * writes letters and digits from a font picture at 12 pixels per character, using GlyphRect to
 * find each 18-pixel glyph. Blit skips missing pictures instead of failing, so the result may have
 * gaps. Drawing order sets the layering: map, cursor, panel, counters, figures, banner, then
 * pointer.
 */
#include "tools/assetgen/screen_mockups.h"

#include <cctype>

#include "tools/assetgen/figure_parade.h"
#include "tools/assetgen/lettering.h"
#include "tools/assetgen/palette.h"
#include "tools/assetgen/sample_map.h"

namespace assetgen {

namespace {

// Digit d sits at x 272 + 18d on the top row. Lowercase letters fill the rows at y 18 and 36, and
// uppercase letters the rows at y 54 and 72, with 13 per row, so 'b' maps to (290, 18).
Box GlyphRect(char c) {
  if (std::isdigit(static_cast<unsigned char>(c))) return Box::At(272 + 18.0f * (c - '0'), 0, 18, 18);
  if (std::islower(static_cast<unsigned char>(c))) {
    const int i = c - 'a';
    return Box::At(272 + 18.0f * (i % 13), 18 + 18.0f * (i / 13), 18, 18);
  }
  const int i = c - 'A';
  return Box::At(272 + 18.0f * (i % 13), 54 + 18.0f * (i / 13), 18, 18);
}

}  // namespace

void Blit(Canvas& screen, const Canvas* picture, const Box& rect, int x, int y, Color tint) {
  // A null picture leaves the screen untouched.
  if (picture == nullptr) return;
  Canvas part = picture->Cropped(int(rect.left), int(rect.top), int(rect.Width()), int(rect.Height()));
  part.Tint(tint);
  screen.Draw(part, x, y);
}

void DrawBitmapText(Canvas& screen, const Canvas& font, int x, int y, const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    // Characters that are not letters or digits draw nothing but still take up their 12-pixel
    // slot.
    if (std::isalnum(static_cast<unsigned char>(line[i]))) Blit(screen, &font, GlyphRect(line[i]), x + 12 * int(i), y);
  }
}

Canvas MockPlayScreen(const PictureLookup& pictures, const TextRenderer& text, bool cleared_banner) {
  Canvas screen(640, 480);
  screen.Fill(palette::kBlack);
  const Canvas* atlas = pictures("map.dds");
  if (atlas != nullptr) screen.Draw(RenderSampleMap(*atlas), 24, 72);
  Blit(screen, pictures("map.dds"), Box::At(2 * 24, 0, 24, 24), 5 * 24, 8 * 24, {1, 1, 1, 0.9f});
  Blit(screen, pictures("cur.dds"), Box::At(0, 0, 24, 24), 5 * 24, 8 * 24);
  Blit(screen, pictures(cleared_banner ? "interface_play.dds" : "interface.dds"), Box::At(58, 0, 198, 480), 442, 0);
  const Canvas* font = pictures("text.dds");
  const struct {
    int x, y, remaining, maximum;
  } buttons[] = {{482, 175, 4, 5}, {561, 175, 1, 2}, {482, 211, 2, 2}, {561, 211, 0, 1},
                 {482, 247, 3, 3}, {561, 247, 1, 1}, {482, 283, 0, 0}};
  for (const auto& button : buttons) {
    if (button.maximum > 0) {
      // Integer division: remaining 1 of maximum 2 fills 25 of the 50 pixels. Maximum 0 is
      // excluded above, so there is no division by zero.
      const int width = button.remaining * 50 / button.maximum;
      Blit(screen, pictures("interface.dds"), Box::At(96, 480, float(width), 3), button.x + 26, button.y + 17);
    }
    const TextStyle counter{Face::kBold, 12, palette::kWhite, palette::kWhite, palette::kInk, 0};
    Letter(screen, text, std::to_string(button.remaining) + "/" + std::to_string(button.maximum),
           {button.x + 26.0f, button.y + 7.0f}, Align::kLeft, counter);
  }
  DrawFigure(screen, pictures, 0, 0, 6, {553.2f, 401.5f}, 1);
  if (font != nullptr) {
    DrawBitmapText(screen, *font, 555, 64, "2");
    DrawBitmapText(screen, *font, 580, 64, "5");
    DrawBitmapText(screen, *font, 530, 112, "0012800");
    DrawBitmapText(screen, *font, 530, 128, "0004350");
    DrawBitmapText(screen, *font, 530, 144, "0000920");
    DrawBitmapText(screen, *font, 500, 460, "Player12");
  }
  DrawFigure(screen, pictures, 0, 3, 6, {24 + 2 * 24 + 12 + 28.2f * 0.35f, 72 + 2 * 24 + 12 - 23.5f * 0.35f}, 0.35f);
  DrawFigure(screen, pictures, 9, 2, -6, {24 + 9 * 24 + 12 + 28.2f * 0.5f, 72 + 11 * 24 + 12 + 12.5f * 0.5f}, 0.5f);
  // Needs both the cleared flag and the font picture, whose top-left 256 by 74 area holds the
  // banner.
  if (cleared_banner && font != nullptr) Blit(screen, font, Box::At(0, 0, 256, 74), 112, 203);
  Blit(screen, pictures("mouse.dds"), Box::At(32, 32, 32, 32), 130, 205, {1, 1, 1, 0xD2 / 255.0f});
  return screen;
}

}  // namespace assetgen
