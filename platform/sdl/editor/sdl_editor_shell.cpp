/*
 * Hosts the editor's main window: one SDL window and renderer with an ImGui context that draws the
 * main dialog (menu bar, controls, squares and a view with two scroll bars) and the child dialogs
 * above it. SDL events enter through HandleEvent and Dispatch, which feed ImGui and turn mouse use
 * in the view into ShellEvents; drawing a frame in Present posts commands from menus, controls,
 * scroll bars and close boxes, and the program takes them in order with TakeEvent. SetMainDialog
 * must come before Create, which reads the title, size and view.
 */
#include "platform/sdl/editor/sdl_editor_shell.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_internal.h>

#include <algorithm>

#include "platform/sdl/dialogs/dialog_controls.h"
#include "platform/sdl/dialogs/dialog_font.h"
#include "platform/sdl/dialogs/font_face.h"
#include "platform/sdl/dialogs/imgui_session.h"
#include "platform/sdl/editor/editor_dialog_style.h"
#include "platform/sdl/editor/ui_picture_cache.h"
#include "platform/sdl/editor/view_scroll_bar.h"
#include "platform/sdl/render/renderer_handle.h"
#include "platform/sdl/render/sdl_renderer.h"
#include "platform/sdl/window/pointer_position.h"
#include "platform/sdl/window/window_icon.h"
#include "platform/sdl/window/x11_window_name.h"

namespace plat::sdl {
namespace {

// Room for the menu bar above the client area; the window is made this much taller.
constexpr int kMenuBarRoom = 22;
// The main window fills the display and cannot be moved; NoBringToFrontOnFocus keeps the child
// dialogs above it when it is clicked.
constexpr ImGuiWindowFlags kMainFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_MenuBar |
                                        ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoSavedSettings |
                                        ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoMove;
// Child dialogs can be dragged by their title bar but keep the size set each frame.
constexpr ImGuiWindowFlags kChildFlags =
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize;

// Every text a layout can show goes to the font before it is drawn; Present loads the font again
// when it then needs it.
void AddGlyphsOfTexts(DialogFont& font, const DialogLayout& layout) {
  font.AddGlyphsOf(layout.title);
  for (const Control& control : layout.controls) font.AddGlyphsOf(control.text);
  for (const Menu& menu : layout.menus) {
    font.AddGlyphsOf(menu.text);
    for (const MenuItem& item : menu.items) font.AddGlyphsOf(item.text);
  }
}

}  // namespace

// The bars are indexed by the ScrollBar value cast to size_t, so this order must match those
// values.
SdlEditorShell::SdlEditorShell(ModalState& modal)
    : modal_(modal),
      font_(std::make_unique<DialogFont>(DialogFace(), kEditorFontHeight)),
      bars_{std::make_unique<ViewScrollBar>(ScrollBar::kHorizontal),
            std::make_unique<ViewScrollBar>(ScrollBar::kVertical)} {}

// The repaint hook is cleared first so a dialog still running cannot draw through a destroyed
// shell; ImGui's back ends stop before the renderer they use, the cache made from its handle goes
// before it, and the renderer goes before the window.
SdlEditorShell::~SdlEditorShell() {
  modal_.repaint_program = nullptr;
  if (context_) EndImGui(context_);
  picture_cache_.reset();
  view_renderer_.reset();
  window_.reset();
}

// Replaces the layout and resets every control's state from it.
void SdlEditorShell::SetMainDialog(const DialogLayout& layout, const Rect& view) {
  main_ = layout;
  view_ = view;
  states_ = ControlStates(layout.controls);
  AddGlyphsOfTexts(*font_, layout);
}

void SdlEditorShell::SetText(int id, std::string_view text) {
  states_.SetText(id, text);
  font_->AddGlyphsOf(text);
}

void SdlEditorShell::SetIcon(const Image& icon) { SetWindowIcon(window_.get(), icon); }

// The argument is not read; a second call fails at once. ModalScope saves and restores the hint
// around each dialog, so the "0" set here outlasts them.
bool SdlEditorShell::Create(bool) {
  if (window_ || !video_.Start()) return false;
  // Closing the window is a command the editor may refuse, not the end of the program.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  window_.reset(SDL_CreateWindow(main_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, main_.width,
                                 main_.height + kMenuBarRoom, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE));
  if (!window_) {
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "editor: no window: %s", SDL_GetError());
    return false;
  }
  NameX11Window(window_.get(), main_.title);
  view_renderer_ = SdlRenderer::ForPanel(window_.get(), view_.Width(), view_.Height());
  if (!view_renderer_) {
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "editor: no renderer: %s", SDL_GetError());
    return false;
  }
  // The cache gets the same placeholder that DrawView puts in the frame for the view.
  picture_cache_ = std::make_unique<UiPictureCache>(view_renderer_->Handle(), ViewPlaceholder());
  context_ = StartImGui(window_.get(), view_renderer_->Handle());
  // Must follow StartImGui, whose context's style it changes.
  UseEditorDialogStyle(ImGui::GetStyle());
  // From here a dialog's loop can redraw this window from the last frame's draw data.
  modal_.repaint_program = [this] { ShowDrawData(); };
  SDL_RaiseWindow(window_.get());
  return true;
}

