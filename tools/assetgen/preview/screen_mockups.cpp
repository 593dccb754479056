/*
 * Builds review mock-ups of the play, result, ranking and world screens by cutting rectangles out
 * of named pictures and placing them at fixed screen coordinates. Every picture comes through the
 * PictureLookup, and Blit skips any that is missing, so a mock-up still comes out, with gaps,
 * instead of failing. Letters and digits go through DrawBitmapText, which uses GlyphRect to map
 * each character to an 18-pixel cell of the font picture. The play screen's counters use the
 * TextRenderer instead. The play and result screens both embed the sample map at (24, 72).
 */
#include "tools/assetgen/preview/screen_mockups.h"

#include <cctype>

#include "tools/assetgen/paint/lettering.h"
#include "tools/assetgen/paint/palette.h"
#include "tools/assetgen/preview/figure_parade.h"
#include "tools/assetgen/preview/sample_map.h"

namespace assetgen {

namespace {

// Digits lie in one row at y 0, starting from x 272. Lowercase letters fill two rows of 13 from y
// 18, and uppercase letters two rows from y 54. For example, 'n' maps to (272, 36) and 'P' to
// (308, 72). Any other character is treated as uppercase, so only letters and digits should reach
// this.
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
  if (picture == nullptr) return;
  // Box coordinates are truncated to whole pixels before cropping.
  Canvas part = picture->Cropped(int(rect.left), int(rect.top), int(rect.Width()), int(rect.Height()));
  part.Tint(tint);
  screen.Draw(part, x, y);
}

void DrawBitmapText(Canvas& screen, const Canvas& font, int x, int y, const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    // The advance comes from the character's index, so a space or punctuation mark leaves a
    // 12-pixel gap with no glyph.
    if (std::isalnum(static_cast<unsigned char>(line[i]))) Blit(screen, &font, GlyphRect(line[i]), x + 12 * int(i), y);
  }
}

Canvas MockPlayScreen(const PictureLookup& pictures, const TextRenderer& text, bool cleared_banner) {
  Canvas screen(640, 480);
  screen.Fill(palette::kBlack);
  const Canvas* atlas = pictures("map.dds");
  // The map is laid 24 pixels in from the left and 72 down. The cursor and field figures below are
  // placed relative to that offset.
  if (atlas != nullptr) screen.Draw(RenderSampleMap(*atlas), 24, 72);
  // A 24-pixel cut of the atlas at x 48 is drawn at 0.9 alpha, and the cursor goes over it. Both
  // are at screen (120, 192).
  Blit(screen, pictures("map.dds"), Box::At(2 * 24, 0, 24, 24), 5 * 24, 8 * 24, {1, 1, 1, 0.9f});
  Blit(screen, pictures("cur.dds"), Box::At(0, 0, 24, 24), 5 * 24, 8 * 24);
  // The cleared variant swaps in the other side-panel picture. Both are cut at the same 198 by 480
  // rectangle and placed at x 442.
  Blit(screen, pictures(cleared_banner ? "interface_play.dds" : "interface.dds"), Box::At(58, 0, 198, 480), 442, 0);
  const Canvas* font = pictures("text.dds");
  const struct {
    int x, y, remaining, maximum;
  } buttons[] = {{482, 175, 4, 5}, {561, 175, 1, 2}, {482, 211, 2, 2}, {561, 211, 0, 1},
                 {482, 247, 3, 3}, {561, 247, 1, 1}, {482, 283, 0, 0}};
  for (const auto& button : buttons) {
    if (button.maximum > 0) {
      // The bar is up to 50 pixels wide, scaled by remaining over maximum with integer division: 4
      // of 5 gives 40, and 1 of 2 gives 25. Buttons with maximum 0 skip the bar, which also keeps
      // this line from dividing by zero.
      const int width = button.remaining * 50 / button.maximum;
      // The bar strip is cut from interface.dds on both variants.
      Blit(screen, pictures("interface.dds"), Box::At(96, 480, float(width), 3), button.x + 26, button.y + 17);
    }
    const TextStyle counter{Face::kBold, 12, palette::kWhite, palette::kWhite, palette::kInk, 0};
    // Counters such as 4/5 are set with the TextRenderer in bold at size 12, not with the bitmap
    // font.
    Letter(screen, text, std::to_string(button.remaining) + "/" + std::to_string(button.maximum),
           {button.x + 26.0f, button.y + 7.0f}, Align::kLeft, counter);
  }
  DrawFigure(screen, pictures, 0, 0, 6, {553.2f, 401.5f}, 1);
  // Without the font picture, these numbers and the player name are left out, and the cleared
  // banner below is skipped as well.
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
  // The banner is the 256 by 74 rectangle at the top left of the font picture.
  if (cleared_banner && font != nullptr) Blit(screen, font, Box::At(0, 0, 256, 74), 112, 203);
  // 0xD2 / 255 gives the pointer an alpha of about 0.82.
  Blit(screen, pictures("mouse.dds"), Box::At(32, 32, 32, 32), 130, 205, {1, 1, 1, 0xD2 / 255.0f});
  return screen;
}

}  // namespace assetgen

