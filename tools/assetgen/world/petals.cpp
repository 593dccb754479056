// The seasonal things that drift over the world screen: snowflakes, blossom petals and leaves.
#include <cmath>

#include "tools/assetgen/effects/effects.h"
#include "tools/assetgen/paint/palette.h"

namespace assetgen {

namespace {

// Centre of the 32 by 32 canvas that each maker draws on; shapes are built around it and rotated
// about it.
constexpr Vec2 kCentre{16, 16};

// Petals read over the bright world picture with an outline in a deep tone of their own colour.
Look PetalLook(const Ramp& ramp) { return Look{ramp, Shade(ramp.dark, -0.35f), 1.2f, 0.9f, 2.5f}; }

// A pointed leaf blade between two arcs, pointing up before it is turned.
Shape Blade(float length, float width, float turn) {
  // The radius makes two arcs meet in a lens that is width wide and length tall. Blade(24, 12)
  // gives a radius of (144 + 36) / 12 = 15, with circles centred at x 25 and x 7, whose overlap
  // spans x 10 to 22 and y 4 to 28.
  const float radius = (length * length / 4 + width * width / 4) / width;
  const Shape left = Circle({kCentre.x + radius - width / 2, kCentre.y}, radius);
  const Shape right = Circle({kCentre.x - radius + width / 2, kCentre.y}, radius);
  return left.Intersect(right).Rotated(turn, kCentre);
}

}  // namespace

Canvas MakeSnowflake() {
  Canvas canvas(32, 32);
  Shape flake = Circle(kCentre, 2.5f);
  // Six arms 60 degrees apart, each a capsule reaching 10.5 pixels from the centre. Each arm
  // carries two pairs of side branches at 7 and 10 pixels out, and the inner pair reaches farther.
  for (int arm = 0; arm < 6; ++arm) {
    const float angle = arm * kPi / 3;
    flake = flake.Union(Capsule(kCentre, Rotate({16, 5.5f}, angle, kCentre), 1.4f));
    for (float along : {7.0f, 10.0f}) {
      const Vec2 base = Rotate({16, 16 - along}, angle, kCentre);
      const float reach = along < 9 ? 3.2f : 2.2f;
      flake = flake.Union(Capsule(base, Rotate({16 - reach, 16 - along - reach}, angle, kCentre), 1))
                  .Union(Capsule(base, Rotate({16 + reach, 16 - along - reach}, angle, kCentre), 1));
    }
  }
  Paint(canvas, flake, Look{palette::kLight, palette::kSky.dark, 1, 0.4f, 0});
  return canvas;
}

Canvas MakeBlossomPetal() {
  Canvas canvas(32, 32);
  // An ellipse with a rounded base, notched at the top by a small circle, then tilted 0.35 radians
  // about the centre. The vein is rotated by the same angle so that it stays on the petal.
  const Shape petal = Ellipse({16, 17}, 8.5f, 11)
                          .SmoothUnion(Circle({16, 24}, 5), 3)
                          .Subtract(Circle({16, 4.5f}, 3.2f))
                          .Rotated(0.35f, kCentre);
  Paint(canvas, petal, PetalLook(palette::kPink));
  Fill(canvas, Capsule(Rotate({16, 24}, 0.35f, kCentre), Rotate({16, 14}, 0.35f, kCentre), 0.8f),
       palette::kPink.dark.WithAlpha(0.5f));
  return canvas;
}

Canvas MakeGreenLeaf() {
  Canvas canvas(32, 32);
  constexpr float kTurn = -0.6f;
  // The stem is painted first, so the blade painted after it overlaps the stem's top.
  Paint(canvas, Capsule(Rotate({16, 26}, kTurn, kCentre), Rotate({16, 29.5f}, kTurn, kCentre), 1.1f),
        PetalLook(palette::kLeafDark));
  // The blade is lifted by 1 pixel after it is turned.
  Paint(canvas, Blade(24, 12, kTurn).Moved({0, -1}), PetalLook(palette::kGrass));
  Fill(canvas, Capsule(Rotate({16, 25}, kTurn, kCentre), Rotate({16, 6}, kTurn, kCentre), 0.7f),
       palette::kLeafDark.dark.WithAlpha(0.7f));
  return canvas;
}

Canvas MakeAutumnLeaf() {
  Canvas canvas(32, 32);
  const Vec2 base{16, 19};
  // Five lobes fanning out from the stem, the middle one longest.
  const struct {
    float angle, length, width;
  } lobes[] = {{0, 15, 9}, {-1.1f, 12, 8}, {1.1f, 12, 8}, {-2.1f, 8, 6}, {2.1f, 8, 6}};
  Shape leaf = Circle(base, 4.5f);
  for (const auto& lobe : lobes) {
    // Each lobe is built upright at the centre, moved so that its lower tip sits on the base, and
    // then turned about the base to its angle.
    leaf = leaf.SmoothUnion(
        Blade(lobe.length, lobe.width, 0).Moved(base - kCentre + Vec2{0, -lobe.length / 2}).Rotated(lobe.angle, base),
        1.5f);
  }
  Paint(canvas, Capsule(base, {17.5f, 27.5f}, 1.1f), PetalLook(palette::kDarkWood));
  Paint(canvas, leaf, PetalLook(palette::kOrange));
  for (const auto& lobe : lobes) {
    // Each vein runs from the base to 3 pixels short of its lobe's tip.
    Fill(canvas, Capsule(base, Rotate(base + Vec2{0, -lobe.length + 3}, lobe.angle, base), 0.55f),
         palette::kOrange.dark.WithAlpha(0.65f));
  }
  return canvas;
}

}  // namespace assetgen
