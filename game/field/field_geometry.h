#pragma once

#include "framework/graphics/int_rect.h"
#include "game/field/stage_world.h"
#include "platform/geometry.h"
#include "stagemap/cell_kind.h"
#include "stagemap/stage_map_types.h"

// Where the play field's cells lie on the screen and in the pictures that draw them.

// The piece `index` of a picture laid out in rows of `columns` cells.
IntRect CellPieceRect(int index, int columns);

// The remainder of v's whole part by a cell, with v's sign: how far a scroll (or a point) reaches into a cell.
int CellRemainder(float v);

// The top-left corner of the screen cell under a screen point.
IntPoint ScreenCellCorner(IntPoint screen);

// The field point under a screen point: the scroll's whole cells count, its part of a cell does not, so that
// a click changes the cell that the preview frames.
plat::PointF FieldPoint(plat::PointF screen, plat::PointF scroll);
