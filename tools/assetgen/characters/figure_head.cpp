// The head layer of the figures: face, hair and headwear in the three views.
#include "tools/assetgen/characters/figure.h"
#include "tools/assetgen/paint/palette.h"

namespace assetgen {

namespace {

// The standard head, in figure coordinates; a design may move and resize it.
constexpr float kHeadY = -30, kHeadRadius = 26;

// Every shape is written for the standard head at kHeadY with radius 26. Draw, Detail and Flat
// pass each one through Place, so a design's head_y and head_scale move and resize the whole head
// together.
class HeadPainter : private CellPlace {
 public:
  HeadPainter(Canvas& canvas, Vec2 centre, const HeadDesign& design, View view)
      : CellPlace(centre), canvas_(canvas), design_(design), view_(view) {}

  // The layers go from back to front: long hair behind, ears, hood base, face, hair on top,
  // features, headwear. Reordering these would hide parts. Hoods take the place of ears and hair,
  // and the back view gets no features.
  void Paint() {
    if (design_.hair_style == Hair::kLong && !IsHood()) LongHairBehind();
    if (!IsHood() && !Side()) Ears();
    if (IsHood()) HoodBase();
    Face();
    if (!IsHood()) HairOnTop();
    if (view_ != View::kBack) Features();
    Headgear();
  }

 private:
  bool Side() const { return view_ == View::kSide; }
  bool IsHood() const { return design_.headwear == Headwear::kCatHood || design_.headwear == Headwear::kHood; }
  // `grow` widens the radius for the layers that wrap the skull: 1.5 for hair, 2.5 for the cap, 4
  // for the helmet and 5 for the hood.
  Shape Head(float grow = 0) const { return Circle(At(0, kHeadY), kHeadRadius + grow); }

  // Moves a shape drawn for the standard head onto this design's head.
  Shape Place(const Shape& shape) const {
    // Scales about the standard centre, then shifts by head_y - kHeadY. For the lady (-29, 0.88),
    // a point 26 above the centre at y -56 goes to -30 - 26*0.88 = -52.88, then down 1 to -51.88.
    // With head_y 0, the head centre lands on the cell centre itself.
    return shape.Scaled(design_.head_scale, At(0, kHeadY)).Moved({0, design_.head_y - kHeadY});
  }
  // The free function is qualified because the member Paint() hides it inside this class.
  void Draw(const Shape& shape, const Ramp& ramp) { ::assetgen::Paint(canvas_, Place(shape), FigureLook(ramp)); }
  void Detail(const Shape& shape, const Ramp& ramp, float outline = 1.5f) {
    ::assetgen::Paint(canvas_, Place(shape), Look{ramp, palette::kInk, outline, 0.6f, 0});
  }
  void Flat(const Shape& shape, Color color) { Fill(canvas_, Place(shape), color); }

  // The ellipse is cut off at y 10 so the hair ends at the shoulders. In the side view it is moved
  // to x 9, behind a face that looks toward -x.
  void LongHairBehind() {
    const Shape hair = Side() ? Ellipse(At(9, -20), 24, 31) : Ellipse(At(0, -20), 32, 31);
    Draw(hair.Intersect(RoundedBox(Area(-60, -40, 60, 10), 8)), design_.hair);
  }

  // Centred on the head's edge at ±25.5 and drawn before the face, so the face covers their inner
  // half.
  void Ears() {
    Draw(Circle(At(-25.5f, -27), 6), design_.skin);
    Draw(Circle(At(25.5f, -27), 6), design_.skin);
  }

  // Drawn after the side hair, so the ear sits on top of it.
  void SideEar() { Draw(Circle(At(8, -26), 6), design_.skin); }

  // From the back, the whole head disc takes the hair colour. A hood shows only a smaller face
  // circle over the hood base. The side view adds a nose bump toward -x.
  void Face() {
    if (view_ == View::kBack) {
      if (!IsHood()) Draw(Head(), design_.hair);
      return;
    }
    if (IsHood()) {
      Draw(Circle(Side() ? At(-8, -27) : At(0, -27), Side() ? 19.0f : 21.0f), design_.skin);
      return;
    }
    Shape face = Head();
    if (Side()) face = face.SmoothUnion(Circle(At(-25, -23), 4.5f), 3);
    Draw(face, design_.skin);
  }

