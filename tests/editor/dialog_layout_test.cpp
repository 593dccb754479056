#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/dialog_layouts.h"
#include "editor/main_dialog.h"

namespace {

using plat::ControlKind;
using plat::Rect;

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool TakesClicks(ControlKind kind) { return kind != ControlKind::kLabel && kind != ControlKind::kGroupBox; }

std::string Describe(const plat::Control& control) {
  return "control " + std::to_string(control.id) + " \"" + control.text + "\"";
}

struct DialogCase {
  std::string name;
  plat::DialogLayout layout;
  std::vector<Rect> clicked_areas;  // parts of the dialog beside its controls that take clicks
};

// A group box frames the controls that follow it in its dialog's table, up to the next group box.
TEST(EditorDialogLayout, EveryControlLiesInsideItsDialogAndGroupAndNoClickableOnesOverlap) {
  const DialogCase cases[] = {
      {"main dialog", MainDialog::Layout(), {kViewRect}},
      {"new-map dialog", NewMapDialogLayout(), {}},
  };
  for (const DialogCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Rect dialog{0, 0, c.layout.width, c.layout.height};
    const plat::Control* group = nullptr;
    std::vector<const plat::Control*> clickable;
    for (const plat::Control& control : c.layout.controls) {
      EXPECT_TRUE(Inside(control.rect, dialog)) << Describe(control) << " lies outside the dialog";
      if (control.kind == ControlKind::kGroupBox) {
        group = &control;
        continue;
      }
      if (group) {
        EXPECT_TRUE(Inside(control.rect, group->rect)) << Describe(control) << " lies outside " << group->text;
      }
      if (!TakesClicks(control.kind)) continue;
      for (const Rect& area : c.clicked_areas) EXPECT_FALSE(Overlap(control.rect, area)) << Describe(control);
      for (const plat::Control* other : clickable) {
        EXPECT_FALSE(Overlap(control.rect, other->rect)) << Describe(control) << " covers " << Describe(*other);
      }
      clickable.push_back(&control);
    }
  }
}

}  // namespace
