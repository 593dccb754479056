// Icons of the ground things: rocks, mud, worm hole, gate, mine and trap.
#include <cmath>

#include "tools/assetgen/field/icons.h"
#include "tools/assetgen/paint/noise.h"
#include "tools/assetgen/paint/palette.h"

namespace assetgen {

namespace {

// An irregular rounded rock outline around a centre (design units), the same for the same seed.
Shape RockShape(const IconFrame& frame, Vec2 centre, float radius, uint64_t seed) {
  // Nine corners at evenly spaced angles, each nudged by up to a fifth of a step. Each lies at 78
  // to 95 percent of the radius. The angle starts straight up (sin for x, minus cos for y), and
  // the vertical reach is squashed to 90 percent.
  Rng rng(seed);
  std::vector<Vec2> points;
  constexpr int kCorners = 9;
  for (int i = 0; i < kCorners; ++i) {
    const float angle = 2 * kPi * (i + rng.Uniform(-0.2f, 0.2f)) / kCorners;
    const float reach = radius * rng.Uniform(0.78f, 0.95f);
    points.push_back(frame.At(centre.x + std::sin(angle) * reach, centre.y - std::cos(angle) * reach * 0.9f));
  }
  // Growing by 12 percent of the radius rounds the corners and brings the outline back out toward
  // the full radius. Points go through frame.At and the growth through frame.Size, so the rock
  // scales with the icon.
  return Polygon(std::move(points)).Grown(frame.Size(radius * 0.12f));
}

// Paints the rock in the stone look, then adds a soft white highlight up and to the left of its
// centre, sized from the radius.
void PaintRock(Canvas& canvas, const IconFrame& frame, Vec2 centre, float radius, uint64_t seed) {
  Paint(canvas, RockShape(frame, centre, radius, seed), frame.LookOf(palette::kStone));
  Fill(canvas,
       Ellipse(frame.At(centre.x - radius * 0.35f, centre.y - radius * 0.4f), frame.Size(radius * 0.28f),
               frame.Size(radius * 0.18f)),
       palette::kWhite.WithAlpha(0.55f));
}

}  // namespace

Look IconFrame::LookOf(const Ramp& ramp) const {
  // The outline width scales 1.1 per design unit but never drops below one pixel. For example,
  // scale 0.5 gives 1 and scale 2 gives 2.2.
  return Look{ramp, palette::kInk, std::max(1.0f, 1.1f * scale), 1, 2.5f * scale};
}

void DrawGroundShadow(Canvas& canvas, const IconFrame& frame, float width, float height, float y) {
  // Does nothing for frames with ground_shadow off, as for the falling food. Otherwise it draws an
  // ellipse of width by height design units centred at (12, y).
  if (!frame.ground_shadow) return;
  Fill(canvas, Ellipse(frame.At(12, y), frame.Size(width / 2), frame.Size(height / 2)), palette::kShadow);
}

void DrawBoulder(Canvas& canvas, const IconFrame& frame) {
  DrawGroundShadow(canvas, frame, 19, 5, 19.5f);
  PaintRock(canvas, frame, {12, 12}, 9.5f, 7);
  // Every colour is ink and the other look values are zero, so the crack capsules come out as
  // plain dark strokes.
  const Look crack{{palette::kInk, palette::kInk, palette::kInk}, palette::kInk, 0, 0, 0};
  // The first two capsules share the point (14.5, 7.5) and form one bent crack. The third is a
  // separate short crack on the lower left.
  Paint(canvas, Capsule(frame.At(15.5f, 3.5f), frame.At(14.5f, 7.5f), frame.Size(0.45f)), crack);
  Paint(canvas, Capsule(frame.At(14.5f, 7.5f), frame.At(16, 10), frame.Size(0.4f)), crack);
  Paint(canvas, Capsule(frame.At(5, 14), frame.At(8, 16), frame.Size(0.4f)), crack);
}

void DrawPebbles(Canvas& canvas, const IconFrame& frame) {
  DrawGroundShadow(canvas, frame, 20, 5, 20);
  // Each rock has its own seed, so each gets its own outline. Later rocks are painted over earlier
  // ones where they overlap.
  PaintRock(canvas, frame, {16.5f, 8.5f}, 5, 27);
  PaintRock(canvas, frame, {8.5f, 13}, 6.5f, 28);
  PaintRock(canvas, frame, {16, 16.5f}, 5, 29);
}

void DrawMud(Canvas& canvas, const IconFrame& frame) {
  // Three ellipses merged by smooth unions. The blend widths also go through frame.Size, so the
  // puddle keeps its proportions at any scale.
  const Shape puddle = Ellipse(frame.At(12, 13.5f), frame.Size(9.5f), frame.Size(6.5f))
                           .SmoothUnion(Ellipse(frame.At(15, 8.5f), frame.Size(5), frame.Size(3.5f)), frame.Size(2.5f))
                           .SmoothUnion(Ellipse(frame.At(5.5f, 16), frame.Size(3.5f), frame.Size(3)), frame.Size(2));
  Look look = frame.LookOf(palette::kMud);
  look.shading = -0.7f;  // a hollow: lit on the far side
  Paint(canvas, puddle, look);
  Fill(canvas, Circle(frame.At(20.5f, 19.5f), frame.Size(1.3f)), palette::kMud.mid);
  Fill(canvas, Circle(frame.At(3.5f, 8.5f), frame.Size(1)), palette::kMud.mid);
  const Color gloss = palette::kMud.light.WithAlpha(0.9f);
  Fill(canvas, Capsule(frame.At(7.5f, 11.5f), frame.At(11, 10), frame.Size(0.8f)), gloss);
  Fill(canvas, Capsule(frame.At(14, 7.5f), frame.At(16.5f, 7), frame.Size(0.6f)), gloss);
  // Bubbles are mud-coloured rings with zero for the other look values. The white dot at (14,
  // 14.8) lies on the larger bubble.
  const Look bubble{palette::kMud, palette::kMud.dark, 0, 0, 0};
  Paint(canvas, Ring(frame.At(14.5f, 15.5f), frame.Size(1.7f), frame.Size(0.7f)), bubble);
  Paint(canvas, Ring(frame.At(9, 16.5f), frame.Size(1), frame.Size(0.6f)), bubble);
  Fill(canvas, Circle(frame.At(14, 14.8f), frame.Size(0.5f)), palette::kWhite.WithAlpha(0.8f));
}

void DrawWormHole(Canvas& canvas, const IconFrame& frame, float turn) {
  const Vec2 centre = frame.At(12, 12);
  const float radius = frame.Size(9.5f);
  Fill(canvas, Circle(centre, radius + frame.Size(1.6f)), palette::kPurple.dark.WithAlpha(0.35f));
  // Each pixel's colour comes from its polar position. r is the distance over the radius, and
  // sin(3·angle + 7r − 2π·turn) winds three spiral arms. Arms appear where the swirl lies between
  // 0.45 and 0.75, and they fade in between r 0.1 and 0.45, so the middle stays dark.
  FillWith(canvas, Circle(centre, radius), [&](Vec2 p) {
    const Vec2 d = p - centre;
    const float r = Length(d) / radius;
    const float angle = std::atan2(d.y, d.x);
    // Since there are three arms, turn = 1 shifts the phase by 2π, which rotates the swirl by a
    // third of a circle and brings it back onto itself. That is why 0 to 1 is one step of the
    // cycle.
    const float swirl = 0.5f + 0.5f * std::sin(3 * angle + 7 * r - turn * 2 * kPi);
    const float arm = SmoothStep(0.45f, 0.75f, swirl) * SmoothStep(0.1f, 0.45f, r);
    // The background deepens from ink at the centre to dark purple at r 0.6 and beyond.
    const Color deep = Mix(palette::kInk, palette::kPurple.dark, SmoothStep(0.0f, 0.6f, r));
    return Mix(deep, Mix(palette::kPurple.light, palette::kPurple.mid, r), arm);
  });
  Paint(canvas, Ring(centre, radius, frame.Size(1.2f)), Look{palette::kPurple, palette::kInk, frame.Size(0.5f), 0, 0});
  Glow(canvas, Circle(centre, frame.Size(1.2f)), palette::kPurple.light.WithAlpha(0.8f), frame.Size(2.5f));
}

void DrawGate(Canvas& canvas, const IconFrame& frame) {
  const Vec2 centre = frame.At(12, 12);
  Fill(canvas, Circle(centre, frame.Size(6)), palette::kWhite.WithAlpha(0.3f));
  // A thick ring at radius 7.5. Four knobs of radius 2 are added at (12, 3), nine units above the
  // centre, rotated by the Direction's value in quarter turns.
  Shape gate = Ring(centre, frame.Size(7.5f), frame.Size(4));
  for (Direction side : {Direction::kUp, Direction::kLeft, Direction::kDown, Direction::kRight}) {
    const float angle = static_cast<int>(side) * kPi / 2;
    gate = gate.Union(Circle(Rotate(frame.At(12, 3), angle, centre), frame.Size(2)));
  }
  Look look = frame.LookOf(palette::kLight);
  // The outline has a floor of 0.8 pixels rather than LookOf's one pixel, and it scales 0.8 per
  // unit.
  look.outline_width = std::max(0.8f, frame.Size(0.8f));
  Paint(canvas, gate, look);
}

void DrawMine(Canvas& canvas, const IconFrame& frame) {
  DrawGroundShadow(canvas, frame, 16, 4, 20);
  const Vec2 centre = frame.At(12, 13);
  // Eight tapered steel spikes run 9.5 units from the centre (12, 13), one every eighth of a turn.
  // They are painted before the body, so the charcoal disc of radius 6.5 covers their roots and
  // leaves 3 units showing.
  for (int i = 0; i < 8; ++i) {
    const Vec2 tip = Rotate(frame.At(12, 3.5f), i * kPi / 4, centre);
    Paint(canvas, Capsule(centre, tip, frame.Size(1.3f), frame.Size(0.8f)), frame.LookOf(palette::kSteel));
  }
  Paint(canvas, Circle(centre, frame.Size(6.5f)), frame.LookOf(palette::kCharcoal));
  Fill(canvas, Ellipse(frame.At(9.8f, 10.8f), frame.Size(1.8f), frame.Size(1.2f)), palette::kWhite.WithAlpha(0.5f));
  // The red glow goes under a painted red dot at the same point.
  Glow(canvas, Circle(frame.At(12, 13), frame.Size(1.6f)), palette::kRed.light.WithAlpha(0.9f), frame.Size(2.5f));
  Paint(canvas, Circle(frame.At(12, 13), frame.Size(1.7f)), frame.LookOf(palette::kRed));
}

void DrawTrap(Canvas& canvas, const IconFrame& frame) {
  const Vec2 centre = frame.At(12, 12);
  Paint(canvas, Circle(centre, frame.Size(9.5f)), frame.LookOf(palette::kStone));
  Fill(canvas, Circle(centre, frame.Size(6.5f)), palette::kTunnelDeep.WithAlpha(0.7f));
  constexpr int kTeeth = 10;
  // Ten teeth, offset by half a step so none points straight up. Each triangle runs from 7.5 units
  // out (design y 4.5) to a tip 3.7 units from the centre (y 8.3). The tips stop just outside the
  // red centre of radius 2.8.
  for (int i = 0; i < kTeeth; ++i) {
    const float angle = 2 * kPi * (i + 0.5f) / kTeeth;
    const Shape tooth =
        Polygon({Rotate(frame.At(10.3f, 4.5f), angle, centre), Rotate(frame.At(13.7f, 4.5f), angle, centre),
                 Rotate(frame.At(12, 8.3f), angle, centre)});
    Paint(canvas, tooth, Look{palette::kSteel, palette::kInk, frame.Size(0.8f), 0.5f, 0});
  }
  Paint(canvas, Circle(centre, frame.Size(2.8f)), frame.LookOf(palette::kRed));
  // Two small steel blocks sit on the left and right edges, from x 1.5 to 4 and from x 20 to 22.5.
  Paint(canvas, RoundedBox(frame.Area(1.5f, 10.5f, 4, 13.5f), frame.Size(0.8f)), frame.LookOf(palette::kSteel));
  Paint(canvas, RoundedBox(frame.Area(20, 10.5f, 22.5f, 13.5f), frame.Size(0.8f)), frame.LookOf(palette::kSteel));
}

}  // namespace assetgen
