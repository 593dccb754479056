#pragma once

#include "tools/assetgen/characters/figure.h"

namespace assetgen {

// The enemy: a small can on stubby legs, in light tones so that the red flash of a hit shows on it.
void PaintSodaLayer(Canvas& canvas, Vec2 centre, Layer layer, View view);

}  // namespace assetgen
