#pragma once

#include <cstdint>

#include "framework/scene/input_listener.h"

// One screen of a program, owned and switched by the application object. A scene that is also drawn as a
// sprite derives from Scene first and Sprite second; its one Init, Release, FrameMove and Render serve both.
class Scene : public InputListener {
 public:
  ~Scene() override = default;

  void OnKey(int32_t, int32_t) override {}
  void OnMouse(int32_t, int32_t, int32_t, uint32_t) override {}

  virtual bool Init() = 0;
  virtual void Release() = 0;
  virtual bool FrameMove() = 0;
  virtual void Render() = 0;

  // Given before Init, read by the scene itself.
  void SetParam(int32_t param) { param_ = param; }

 protected:
  int32_t param_ = 0;
};
