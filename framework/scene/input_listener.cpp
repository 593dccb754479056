#include "framework/input_listener.h"

#include "framework/input_device.h"

InputListener::~InputListener() {
  if (InputDevice* input = GetInput()) input->ForgetListener(*this);
}
