/*
 * Paints the enemy's layers in the same cell coordinates and layer numbering as the people.
 * PaintSodaLayer builds a painter for one call, and Layer picks a part. The head layer is the
 * upper can with the lid and face, and the body layer is the lower can with its label. Arms and
 * legs are small stubs. Nearly all the fills use the light ramp, and a thinner outline and softer
 * rim than the people's.
 */
#include "tools/assetgen/characters/soda_creature.h"

#include "tools/assetgen/paint/palette.h"

namespace assetgen {

namespace {

constexpr Ramp kLabel{Color::Hex(0xEAF8FF), Color::Hex(0xBFE7F8), Color::Hex(0x86BCD8)};
constexpr float kCanHalfWidth = 22;

class SodaPainter : private CellPlace {
 public:
  SodaPainter(Canvas& canvas, Vec2 centre, View view) : CellPlace(centre), canvas_(canvas), view_(view) {}

  // Both arm layers share Arm and both leg layers share Leg. The layer's identity only chooses
  // `first`.
  void Layer(Layer layer) {
    switch (layer) {
      case Layer::kHead:
        Top();
        return;
      case Layer::kBody:
        Can();
        return;
      case Layer::kFirstArm:
      case Layer::kSecondArm:
        Arm(layer == Layer::kFirstArm);
        return;
      case Layer::kFirstLeg:
      case Layer::kSecondLeg:
        Leg(layer == Layer::kFirstLeg);
        return;
    }
  }

 private:
  bool Side() const { return view_ == View::kSide; }
  // The side view is narrower: 22 * 0.85 = 18.7.
  float Half() const { return Side() ? kCanHalfWidth * 0.85f : kCanHalfWidth; }
  // A lighter hand than the people's: thinner outline, softer rim, so that most of the creature takes the flash.
  void Draw(const Shape& shape, const Ramp& ramp) { Paint(canvas_, shape, Look{ramp, palette::kInk, 2, 0.7f, 3}); }

  // The label band covers y 2 to 18. It is intersected with the can's own rounded outline so its
  // edges follow the can. The star is left off the back, and in the side view it moves toward the
  // front at x -8.
  void Can() {
    const float h = Half();
    Draw(RoundedBox(Area(-h, -16, h, 32), 8), palette::kLight);
    const Shape band = RoundedBox(Area(-h, 2, h, 18), 0).Intersect(RoundedBox(Area(-h, -16, h, 32), 8));
    Paint(canvas_, band, Look{kLabel, palette::kInk, 0, 0.8f, 0});
    if (view_ != View::kBack) {
      Paint(canvas_, Star(At(Side() ? -8.0f : 0.0f, 10), 5, 6, 2.6f),
            Look{palette::kGold, palette::kInk, 1.5f, 0.5f, 0});
    }
  }

  // The upper can runs from y -37 to -6, with the lid ellipse and pull ring on top. From the back,
  // nothing more is drawn.
  void Top() {
    const float h = Half();
    Draw(RoundedBox(Area(-h, -37, h, -6), 8), palette::kLight);
    Draw(Ellipse(At(0, -37), h - 1, 4.5f), palette::kSteel);
    Paint(canvas_, Ring(At(Side() ? 6.0f : 5.0f, -41), 3, 2), Look{palette::kSteel, palette::kInk, 1.5f, 0.5f, 0});
    if (view_ == View::kBack) return;
    const float xs[] = {-8, 8};
    for (float x : xs) {
      if (Side() && x > 0) continue;
      const float eye = Side() ? -12.0f : x;
      Fill(canvas_, Ellipse(At(eye, -22), 4, 5.5f), palette::kInk);
      Fill(canvas_, Circle(At(eye + 1.2f, -24), 1.6f), palette::kWhite);
      // Front brows slope down toward the middle. For the left eye at x -8, the brow runs from
      // (-13,-33.5) to (-3,-28.5).
      const float tilt = Side() ? -1.0f : (x < 0 ? 1.0f : -1.0f);
      Paint(canvas_, Capsule(At(eye - 5, -31 - tilt * 2.5f), At(eye + 5, -31 + tilt * 2.5f), 1.6f),
            Look{palette::kCharcoal, palette::kInk, 0, 0, 0});
    }
    const Vec2 mouth = Side() ? At(-15, -12) : At(0, -12);
    Paint(canvas_, Ellipse(mouth, Side() ? 3.0f : 5.5f, 2.5f), Look{palette::kRed, palette::kInk, 1.5f, 0, 0});
    Fill(canvas_, Polygon({mouth + Vec2{-2.5f, -2}, mouth + Vec2{-0.5f, -2}, mouth + Vec2{-1.5f, 0.5f}}),
         palette::kWhite);
  }

  // Front shoulders sit at ±20, just inside the can's edge, and the hands stick out to ±30. The
  // side view keeps both arms near the centre.
  void Arm(bool first) {
    const float sign = first ? -1.0f : 1.0f;
    const Ramp& ramp = palette::kLight;
    const Vec2 shoulder = Side() ? At(first ? 4.0f : -2.0f, 0) : At(sign * (kCanHalfWidth - 2), 0);
    const Vec2 hand = Side() ? At(first ? 2.0f : -5.0f, 15) : At(sign * (kCanHalfWidth + 8), 13);
    Draw(Capsule(shoulder, hand, 4), ramp);
    Draw(Circle(hand, 5.5f), ramp);
  }

  // Legs run from y 28 (inside the can's bottom at 32) to 37, with feet at 40. This is much
  // shorter than the people's 62.
  void Leg(bool first) {
    const float x = Side() ? (first ? -4.0f : 4.0f) : (first ? -10.0f : 10.0f);
    const Ramp& ramp = palette::kLight;
    Draw(Capsule(At(x, 28), At(x, 37), 5), ramp);
    Draw(Ellipse(At(x + (Side() ? -3.0f : 0.0f), 40), 8, 4.5f), ramp);
  }

  Canvas& canvas_;
  View view_;
};

}  // namespace

void PaintSodaLayer(Canvas& canvas, Vec2 centre, Layer layer, View view) {
  SodaPainter(canvas, centre, view).Layer(layer);
}

}  // namespace assetgen
