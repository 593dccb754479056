/*
 * Paints the world-screen landscape in layers onto a 1024 by 512 canvas, of which only the
 * top-left 640 by 480 is painted. MakeWorldBackground calls the layers from back to front: sky,
 * two hill lines, meadow, sand plaza with paths, and then grass tufts and flowers. Each layer
 * overpaints the earlier ones inside its own area, so reordering the calls changes what shows.
 * Noise and random generators use fixed seeds, so the picture is the same on every run.
 */
#include <cmath>

#include "tools/assetgen/paint/noise.h"
#include "tools/assetgen/paint/palette.h"
#include "tools/assetgen/world/world.h"

namespace assetgen {

namespace {

constexpr float kWidth = 640, kHeight = 480;
constexpr Vec2 kPlaza{338, 345};
constexpr float kPlazaRadiusX = 108, kPlazaRadiusY = 58;
const Color kFarHills = Color::Hex(0x9CCFB4);
const Color kNearHills = Color::Hex(0x7FBF7A);
const Color kPathSand = Color::Hex(0xE2C58E);

// Where the paths from the plaza lead: the doors of the stage objects and the map.
constexpr Vec2 kPathEnds[] = {{122, 432}, {520, 318}, {326, 282}, {112, 300}, {611, 306}, {577, 446}};

// The line rises above base by height times the noise at x / 90, since y grows downward.
float HillLine(float x, uint32_t seed, float base, float height) {
  return base - height * FractalNoise(seed, {x / 90, 0.5f}, 3);
}

void PaintSky(Canvas& canvas) {
  FillWith(canvas, RoundedBox(Box{0, 0, kWidth, 260}, 0),
           [](Vec2 p) { return Mix(palette::kSky.mid, palette::kSky.light, SmoothStep(0, 220, p.y)); });
  Rng rng(3);
  for (int cloud = 0; cloud < 5; ++cloud) {
    const Vec2 at{rng.Uniform(40, 600), rng.Uniform(30, 110)};
    Shape puff = Ellipse(at, 34, 10);
    // Three bumps at 18-pixel steps from x -18 to +18, set 6 pixels above the ellipse's centre.
    for (int bump = 0; bump < 3; ++bump) puff = puff.SmoothUnion(Circle(at + Vec2{-18.0f + 18 * bump, -6}, 11), 5);
    Fill(canvas, puff, palette::kWhite.WithAlpha(0.75f));
  }
}

void PaintHills(Canvas& canvas) {
  FillWith(canvas, RoundedBox(Box{0, 120, kWidth, kHeight}, 0), [](Vec2 p) {
    // Two ridges with separate seeds. The near ridge samples the noise 300 pixels further along.
    if (p.y > HillLine(p.x, 5, 212, 60)) return kFarHills;
    return Color{};
  });
  FillWith(canvas, RoundedBox(Box{0, 150, kWidth, kHeight}, 0), [](Vec2 p) {
    if (p.y > HillLine(p.x + 300, 6, 236, 40)) return kNearHills;
    return Color{};
  });
}

void PaintMeadow(Canvas& canvas) {
  FillWith(canvas, RoundedBox(Box{0, 180, kWidth, kHeight}, 0), [](Vec2 p) {
    // The meadow's top edge waves by 10 pixels around y 232.
    const float top = 232 + 10 * std::sin(p.x / 70);
    if (p.y < top) return Color{};
    const float depth = SmoothStep(top, kHeight, p.y);
    const float patch = FractalNoise(8, {p.x / 60, p.y / 35}, 3);
    // The grass darkens with depth, mixing from 10% toward the mid tone at the top up to 90% at
    // the bottom.
    const Color grass = Mix(palette::kGrass.light, palette::kGrass.mid, depth * 0.8f + 0.1f);
    // Patches push the colour toward light or dark by half the noise's distance from 0.5.
    return Mix(grass, patch > 0.5f ? palette::kGrass.light : palette::kGrass.dark, std::abs(patch - 0.5f) * 0.5f);
  });
}

bool NearPath(Vec2 p) {
  // Counts points inside the plaza ellipse grown by 14 on each radius, or within 22 of a path.
  // Paths have radius 10, so details stay about 12 pixels off their sides.
  const float dx = (p.x - kPlaza.x) / (kPlazaRadiusX + 14), dy = (p.y - kPlaza.y) / (kPlazaRadiusY + 14);
  if (dx * dx + dy * dy < 1) return true;
  for (Vec2 end : kPathEnds) {
    if (Capsule(kPlaza, end, 22)(p) < 0) return true;
  }
  return false;
}

void PaintPlazaAndPaths(Canvas& canvas) {
  Shape ways = Ellipse(kPlaza, kPlazaRadiusX, kPlazaRadiusY);
  for (Vec2 end : kPathEnds) ways = ways.SmoothUnion(Capsule(kPlaza, end, 10), 12);
  // The darker grass fringe, grown by 2 pixels, goes down first, so the sand drawn over it leaves
  // a 2-pixel border.
  Fill(canvas, ways.Grown(2), palette::kGrass.dark.WithAlpha(0.6f));
  FillWith(canvas, ways, [](Vec2 p) {
    const float grit = FractalNoise(21, {p.x / 9, p.y / 9}, 2);
    return Mix(kPathSand, palette::kPaper.dark, grit * 0.45f);
  });
  // A ring 2 pixels wide along both radii, between the two inner ellipses.
  Fill(canvas,
       Ellipse(kPlaza, kPlazaRadiusX - 14, kPlazaRadiusY - 9)
           .Subtract(Ellipse(kPlaza, kPlazaRadiusX - 16, kPlazaRadiusY - 11)),
       palette::kPaper.dark.WithAlpha(0.5f));
}

void PaintMeadowDetails(Canvas& canvas) {
  Rng rng(17);
  const Color flowers[] = {palette::kWhite, palette::kGold.light, palette::kPink.light, palette::kRed.light};
  for (int i = 0; i < 260; ++i) {
    const Vec2 at{rng.Uniform(4, kWidth - 4), rng.Uniform(250, kHeight - 4)};
    // Kinds 0 to 2 draw a tuft of two blades and higher kinds draw a flower. Points on or near the
    // sand are dropped, so up to 260 details appear.
    const int kind = rng.Below(5);
    if (NearPath(at)) continue;
    if (kind < 3) {
      const Look blade{palette::kLeafDark, palette::kLeafDark.dark, 0, 0, 0};
      Paint(canvas, Capsule(at, at + Vec2{-2.5f, -6}, 0.8f), blade);
      Paint(canvas, Capsule(at, at + Vec2{2, -5}, 0.8f), blade);
    } else {
      Fill(canvas, Circle(at, 2.2f), flowers[rng.Below(4)]);
      Fill(canvas, Circle(at, 0.9f), palette::kGold.mid);
    }
  }
}

}  // namespace

Canvas MakeWorldBackground() {
  Canvas canvas(1024, 512);
  PaintSky(canvas);
  PaintHills(canvas);
  PaintMeadow(canvas);
  PaintPlazaAndPaths(canvas);
  PaintMeadowDetails(canvas);
  return canvas;
}

}  // namespace assetgen
