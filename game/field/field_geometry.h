#pragma once

#include "framework/graphics/int_rect.h"
#include "game/field/stage_world.h"
#include "platform/geometry.h"
#include "stagemap/cell_kind.h"
#include "stagemap/stage_map_types.h"

// Where the play field's cells lie on the screen and in the pictures that draw them.

// The piece `index` of a picture laid out in rows of `columns` cells.
IntRect CellPieceRect(int index, int columns);

// The top-left corner of the 24-pixel screen square under a screen point, ignoring the scroll.
IntPoint ScreenCellCorner(IntPoint screen);

// The map point under a screen point: the screen point less the scroll.
plat::PointF FieldPoint(plat::PointF screen, plat::PointF scroll);

// The top-left corner on the screen of the map cell under a screen point, where the world draws that cell:
// drawing rounds the scrolled position up to whole pixels.
IntPoint PointedCellCorner(IntPoint screen, plat::PointF scroll);
