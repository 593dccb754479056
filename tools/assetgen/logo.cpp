/*
 * Paints the loading logo on a 256 by 64 canvas: a wooden mound with a tunnel mouth at its foot,
 * and the name lettered over it.
 */
#include "tools/assetgen/logo.h"

#include "tools/assetgen/lettering.h"
#include "tools/assetgen/palette.h"

namespace assetgen {

Canvas MakeLogo(const TextRenderer& text) {
  Canvas canvas(256, 64);
  const Box area = Box::At(0, 0, 170, 62);
  // The ellipse is centred on the box's bottom edge, so clipping it to the inset box leaves only
  // its upper half, which shows as the mound.
  const Shape mound = Ellipse({85, 62}, 80, 26).Intersect(RoundedBox(area.Grown(-2), 0));
  Paint(canvas, mound, Look{palette::kWood, palette::kInk, 2, 1, 4});
  Paint(canvas, Ellipse({85, 60}, 22, 12).Intersect(RoundedBox(area.Grown(-2), 0)),
        Look{palette::kTunnel, palette::kInk, 2, -0.6f, 3});
  const TextStyle style{Face::kRounded,
                        38,
                        palette::kGold.light,
                        palette::kOrange.mid,
                        palette::kInk,
                        3,
                        palette::kHighlight.WithAlpha(0.9f),
                        {0, -1}};
  Letter(canvas, text, "Tunnelix", {85, 27}, Align::kCentre, style);
  return canvas;
}

}  // namespace assetgen