  // From the back only a small tuft is added, because the head disc is already hair. The side view
  // keeps the part of the head behind the polygon's front edge. The front view cuts the head with
  // an ellipse whose lower edge is at fringe + 5: -35 for slick hair and -32 otherwise. Slick hair
  // then loses a parting, and the other styles gain two tufts. Long hair adds locks down both
  // sides to y -10.
  void HairOnTop() {
    if (design_.hair_style == Hair::kCurly) {
      Curls();
      return;
    }
    const Shape head = Head(1.5f);
    if (view_ == View::kBack) {
      Draw(Capsule(At(-6, -45), At(4, -50), 2), design_.hair);
      return;
    }
    if (Side()) {
      const Shape back =
          Polygon({At(-34, -62), At(34, -62), At(34, 4), At(14, 4), At(9, -18), At(-4, -37), At(-34, -40)});
      Draw(head.Intersect(back), design_.hair);
      SideEar();
      return;
    }
    const bool slick = design_.hair_style == Hair::kSlick;
    const float fringe = slick ? -40.0f : -37.0f;
    Shape cap = head.Intersect(Ellipse(At(0, fringe - 16), 40, 21));
    if (slick) {
      cap = cap.Subtract(Ellipse(At(9, fringe + 1), 9, 4));
    } else {
      cap =
          cap.Union(Circle(At(-10, fringe + 1), 6).Intersect(head)).Union(Circle(At(6, fringe + 2), 5).Intersect(head));
    }
    if (design_.hair_style == Hair::kLong) {
      cap = cap.Union(Capsule(At(-24, -36), At(-27, -10), 6)).Union(Capsule(At(24, -36), At(27, -10), 6));
    }
    Draw(cap, design_.hair);
  }

  // Five curls along an arch: x 0 sits at y -50 and x ±22 at -50 + 22*0.45 = -40.1, with two puffs
  // at ±26. The back adds the full head. The side keeps only x -12 to 40 and adds one curl at the
  // front.
  void Curls() {
    Shape curls = Circle(At(-26, -32), 8).Union(Circle(At(26, -32), 8));
    for (float x : {-22.0f, -12.0f, 0.0f, 12.0f, 22.0f})
      curls = curls.Union(Circle(At(x, -50 + std::abs(x) * 0.45f), 10));
    if (view_ == View::kBack) curls = curls.Union(Head(2));
    if (Side()) curls = curls.Intersect(RoundedBox(Area(-12, -80, 40, 10), 6)).Union(Circle(At(-12, -50), 9));
    Draw(curls, design_.hair);
    if (Side()) SideEar();
  }

  // The side view skips the x = 9 pass, so it paints one eye at x -15. The front view puts the
  // cheeks at x*16/9 = ±16, outside the eyes. The smile is the lower half of an ellipse, cut by a
  // box centred 3 below the mouth.
  void Features() {
    const Look rim{palette::kCharcoal, palette::kInk, 0, 0, 0};
    const float xs[] = {-9, 9};
    for (float x : xs) {
      if (Side() && x > 0) continue;
      const float eye = Side() ? -15.0f : x;
      Flat(Ellipse(At(eye, -26), 3.6f, 5.2f), palette::kInk);
      Flat(Circle(At(eye + 1.1f, -28), 1.5f), palette::kWhite);
      const float cheek = Side() ? -12.0f : x * 16 / 9;
      Flat(Ellipse(At(cheek, -18.5f), 4.5f, 2.6f), palette::kPink.mid.WithAlpha(0.5f));
      if (design_.glasses) ::assetgen::Paint(canvas_, Place(Ring(At(eye, -26), 7, 2.2f)), rim);
    }
    if (design_.glasses) {
      const Shape bridge =
          Side() ? Capsule(At(-8, -27), At(4, -29), 1.1f) : Capsule(At(-2.5f, -27), At(2.5f, -27), 1.1f);
      ::assetgen::Paint(canvas_, Place(bridge), rim);
    }
    const Vec2 mouth = Side() ? At(-19, -15.5f) : At(0, -15.5f);
    const Shape smile =
        Ellipse(mouth, Side() ? 2.6f : 4.0f, 3).Intersect(RoundedBox(Box::Around(mouth + Vec2{0, 3}, 6, 3.2f), 0));
    Detail(smile, palette::kRed);
  }

  // The hood is the head grown by 5. A plain hood adds a drape: at the back of the head in the
  // side view, and under the chin in front. Cat ears are drawn before the hood so their bases are
  // covered, and the side view paints only the ear at x 8.
  void HoodBase() {
    const Ramp& cloth = design_.headwear_colour;
    Shape hood = Head(5);
    if (design_.headwear == Headwear::kHood) {
      hood = Side() ? hood.SmoothUnion(Capsule(At(14, -40), At(34, -12), 7, 3), 5)
                    : hood.SmoothUnion(Ellipse(At(0, -4), 26, 10), 6);
    }
    if (design_.headwear == Headwear::kCatHood) {
      for (float side : {-1.0f, 1.0f}) {
        if (Side() && side < 0) continue;
        const float x = Side() ? 8.0f : side * 17;
        Draw(Polygon({At(x - 11, -50), At(x + side * 4, -72), At(x + 11, -52)}).Grown(2), cloth);
        Flat(Polygon({At(x - 5, -53), At(x + side * 3, -66), At(x + 6, -54)}), palette::kPink.mid);
      }
    }
    Draw(hood, cloth);
  }

