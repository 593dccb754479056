// The body, arm and leg layers of the figures.
#include "tools/assetgen/characters/figure.h"
#include "tools/assetgen/paint/palette.h"

namespace assetgen {

namespace {

// The top of every torso, 6 above the cell centre. Arms hang from y -1, just below it.
constexpr float kShoulderY = -6;
// Half() scales the shoulder half-width by this in the side view. For example, the lead's 17
// becomes 12.24.
constexpr float kSideWidthFactor = 0.72f;  // the side view is narrower than the front

// Shades each of the ramp's three colours by -0.12. It is used for the far limb in the side view,
// so that the limb reads as being behind the body.
Ramp Darker(const Ramp& ramp) { return {Shade(ramp.light, -0.12f), Shade(ramp.mid, -0.12f), Shade(ramp.dark, -0.12f)}; }

// Holds references to the canvas and the design, so it must not outlive them. Each Paint* function
// below builds a fresh one for a single layer. The private CellPlace base supplies At and Area, so
// every coordinate is relative to the cell centre.
class BodyPainter : private CellPlace {
 public:
  BodyPainter(Canvas& canvas, Vec2 centre, const BodyDesign& design, View view)
      : CellPlace(centre), canvas_(canvas), design_(design), view_(view) {}

  void Body() {
    switch (design_.outfit) {
      case Outfit::kOveralls:
        Overalls();
        return;
      case Outfit::kDress:
        Dress();
        return;
      case Outfit::kSuit:
        Suit();
        return;
      case Outfit::kCoat:
        Coat();
        return;
    }
  }

  // Front and back place the shoulder at sign*(s+1) and the wrist 4 further out at y 25. For s =
  // 17, the first arm runs from (-18,-1) to (-22,25). The side view keeps both arms near the
  // centre line. The hand is painted first so the sleeve overlaps its top. Short sleeves draw a
  // bare-skin capsule down the whole arm and then a sleeve to 45% of the way. For the example,
  // that puts the elbow at (-19.8, 10.7).
  void Arm(bool first) {
    const bool side = view_ == View::kSide;
    const float sign = first ? -1.0f : 1.0f;
    const float s = design_.shoulder_half_width;
    const Vec2 shoulder = side ? At(first ? 4.0f : 0.0f, -1) : At(sign * (s + 1), -1);
    const Vec2 wrist = side ? At(first ? 3.0f : -2.0f, 25) : At(sign * (s + 5), 25);
    const Ramp sleeves = side && first ? Darker(design_.sleeves) : design_.sleeves;
    const Ramp hands = side && first ? Darker(design_.hands) : design_.hands;
    const bool short_sleeves = design_.outfit == Outfit::kOveralls || design_.outfit == Outfit::kDress;
    Draw(Circle(wrist + Vec2{side ? -1.0f : sign * 0.5f, 4}, 6.5f), hands);
    if (short_sleeves) {
      Draw(Capsule(shoulder, wrist, 5), hands);
      const Vec2 elbow = shoulder + (wrist - shoulder) * 0.45f;
      Draw(Capsule(shoulder, elbow, design_.outfit == Outfit::kDress ? 9.0f : 7.5f, 6.5f), sleeves);
    } else {
      Draw(Capsule(shoulder, wrist, 7, 6.5f), sleeves);
    }
  }

  // The leg starts at min(hem - 10, 38). That gives 36 for a hem of 46 and 32 for the lady's 42,
  // but only 38 for the tall coat's 72, so the legs go on under the coat. The shoe is drawn after
  // the leg and covers the capsule's end at foot - 3.
  void Leg(bool first) {
    const bool side = view_ == View::kSide;
    const float x = side ? (first ? -3.0f : 3.0f) : (first ? -8.5f : 8.5f);
    const float top = std::min(design_.hem - 10, 38.0f);
    const Ramp legs = side && first ? Darker(design_.legs) : design_.legs;
    const Ramp shoes = side && first ? Darker(design_.shoes) : design_.shoes;
    Draw(Capsule(At(x, top), At(x, design_.foot - 3), 6.5f), legs);
    // In the side view both toes point to -x, the direction the figure faces.
    const float toe = side ? -4.0f : (first ? -1.5f : 1.5f);
    Draw(Ellipse(At(x + toe, design_.foot + 1), side ? 9.5f : 8, 5.5f), shoes);
  }

 private:
  float Half() const {
    return view_ == View::kSide ? design_.shoulder_half_width * kSideWidthFactor : design_.shoulder_half_width;
  }
  // Draw gives the thick figure outline (width 3). Detail uses width 2 for small marks laid over a
  // part.
  void Draw(const Shape& shape, const Ramp& ramp) { Paint(canvas_, shape, FigureLook(ramp)); }
  void Detail(const Shape& shape, const Ramp& ramp) { Paint(canvas_, shape, Look{ramp, palette::kInk, 2, 0.6f, 0}); }
  void Button(Vec2 at) { Detail(Circle(at, 2.4f), design_.accent); }

  // A rounded box 2*Half() wide, from the shoulder line down to `bottom`.
  Shape Torso(float bottom) const { return RoundedBox(Area(-Half(), kShoulderY, Half(), bottom), 12); }

