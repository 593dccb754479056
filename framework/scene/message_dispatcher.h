#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>

#include "framework/scene/message.h"
#include "framework/scene/message_receiver.h"

class FrameTimer;

// Delivers messages to the one receiver registered for their kind, once per frame. Messages posted without a
// delay go out in posting order; delayed ones when the timer's running total reaches their due time.
class MessageDispatcher {
 public:
  explicit MessageDispatcher(const FrameTimer& timer);
  virtual ~MessageDispatcher();

  bool Init();
  void Release();

  // The first receiver registered for a kind keeps it; later registrations are ignored.
  void Register(int32_t kind, MessageReceiver& receiver);

  // Takes the message over. A delay above 0 makes its time field the due time; 0, a negative delay and NaN
  // mean no delay, and the time field stays as the sender set it.
  void Post(std::unique_ptr<Message> message, float delay);
  void Post(Message* message, float delay) { Post(std::unique_ptr<Message>(message), delay); }

  // Delivers every delayed message that is due, then every immediate one, including those posted meanwhile.
  void FrameMove();

 private:
  void Deliver(const Message& message);

  const FrameTimer& timer_;
  std::map<int32_t, MessageReceiver*> receivers_;
  std::deque<std::unique_ptr<Message>> immediate_;
  std::deque<std::unique_ptr<Message>> delayed_;
};