std::unique_ptr<Renderer> SdlEditorShell::CreateRenderer() {
  if (!view_renderer_) return nullptr;
  return std::make_unique<RendererHandle>(*view_renderer_);
}

int SdlEditorShell::OpenDialog(const DialogLayout& layout) {
  // Handles count up and are not reused; the handle also sets where the dialog first appears.
  const int handle = next_dialog_++;
  dialogs_.emplace(handle, ChildDialog{layout, ControlStates(layout.controls)});
  AddGlyphsOfTexts(*font_, layout);
  return handle;
}

std::string SdlEditorShell::GetDialogText(int dialog, int id) const {
  const auto found = dialogs_.find(dialog);
  return found == dialogs_.end() ? std::string() : found->second.states.GetText(id);
}

void SdlEditorShell::SetScrollBar(ScrollBar bar, int range, int position) {
  bars_[static_cast<size_t>(bar)]->Set(range, position);
}

std::optional<ShellEvent> SdlEditorShell::TakeEvent() {
  if (events_.empty()) return std::nullopt;
  const ShellEvent event = events_.front();
  events_.pop_front();
  return event;
}

// ImGui reads the buttons' state once a frame: a press and its release in one frame would be lost, so a
// frame runs after each of them before the next event is taken.
bool SdlEditorShell::HandleEvent() {
  // Returning false lets the caller draw a frame: for a press followed by its release, the first
  // call handles the press, the second returns false so a frame sees the button down, and the
  // third handles the release.
  TakeKeyboardAfterDialogs();
  if (frame_due_) {
    frame_due_ = false;
    return false;
  }
  SDL_Event event;
  if (!SDL_PollEvent(&event)) return false;
  Dispatch(event);
  frame_due_ = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
  return true;
}

// Without a window manager nobody gives the keyboard back when a dialog window closes.
void SdlEditorShell::TakeKeyboardAfterDialogs() {
  // Acts once each time closed_dialogs has risen, and only when no dialog is still open.
  if (!window_ || modal_.DialogOpen() || modal_.closed_dialogs == dialogs_closed_seen_) return;
  dialogs_closed_seen_ = modal_.closed_dialogs;
  SDL_RaiseWindow(window_.get());
  SDL_SetWindowInputFocus(window_.get());
}

void SdlEditorShell::Dispatch(const SDL_Event& event) {
  // Quitting or this window's close box becomes the Cancel command, checked before the context so
  // it works even before ImGui starts.
  if (event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
                                 event.window.windowID == SDL_GetWindowID(window_.get()))) {
    Post({.kind = ShellEvent::Kind::kCommand, .id = kCancelCommand});
    return;
  }
  if (!context_) return;
  ImGui::SetCurrentContext(context_);
  ImGui_ImplSDL2_ProcessEvent(&event);
  DispatchMouse(event);
}

