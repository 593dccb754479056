#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/window.h"

namespace plat {

// The kinds of control an editor window shows.
enum class ControlKind {
  kLabel,       // a static text
  kGroupBox,    // a frame with its caption in the top border
  kPushRadio,   // a radio drawn as a button that stays down while checked
  kRadio,       // a plain radio
  kPushCheck,   // a check box drawn as a button that stays down while checked
  kButton,      // a push button
  kDigitsEdit,  // a one-line edit that takes digits only
};

// One control of a dialog as the dialog opens. Radios form a group from one that starts a group up to the
// next that does; clicking a radio checks it and unchecks the rest of its group, clicking a check box toggles it.
struct Control {
  int id = 0;  // 0 for a control that sends nothing
  ControlKind kind = ControlKind::kLabel;
  std::string text;  // UTF-8; "&" is not used, a mnemonic shows as "(F)"; an edit's or button's first text
  Rect rect;         // in the dialog's client pixels, below its menu bar
  bool starts_group = false;
  bool checked = false;
};

struct MenuItem {
  std::string text;
  int id = 0;
};

struct Menu {
  std::string text;
  std::vector<MenuItem> items;
};

// A square outline drawn with a wide pen, centred on its rectangle's outline.
struct OutlineSquare {
  Rect rect;
  uint32_t argb = 0;
  float thickness = 1;
};

// A dialog described as data: its caption, client size, controls, menu bar and decorations.
struct DialogLayout {
  std::string title;
  int width = 0;
  int height = 0;
  std::vector<Control> controls;
  std::vector<Menu> menus;
  std::vector<OutlineSquare> squares;
};

// Notification codes of a command: a click of a button or menu item, or a change of an edit's text.
inline constexpr int kNotifyClicked = 0;
inline constexpr int kNotifyEditChanged = 0x300;
// The command a window's close box sends, the main dialog's as well as a child dialog's.
inline constexpr int kCancelCommand = 2;

enum class ScrollBar { kHorizontal, kVertical };
enum class ScrollRequest { kLineBack, kLineForward, kPageBack, kPageForward, kThumbTrack, kThumbPosition, kEndScroll };

// What the user did, delivered in order outside the drawing of a frame.
struct ShellEvent {
  enum class Kind {
    kCommand,        // a control or menu item of the main dialog (id, code); closing the window is kCancelCommand
    kDialogCommand,  // a button of a child dialog (dialog, id); closing it is kCancelCommand
    kViewLeftDown,   // mouse events of the map view, in its client pixels (x, y)
    kViewLeftUp,     // wherever the pointer is: a stroke always ends here
    kViewRightDown,
    kViewMove,        // only while the left button is held
    kMainDialogMove,  // the pointer moved over the main dialog outside the view
    kScroll,          // a scroll bar of the map view (bar, request, thumb)
  };
  Kind kind = Kind::kCommand;
  int id = 0;
  int code = kNotifyClicked;
  int dialog = 0;
  int x = 0, y = 0;
  ScrollBar bar = ScrollBar::kHorizontal;
  ScrollRequest request = ScrollRequest::kEndScroll;
  int thumb = 0;
};

// The check states and texts of a dialog's controls, as commands read and write them.
class ControlHost {
 public:
  virtual ~ControlHost() = default;
  virtual bool IsChecked(int id) const = 0;
  virtual void SetChecked(int id, bool checked) = 0;
  virtual std::string GetText(int id) const = 0;
  virtual void SetText(int id, std::string_view text) = 0;
};

// The editor's one window: the main dialog drawn from its layout with a menu bar, the map view with its two
// scroll bars, and modeless child dialogs inside it. The Window part gives the view's renderer (a target of
// the view's size that the window shows), the event loop and the pointer in view pixels.
class EditorShell : public Window, public ControlHost {
 public:
  // Given before Create: the main dialog, and where in it the view lies with the view's frame size.
  virtual void SetMainDialog(const DialogLayout& layout, const Rect& view) = 0;

  // A modeless dialog over the main one; several may be open. Returns its handle.
  virtual int OpenDialog(const DialogLayout& layout) = 0;
  virtual void CloseDialog(int dialog) = 0;
  virtual std::string GetDialogText(int dialog, int id) const = 0;

  // The bar's range (0 to range) and thumb position.
  virtual void SetScrollBar(ScrollBar bar, int range, int position) = 0;

  // The next event the user caused, in order; nothing when none waits.
  virtual std::optional<ShellEvent> TakeEvent() = 0;
  // Draws the window with the view's last finished frame and presents it.
  virtual void Present() = 0;
};

}  // namespace plat
