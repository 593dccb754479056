/*
 * Holds one dialog's controls together with check states and replacement texts, and applies what a
 * click does on its own. Check states start from each control's checked flag, and an id never set
 * reads as unchecked. A text set for an id takes the place of the control's own text; otherwise
 * GetText falls back to the control's text, or to an empty string for an unknown id.
 */
#include "platform/control_states.h"

#include <algorithm>

namespace plat {
namespace {

bool IsRadio(ControlKind kind) { return kind == ControlKind::kRadio || kind == ControlKind::kPushRadio; }

}  // namespace

ControlStates::ControlStates(std::vector<Control> controls) : controls_(std::move(controls)) {
  for (const Control& control : controls_) {
    if (control.checked) checked_[control.id] = true;
  }
}

const Control* ControlStates::Find(int id) const {
  const auto found = std::find_if(controls_.begin(), controls_.end(), [id](const Control& c) { return c.id == id; });
  return found == controls_.end() ? nullptr : &*found;
}

// An unknown id is ignored, a push check toggles, a radio updates its group, and every other kind
// does nothing.
void ControlStates::Click(int id) {
  const auto clicked = std::find_if(controls_.begin(), controls_.end(), [id](const Control& c) { return c.id == id; });
  if (clicked == controls_.end()) return;
  if (clicked->kind == ControlKind::kPushCheck) {
    SetChecked(id, !IsChecked(id));
    return;
  }
  if (!IsRadio(clicked->kind)) return;
  // The group runs from the last control at or before the click that starts one to the next that does.
  auto first = clicked;
  while (first != controls_.begin() && !first->starts_group) --first;
  for (auto it = first; it != controls_.end() && (it == first || !it->starts_group); ++it) {
    if (IsRadio(it->kind)) SetChecked(it->id, it == clicked);
  }
}

bool ControlStates::IsChecked(int id) const {
  const auto found = checked_.find(id);
  return found != checked_.end() && found->second;
}

void ControlStates::SetChecked(int id, bool checked) { checked_[id] = checked; }

std::string ControlStates::GetText(int id) const {
  const auto found = texts_.find(id);
  if (found != texts_.end()) return found->second;
  const Control* control = Find(id);
  return control ? control->text : std::string();
}

void ControlStates::SetText(int id, std::string_view text) { texts_[id] = std::string(text); }

}  // namespace plat
