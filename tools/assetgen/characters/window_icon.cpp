#include "tools/assetgen/characters/window_icon.h"

#include "tools/assetgen/characters/figure_designs.h"
#include "tools/assetgen/paint/paint.h"
#include "tools/assetgen/paint/palette.h"

namespace assetgen {

namespace {

constexpr int kSide = 64;
constexpr float kCorner = 12;
// The head with its cap fills most of the square, above the tunnel.
constexpr float kHeadScale = 0.8f;
constexpr Vec2 kHeadCentre{32, 35};

}  // namespace

Canvas MakeWindowIcon() {
  Canvas canvas(kSide, kSide);
  const Box square{1, 1, kSide - 1, kSide - 1};
  Paint(canvas, RoundedBox(square, kCorner), Look{palette::kTunnel, palette::kInk, 1.5f, 0.6f, 2});
  // A sandy tunnel crossing the ground behind the head.
  Fill(canvas, RoundedBox(square, kCorner).Intersect(Capsule({-8, 54}, {72, 54}, 8)), palette::kPaper.mid);

  HeadDesign head = DesignOf(Person::kLead).head;
  head.head_scale = kHeadScale;
  head.head_y = 0;
  PaintHead(canvas, kHeadCentre, head, View::kFront);
  return canvas;
}

}  // namespace assetgen