  // Hoods were already painted by HoodBase, so they return here along with kNone.
  void Headgear() {
    const Ramp& colour = design_.headwear_colour;
    switch (design_.headwear) {
      case Headwear::kNone:
      case Headwear::kCatHood:
      case Headwear::kHood:
        return;
      case Headwear::kCap:
        Cap(colour);
        return;
      case Headwear::kMinerHelmet:
        MinerHelmet(colour);
        return;
      case Headwear::kTopHat:
        Draw(Ellipse(At(0, -53), Side() ? 30.0f : 33.0f, 6.5f), colour);
        Draw(RoundedBox(Area(-19, -88, 19, -53), 4), colour);
        Draw(RoundedBox(Area(-19, -65, 19, -56), 1), palette::kPurple);
        return;
      case Headwear::kWizardHat:
        Draw(Polygon({At(-23, -50), At(23, -50), At(11, -70), At(-2, -79), At(1, -68)}).Grown(1), colour);
        Draw(Ellipse(At(0, -50), 38, 8), colour);
        Detail(Star(At(-6, -61), 5, 5, 2.2f), palette::kGold);
        Detail(Star(At(9, -56), 5, 3.5f, 1.5f), palette::kGold);
        return;
      case Headwear::kCrown:
        Draw(Polygon({At(-19, -50), At(19, -50), At(21, -74), At(10, -62), At(0, -78), At(-10, -62), At(-21, -74)})
                 .Grown(1),
             colour);
        Detail(Circle(At(0, -58), 3.5f), palette::kRed);
        return;
      case Headwear::kBow: {
        const Vec2 knot = Side() ? At(10, -42) : At(21, -41);
        Draw(Polygon({knot, knot + Vec2{-11, -8}, knot + Vec2{-10, 7}}).Grown(2), colour);
        Draw(Polygon({knot, knot + Vec2{11, -8}, knot + Vec2{10, 7}}).Grown(2), colour);
        Draw(Circle(knot, 4), colour);
        return;
      }
    }
  }

  // The front brim is drawn before the dome, which covers its upper edge. The side brim is drawn
  // after the dome and points toward -x.
  void Cap(const Ramp& colour) {
    const Shape dome = Head(2.5f).Intersect(RoundedBox(Area(-40, -70, 40, -36), 0));
    if (view_ == View::kFront) Draw(Ellipse(At(0, -37), 26, 5.5f), colour);
    Draw(dome, colour);
    if (Side()) Draw(Ellipse(At(-25, -38), 13, 4.5f), colour);
    if (view_ == View::kBack) Detail(RoundedBox(Area(-8, -44, 8, -38), 2), palette::kLight);
    Draw(Circle(At(0, -58), 3.2f), colour);
  }

  // The glow is painted before the lamp, so the lamp sits on top of it. The back view stops after
  // the dome and brim.
  void MinerHelmet(const Ramp& colour) {
    Draw(Head(4).Intersect(RoundedBox(Area(-40, -72, 40, -34), 0)), colour);
    Draw(Ellipse(At(Side() ? -3.0f : 0.0f, -34), Side() ? 31.0f : 33.0f, 5), colour);
    if (view_ == View::kBack) return;
    const Vec2 lamp = Side() ? At(-27, -46) : At(0, -48);
    Glow(canvas_, Place(Circle(lamp, 6)), palette::kGold.light.WithAlpha(0.6f), 6);
    Draw(Circle(lamp, Side() ? 5.0f : 7.0f), palette::kGold);
    Flat(Circle(lamp + Vec2{-1.5f, -1.5f}, 2.2f), palette::kWhite);
  }

  Canvas& canvas_;
  const HeadDesign& design_;
  View view_;
};

}  // namespace

// Shared with the body and limb painters, which call it through their Draw.
Look FigureLook(const Ramp& ramp) { return Look{ramp, palette::kInk, 3, 1, 7}; }

void PaintHead(Canvas& canvas, Vec2 centre, const HeadDesign& design, View view) {
  HeadPainter(canvas, centre, design, view).Paint();
}

}  // namespace assetgen
