#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/editor_shell.h"

namespace plat {

// The controls of one dialog with their check states and texts, from those they open with, and what a click
// does to them before the dialog hears of it: a radio checks itself and unchecks the rest of its group, a
// check box toggles.
class ControlStates final : public ControlHost {
 public:
  ControlStates() = default;
  explicit ControlStates(std::vector<Control> controls);

  const std::vector<Control>& Controls() const { return controls_; }
  // The control with the id, or null.
  const Control* Find(int id) const;

  // The automatic part of a click on the control.
  void Click(int id);

  bool IsChecked(int id) const override;
  void SetChecked(int id, bool checked) override;
  std::string GetText(int id) const override;
  void SetText(int id, std::string_view text) override;

 private:
  std::vector<Control> controls_;
  std::map<int, bool> checked_;
  std::map<int, std::string> texts_;
};

}  // namespace plat
