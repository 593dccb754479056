// Icons of the things a player places or meets: food, filth, push plates, the shovel and the two flags.
#include <cmath>

#include "tools/assetgen/field/icons.h"
#include "tools/assetgen/paint/palette.h"

namespace assetgen {

namespace {

// The turn from an upward arrow to one pointing in the direction. The canvas's y grows downward, so a
// positive angle turns clockwise on screen, and up, left, down, right are counter-clockwise quarter turns.
float AngleOf(Direction direction) { return -static_cast<int>(direction) * kPi / 2; }

// Shared by both flags. The foot shadow is filled here directly rather than through
// DrawGroundShadow, so it does not depend on ground_shadow.
void DrawPole(Canvas& canvas, const IconFrame& frame) {
  Fill(canvas, Ellipse(frame.At(8, 21), frame.Size(3.5f), frame.Size(1.3f)), palette::kShadow);
  // The wooden pole runs from the foot at (8, 21) up to y 3.5, and the gold knob covers its top at
  // (8, 3).
  Paint(canvas, Capsule(frame.At(8, 21), frame.At(8, 3.5f), frame.Size(0.9f)), frame.LookOf(palette::kWood));
  Paint(canvas, Circle(frame.At(8, 3), frame.Size(1.3f)), frame.LookOf(palette::kGold));
}

}  // namespace

void DrawApple(Canvas& canvas, const IconFrame& frame) {
  DrawGroundShadow(canvas, frame, 14, 3.5f, 20.5f);
  // Two overlapping circles, smoothly joined, make the wide body. A small circle is cut from the
  // top: the body's top edge is at y 7.5 and the cut reaches down to y 8.0, leaving a shallow dip.
  const Shape body = Circle(frame.At(9.8f, 13.5f), frame.Size(6))
                         .SmoothUnion(Circle(frame.At(14.2f, 13.5f), frame.Size(6)), frame.Size(2))
                         .Subtract(Circle(frame.At(12, 6.2f), frame.Size(1.8f)));
  // The stem is painted before the body, so the body covers the stem's lower end at y 8.5.
  Paint(canvas, Capsule(frame.At(12, 8.5f), frame.At(13, 4.5f), frame.Size(0.8f)), frame.LookOf(palette::kDarkWood));
  Paint(canvas, body, frame.LookOf(palette::kRed));
  // The leaf ellipse is rotated about its own centre, so it stays in place while it tilts.
  Paint(canvas, Ellipse(frame.At(16, 5.5f), frame.Size(3), frame.Size(1.5f)).Rotated(-0.5f, frame.At(16, 5.5f)),
        frame.LookOf(palette::kGrass));
  Fill(canvas, Ellipse(frame.At(9, 11), frame.Size(1.4f), frame.Size(2.2f)), palette::kWhite.WithAlpha(0.7f));
}

void DrawFilth(Canvas& canvas, const IconFrame& frame) {
  DrawGroundShadow(canvas, frame, 18, 4, 20);
  // Three ellipses narrow and rise toward the top, and a short capsule tip is added. All four are
  // smoothly merged into one pile.
  const Shape pile =
      Ellipse(frame.At(12, 17.5f), frame.Size(8), frame.Size(3.3f))
          .SmoothUnion(Ellipse(frame.At(12, 14), frame.Size(5.8f), frame.Size(2.8f)), frame.Size(1.5f))
          .SmoothUnion(Ellipse(frame.At(12.5f, 11), frame.Size(3.8f), frame.Size(2.3f)), frame.Size(1.5f))
          .SmoothUnion(Capsule(frame.At(12.5f, 10), frame.At(14.5f, 7.2f), frame.Size(1.3f)), frame.Size(1));
  Paint(canvas, pile, frame.LookOf(palette::kFilth));
  Fill(canvas, Ellipse(frame.At(9.5f, 13.3f), frame.Size(1.6f), frame.Size(0.7f)),
       palette::kFilth.light.WithAlpha(0.9f));
  const Look stink = Look{palette::kGrass, palette::kInk, frame.Size(0.5f), 0, 0};
  // Two columns of three strokes, at x 5 and x 19. Each stroke rises 2.4 units, and the next one
  // starts 2.6 units higher with its lean reversed by `sway`. So each stroke begins 0.2 units
  // below where the previous one ended, and together they form a zigzag.
  for (float x : {5.0f, 19.0f}) {
    for (int i = 0; i < 3; ++i) {
      const float y = 10 - i * 2.6f;
      const float sway = (i % 2 == 0 ? 1.0f : -1.0f) * 0.9f;
      Paint(canvas, Capsule(frame.At(x - sway, y), frame.At(x + sway, y - 2.4f), frame.Size(0.55f)), stink);
    }
  }
}

void DrawOneWay(Canvas& canvas, const IconFrame& frame, Direction direction, bool plate) {
  const Vec2 centre = frame.At(12, 12);
  if (plate) {
    Paint(canvas, RoundedBox(frame.Area(3, 3, 21, 21), frame.Size(3)), frame.LookOf(palette::kCharcoal));
    for (Vec2 rivet : {Vec2{5.5f, 5.5f}, Vec2{18.5f, 5.5f}, Vec2{5.5f, 18.5f}, Vec2{18.5f, 18.5f}}) {
      Fill(canvas, Circle(frame.At(rivet.x, rivet.y), frame.Size(0.9f)), palette::kSteel.mid);
    }
  }
  // The arrow is designed pointing up, with its tip at (12, 4.5) and its shaft down to y 19.5,
  // then turned about the design centre. For example, kRight gives −3π/2, which is a quarter turn
  // clockwise on screen.
  const Shape arrow = Polygon({frame.At(12, 4.5f), frame.At(19, 11.5f), frame.At(15, 11.5f), frame.At(15, 19.5f),
                               frame.At(9, 19.5f), frame.At(9, 11.5f), frame.At(5, 11.5f)})
                          .Rotated(AngleOf(direction), centre);
  Look look = frame.LookOf(palette::kGold);
  look.rim = frame.Size(1.5f);
  Paint(canvas, arrow, look);
}

void DrawShovel(Canvas& canvas, const IconFrame& frame) {
  // The shaft runs diagonally from upper right to lower left. The darker grip capsule, painted
  // next, crosses its top end.
  Paint(canvas, Capsule(frame.At(17.5f, 4.5f), frame.At(10, 13), frame.Size(1.3f)), frame.LookOf(palette::kWood));
  Paint(canvas, Capsule(frame.At(15.5f, 3), frame.At(20, 6.5f), frame.Size(1.3f)), frame.LookOf(palette::kDarkWood));
  const Shape blade =
      Polygon({frame.At(9, 11), frame.At(13.5f, 15.5f), frame.At(8.5f, 21), frame.At(3.5f, 21), frame.At(3, 16)})
          .Grown(frame.Size(0.8f));
  Paint(canvas, blade, frame.LookOf(palette::kSteel));
}

void DrawStartFlag(Canvas& canvas, const IconFrame& frame) {
  DrawPole(canvas, frame);
  // A triangle from the pole at x 8.8 out to a point at (20, 7.8), grown by 0.4 units to round it.
  const Shape pennant = Polygon({frame.At(8.8f, 4), frame.At(20, 7.8f), frame.At(8.8f, 11.8f)}).Grown(frame.Size(0.4f));
  Paint(canvas, pennant, frame.LookOf(palette::kGrass));
}

void DrawEndFlag(Canvas& canvas, const IconFrame& frame) {
  DrawPole(canvas, frame);
  const Box cloth = frame.Area(8.8f, 4, 20.5f, 12.5f);
  // The cloth is 11.7 by 8.5 units. Squares of 2.95 units give four columns, the last slightly
  // narrow, and three rows, the last cut short.
  const float check = frame.Size(2.95f);
  const Shape flag = RoundedBox(cloth, frame.Size(0.6f));
  FillWith(canvas, flag, [&](Vec2 p) {
    // Column and row count whole squares from the cloth's top-left corner. Their parity alternates
    // white and ink, so the top-left square is white.
    const int column = static_cast<int>(std::floor((p.x - cloth.left) / check));
    const int row = static_cast<int>(std::floor((p.y - cloth.top) / check));
    return (column + row) % 2 == 0 ? palette::kWhite : palette::kInk;
  });
  // The ink outline is stroked last, over the checks, and is at least one pixel wide.
  Stroke(canvas, flag, palette::kInk, std::max(1.0f, frame.Size(1.1f)));
}

}  // namespace assetgen
