#pragma once

#include "tools/assetgen/paint/canvas.h"
#include "tools/assetgen/paint/paint.h"

// The small pictures of the play field's things (tools, items, markers), drawn at any size so that the
// tile atlas, the cursor, the side panel and the effects show the same objects.
namespace assetgen {

// Places a 24 by 24 design grid on the canvas: design point (12, 12) lands on the centre, one design unit is
// `scale` pixels.
struct IconFrame {
  Vec2 centre;
  float scale = 1;
  bool ground_shadow = true;  // objects lying on the floor cast a soft shadow; floating ones do not

  Vec2 At(float x, float y) const { return centre + Vec2{(x - 12) * scale, (y - 12) * scale}; }
  float Size(float units) const { return units * scale; }
  Box Area(float left, float top, float right, float bottom) const {
    const Vec2 a = At(left, top), b = At(right, bottom);
    return {a.x, a.y, b.x, b.y};
  }
  // The common look of icon parts: the material's ramp, the ink outline scaled with the icon.
  Look LookOf(const Ramp& ramp) const;
};

enum class Direction { kUp, kLeft, kDown, kRight };

void DrawGroundShadow(Canvas& canvas, const IconFrame& frame, float width = 16, float height = 4, float y = 20);
void DrawBoulder(Canvas& canvas, const IconFrame& frame);
void DrawPebbles(Canvas& canvas, const IconFrame& frame);
void DrawMud(Canvas& canvas, const IconFrame& frame);
void DrawApple(Canvas& canvas, const IconFrame& frame);
void DrawFilth(Canvas& canvas, const IconFrame& frame);
void DrawMine(Canvas& canvas, const IconFrame& frame);
void DrawTrap(Canvas& canvas, const IconFrame& frame);
// A push plate with an arrow; `plate` false draws the arrow alone.
void DrawOneWay(Canvas& canvas, const IconFrame& frame, Direction direction, bool plate = true);
void DrawShovel(Canvas& canvas, const IconFrame& frame);
// A swirl turned by `turn` of its symmetry (0 to 1 is one step of the cycle).
void DrawWormHole(Canvas& canvas, const IconFrame& frame, float turn);
// A light grey portal ring, made to be tinted by the colour of its pair.
void DrawGate(Canvas& canvas, const IconFrame& frame);
void DrawStartFlag(Canvas& canvas, const IconFrame& frame);
void DrawEndFlag(Canvas& canvas, const IconFrame& frame);

}  // namespace assetgen
