/*
 * Window calls are answered from scripted results and a queue of events, and each call is counted
 * so a test can check what the program asked for.
 */
#include "platform/fakes/fake_window.h"

namespace plat {

void FakeWindow::QueueEvents(int count, Event event) { events_.insert(events_.end(), count, event); }

bool FakeWindow::Create(bool fullscreen) {
  create_calls_.push_back(fullscreen);
  return create_result_;
}

bool FakeWindow::EnterFullscreen() {
  ++enter_fullscreen_calls_;
  return enter_fullscreen_result_;
}

std::unique_ptr<Renderer> FakeWindow::CreateRenderer() {
  // With no renderer available, nothing is counted and null is returned.
  if (!renderer_available_) return nullptr;
  ++renderers_created_;
  if (factory_) return factory_();
  return std::make_unique<RecordingRenderer>(log_, paced_frame_rate_);
}

bool FakeWindow::HandleEvent() {
  if (events_.empty()) return false;
  if (events_.front() == Event::kClose) quit_ = true;
  events_.pop_front();
  ++events_handled_;
  return true;
}

}  // namespace plat
