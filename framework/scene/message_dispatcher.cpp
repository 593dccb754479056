#include "framework/scene/message_dispatcher.h"

#include <vector>

#include "framework/scene/frame_timer.h"

MessageDispatcher::MessageDispatcher(const FrameTimer& timer) : timer_(timer) {}

// Out of line so that queued messages, never delivered, are freed here.
MessageDispatcher::~MessageDispatcher() = default;

bool MessageDispatcher::Init() { return true; }

void MessageDispatcher::Release() {}

void MessageDispatcher::Register(int32_t kind, MessageReceiver& receiver) { receivers_.try_emplace(kind, &receiver); }

void MessageDispatcher::Post(std::unique_ptr<Message> message, float delay) {
  if (!message) return;
  if (delay > 0.0f) {
    message->SetTime(timer_.GetTotalTime() + delay);
    delayed_.push_back(std::move(message));
  } else {
    immediate_.push_back(std::move(message));
  }
}

void MessageDispatcher::FrameMove() {
  // Due messages are taken out before any is delivered, since a receiver may post into the delayed queue.
  const float now = timer_.GetTotalTime();
  std::vector<std::unique_ptr<Message>> due;
  for (auto it = delayed_.begin(); it != delayed_.end();) {
    if ((*it)->GetTime() <= now) {
      due.push_back(std::move(*it));
      it = delayed_.erase(it);
    } else {
      ++it;
    }
  }
  for (const std::unique_ptr<Message>& message : due) Deliver(*message);

  while (!immediate_.empty()) {
    const std::unique_ptr<Message> message = std::move(immediate_.front());
    immediate_.pop_front();
    Deliver(*message);
  }
}

void MessageDispatcher::Deliver(const Message& message) {
  const auto receiver = receivers_.find(message.GetKind());
  if (receiver != receivers_.end()) receiver->second->OnMessage(message);
}
