#pragma once

#include "framework/scene/message.h"

// Takes the messages of the kinds it is registered for. It may read the message during the call only.
class MessageReceiver {
 public:
  virtual ~MessageReceiver() = default;
  virtual void OnMessage(const Message& message) = 0;
};
