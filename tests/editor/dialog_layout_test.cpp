#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "editor/dialog_layouts.h"
#include "editor/main_dialog.h"
#include "platform/sdl/dialogs/dialog_controls.h"
#include "platform/sdl/dialogs/dialog_font.h"
#include "platform/sdl/dialogs/font_face.h"
#include "platform/sdl/editor/editor_dialog_style.h"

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

std::string Describe(const plat::Control& control) {
  return "control " + std::to_string(control.id) + " \"" + control.text + "\"";
}

std::string Describe(const Rect& rect) {
  std::ostringstream text;
  text << '(' << rect.left << ", " << rect.top << ")-(" << rect.right << ", " << rect.bottom << ')';
  return text.str();
}

struct DialogCase {
  std::string name;
  plat::DialogLayout layout;
  std::vector<Rect> view_areas;  // parts of the dialog beside its controls that show and take clicks
};

std::vector<DialogCase> EditorDialogs() {
  return {{"main dialog", MainDialog::Layout(), {kViewRect}}, {"new-map dialog", NewMapDialogLayout(), {}}};
}

// A group box frames the controls that follow it in its dialog's table, up to the next group box. Labels
// count as much as the controls that take clicks: one drawn over another hides it.
TEST(EditorDialogLayout, EveryControlLiesInsideItsDialogAndGroupAndNoneOverlap) {
  for (const DialogCase& c : EditorDialogs()) {
    SCOPED_TRACE(c.name);
    const Rect dialog{0, 0, c.layout.width, c.layout.height};
    const plat::Control* group = nullptr;
    std::vector<const plat::Control*> placed;
    for (const plat::Control& control : c.layout.controls) {
      EXPECT_TRUE(Inside(control.rect, dialog)) << Describe(control) << " lies outside the dialog";
      if (control.kind == ControlKind::kGroupBox) {
        group = &control;
        continue;
      }
      if (group) {
        EXPECT_TRUE(Inside(control.rect, group->rect)) << Describe(control) << " lies outside " << group->text;
      }
      for (const Rect& area : c.view_areas) EXPECT_FALSE(Overlap(control.rect, area)) << Describe(control);
      for (const plat::Control* other : placed) {
        EXPECT_FALSE(Overlap(control.rect, other->rect)) << Describe(control) << " covers " << Describe(*other);
      }
      placed.push_back(&control);
    }
  }
}

// Where a control's text is drawn, and the room it must stay in.
struct TextPlace {
  Rect text;
  Rect room;
};

// As DrawControls draws each kind of control with ImGui's widgets, in the current font and style.
TextPlace PlaceOfText(const plat::Control& control) {
  const ImGuiStyle& style = ImGui::GetStyle();
  const ImVec2 measured = ImGui::CalcTextSize(control.text.c_str());
  const int width = static_cast<int>(std::ceil(measured.x));
  const int height = static_cast<int>(std::ceil(measured.y));
  const int pad_x = static_cast<int>(style.FramePadding.x);
  const int pad_y = static_cast<int>(style.FramePadding.y);
  const Rect& rect = control.rect;
  const Rect framed{rect.left + pad_x, rect.top + pad_y, rect.right - pad_x, rect.bottom - pad_y};
  const auto text_at = [&](int left, int top) { return Rect{left, top, left + width, top + height}; };
  switch (control.kind) {
    case ControlKind::kLabel:  // on the line of the framed controls' texts
      return {text_at(rect.left, rect.top + pad_y), rect};
    case ControlKind::kRadio: {  // right of the round button, as wide as a framed control is tall
      const int left = rect.left + static_cast<int>(ImGui::GetFrameHeight() + style.ItemInnerSpacing.x);
      return {text_at(left, rect.top + pad_y), rect};
    }
    case ControlKind::kButton:
    case ControlKind::kPushRadio:
    case ControlKind::kPushCheck:
      return {text_at(framed.left + (framed.Width() - width) / 2, framed.top + (framed.Height() - height) / 2), framed};
    case ControlKind::kDigitsEdit:
      return {text_at(framed.left, framed.top), framed};
    case ControlKind::kGroupBox: {  // in a gap of the frame's top line
      const int left = rect.left + static_cast<int>(plat::sdl::kGroupCaptionIndent);
      const int gap = static_cast<int>(plat::sdl::kGroupCaptionGap);
      return {{left - gap, rect.top, left + width + gap, rect.top + height}, rect};
    }
  }
  return {};
}

// The editor's dialogs with their texts measured as the editor draws them: in its face, at its height, in
// an ImGui frame with its style.
class EditorDialogTexts : public testing::Test {
 protected:
  void SetUp() override {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(1024, 768);
    io.DeltaTime = 1.0f / 60;
    plat::sdl::UseEditorDialogStyle(ImGui::GetStyle());
    for (const DialogCase& c : dialogs_) {
      for (const plat::Control& control : c.layout.controls) font_.AddGlyphsOf(control.text);
    }
    font_.Load(*io.Fonts);
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    ImGui::NewFrame();
  }
  void TearDown() override {
    ImGui::EndFrame();
    ImGui::DestroyContext(context_);
  }

  // Whether the face has a glyph of its own for every character of the text, rather than its stand-in.
  static bool FaceDraws(const std::string& text) {
    const char* at = text.c_str();
    const char* const end = at + text.size();
    while (at < end) {
      unsigned int code = 0;
      at += ImTextCharFromUtf8(&code, at, end);
      if (!ImGui::GetFont()->FindGlyphNoFallback(static_cast<ImWchar>(code))) return false;
    }
    return true;
  }

  const std::vector<DialogCase> dialogs_ = EditorDialogs();
  plat::sdl::DialogFont font_{plat::sdl::DialogFace(), plat::sdl::kEditorFontHeight};
  ImGuiContext* context_ = ImGui::CreateContext();
};

// No text is cut off, runs out of its control or is drawn over another control: a control's text stays
// inside its room, and crosses no control but its own group box, nor the view.
TEST_F(EditorDialogTexts, EachTextFitsItsControlAndCrossesNoOther) {
  for (const DialogCase& c : dialogs_) {
    SCOPED_TRACE(c.name);
    const plat::Control* group = nullptr;
    for (const plat::Control& control : c.layout.controls) {
      if (control.kind == ControlKind::kGroupBox) group = &control;
      if (control.text.empty()) continue;
      EXPECT_TRUE(FaceDraws(control.text)) << Describe(control) << " is not measured in the dialogs' face";
      const TextPlace place = PlaceOfText(control);
      EXPECT_TRUE(Inside(place.text, place.room))
          << Describe(control) << " takes " << Describe(place.text) << ", beyond " << Describe(place.room);
      for (const plat::Control& other : c.layout.controls) {
        if (&other == &control || &other == group) continue;
        EXPECT_FALSE(Overlap(place.text, other.rect))
            << Describe(control) << " at " << Describe(place.text) << " crosses " << Describe(other);
      }
      for (const Rect& area : c.view_areas) EXPECT_FALSE(Overlap(place.text, area)) << Describe(control);
    }
  }
}

}  // namespace
