#pragma once

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/sdl/audio/mixer_device.h"
#include "platform/sdl/audio/sdl_audio.h"
#include "platform/sdl/audio/sdl_music.h"
#include "platform/sdl/dialogs/modal_state.h"
#include "platform/sdl/dialogs/sdl_dialogs.h"
#include "platform/sdl/window/sdl_input.h"
#include "platform/sdl/window/sdl_window.h"
#include "platform/services.h"
#include "platform/trace.h"

namespace plat::sdl {

// The machine as the programs see it when they really run: the SDL window, input and dialogs, the effects
// and the music on one mixer device, the system clock, the data folder (the working folder) and trace lines
// on stderr. It outlives every user of its services; renderers made from its window must be gone before it is.
class SdlPlatform {
 public:
  SdlPlatform();
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  Services& GetServices() { return services_; }

 private:
  ModalState modal_;
  SystemClock clock_;
  LcgRandom random_;
  SdlWindow window_;
  SdlInput input_;
  SdlDialogs dialogs_;
  Files files_;
  StderrTrace trace_;
  // Declared before its two users, so that it outlives both.
  MixerDevice mixer_;
  SdlAudio audio_{mixer_};
  SdlMusic music_{mixer_};
  Services services_;
};

}  // namespace plat::sdl
