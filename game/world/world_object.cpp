/*
 * Builds one world-screen object from a fixed table indexed by its number. Init places the object,
 * sets the shared object sheet and passes the normal and lit sheet rectangles and the tooltip row
 * to the button setup.
 */
#include "game/world/world_object.h"

#include <array>

namespace {

struct SheetRect {
  int x, y, width, height;
};

struct ObjectLayout {
  SheetRect normal;
  SheetRect lit;
  float x, y;
  // The tooltip row equals the index except for the last two objects, which swap rows 5 and 6.
  int tooltip_row;
};

// By object index: the two pictures in the sheet, the top-left corner on the screen, the tooltip.
constexpr std::array<ObjectLayout, world_object::kCount> kLayouts = {{
    {{593, 0, 324, 220}, {593, 220, 324, 220}, -40.0f, 292.0f, 0},
    {{0, 0, 265, 366}, {265, 0, 265, 366}, 394.0f, 57.0f, 1},
    {{0, 428, 72, 84}, {72, 428, 72, 84}, 290.0f, 200.0f, 2},
    {{265, 365, 164, 147}, {429, 365, 164, 147}, 32.0f, 175.0f, 3},
    {{529, 75, 64, 145}, {529, 220, 64, 145}, 580.0f, 170.0f, 4},
    {{917, 0, 107, 75}, {917, 365, 107, 75}, 524.0f, 402.0f, 6},
    {{917, 75, 107, 145}, {917, 220, 107, 145}, 10.0f, 0.0f, 5},
}};

IntRect ToIntRect(const SheetRect& rect) {
  IntRect result;
  result.Set(rect.x, rect.y, rect.width, rect.height);
  return result;
}

}  // namespace

bool WorldObject::Init() {
  WorldButton::Init();
  // at() throws for an index outside 0 to 6 instead of reading past the table.
  const ObjectLayout& layout = kLayouts.at(static_cast<size_t>(index_));
  SetPosition(layout.x, layout.y, 0.0f);
  SetTexture("image\\TitleObject.dds");
  SetUp(ToIntRect(layout.normal), ToIntRect(layout.lit), layout.tooltip_row);
  return true;
}
