#pragma once

#include <deque>
#include <functional>
#include <map>

#include "editor/file_commands.h"
#include "stagemap/stage_map.h"
#include "stagemap/stage_map_types.h"

class EditorWindow;

// The main dialog's procedure: its first control states, the command of every control and menu item with
// the selection rules that follow it, and the new-map dialogs it opens.
class MainDialog {
 public:
  MainDialog(EditorWindow& window, plat::Dialogs& dialogs);

  // Point mode and the empty kind checked; start (0, 0) and end (1, 1) in the edits.
  void OnInit();
  // A control's or menu item's command with its notification code. Messages the command posts to the
  // dialog run after it, in the order posted.
  void OnCommand(int id, int code);
  // OK or Cancel of an open new-map dialog.
  void OnNewMapCommand(int dialog, int id);

 private:
  // What a command chose, for the selection rules.
  struct Choice {
    CellKind kind;
    int slot;
    bool mode_hit = false;
    bool object_hit = false;
  };

  void RunCommand(int id, int code);
  void Execute(int id, Choice& choice);
  void ApplySelectionRules(const Choice& choice);
  void AssignPoint(int x_edit, bool start);
  void AssignLimits();
  void OpenNewMapDialog();

  EditorWindow& window_;
  plat::Dialogs& dialogs_;
  FileCommands files_;
  std::deque<std::function<void()>> posted_;
  bool running_ = false;
  // Each open new-map dialog with the map as it was when the dialog opened, and whether it was unsaved.
  struct NewMapRequest {
    StageMap map_at_open;
    bool modified_at_open = false;
  };
  std::map<int, NewMapRequest> new_map_dialogs_;
};
