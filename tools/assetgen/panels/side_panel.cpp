/*
 * Paints the side panel in two states through one builder, MakePanel. It lays the wooden board,
 * title, stage slot, score labels, seven tool buttons, phase plate and portrait window in that
 * order, each over the last. The run state differs only through the flag: buttons get a dark veil
 * and the plate turns red with RUN. The edit state keeps the buttons bright with a green EDIT
 * plate, then adds a three-row gauge strip at y 480, just below the board.
 */
#include "tools/assetgen/panels/side_panel.h"

#include "tools/assetgen/field/icons.h"
#include "tools/assetgen/paint/palette.h"
#include "tools/assetgen/panels/ui_parts.h"

namespace assetgen {

namespace {

constexpr float kLeft = 96, kRight = 256, kBottom = 480;
constexpr float kButtonWidth = 77, kButtonHeight = 24;

// Top-left corner of a button in texture pixels, plus the function that draws its icon.
struct ToolButton {
  float x, y;
  void (*draw)(Canvas&, const IconFrame&);
};

// Fixes the direction so DrawOneWay fits the two-argument icon pointer of ToolButton.
void DrawUpArrow(Canvas& canvas, const IconFrame& frame) { DrawOneWay(canvas, frame, Direction::kUp); }

// In the order of the panel: dig, filth / stone, one-way / mud, mine / food.
constexpr ToolButton kButtons[] = {{98, 175, DrawShovel},   {177, 175, DrawFilth}, {98, 211, DrawBoulder},
                                   {177, 211, DrawUpArrow}, {98, 247, DrawMud},    {177, 247, DrawMine},
                                   {98, 283, DrawApple}};
// Buttons form a grid of two columns at x 98 and 177 and four rows from y 175 in steps of 36. The
// plate takes the eighth slot, beside the apple button.
constexpr Box kPhasePlate = Box{177, 283, 177 + kButtonWidth, 283 + kButtonHeight};

void PaintButton(Canvas& canvas, const ToolButton& button, bool dimmed) {
  // The icon well is 22 by 22 at one pixel in, so the icon centre at +12 is the well's middle. The
  // 52 by 5 inset from x + 25 ends at the button's right edge.
  const Box box = Box::At(button.x, button.y, kButtonWidth, kButtonHeight);
  Paint(canvas, RoundedBox(box, 4), Look{palette::kPanel, palette::kInk, 1.5f, 0.3f, 0});
  Paint(canvas, RoundedBox(Box::At(button.x + 1, button.y + 1, 22, 22), 3),
        Look{palette::kDarkWood, palette::kInk, 0, 0.8f, 3});
  IconFrame icon{{button.x + 12, button.y + 12}, 0.82f};
  icon.ground_shadow = false;
  button.draw(canvas, icon);
  PaintInset(canvas, Box::At(button.x + 25, button.y + 16, 52, 5), 2);
  // The veil is grown by one pixel so it also darkens the outline.
  if (dimmed) Fill(canvas, RoundedBox(box.Grown(1), 4), palette::kInk.WithAlpha(0.45f));
}

void PaintPhasePlate(Canvas& canvas, const TextRenderer& text, bool running) {
  const Ramp& plate = running ? palette::kRed : palette::kGrass;
  Paint(canvas, RoundedBox(kPhasePlate, 5), Look{plate, palette::kInk, 1.5f, 0.8f, 3});
  Letter(canvas, text, running ? "RUN" : "EDIT", kPhasePlate.Centre(), Align::kCentre, LabelStyle(13));
}

void PaintScores(Canvas& canvas, const TextRenderer& text) {
  PaintInset(canvas, Box{142, 108, 240, 166});
  const char* labels[] = {"BEST", "TOTAL", "SCORE"};
  // Right-aligned at x 138, just left of the inset that starts at 142, on rows 121, 137 and 153.
  for (int i = 0; i < 3; ++i) Letter(canvas, text, labels[i], {138, 121.0f + 16 * i}, Align::kRight, LabelStyle(10));
}

void PaintStageSlots(Canvas& canvas, const TextRenderer& text) {
  Letter(canvas, text, "STAGE", {106, 73}, Align::kLeft, LabelStyle(11));
  PaintInset(canvas, Box{166, 60, 219, 86});
  Paint(canvas, Capsule({189.5f, 73}, {194.5f, 73}, 1.3f), Look{palette::kPaper, palette::kInk, 1, 0, 0});
}

void PaintPortraitWindow(Canvas& canvas) {
  const Box window{104, 312, 248, 478};
  Paint(canvas, RoundedBox(window, 6), Look{palette::kWood, palette::kInk, 2, 0.6f, 3});
  const Box view = window.Grown(-4);
  // t runs from 0 at the view's top to 1 at its bottom. The upper 72% shades sky from light to
  // mid, and the rest shades grass from mid to dark; t = 0.86 gives grass halfway between.
  FillWith(canvas, RoundedBox(view, 4), [&](Vec2 p) {
    const float t = Clamp01((p.y - view.top) / view.Height());
    return t < 0.72f ? Mix(palette::kSky.light, palette::kSky.mid, t / 0.72f)
                     : Mix(palette::kGrass.mid, palette::kGrass.dark, (t - 0.72f) / 0.28f);
  });
  Stroke(canvas, RoundedBox(view, 4), palette::kInk.WithAlpha(0.8f), 1.5f);
  PaintInset(canvas, Box{108, 457, 244, 479});
}

void PaintGaugeStrip(Canvas& canvas) {
  const Color rows[] = {Shade(palette::kGaugeGreen, 0.45f), palette::kGaugeGreen, Shade(palette::kGaugeGreen, -0.3f)};
  for (int y = 0; y < 3; ++y) {
    // 50 pixels wide from x 96 and three rows from y 480: lightened, base and darkened green,
    // below the board's bottom edge.
    for (int x = 0; x < 50; ++x) canvas.Set(96 + x, 480 + y, rows[y]);
  }
}

Canvas MakePanel(const TextRenderer& text, bool running) {
  Canvas canvas(256, 512);
  PaintBoard(canvas, Box{kLeft, 0, kRight, kBottom}, 6, palette::kPanel, 6);
  Letter(canvas, text, "TUNNELIX", {176, 28}, Align::kCentre, TitleStyle(21));
  PaintStageSlots(canvas, text);
  PaintScores(canvas, text);
  for (const ToolButton& button : kButtons) PaintButton(canvas, button, running);
  PaintPhasePlate(canvas, text, running);
  PaintPortraitWindow(canvas);
  return canvas;
}

}  // namespace

Canvas MakeEditPanel(const TextRenderer& text) {
  // The gauge strip is painted after the whole panel and only in the edit state.
  Canvas canvas = MakePanel(text, false);
  PaintGaugeStrip(canvas);
  return canvas;
}

Canvas MakeRunPanel(const TextRenderer& text) { return MakePanel(text, true); }

}  // namespace assetgen
