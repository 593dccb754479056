/*
 * Shared painting pieces: a framed board, a recessed inset and two text styles, so every panel
 * gets the same look. PaintBoard layers a drop shadow, the wooden frame, a grained face and an ink
 * outline, in that order.
 */
#include "tools/assetgen/panels/ui_parts.h"

#include "tools/assetgen/paint/noise.h"
#include "tools/assetgen/paint/palette.h"

namespace assetgen {

void PaintBoard(Canvas& canvas, const Box& box, float frame_width, const Ramp& face, float radius) {
  Fill(canvas, RoundedBox(box.Moved({2, 3}), radius), palette::kShadow);
  Paint(canvas, RoundedBox(box, radius), Look{palette::kWood, palette::kInk, 2, 0.7f, 3});
  const Box inner = box.Grown(-frame_width);
  // The face corner shrinks by half the frame width but never below 2: radius 8 with frame 10
  // gives 3.
  const Shape face_shape = RoundedBox(inner, std::max(radius - frame_width / 2, 2.0f));
  FillWith(canvas, face_shape, [&](Vec2 p) {
    const float grain = FractalNoise(77, {p.x / 40, p.y / 7}, 3);
    // 1 at the face's top, 0 at its bottom; the max keeps a zero-height face from dividing by
    // zero.
    const float light = 1 - Clamp01((p.y - inner.top) / std::max(inner.Height(), 1.0f));
    return Mix(face.At(0.35f + 0.3f * (1 - light)), face.At(0.2f + 0.6f * grain), 0.35f);
  });
  Stroke(canvas, face_shape, palette::kInk.WithAlpha(0.8f), 1.5f);
}

void PaintInset(Canvas& canvas, const Box& box, float radius) {
  const Shape field = RoundedBox(box, radius);
  Fill(canvas, field, palette::kTunnelDeep);
  // The field minus a copy shifted down 2 pixels leaves a dark lip along the top edge, which gives
  // the recessed look.
  Fill(canvas, field.Subtract(RoundedBox(Box{box.left, box.top + 2, box.right, box.bottom}, radius)),
       palette::kInk.WithAlpha(0.7f));
  Stroke(canvas, field, palette::kPanel.light.WithAlpha(0.8f), 1);
}

TextStyle LabelStyle(int size) {
  return TextStyle{Face::kRounded, size, palette::kPaper.light, palette::kPaper.mid, palette::kInk, 1.5f};
}

TextStyle TitleStyle(int size) {
  return TextStyle{Face::kRounded, size, palette::kGold.light, palette::kOrange.mid,
                   palette::kInk,  3,    palette::kShadow,     {1, 3}};
}

}  // namespace assetgen
