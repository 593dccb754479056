#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/fakes/recording_renderer.h"
#include "platform/window.h"

namespace plat {

// A window that exists only in memory. Events are scripted; a close event asks to quit as the window's
// close box does. Renderers it makes record into Log().
class FakeWindow final : public Window {
 public:
  enum class Event { kOther, kClose };

  // Scripting.
  void SetCreateResult(bool result) { create_result_ = result; }
  void SetEnterFullscreenResult(bool result) { enter_fullscreen_result_ = result; }
  void SetRendererAvailable(bool available) { renderer_available_ = available; }
  // Renderers come from the factory instead of recording into Log(): for drawing for real in memory.
  void SetRendererFactory(std::function<std::unique_ptr<Renderer>()> factory) { factory_ = std::move(factory); }
  // The frame rate the recording renderers made from now on ask to be paced at (0: presenting waits).
  void SetPacedFrameRate(int frames_per_second) { paced_frame_rate_ = frames_per_second; }
  void QueueEvents(int count, Event event = Event::kOther);
  void SetFocus(bool focus) { focus_ = focus; }
  void SetCursorPosition(PointF position) { cursor_ = position; }

  // What happened.
  const std::vector<bool>& CreateCalls() const { return create_calls_; }
  int EnterFullscreenCalls() const { return enter_fullscreen_calls_; }
  int RenderersCreated() const { return renderers_created_; }
  int EventsHandled() const { return events_handled_; }
  size_t EventsWaiting() const { return events_.size(); }
  RenderLog& Log() { return log_; }
  // The last icon set, if any.
  const std::optional<Image>& Icon() const { return icon_; }

  bool Create(bool fullscreen) override;
  bool EnterFullscreen() override;
  std::unique_ptr<Renderer> CreateRenderer() override;
  void SetIcon(const Image& icon) override { icon_ = icon; }
  bool HandleEvent() override;
  bool QuitRequested() const override { return quit_; }
  void PostQuit() override { quit_ = true; }
  bool HasFocus() const override { return focus_; }
  PointF CursorPosition() const override { return cursor_; }

 private:
  bool create_result_ = true;
  bool enter_fullscreen_result_ = true;
  bool renderer_available_ = true;
  std::function<std::unique_ptr<Renderer>()> factory_;
  int paced_frame_rate_ = 0;
  std::deque<Event> events_;
  bool focus_ = true;
  PointF cursor_;
  bool quit_ = false;

  std::vector<bool> create_calls_;
  int enter_fullscreen_calls_ = 0;
  int renderers_created_ = 0;
  int events_handled_ = 0;
  std::optional<Image> icon_;
  RenderLog log_;
};

}  // namespace plat