void SdlEditorShell::DispatchMouse(const SDL_Event& event) {
  // Every position becomes a view coordinate by subtracting the view's origin, which includes the
  // menu bar's height.
  const PointF origin = ViewOrigin();
  using Kind = ShellEvent::Kind;
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    const int x = event.button.x - static_cast<int>(origin.x);
    const int y = event.button.y - static_cast<int>(origin.y);
    // A press outside the view, on a child dialog or while a menu is open is left to ImGui alone.
    if (!InView(x, y) || !ViewTakesPress(event.button.x, event.button.y)) return;
    if (event.button.button == SDL_BUTTON_LEFT) {
      stroke_ = true;
      Post({.kind = Kind::kViewLeftDown, .x = x, .y = y});
    } else if (event.button.button == SDL_BUTTON_RIGHT) {
      Post({.kind = Kind::kViewRightDown, .x = x, .y = y});
    }
  } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
    // Wherever it happens, a release ends the stroke.
    stroke_ = false;
    // A release outside the view gives coordinates outside 0..width and 0..height, possibly
    // negative.
    Post({.kind = Kind::kViewLeftUp,
          .x = event.button.x - static_cast<int>(origin.x),
          .y = event.button.y - static_cast<int>(origin.y)});
  } else if (event.type == SDL_MOUSEMOTION) {
    const int x = event.motion.x - static_cast<int>(origin.x);
    const int y = event.motion.y - static_cast<int>(origin.y);
    // Outside the view every motion is posted as a move over the main dialog; inside, only a drag
    // that began with a left press in the view is.
    if (!InView(x, y)) {
      Post({.kind = Kind::kMainDialogMove, .x = x, .y = y});
    } else if (stroke_ && (event.motion.state & SDL_BUTTON_LMASK) != 0) {
      Post({.kind = Kind::kViewMove, .x = x, .y = y});
    }
  }
}

PointF SdlEditorShell::ViewOrigin() const {
  // menu_height_ is measured while the menu bar draws, so between frames this uses the last
  // frame's height.
  return {static_cast<float>(view_.left), static_cast<float>(view_.top) + menu_height_};
}

// Half-open: in a view 320 wide, x = 319 is inside and x = 320 is not.
bool SdlEditorShell::InView(int x, int y) const { return x >= 0 && y >= 0 && x < view_.Width() && y < view_.Height(); }

bool SdlEditorShell::ViewTakesPress(int window_x, int window_y) const {
  // menu_open_ and covers_ are those of the last frame drawn.
  if (menu_open_) return false;
  return std::none_of(covers_.begin(), covers_.end(), [&](const Rect& cover) {
    return window_x >= cover.left && window_x < cover.right && window_y >= cover.top && window_y < cover.bottom;
  });
}

