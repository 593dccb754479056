// Effects made of light: sparkles, flashes, rings and the flame.
#include "tools/assetgen/effects/effects.h"
#include "tools/assetgen/paint/palette.h"

namespace assetgen {

namespace {

// A warm off-white shared by the sparkle, the mouse glow, the flame's core and the centres of the
// mine and shot flashes.
const Color kWarmWhite = Color::Hex(0xFFF8DC);

}  // namespace

// The sparkle is centred at (50, 50) of the 128 by 128 canvas, inside the (0, 0, 100, 100)
// rectangle. Its layers run from a wide gold halo to a small white core, each drawn over the one
// before.
Canvas MakeLightEffect() {
  Canvas canvas(128, 128);
  const Vec2 centre{50, 50};
  Glow(canvas, Circle(centre, 4), palette::kGold.light.WithAlpha(0.55f), 30);
  Glow(canvas, Star(centre, 4, 30, 3, kPi / 4), kWarmWhite.WithAlpha(0.6f), 5);
  Glow(canvas, Star(centre, 4, 42, 4.5f), palette::kWhite, 4);
  Glow(canvas, Circle(centre, 6), palette::kWhite, 8);
  return canvas;
}

Canvas MakeMouseLight() {
  Canvas canvas(32, 32);
  Glow(canvas, Circle({16, 16}, 3), kWarmWhite, 12);
  return canvas;
}

Canvas MakeFireEffect() {
  Canvas canvas(32, 32);
  // Builds a teardrop that sits on `bottom`. A circle of the given radius, centred one radius
  // above `bottom`, is smoothly joined to a triangle whose tip is `height` above `bottom` at x
  // 17.5. For example, flame(28, 8, 23) has its circle centred at y 20 and its tip at y 5.
  auto flame = [](float bottom, float radius, float height) {
    return Circle({16, bottom - radius}, radius)
        .SmoothUnion(Polygon({{16 - radius * 0.7f, bottom - radius},
                              {16 + radius * 0.7f, bottom - radius},
                              {17.5f, bottom - height}}),
                     radius * 0.6f);
  };
  Glow(canvas, Circle({16, 19}, 5), palette::kOrange.light.WithAlpha(0.45f), 6);
  Paint(canvas, flame(28, 8, 23), Look{palette::kOrange, palette::kRed.dark, 1.2f, 0.8f, 2});
  // The inner flame, flame(27, 5, 16), has its circle at y 22 and its tip at y 11. That keeps it
  // inside the outer one, so orange shows all round it.
  Paint(canvas, flame(27, 5, 16), Look{palette::kGold, palette::kGold.dark, 0, 0.5f, 0});
  Fill(canvas, Ellipse({16, 22.5f}, 2.5f, 3.5f), kWarmWhite);
  return canvas;
}

// Three layers share one centre: a soft glow at radius 26, the solid ring over it, and a fainter,
// thinner ring at radius 20.
Canvas MakeZoomRing() {
  Canvas canvas(64, 64);
  Glow(canvas, Ring({32, 32}, 26, 1.5f), palette::kWhite.WithAlpha(0.5f), 4);
  Fill(canvas, Ring({32, 32}, 26, 3), palette::kWhite);
  Fill(canvas, Ring({32, 32}, 20, 1.2f), palette::kWhite.WithAlpha(0.6f));
  return canvas;
}

Canvas MakeMineFlash() {
  Canvas canvas(32, 32);
  const Vec2 centre{16, 16};
  Glow(canvas, Circle(centre, 6), palette::kRed.light.WithAlpha(0.6f), 9);
  Paint(canvas, Star(centre, 8, 13.5f, 6.5f), Look{palette::kRed, palette::kRed.dark, 1.2f, 0.6f, 0});
  Paint(canvas, Star(centre, 8, 9, 4.5f, kPi / 8), Look{palette::kGold, palette::kOrange.dark, 1, 0.4f, 0});
  Fill(canvas, Circle(centre, 3), kWarmWhite);
  return canvas;
}

Canvas MakeSpawnRing() {
  Canvas canvas(64, 64);
  const Vec2 centre{32, 32};
  Glow(canvas, Ring(centre, 24, 3), palette::kPurple.light.WithAlpha(0.6f), 5);
  Paint(canvas, Ring(centre, 24, 4), Look{palette::kPurple, palette::kPurple.dark, 1.2f, 0.5f, 0});
  // Eight spokes, one every quarter pi. Each is the segment from (32, 12) to (32, 4), straight
  // above the centre, rotated about it. That places every spoke 20 to 28 pixels out, across the
  // ring of radius 24.
  for (int i = 0; i < 8; ++i) {
    const float angle = i * kPi / 4;
    const Vec2 from = Rotate({32, 12}, angle, centre), to = Rotate({32, 4}, angle, centre);
    Fill(canvas, Capsule(from, to, 1.6f, 0.6f), palette::kPurple.light);
  }
  Glow(canvas, Circle(centre, 5), palette::kWhite.WithAlpha(0.8f), 10);
  return canvas;
}

Canvas MakeShotFlash() {
  Canvas canvas(32, 32);
  const Vec2 centre{16, 16};
  Glow(canvas, Circle(centre, 4), palette::kGold.light.WithAlpha(0.7f), 9);
  // Both stars use the same gold look. The second one is smaller and is given an extra angle
  // argument.
  Paint(canvas, Star(centre, 4, 14, 3), Look{palette::kGold, palette::kOrange.dark, 1, 0.4f, 0});
  Paint(canvas, Star(centre, 4, 8, 2.2f, kPi / 4), Look{palette::kGold, palette::kOrange.dark, 1, 0.4f, 0});
  Fill(canvas, Ring(centre, 10, 1.2f), palette::kWhite.WithAlpha(0.85f));
  Fill(canvas, Circle(centre, 3), kWarmWhite);
  return canvas;
}

}  // namespace assetgen
