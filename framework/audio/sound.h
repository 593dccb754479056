#pragma once

#include <cstdint>

#include "platform/audio.h"
#include "platform/random.h"

// One loaded sound effect: its samples sit on the audio channel of the same index from construction to
// destruction.
class Sound {
 public:
  Sound(plat::Audio& audio, plat::Random& random, int channel) : audio_(audio), random_(random), channel_(channel) {}
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;
  // Takes the effect off its channel.
  virtual ~Sound();

  // Plays the effect once from its beginning; an effect that is still sounding goes on from where it is.
  uint32_t Play();
  // Halts the effect and rewinds it.
  void Stop();

 private:
  plat::Audio& audio_;
  plat::Random& random_;
  int channel_;
};
