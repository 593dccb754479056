#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "framework/scene/message_receiver.h"
#include "framework/singleton.h"
#include "framework/vector.h"
#include "game/effects/effect.h"

// The pool in which every effect of the game lives. Effect requests arrive as messages; each takes the
// lowest free slot, and when every slot is taken the request is dropped. Effects are stepped and drawn in
// slot order, so a lower slot is drawn beneath a higher one, whatever their ages; each is deleted as soon
// as it has finished.
class EffectManager : public Singleton<EffectManager>, public MessageReceiver {
 public:
  static constexpr size_t kSlots = 500;

  EffectManager() = default;
  ~EffectManager() override = default;

  // Takes the effect requests from the application's dispatcher.
  bool Init();
  void Release() {}
  bool FrameMove();
  void Render();
  // Deletes every effect; requests still on their way create theirs when they arrive.
  void Clear();

  // Creates an effect of the type in the lowest free slot, then gives it the request's values.
  void Add(int32_t type, Vec3 position, Vec2 vector, float scale, bool follow_map, int32_t parameter,
           float start_delay);
  void OnMessage(const Message& message) override;

 private:
  std::array<std::unique_ptr<Effect>, kSlots> slots_;
};

inline EffectManager* GetEffectManager() { return EffectManager::Instance(); }
