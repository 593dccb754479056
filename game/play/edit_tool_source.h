#pragma once

// The tool that the play field edits with, as the mouse cursor shows it. The play-field controller offers it
// to the cursor while it exists.
class EditToolSource {
 public:
  virtual ~EditToolSource() = default;

  // Whether a level is being edited (not run, not on another screen).
  virtual bool IsEditing() const = 0;
  // The chosen tool's tile code; 0 while none is chosen.
  virtual int GetToolCode() const = 0;
};
