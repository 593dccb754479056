/*
 * Paints the 256 by 128 sign board with the game's title. Two hangers, a wooden board in kBoard,
 * two nails and the title go down first. Then comes either a winter dressing of snow, icicles,
 * light bulbs and holly, or a vine with flowers. The dressing is painted last so that it lies over
 * the board and the title. The winter dressing draws its randomness from a fixed seed, so it comes
 * out the same on every run.
 */
#include <cmath>

#include "tools/assetgen/paint/lettering.h"
#include "tools/assetgen/paint/noise.h"
#include "tools/assetgen/paint/palette.h"
#include "tools/assetgen/panels/ui_parts.h"
#include "tools/assetgen/world/world.h"

namespace assetgen {

namespace {

// Given as left, top, right and bottom: the board spans x 14 to 242 and y 30 to 114, which is 228
// by 84 pixels.
constexpr Box kBoard{14, 30, 242, 114};

Look SignLook(const Ramp& ramp) { return Look{ramp, palette::kInk, 2, 0.8f, 3}; }

void PaintSnowAndLights(Canvas& canvas) {
  Shape snow = RoundedBox(Box{kBoard.left - 2, kBoard.top - 4, kBoard.right + 2, kBoard.top + 6}, 5);
  Rng rng(9);
  // One snow bump every 16 pixels along the top. Each bump's height varies by up to 2 pixels and
  // its radius lies between 6 and 9, and it is smoothly merged into the cap.
  for (float x = kBoard.left + 6; x < kBoard.right - 4; x += 16) {
    snow = snow.SmoothUnion(Circle({x, kBoard.top - 2 + rng.Uniform(-2, 2)}, rng.Uniform(6, 9)), 4);
  }
  Paint(canvas, snow, Look{palette::kLight, palette::kSky.dark, 2, 0.6f, 3});
  // Icicles every 22 pixels hang 6 to 14 pixels below the board's lower edge. They take later
  // draws from the same generator as the snow, so any change to the snow's draws also moves them.
  for (float x = kBoard.left + 14; x < kBoard.right - 8; x += 22) {
    const float length = 6 + rng.Uniform(0, 8);
    Paint(canvas, Polygon({{x - 3, kBoard.bottom - 1}, {x + 3, kBoard.bottom - 1}, {x, kBoard.bottom + length}}),
          Look{palette::kSky, palette::kSky.dark, 1, 0.4f, 0});
  }
  const Ramp bulbs[] = {palette::kRed, palette::kGold, palette::kGrass, palette::kBlue};
  Vec2 previous{kBoard.left + 4, kBoard.bottom + 2};
  for (int i = 0; i < 9; ++i) {
    // Nine bulbs spread across 208 pixels, where bulb i sits at fraction (i + 0.5) / 9. The sine
    // of t times 9 pi gives the wire four and a half waves.
    const float t = (i + 0.5f) / 9;
    const Vec2 at{kBoard.left + 10 + t * (kBoard.Width() - 20), kBoard.bottom + 4 + 3 * std::sin(t * 9 * kPi)};
    // Each wire piece runs from the previous bulb; the first one starts just inside the lower left
    // corner.
    Fill(canvas, Capsule(previous, at, 0.8f), palette::kLeafDark.dark);
    previous = at;
    // Colours cycle through the four ramps by i % 4. The glow is laid down before the bulb, so the
    // bulb is painted over it.
    Glow(canvas, Circle(at + Vec2{0, 5}, 2), bulbs[i % 4].light.WithAlpha(0.7f), 4);
    Paint(canvas, Ellipse(at + Vec2{0, 5}, 3, 4), SignLook(bulbs[i % 4]));
  }
  // Holly at both top corners: two leaves tilted opposite ways and three berries.
  for (Vec2 corner : {Vec2{kBoard.left + 12, kBoard.top + 14}, Vec2{kBoard.right - 12, kBoard.top + 14}}) {
    Paint(canvas, Ellipse(corner + Vec2{-5, 0}, 6, 3).Rotated(-0.5f, corner), SignLook(palette::kLeafDark));
    Paint(canvas, Ellipse(corner + Vec2{5, 0}, 6, 3).Rotated(0.5f, corner), SignLook(palette::kLeafDark));
    for (Vec2 berry : {Vec2{-2, -3}, Vec2{2, -3}, Vec2{0, 1}})
      Paint(canvas, Circle(corner + berry, 2.5f), SignLook(palette::kRed));
  }
}

void PaintVine(Canvas& canvas) {
  for (float side : {-1.0f, 1.0f}) {
    // x0 starts 4 pixels inside each edge, and the vine grows 70 pixels toward the middle. The
    // wave's sign flips per side, so the two vines mirror each other.
    const float x0 = side < 0 ? kBoard.left + 4 : kBoard.right - 4;
    Vec2 previous{x0, kBoard.top + 4};
    for (int i = 1; i <= 8; ++i) {
      const float t = i / 8.0f;
      const Vec2 at{x0 - side * t * 70, kBoard.top + 4 + 8 * std::sin(t * 2.5f * kPi) * (side < 0 ? 1 : -1) + t * 4};
      Fill(canvas, Capsule(previous, at, 1.2f), palette::kLeafDark.dark);
      // A leaf on every second segment, which makes four per side.
      if (i % 2 == 0)
        Paint(canvas, Ellipse(at + Vec2{0, -5}, 5, 3).Rotated(side * 0.6f, at), SignLook(palette::kGrass));
      previous = at;
    }
    const Vec2 flower{x0 - side * 8, kBoard.top + 8};
    // Five petals 72 degrees apart, around a flower 8 pixels in from the vine's start.
    for (int petal = 0; petal < 5; ++petal) {
      Paint(canvas, Circle(Rotate(flower + Vec2{0, -4}, petal * 2 * kPi / 5, flower), 3), SignLook(palette::kPink));
    }
    Paint(canvas, Circle(flower, 2.2f), SignLook(palette::kGold));
  }
}

}  // namespace

Canvas MakeSignBoard(const TextRenderer& text, bool winter) {
  Canvas canvas(256, 128);
  // The hangers at 46 and 210 are symmetric about x 128. They are painted before the board, so the
  // board covers their lower ends.
  for (float x : {46.0f, 210.0f}) Paint(canvas, Capsule({x, 2}, {x, 36}, 1.8f), SignLook(palette::kPaper));
  PaintBoard(canvas, kBoard, 7, palette::kWood, 10);
  for (float x : {46.0f, 210.0f}) Paint(canvas, Circle({x, 38}, 3), SignLook(palette::kSteel));
  // Centred on x 128, the middle of the canvas.
  Letter(canvas, text, "TUNNELIX", {128, 74}, Align::kCentre, TitleStyle(34));
  if (winter) {
    PaintSnowAndLights(canvas);
  } else {
    PaintVine(canvas);
  }
  return canvas;
}

}  // namespace assetgen
