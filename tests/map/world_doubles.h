#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/map/field_cursor.h"
#include "platform/dialogs.h"
#include "platform/window.h"

// Records every message box; questions are answered as if cancelled.
class RecordingDialogs final : public plat::Dialogs {
 public:
  struct Message {
    std::string text;
    std::string title;
    plat::DialogButtons buttons;
  };

  plat::DialogAnswer ShowMessage(std::string_view text, std::string_view title, plat::DialogButtons buttons) override {
    messages.push_back({std::string(text), std::string(title), buttons});
    return plat::DialogAnswer::kOk;
  }
  bool AskFullscreen() override { return false; }
  std::string AskName() override { return {}; }
  std::optional<std::string> ChooseOpenFile(const plat::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> ChooseSaveFile(const plat::FileDialogRequest&) override { return std::nullopt; }

  std::vector<Message> messages;
};

// A window that exists only to count the quit requests posted to it.
class RecordingWindow final : public plat::Window {
 public:
  bool Create(bool) override { return true; }
  bool EnterFullscreen() override { return true; }
  std::unique_ptr<plat::Renderer> CreateRenderer() override { return nullptr; }
  bool HandleEvent() override { return false; }
  bool QuitRequested() const override { return quit_posts > 0; }
  void PostQuit() override { ++quit_posts; }
  bool HasFocus() const override { return true; }
  plat::PointF CursorPosition() const override { return {}; }

  int quit_posts = 0;
};

// A pointer held where the test puts it, recording the effects posted through it.
class FakeFieldCursor final : public FieldCursor {
 public:
  IntPoint GetPoint() const override { return point; }
  void EmitEventEffects(int event_kind) override { events.push_back(event_kind); }

  IntPoint point{240, 240};
  std::vector<int> events;
};
