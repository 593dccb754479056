#pragma once

#include <deque>
#include <functional>
#include <map>
#include <span>
#include <string_view>

#include "editor/dialog_grid.h"
#include "editor/file_commands.h"
#include "stagemap/stage_map.h"
#include "stagemap/stage_map_types.h"

class EditorWindow;

// The main dialog's procedure: the command of every control and menu item with the selection rules that
// follow it, and the new-map dialogs it opens. Every control and menu item is one row of its table
// (main_dialog_table.cpp): id, kind, first text and check state, place and the handler its command runs.
class MainDialog {
 public:
  MainDialog(EditorWindow& window, plat::Dialogs& dialogs);

  // The main dialog as its tables make it: controls as they open, menu bar and the colour legend of the slot
  // rows.
  static plat::DialogLayout Layout();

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
  using Handler = void (MainDialog::*)(int id, Choice& choice);

  // What a control row says of the control's start: the first radio of a group, checked.
  static constexpr unsigned kStartsGroup = 1;
  static constexpr unsigned kChecked = 2;
  struct ControlRow {
    int id;  // 0 for a control that sends nothing
    plat::ControlKind kind;
    std::string_view text;  // an edit's or button's first text
    GridPlace place;
    Handler handler = nullptr;
    unsigned start = 0;  // kStartsGroup, kChecked
  };
  struct MenuRow {
    std::string_view menu;
    std::string_view text;
    int id;
    Handler handler;
  };
  static std::span<const ControlRow> Controls();
  static std::span<const MenuRow> MenuItems();
  // The handler of a control or menu item; null for an id that has none.
  static Handler HandlerOf(int id);

  // The command, then, for a click, the selection rules; the exit commands end here.
  void HandleCommand(int id, int code);
  void ApplySelectionRules(const Choice& choice);

  // Handlers.
  void ChooseKind(int id, Choice& choice);
  void ChooseMode(int id, Choice& choice);
  void ChooseSlot(int id, Choice& choice);
  void NewMap(int id, Choice& choice);
  void OpenMap(int id, Choice& choice);
  void SaveMap(int id, Choice& choice);
  void CloseMap(int id, Choice& choice);
  void AssignPoint(int id, Choice& choice);
  void AssignLimits(int id, Choice& choice);
  void ToggleEraser(int id, Choice& choice);
  void EmptySlot(int id, Choice& choice);
  void LoadObject(int id, Choice& choice);
  void ClearSlot(int id, Choice& choice);
  void Undo(int id, Choice& choice);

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
