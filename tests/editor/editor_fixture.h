#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/control_ids.h"
#include "editor/editor_app.h"
#include "editor/map_edit_scene.h"
#include "platform/fakes/fake_clock.h"
#include "platform/fakes/fake_dialogs.h"
#include "platform/fakes/fake_editor_shell.h"
#include "platform/fakes/scripted_random.h"
#include "platform/fakes/temp_folder.h"
#include "platform/trace.h"

// A started editor over a fake window and scripted dialogs, working in a fresh folder.
class EditorHarness {
 public:
  // The view draws with the renderer the factory makes, or records its calls without one. `put_files` fills
  // the folder before the editor starts, as a user's data folder is filled.
  explicit EditorHarness(std::function<std::unique_ptr<plat::Renderer>()> view_renderer = nullptr,
                         const std::function<void(plat::TempFolder&)>& put_files = nullptr) {
    if (view_renderer) shell_.SetRendererFactory(std::move(view_renderer));
    if (put_files) put_files(folder_);
    app_->Init();
  }
  ~EditorHarness() { app_->Release(); }
  EditorHarness(const EditorHarness&) = delete;
  EditorHarness& operator=(const EditorHarness&) = delete;

  // Clicks each control in turn, as the user would, and runs the commands.
  void Click(const std::vector<int>& ids) {
    for (const int id : ids) {
      shell_.Click(id);
      app_->HandleUserEvents();
    }
  }
  void Send(const plat::ShellEvent& event) {
    shell_.Queue(event);
    app_->HandleUserEvents();
  }
  // A new map through the menu and the new-map dialog's OK.
  void NewMap(const char* width, const char* height) {
    Click({control::kNew});
    const int dialog = shell_.OpenDialogs().back();
    shell_.TypeInDialog(dialog, control::kNewWidth, width);
    shell_.TypeInDialog(dialog, control::kNewHeight, height);
    shell_.ClickInDialog(dialog, control::kOk);
    app_->HandleUserEvents();
  }
  // A left click (or, with `right`, a right click) on the view at view pixel (x, y).
  void ClickView(int x, int y, bool right = false) {
    using Kind = plat::ShellEvent::Kind;
    if (right) {
      Send({.kind = Kind::kViewRightDown, .x = x, .y = y});
      return;
    }
    Send({.kind = Kind::kViewLeftDown, .x = x, .y = y});
    Send({.kind = Kind::kViewLeftUp, .x = x, .y = y});
  }
  // Lets the undo timer pass its guard.
  void Wait() {
    clock_.Advance(500);
    app_->Frame();
  }

  MapDocument& Document() { return GetMapEditScene()->Document(); }
  ToolSelection& Selection() { return GetMapEditScene()->Selection(); }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const plat::MessageBoxCall& box : dialogs_.MessageBoxes()) texts.push_back(box.text);
    return texts;
  }

  plat::TempFolder folder_;
  plat::FakeClock clock_;
  plat::ScriptedRandom random_;
  plat::FakeEditorShell shell_;
  plat::FakeDialogs dialogs_;
  plat::Files files_{folder_.Path()};
  plat::CapturedTrace trace_;
  std::unique_ptr<EditorApp> app_ = std::make_unique<EditorApp>(
      plat::EditorServices{clock_, random_, shell_, dialogs_, files_, trace_}, folder_.Path());
};

class EditorTest : public ::testing::Test, public EditorHarness {};