namespace assetgen {

Canvas MockResultScreen(const PictureLookup& pictures) {
  Canvas screen(640, 480);
  screen.Fill(palette::kBlack);
  if (const Canvas* atlas = pictures("map.dds")) screen.Draw(RenderSampleMap(*atlas), 24, 72);
  Blit(screen, pictures("interface_play.dds"), Box::At(58, 0, 198, 480), 442, 0);
  Blit(screen, pictures("result.dds"), Box::At(0, 0, 480, 480), 0, 0);
  const Canvas* font = pictures("text.dds");
  // Without the font, only the map, the panel and the result board are drawn.
  if (font == nullptr) return screen;
  // These seven scores add up to 12575, the total written below.
  const char* scores[] = {"0001350", "0002200", "0000980", "0003100", "0001875", "0000620", "0002450"};
  for (int level = 0; level < 7; ++level) {
    // Rows are 22 pixels apart, so level 7 sits at y 312.
    DrawBitmapText(screen, *font, 100, 180 + 22 * level, "Level " + std::to_string(level + 1));
    DrawBitmapText(screen, *font, 250, 180 + 22 * level, scores[level]);
  }
  // The double space leaves a 24-pixel gap, since spaces advance without drawing a glyph.
  DrawBitmapText(screen, *font, 165, 360, "Total  0012575");
  return screen;
}

Canvas MockRankingScreen(const PictureLookup& pictures) {
  Canvas screen(640, 480);
  // Nothing else fills the canvas, so the ranking picture serves as the whole background.
  Blit(screen, pictures("ranking.dds"), Box::At(0, 0, 640, 480), 0, 0);
  const Canvas* font = pictures("text.dds");
  if (font == nullptr) return screen;
  const char* names[] = {"Mina", "Player12", "NoName"};
  const char* scores[] = {"0018250", "0012575", "0000000"};
  // Each stage block is 70 pixels tall, with its three places 18 pixels apart, so stage 4's third
  // place lands at y 346. Every stage repeats the same names and scores.
  for (int stage = 0; stage < 4; ++stage) {
    DrawBitmapText(screen, *font, 80, 100 + 70 * stage, "Stage " + std::to_string(stage + 1));
    for (int place = 0; place < 3; ++place) {
      DrawBitmapText(screen, *font, 300, 100 + 70 * stage + 18 * place, names[place]);
      DrawBitmapText(screen, *font, 440, 100 + 70 * stage + 18 * place, scores[place]);
    }
  }
  return screen;
}

Canvas MockWorldScreen(const PictureLookup& pictures, bool winter) {
  Canvas screen(640, 480);
  Blit(screen, pictures("inZorvworld.dds"), Box::At(0, 0, 640, 480), 0, 0);
  const Canvas* objects = pictures("TitleObject.dds");
  // Back to front: picked map, stages 4, 3, 2, 1, 0; stage 2 is highlighted.
  const struct {
    // The rectangles where the object's normal and highlighted frames are cut from the object
    // sheet; x and y place the object on screen.
    Box normal, highlighted;
    int x, y;
  } placed[] = {{Box::At(917, 0, 107, 75), Box::At(917, 365, 107, 75), 524, 402},
                {Box::At(529, 75, 64, 145), Box::At(529, 220, 64, 145), 580, 170},
                {Box::At(265, 365, 164, 147), Box::At(429, 365, 164, 147), 32, 175},
                {Box::At(0, 428, 72, 84), Box::At(72, 428, 72, 84), 290, 200},
                {Box::At(0, 0, 265, 366), Box::At(265, 0, 265, 366), 394, 57},
                {Box::At(593, 0, 324, 220), Box::At(593, 220, 324, 220), -40, 292}};
  // Only index 3 uses its highlighted frame. Drawing in array order layers each later object over
  // the earlier ones.
  for (size_t i = 0; i < std::size(placed); ++i) {
    Blit(screen, objects, i == 3 ? placed[i].highlighted : placed[i].normal, placed[i].x, placed[i].y);
  }
  Blit(screen, pictures(winter ? "Sighboard.dds" : "Normalboard.dds"), Box::At(0, 0, 256, 128), 180, -5);
  const struct {
    int kind, direction;
    Vec2 at;
  } crowd[] = {{0, 0, {290, 330}}, {1, 2, {340, 350}}, {4, 3, {380, 335}}, {5, 1, {310, 365}},
               {6, 0, {360, 372}}, {3, 3, {270, 352}}, {7, 2, {395, 360}}};
  for (const auto& walker : crowd) {
    // Each walker's point is shifted by a fixed offset scaled by 0.35, the same scale the figures
    // are drawn at.
    DrawFigure(screen, pictures, walker.kind, walker.direction, 6, walker.at + Vec2{28.2f * 0.35f, -23.5f * 0.35f},
               0.35f);
  }
  Blit(screen, objects, Box::At(917, 75, 107, 145), 10, 0);
  Blit(screen, pictures("Help.dds"), Box::At(0, 128, 128, 64), 345, 262);
  Blit(screen, pictures("mouse.dds"), Box::At(0, 0, 32, 32), 325, 242, {1, 1, 1, 0xD2 / 255.0f});
  if (const Canvas* font = pictures("text.dds")) DrawBitmapText(screen, *font, 450, 0, "Name Player12");
  // The season chooses which drifting picture is scattered over the screen.
  const char* petal = winter ? "Effect_Ice.dds" : "Effect_fink.dds";
  const Vec2 petals[] = {{60, 40}, {250, 150}, {480, 120}, {150, 260}, {600, 380}, {420, 300}};
  for (Vec2 at : petals) Blit(screen, pictures(petal), Box::At(0, 0, 32, 32), int(at.x), int(at.y));
  const Canvas* light = pictures("Effect_Light.dds");
  if (light != nullptr) {
    for (Vec2 at : {Vec2{420, 120}, Vec2{590, 160}, Vec2{301, 155}}) {
      // Each sparkle is a 50 by 50 half-size copy of the light picture, sampled at every second
      // pixel of its top-left 100 by 100 area. Subtracting 25 then centres it on the point.
      Canvas small(50, 50);
      for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 50; ++x) small.Set(x, y, light->Get(x * 2, y * 2));
      }
      screen.Draw(small, int(at.x) - 25, int(at.y) - 25);
    }
  }
  return screen;
}

}  // namespace assetgen
