#pragma once

#include "platform/editor_shell.h"

// Command ids of the main dialog's controls and menu items, and of the new-map dialog.
namespace control {

// Buttons every dialog shares; closing a window by its frame sends kCancel.
inline constexpr int kOk = 1;
inline constexpr int kCancel = plat::kCancelCommand;

// Menu items.
inline constexpr int kAbout = 104;
inline constexpr int kExit = 105;
inline constexpr int kOpen = 136;
inline constexpr int kClose = 137;
inline constexpr int kSave = 138;
inline constexpr int kNew = 139;

// Drawing modes 0 to 3, in order.
inline constexpr int kModePoint = 150;
inline constexpr int kModeOneCell = 151;
inline constexpr int kModeFill = 152;
inline constexpr int kModeFillAll = 153;

// Object slots 0 to 49, in order.
inline constexpr int kFirstSlot = 300;
inline constexpr int kSlotCount = 50;

// Lower-layer kinds 1 to 11.
inline constexpr int kKindEmpty = 360;
inline constexpr int kKindPaper = 361;
inline constexpr int kKindStone = 362;
inline constexpr int kKindMud = 363;
inline constexpr int kKindWormHole = 364;
inline constexpr int kKindFood = 365;
inline constexpr int kKindFilth = 366;
inline constexpr int kKindGate = 1026;
inline constexpr int kKindOneWay = 368;
inline constexpr int kKindMine = 369;
inline constexpr int kKindTrap = 370;

inline constexpr int kEraser = 1002;
inline constexpr int kAssignStart = 1007;
inline constexpr int kAssignEnd = 1008;
inline constexpr int kAssignLimits = 1009;
inline constexpr int kModeGroup = 1030;
inline constexpr int kObjectGroup = 1038;
inline constexpr int kEmptySlot = 1042;
inline constexpr int kLoadObject = 1043;
inline constexpr int kClearSlot = 1044;
inline constexpr int kStartX = 1049;
inline constexpr int kStartY = 1050;
inline constexpr int kEndX = 1051;
inline constexpr int kEndY = 1052;
// The seven use limits, dig to mine, in order.
inline constexpr int kFirstLimit = 1053;
inline constexpr int kUndo = 1060;

// The new-map dialog's size edits.
inline constexpr int kNewWidth = 1032;
inline constexpr int kNewHeight = 1036;

}  // namespace control
