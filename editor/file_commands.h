#pragma once

#include <filesystem>

#include "editor/model/map_document.h"
#include "platform/dialogs.h"

class MapEditScene;

// The file commands of the main dialog: open, save, the question before unsaved changes are dropped, and
// loading an object image. Pickers start in the data folder under the folder the editor started in; a map
// is read and written where the user picked it.
class FileCommands {
 public:
  explicit FileCommands(plat::Dialogs& dialogs) : dialogs_(dialogs) {}

  // True when a map was read.
  bool OpenMapCommand();
  // True when the map was written.
  bool SaveMapCommand();
  // True when the pending command may go on: nothing unsaved, the changes saved, or dropped by the user.
  bool ConfirmDiscard();
  void LoadObjectImageCommand();
  // True for a selection the slot commands can act on; otherwise tells the user why not.
  bool ShowWhyNoObjectSelection(ObjectSelection selection);

 private:
  plat::FileDialogRequest Request(const char* title, const char* filter, const char* extension) const;

  plat::Dialogs& dialogs_;
};
