#pragma once

#include <string_view>

#include "tools/assetgen/paint/lettering.h"
#include "tools/assetgen/paint/paint.h"

// Building blocks of the boards and panels, so that every screen shares one frame, inset and label style.
namespace assetgen {

// A board with a wooden frame: ink outline, frame of the given width, a textured face inside.
void PaintBoard(Canvas& canvas, const Box& box, float frame_width, const Ramp& face, float radius = 8);

// A recessed dark field where the program writes numbers or names.
void PaintInset(Canvas& canvas, const Box& box, float radius = 4);

// Small cream capitals with an outline, for labels beside the program's numbers.
TextStyle LabelStyle(int size = 11);

// Large gold lettering for titles.
TextStyle TitleStyle(int size);

}  // namespace assetgen
