/*
 * Counts the users of one shared SDL_mixer output: the first Acquire starts SDL's audio and opens
 * the mixer, and the matching last Release closes both.
 */
#include "platform/sdl/audio/mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/sdl/audio/audio_drivers.h"

namespace plat::sdl {

namespace {

constexpr int kFramesPerSecond = 44100;
constexpr int kChannels = 2;
constexpr int kChunkFrames = 1024;

}  // namespace

DeviceFormat MixerDevice::RequestedFormat() { return {AUDIO_S16SYS, kChannels, kFramesPerSecond}; }

bool MixerDevice::Acquire() {
  if (users_ == 0) {
    AvoidAlsaWithoutSoundCards();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    const DeviceFormat requested = RequestedFormat();
    if (Mix_OpenAudio(requested.frames_per_second, requested.sdl_format, requested.channels, kChunkFrames) != 0) {
      // A failed open quits the subsystem again and leaves users_ at 0, so the next Acquire starts
      // over.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
  }
  ++users_;
  return true;
}

void MixerDevice::Release() {
  // A Release with no users does nothing, so users_ never goes below 0.
  if (users_ == 0 || --users_ > 0) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace plat::sdl
