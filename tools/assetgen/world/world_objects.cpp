/*
 * Paints the world-map objects (home burrow, tree, cottage, hill, tower, ranking board and map
 * scroll) into one 1024×512 sprite sheet. MakeWorldObjects gives each object a canvas the size of
 * its frame and runs its paint function on it. It then copies the result to the sheet twice: once
 * as drawn, and once through Highlighted at the object's second frame. Several frames touch or
 * share pixels, so a final pass clears those strips after all drawing is done. The numbered plates
 * use the same TextRenderer throughout.
 */
#include <cmath>
#include <functional>
#include <string>

#include "tools/assetgen/paint/lettering.h"
#include "tools/assetgen/paint/noise.h"
#include "tools/assetgen/paint/palette.h"
#include "tools/assetgen/world/world.h"

namespace assetgen {

namespace {

// Highlighted loops over int(kHoverGlow) = 4 pixels in each direction, and the weight falls to
// zero beyond 4.5 pixels.
constexpr float kHoverGlow = 4;  // width of the gold halo of a highlighted object

Look ObjectLook(const Ramp& ramp) { return Look{ramp, palette::kInk, 2.5f, 1, 5}; }

// The digit size is radius × 1.45 truncated to an int: 11 gives 15, 13 gives 18 and 8 gives 11.
void NumberPlate(Canvas& canvas, const TextRenderer& text, Vec2 centre, char digit, float radius = 11) {
  Paint(canvas, Circle(centre, radius), ObjectLook(palette::kWood));
  Paint(canvas, Circle(centre, radius - 3), Look{palette::kDarkWood, palette::kInk, 0, -0.5f, 0});
  const TextStyle style{
      Face::kRounded, static_cast<int>(radius * 1.45f), palette::kHighlight, palette::kPaper.mid, palette::kInk, 1.5f};
  Letter(canvas, text, std::string(1, digit), centre, Align::kCentre, style);
}

// A wood rim, then gold glass 4 pixels smaller, then two thin bars that span the glass and cross
// at the centre.
void RoundWindow(Canvas& canvas, Vec2 centre, float radius) {
  Paint(canvas, Circle(centre, radius), ObjectLook(palette::kWood));
  Paint(canvas, Circle(centre, radius - 4), Look{palette::kGold, palette::kInk, 1.5f, 0.6f, 3});
  Fill(canvas, Capsule(centre + Vec2{-radius + 4, 0}, centre + Vec2{radius - 4, 0}, 1), palette::kDarkWood.mid);
  Fill(canvas, Capsule(centre + Vec2{0, -radius + 4}, centre + Vec2{0, radius - 4}, 1), palette::kDarkWood.mid);
}

// Expects at least one circle. The first one starts the shape, and each later one is merged in
// list order with the same smoothing.
Shape Blob(std::initializer_list<std::pair<Vec2, float>> circles, float smoothing) {
  auto it = circles.begin();
  Shape blob = Circle(it->first, it->second);
  for (++it; it != circles.end(); ++it) blob = blob.SmoothUnion(Circle(it->first, it->second), smoothing);
  return blob;
}

// The home burrow, stage 0: a grassy mound with a round door, running off the screen's bottom-left.
void PaintBurrow(Canvas& canvas, const TextRenderer& text) {
  // Keeps the mound 8 pixels inside the 324×220 frame on every side, so the 4-pixel hover halo is
  // not cut off at the frame edge.
  const Box room{8, 8, 316, 212};
  // The ellipse reaches y = 282, so the box flattens its bottom at y = 212 and trims its right
  // side at x = 316.
  const Shape mound = Ellipse({170, 170}, 152, 112).Intersect(RoundedBox(room, 0));
  Paint(canvas, mound, ObjectLook(palette::kGrass));
  // Shrinking the mound by 3 keeps the speckles off its outline. Only noise values above 0.62
  // leave a half-transparent light patch; elsewhere the alpha is 0.
  FillWith(canvas, mound.Grown(-3), [](Vec2 p) {
    const float n = FractalNoise(44, {p.x / 18, p.y / 18}, 2);
    return palette::kGrass.light.WithAlpha(n > 0.62f ? 0.5f : 0);
  });
  // The stone ring frames the wooden door, and the three plank lines and the gold knob are drawn
  // on top of it.
  Paint(canvas, Ring({165, 160}, 45, 12), ObjectLook(palette::kStone));
  Paint(canvas, Circle({165, 160}, 39), ObjectLook(palette::kWood));
  for (float x : {150.0f, 165.0f, 180.0f}) Fill(canvas, Capsule({x, 126}, {x, 200}, 1.2f), palette::kWood.dark);
  Paint(canvas, Circle({184, 165}, 4.5f), ObjectLook(palette::kGold));
  RoundWindow(canvas, {78, 150}, 17);
  RoundWindow(canvas, {254, 150}, 17);
  Paint(canvas, RoundedBox(Box{236, 40, 256, 84}, 3), ObjectLook(palette::kStone));
  // Three circles shrinking from 8 to 4 and rising to the upper right form smoke above the
  // chimney.
  Fill(canvas, Blob({{{248, 30}, 8}, {{258, 20}, 6}, {{266, 12}, 4}}, 4), palette::kWhite.WithAlpha(0.7f));
  NumberPlate(canvas, text, {165, 96}, '0', 13);
}

// Stage 1: a tall tree with a door in its trunk. Its crown stays clear of stage 4's tower on the right and
// its roots of the picked map's top.
void PaintTree(Canvas& canvas, const TextRenderer& text) {
  // A single root is painted before the trunk, so the trunk covers the root's joint.
  Paint(canvas, Capsule({92, 330}, {62, 338}, 7, 4), ObjectLook(palette::kDarkWood));
  const Shape trunk = Polygon({{100, 150}, {150, 150}, {156, 322}, {170, 334}, {86, 334}, {94, 322}}).Grown(2);
  Paint(canvas, trunk, ObjectLook(palette::kDarkWood));
  for (float y : {190.0f, 240.0f, 300.0f}) Fill(canvas, Capsule({108, y}, {118, y + 6}, 1.2f), palette::kDarkWood.dark);
  // Five circles merged with smoothing 12 give one crown outline. The leaves, fruit and window
  // below are drawn over it.
  const Shape crown = Blob({{{118, 86}, 68}, {{64, 110}, 46}, {{168, 64}, 44}, {{128, 128}, 38}, {{46, 64}, 32}}, 12);
  Paint(canvas, crown, ObjectLook(palette::kLeafDark));
  // The fixed seed makes every run place the same leaves.
  Rng rng(12);
  for (int leaf = 0; leaf < 26; ++leaf) {
    const Vec2 at{rng.Uniform(30, 175), rng.Uniform(30, 150)};
    // A candidate is only drawn when the crown's value there is below -8. That puts it well inside
    // the crown, so at most 26 leaves appear and fewer in practice.
    if (crown(at) < -8) Fill(canvas, Ellipse(at, 7, 4), palette::kLeafDark.light.WithAlpha(0.55f));
  }
  for (Vec2 fruit : {Vec2{80, 120}, Vec2{150, 96}, Vec2{112, 60}, Vec2{60, 80}}) {
    Paint(canvas, Circle(fruit, 5), ObjectLook(palette::kRed));
  }
  Paint(canvas, RoundedBox(Box{110, 268, 142, 322}, 14), ObjectLook(palette::kWood));
  Paint(canvas, Circle({135, 296}, 2.5f), ObjectLook(palette::kGold));
  RoundWindow(canvas, {126, 222}, 12);
  NumberPlate(canvas, text, {126, 176}, '1');
}

// Stage 2: a small cottage.
void PaintHut(Canvas& canvas, const TextRenderer& text) {
  // The chimney is painted first, so the roof painted later covers its base. The walls start at y
  // = 38, above the roof's eaves at y = 44, so the roof also overlaps them.
  Paint(canvas, RoundedBox(Box{48, 12, 58, 34}, 2), ObjectLook(palette::kStone));
  Paint(canvas, RoundedBox(Box{13, 38, 59, 78}, 3), ObjectLook(palette::kPaper));
  Paint(canvas, Polygon({{5, 44}, {36, 12}, {67, 44}}).Grown(1.5f), ObjectLook(palette::kRed));
  Paint(canvas, RoundedBox(Box{29, 55, 43, 78}, 6), ObjectLook(palette::kWood));
  NumberPlate(canvas, text, {36, 32}, '2', 8);
}

// Stage 3: a hill with a cave and a flag on top.
void PaintHill(Canvas& canvas, const TextRenderer& text) {
  // Clipping at y = 139 gives the hill a flat base. The cave is clipped at 138 so its mouth sits
  // on that base.
  const Shape hill = Ellipse({82, 140}, 74, 82).Intersect(RoundedBox(Box{8, 8, 156, 139}, 0));
  Paint(canvas, hill, ObjectLook(palette::kGrass));
  Paint(canvas, Blob({{{40, 118}, 9}, {{54, 124}, 7}}, 3), ObjectLook(palette::kStone));
  Paint(canvas, Ellipse({118, 100}, 9, 7), ObjectLook(palette::kStone));
  const Shape cave = Ellipse({84, 132}, 22, 26).Intersect(RoundedBox(Box{50, 90, 120, 138}, 0));
  Paint(canvas, cave, Look{palette::kTunnel, palette::kInk, 2.5f, -0.8f, 4});
  Paint(canvas, Capsule({82, 62}, {82, 18}, 2), ObjectLook(palette::kWood));
  Paint(canvas, Polygon({{84, 18}, {116, 28}, {84, 40}}).Grown(1), ObjectLook(palette::kRed));
  NumberPlate(canvas, text, {100, 29}, '3', 8);
}

// Stage 4: a narrow stone tower.
void PaintTower(Canvas& canvas, const TextRenderer& text) {
  const Shape body = RoundedBox(Box{15, 44, 49, 137}, 3);
  Paint(canvas, body, ObjectLook(palette::kStone));
  // Rows start at y = 56, 68, … 128. The vertical joint switches between x = 26 and x = 38 from
  // one row to the next, so the bricks are staggered.
  for (int row = 0; row < 7; ++row) {
    const float y = 56 + row * 12.0f;
    Fill(canvas, Capsule({18, y}, {46, y}, 0.7f), palette::kStone.dark.WithAlpha(0.7f));
    const float x = row % 2 == 0 ? 26.0f : 38.0f;
    Fill(canvas, Capsule({x, y}, {x, y + 12}, 0.7f), palette::kStone.dark.WithAlpha(0.7f));
  }
  Paint(canvas, Polygon({{10, 48}, {32, 10}, {54, 48}}).Grown(1), ObjectLook(palette::kPurple));
  Paint(canvas, RoundedBox(Box{25, 62, 39, 80}, 7), Look{palette::kGold, palette::kInk, 2, 0.6f, 3});
  Paint(canvas, RoundedBox(Box{24, 116, 40, 137}, 7), ObjectLook(palette::kWood));
  NumberPlate(canvas, text, {32, 98}, '4', 9);
}

void PaintTrophy(Canvas& canvas, Vec2 at) {
  Paint(canvas, RoundedBox(Box{at.x - 12, at.y + 16, at.x + 12, at.y + 22}, 2), ObjectLook(palette::kDarkWood));
  Paint(canvas, Capsule(at + Vec2{0, 6}, at + Vec2{0, 16}, 3), ObjectLook(palette::kGold));
  Paint(canvas, Ring(at + Vec2{-14, -8}, 6, 3), ObjectLook(palette::kGold));
  Paint(canvas, Ring(at + Vec2{14, -8}, 6, 3), ObjectLook(palette::kGold));
  // The box cuts the ellipse flat, giving a cup shape. The handle rings at ±14 are painted before
  // it, so the cup covers their inner halves.
  const Shape cup = Ellipse(at + Vec2{0, -8}, 15, 16).Intersect(RoundedBox(Box::Around(at + Vec2{0, -4}, 16, 14), 0));
  Paint(canvas, cup, ObjectLook(palette::kGold));
  Fill(canvas, Star(at + Vec2{0, -6}, 5, 6, 2.6f), palette::kGold.light);
}

// The ranking: a board hanging from two ropes with a trophy.
void PaintRankingBoard(Canvas& canvas) {
  for (float x : {26.0f, 81.0f}) Paint(canvas, Capsule({x, 5}, {x, 34}, 1.5f), ObjectLook(palette::kPaper));
  Paint(canvas, RoundedBox(Box{9, 30, 98, 134}, 8), ObjectLook(palette::kWood));
  Paint(canvas, RoundedBox(Box{17, 38, 90, 126}, 5), Look{palette::kPanel, palette::kInk, 1.5f, 0.5f, 4});
  PaintTrophy(canvas, {53, 74});
  // The stars at x = 37, 53 and 69 are centred under the trophy at x = 53.
  for (int i = 0; i < 3; ++i) Fill(canvas, Star({37.0f + 16 * i, 112}, 5, 5, 2.2f), palette::kGold.mid);
}

// The picked map: an unrolled scroll with a dotted way to a cross.
void PaintMapScroll(Canvas& canvas) {
  Paint(canvas, RoundedBox(Box{18, 14, 89, 62}, 3), ObjectLook(palette::kPaper));
  for (float x : {16.0f, 91.0f}) Paint(canvas, Capsule({x, 10}, {x, 66}, 6), ObjectLook(palette::kWood));
  // The dotted path ends at (70, 30), just left of the cross drawn between x = 73 and x = 83.
  const Vec2 way[] = {{28, 50}, {38, 44}, {46, 48}, {55, 40}, {62, 32}, {70, 30}};
  for (Vec2 dot : way) Fill(canvas, Circle(dot, 1.8f), palette::kRed.mid);
  Paint(canvas, Capsule({73, 20}, {83, 30}, 2), ObjectLook(palette::kRed));
  Paint(canvas, Capsule({83, 20}, {73, 30}, 2), ObjectLook(palette::kRed));
  Fill(canvas, Blob({{{32, 24}, 5}, {{40, 22}, 4}}, 3), palette::kGrass.mid.WithAlpha(0.6f));
}

// The highlighted frame: a gold halo around the drawing, the drawing a little brighter.
Canvas Highlighted(const Canvas& normal) {
  // The halo has the same size as the drawing, so any glow past the canvas edge is lost. This is
  // why the objects keep a margin.
  Canvas halo(normal.Width(), normal.Height());
  for (int y = 0; y < normal.Height(); ++y) {
    for (int x = 0; x < normal.Width(); ++x) {
      float strength = 0;
      for (int dy = -int(kHoverGlow); dy <= int(kHoverGlow); ++dy) {
        for (int dx = -int(kHoverGlow); dx <= int(kHoverGlow); ++dx) {
          // The weight is 4.5 minus the distance, clamped to 0…1. For example, distance 3 gives 1,
          // distance 4 gives 0.5 and √17 ≈ 4.12 gives 0.38.
          const float weight = Clamp01(kHoverGlow + 0.5f - std::sqrt(float(dx * dx + dy * dy)));
          if (weight > 0) strength = std::max(strength, normal.Get(x + dx, y + dy).a * weight);
        }
      }
      // Boosting the strength by 1.3 makes the glow stronger. For example, a pixel 4 away from an
      // opaque pixel gets alpha 0.65.
      halo.Set(x, y, palette::kGold.light.WithAlpha(Clamp01(strength * 1.3f)));
    }
  }
  Canvas bright = normal;
  for (int y = 0; y < bright.Height(); ++y) {
    for (int x = 0; x < bright.Width(); ++x) {
      const Color c = bright.Get(x, y);
      // The shaded colour takes back the pixel's own alpha, so edge transparency is unchanged.
      bright.Set(x, y, Shade(c, 0.1f).WithAlpha(c.a));
    }
  }
  // The brightened drawing goes on top, so the halo only shows around it.
  halo.Draw(bright, 0, 0);
  return halo;
}

// Both boxes have the same size in every entry, because Highlighted returns a canvas the size of
// the normal one.
struct ObjectPlacement {
  Box normal, highlighted;
  std::function<void(Canvas&)> paint;
};

}  // namespace

// The lambdas capture text by reference and are only called inside this function.
Canvas MakeWorldObjects(const TextRenderer& text) {
  const ObjectPlacement objects[] = {
      {Box::At(593, 0, 324, 220), Box::At(593, 220, 324, 220), [&](Canvas& c) { PaintBurrow(c, text); }},
      {Box::At(0, 0, 265, 366), Box::At(265, 0, 265, 366), [&](Canvas& c) { PaintTree(c, text); }},
      {Box::At(0, 428, 72, 84), Box::At(72, 428, 72, 84), [&](Canvas& c) { PaintHut(c, text); }},
      {Box::At(265, 365, 164, 147), Box::At(429, 365, 164, 147), [&](Canvas& c) { PaintHill(c, text); }},
      {Box::At(529, 75, 64, 145), Box::At(529, 220, 64, 145), [&](Canvas& c) { PaintTower(c, text); }},
      {Box::At(917, 75, 107, 145), Box::At(917, 220, 107, 145), PaintRankingBoard},
      {Box::At(917, 0, 107, 75), Box::At(917, 365, 107, 75), PaintMapScroll},
  };
  Canvas sheet(1024, 512);
  for (const ObjectPlacement& object : objects) {
    Canvas normal(static_cast<int>(object.normal.Width()), static_cast<int>(object.normal.Height()));
    object.paint(normal);
    sheet.Draw(normal, static_cast<int>(object.normal.left), static_cast<int>(object.normal.top));
    sheet.Draw(Highlighted(normal), static_cast<int>(object.highlighted.left),
               static_cast<int>(object.highlighted.top));
  }
  // Where other objects stand in front of the tree, and the pixels two frames share, stay clear.
  for (float left : {0.0f, 265.0f}) {
    // For left = 0 this empties x 186–250, y 113–258 in each tree frame. That is the 64×145 size
    // of a tower frame. The second call empties a strip 107 wide, the width of the board and map
    // frames, along the tree frames' bottom rows.
    sheet.Clear(static_cast<int>(left) + 186, 113, 64, 145);
    sheet.Clear(static_cast<int>(left) + 130, 345, 107, 21);
  }
  // The tree's highlighted frame ends at x = 530, so it shares column 529 with the tower's frames
  // between y = 75 and y = 365.
  sheet.Clear(529, 75, 1, 290);
  // The tree frames are 366 tall, so they share row 365 with the hill frames that start there.
  sheet.Clear(265, 365, 265, 1);
  return sheet;
}

}  // namespace assetgen
