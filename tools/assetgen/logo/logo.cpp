/*
 * Paints the loading logo on a 256 by 64 canvas: a mound with a strip of grass on top, a tunnel
 * mouth at its foot, and the name lettered above. The mound and tunnel are clipped to a box inset
 * 2 pixels from the left and top.
 */
#include "tools/assetgen/logo/logo.h"

#include "tools/assetgen/paint/lettering.h"
#include "tools/assetgen/paint/palette.h"

namespace assetgen {

Canvas MakeLogo(const TextRenderer& text) {
  Canvas canvas(256, 64);
  const Shape area = RoundedBox(Box::At(2, 2, 166, 58), 0);
  const Shape mound = Ellipse({85, 66}, 82, 24).Intersect(area);
  Paint(canvas, mound, Look{palette::kWood, palette::kInk, 2, 1, 4});
  // Subtracting the same ellipse moved 6 pixels down leaves a crescent along the mound's top edge,
  // which is painted as grass.
  const Shape turf = mound.Subtract(Ellipse({85, 72}, 82, 24));
  Paint(canvas, turf, Look{palette::kGrass, palette::kInk, 0, 0.6f, 0});
  Paint(canvas, Ellipse({85, 61}, 20, 11).Intersect(area), Look{palette::kTunnel, palette::kInk, 2, -0.6f, 3});
  const TextStyle style{Face::kRounded,
                        36,
                        palette::kGold.light,
                        palette::kOrange.mid,
                        palette::kInk,
                        3,
                        palette::kHighlight.WithAlpha(0.9f),
                        {0, -1}};
  Letter(canvas, text, "Tunnelix", {85, 25}, Align::kCentre, style);
  return canvas;
}

}  // namespace assetgen
