#pragma once

#include "framework/scene/input_listener.h"
#include "framework/singleton.h"
#include "platform/input.h"

// Polls the keyboard and mouse once per frame and hands the changes to one listener: every key change in
// increasing key-code order, then exactly one mouse event.
class InputDevice : public Singleton<InputDevice> {
 public:
  explicit InputDevice(plat::Input& input);
  virtual ~InputDevice() = default;

  // Opens the devices and takes the keys already held as the starting state, so they give no down event.
  bool Init();
  // One poll. Nothing is delivered while the devices are taken away (focus lost, a dialog open).
  void FrameMove();
  // From now on, including the rest of a poll in progress, this listener gets the events.
  void SetListener(InputListener* listener) { listener_ = listener; }
  // Clears the listener if it is this one (a listener going away).
  void ForgetListener(const InputListener& listener);
  void Release();

  // The keys and mouse buttons as the last poll found them, whoever was listening.
  bool IsKeyDown(int code) const;
  // `button` counts as InputListener's button places do: 0 left, 1 right.
  bool IsButtonDown(int button) const;

 private:
  // Reads the keys into `keys`; after a failed read and a successful re-acquire every key reads as up.
  bool PollKeyboard(plat::KeyStates& keys);
  // Reads the mouse into the mouse state; after a re-acquire it reads afresh, so old buttons are not replayed.
  bool PollMouse();
  void DeliverKeyChanges(const plat::KeyStates& keys);
  void DeliverMouse();

  plat::Input& input_;
  bool opened_ = false;
  plat::KeyStates key_states_{};
  plat::MouseState mouse_state_;
  InputListener* listener_ = nullptr;
};

inline InputDevice* GetInput() { return InputDevice::Instance(); }
