#pragma once

#include <cstdint>

// Message kinds: the key under which a message's one receiver is registered.
inline constexpr int32_t MSG_SCENE_CHANGE = 1;
inline constexpr int32_t MSG_EFFECT = 2;

// The base of every message. The time field is the due time of a message posted with a delay; a message
// posted without one may use it for its own purpose.
class Message {
 public:
  virtual ~Message() = default;

  int32_t GetKind() const { return kind_; }
  void SetKind(int32_t kind) { kind_ = kind; }
  float GetTime() const { return time_; }
  void SetTime(float time) { time_ = time; }

 private:
  int32_t kind_ = 0;
  float time_ = 0.0f;
};

// Asks the application to switch to another scene, giving the new scene a parameter.
class SceneChangeMessage : public Message {
 public:
  SceneChangeMessage() { SetKind(MSG_SCENE_CHANGE); }

  int32_t GetScene() const { return scene_; }
  void SetScene(int32_t scene) { scene_ = scene; }
  int32_t GetParam() const { return param_; }
  void SetParam(int32_t param) { param_ = param; }

 private:
  int32_t param_ = 0;
  int32_t scene_ = 0;
};