  // The shirt torso goes down first and the trousers are laid over it. Front adds a bib from y 2
  // to 22, two straps up to the shoulders, two buttons and a pocket. Back crosses the straps. Side
  // puts the bib, strap and button at the -x edge, the side the figure faces.
  void Overalls() {
    Draw(Torso(design_.hem), design_.top);
    const float h = Half();
    if (view_ == View::kSide) {
      Draw(RoundedBox(Area(-h + 1, 14, h - 1, design_.hem), 9).Union(RoundedBox(Area(-h + 1, 2, -h + 9, 20), 3)),
           design_.bottom);
      Detail(Capsule(At(-h + 5, 3), At(3, -5), 2), design_.bottom);
      Button(At(-h + 5, 7));
      return;
    }
    Shape pants = RoundedBox(Area(-h + 1, 16, h - 1, design_.hem), 10);
    if (view_ == View::kFront) pants = pants.Union(RoundedBox(Area(-11, 2, 11, 22), 3));
    Draw(pants, design_.bottom);
    if (view_ == View::kFront) {
      Detail(Capsule(At(-8, 3), At(-12, -5), 2.2f), design_.bottom);
      Detail(Capsule(At(8, 3), At(12, -5), 2.2f), design_.bottom);
      Button(At(-7, 7));
      Button(At(7, 7));
      Detail(RoundedBox(Area(-5, 9, 5, 17), 2), design_.top);
    } else {
      Detail(Capsule(At(-12, -5), At(10, 16), 2.2f), design_.bottom);
      Detail(Capsule(At(12, -5), At(-10, 16), 2.2f), design_.bottom);
    }
  }

  // The bodice ends at y 22, and the skirt trapezoid starts at 14 so the two overlap. The skirt
  // widens to ±25 (±18 in the side view) at hem - 3. It is then grown by 3, which rounds its
  // corners.
  void Dress() {
    const float h = Half();
    const float flare = view_ == View::kSide ? 18.0f : 25.0f;
    Draw(RoundedBox(Area(-h, kShoulderY, h, 22), 10), design_.top);
    const Shape skirt =
        Polygon({At(-h, 14), At(h, 14), At(flare, design_.hem - 3), At(-flare, design_.hem - 3)}).Grown(3);
    Draw(skirt, design_.bottom);
    Detail(RoundedBox(Area(-h + 1, 13, h - 1, 18), 2), design_.accent);
    if (view_ == View::kFront) Detail(Ellipse(At(0, -4), 10, 4), palette::kLight);
    if (view_ == View::kBack)
      Detail(Polygon({At(0, 15), At(-9, 9), At(-9, 21)}).Union(Polygon({At(0, 15), At(9, 9), At(9, 21)})),
             design_.accent);
    if (view_ == View::kSide) Detail(Ellipse(At(-h + 4, -4), 6, 3.5f), palette::kLight);
  }

  // The back shows only a seam from y 22 to hem - 4. Side and front lay the shirt's light
  // triangle, the tie and the buttons over the jacket. In the side view they are shifted to the
  // front edge -h.
  void Suit() {
    Draw(Torso(design_.hem), design_.top);
    const float h = Half();
    if (view_ == View::kBack) {
      Detail(Capsule(At(0, 22), At(0, design_.hem - 4), 0.8f), design_.top);
      return;
    }
    if (view_ == View::kSide) {
      Detail(Polygon({At(-h, -5), At(-h + 7, -5), At(-h + 3, 14)}), palette::kLight);
      Detail(Polygon({At(-h + 1, -3), At(-h + 4, -3), At(-h + 3, 12)}), design_.accent);
      Button(At(-h + 5, 26));
      return;
    }
    Detail(Polygon({At(-9, -5), At(9, -5), At(0, 18)}), palette::kLight);
    Detail(Polygon({At(-2.5f, -3), At(2.5f, -3), At(4, 12), At(0, 17), At(-4, 12)}), design_.accent);
    Button(At(0, 25));
    Button(At(0, 35));
  }

  // One trapezoid from the shoulders down to hem - 4, widened by the flare on each side and grown
  // by 4. The back gets a vent and a belt. Front and side get a scarf and three buttons at y 12,
  // 26 and 40, placed at x 0 or at the front edge -h + 5 in the side view.
  void Coat() {
    const float h = Half();
    const float flare = view_ == View::kSide ? 5.0f : 7.0f;
    Draw(Polygon({At(-h, kShoulderY + 4), At(h, kShoulderY + 4), At(h + flare, design_.hem - 4),
                  At(-h - flare, design_.hem - 4)})
             .Grown(4),
         design_.top);
    if (view_ == View::kBack) {
      Detail(Capsule(At(0, 30), At(0, design_.hem - 3), 0.8f), design_.top);
      Detail(RoundedBox(Area(-h + 2, 26, h - 2, 31), 2), design_.top);
      return;
    }
    const float x = view_ == View::kSide ? -h + 5 : 0.0f;
    Detail(Ellipse(At(view_ == View::kSide ? 0.0f : 0.0f, -4), view_ == View::kSide ? 11.0f : 14.0f, 5.5f),
           design_.accent);
    if (view_ == View::kSide) {
      Detail(Capsule(At(6, -2), At(10, 18), 3), design_.accent);
    } else {
      Detail(Capsule(At(7, -1), At(9, 20), 3.5f), design_.accent);
    }
    for (float y : {12.0f, 26.0f, 40.0f}) Button(At(x, y));
  }

  Canvas& canvas_;
  const BodyDesign& design_;
  View view_;
};

}  // namespace

// The painter is a temporary that lives only for this call.
void PaintBody(Canvas& canvas, Vec2 centre, const BodyDesign& design, View view) {
  BodyPainter(canvas, centre, design, view).Body();
}

void PaintArm(Canvas& canvas, Vec2 centre, const BodyDesign& design, View view, bool first) {
  BodyPainter(canvas, centre, design, view).Arm(first);
}

void PaintLeg(Canvas& canvas, Vec2 centre, const BodyDesign& design, View view, bool first) {
  BodyPainter(canvas, centre, design, view).Leg(first);
}

}  // namespace assetgen