bool SdlEditorShell::HasFocus() const {
  return window_ && (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

PointF SdlEditorShell::CursorPosition() const {
  const PointF pointer = PointerInWindow(window_.get());
  const PointF origin = ViewOrigin();
  return {pointer.x - origin.x, pointer.y - origin.y};
}

void SdlEditorShell::Present() {
  if (!context_) return;
  ImGui::SetCurrentContext(context_);
  // What frame_events_ has gathered joins the queue before this frame draws, and the list is
  // emptied for it.
  events_.insert(events_.end(), frame_events_.begin(), frame_events_.end());
  frame_events_.clear();
  if (font_->NeedsLoad()) {
    // The old font texture is dropped before the atlas is loaded again.
    ImGui_ImplSDLRenderer_DestroyFontsTexture();
    // Without a font nothing can be drawn: the window keeps its last frame until a later one builds it.
    if (!font_->Load(*ImGui::GetIO().Fonts)) return;
  }
  ImGui_ImplSDLRenderer_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  DrawMainDialog();
  DrawChildDialogs();
  // ImGui's menus are popups, so this tells whether one is open; ViewTakesPress reads it until the
  // next frame.
  menu_open_ = ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel);
  ImGui::Render();
  ShowDrawData();
}

// The frame's draw lists stay valid until the next frame begins.
void SdlEditorShell::ShowDrawData() {
  // The current context is saved and put back, since a dialog's loop may call this through
  // repaint_program while its own context is current.
  ImGuiContext* outer = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(context_);
  // There are no draw data before the first Render, and then nothing is shown.
  if (ImDrawData* frame = ImGui::GetDrawData()) {
    const ImVec4 background = ImGui::GetStyle().Colors[ImGuiCol_WindowBg];
    // Style colors run from 0 to 1: a channel of 0.94 becomes 239, the fraction cut off.
    const unsigned char rgb[3] = {static_cast<Uint8>(background.x * 255), static_cast<Uint8>(background.y * 255),
                                  static_cast<Uint8>(background.z * 255)};
    picture_cache_->Show(*frame, view_renderer_->FinishedFrame(), rgb);
    SDL_RenderPresent(view_renderer_->Handle());
  }
  ImGui::SetCurrentContext(outer);
}

void SdlEditorShell::DrawMainDialog() {
  // The main window sits at 0,0, so positions inside it equal window positions, as DispatchMouse
  // and covers_ assume.
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  ImGui::Begin("##main", nullptr, kMainFlags);
  DrawMenu();
  const ImVec2 client(0, menu_height_);
  DrawControls(states_, client, [this](int id, int code) {
    PostFromFrame({.kind = ShellEvent::Kind::kCommand, .id = id, .code = code});
  });
  DrawSquares(main_.squares, client);
  DrawView();
  ImGui::End();
}

void SdlEditorShell::DrawMenu() {
  if (!ImGui::BeginMenuBar()) return;
  menu_height_ = ImGui::GetCurrentWindow()->MenuBarHeight();
  for (const Menu& menu : main_.menus) {
    if (!ImGui::BeginMenu(menu.text.c_str())) continue;
    for (const MenuItem& item : menu.items) {
      if (ImGui::MenuItem(item.text.c_str())) PostFromFrame({.kind = ShellEvent::Kind::kCommand, .id = item.id});
    }
    ImGui::EndMenu();
  }
  ImGui::EndMenuBar();
}

void SdlEditorShell::DrawView() {
  const ImVec2 origin(ViewOrigin().x, ViewOrigin().y);
  // The image keeps the view's place in the layout with ViewPlaceholder as its texture; the bars
  // sit along its bottom and right edges.
  ImGui::SetCursorPos(origin);
  const ImVec2 size(static_cast<float>(view_.Width()), static_cast<float>(view_.Height()));
  ImGui::Image(ViewPlaceholder(), size);
  const auto scroll = [this](ScrollBar bar) {
    return [this, bar](ScrollRequest request, int thumb) {
      PostFromFrame({.kind = ShellEvent::Kind::kScroll, .bar = bar, .request = request, .thumb = thumb});
    };
  };
  bars_[static_cast<size_t>(ScrollBar::kHorizontal)]->Draw(ImVec2(origin.x, origin.y + size.y), size.x,
                                                           scroll(ScrollBar::kHorizontal));
  bars_[static_cast<size_t>(ScrollBar::kVertical)]->Draw(ImVec2(origin.x + size.x, origin.y), size.y,
                                                         scroll(ScrollBar::kVertical));
}

// Each child dialog is a window of its own inside the main one; its close box is Cancel.
void SdlEditorShell::DrawChildDialogs() {
  // Rebuilt each frame for ViewTakesPress.
  covers_.clear();
  for (auto& [handle, dialog] : dialogs_) {
    // The part after "##" keeps two dialogs of the same title apart as ImGui windows; only the
    // title shows.
    const std::string title = dialog.layout.title + "##" + std::to_string(handle);
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // Handle 3 opens 60 pixels right of and below the centre, and every eighth handle repeats a
    // place; ImGuiCond_Appearing sets it only on appearing, so a moved dialog stays where it was
    // put.
    const auto stagger = static_cast<float>(20 * (handle % 8));
    ImGui::SetNextWindowPos(ImVec2(display.x / 2 + stagger, display.y / 2 + stagger), ImGuiCond_Appearing,
                            ImVec2(0.5f, 0.5f));
    // The title bar's height is added so the layout's height is all client area.
    const float title_height = ImGui::GetFrameHeight();
    ImGui::SetNextWindowSize(
        ImVec2(static_cast<float>(dialog.layout.width), static_cast<float>(dialog.layout.height) + title_height));
    bool open = true;
    const int id = handle;
    if (ImGui::Begin(title.c_str(), &open, kChildFlags)) {
      DrawControls(dialog.states, ImVec2(0, title_height), [this, id](int control, int code) {
        // Only clicks in a child dialog are posted; other notifications are dropped.
        if (code == kNotifyClicked) {
          PostFromFrame({.kind = ShellEvent::Kind::kDialogCommand, .id = control, .dialog = id});
        }
      });
    }
    const ImVec2 at = ImGui::GetWindowPos();
    const ImVec2 extent = ImGui::GetWindowSize();
    covers_.push_back({static_cast<int>(at.x), static_cast<int>(at.y), static_cast<int>(at.x + extent.x),
                       static_cast<int>(at.y + extent.y)});
    ImGui::End();
    // The dialog is not removed here; the Cancel command only reports the close box.
    if (!open) PostFromFrame({.kind = ShellEvent::Kind::kDialogCommand, .id = kCancelCommand, .dialog = id});
  }
}

}  // namespace plat::sdl
