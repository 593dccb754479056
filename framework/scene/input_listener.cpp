/*
 * Clears the input device's listener when that listener is destroyed, if a device exists.
 */
#include "framework/scene/input_listener.h"

#include "framework/scene/input_device.h"

InputListener::~InputListener() {
  if (InputDevice* input = GetInput()) input->ForgetListener(*this);
}
