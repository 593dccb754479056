#include "framework/audio/sound.h"

#include "framework/result_code.h"

Sound::~Sound() { audio_.Remove(channel_); }

uint32_t Sound::Play() {
  // When every channel of an effect is sounding, the one to play on is drawn from the shared generator. An
  // effect has a single channel, so the draw always picks it, but it still takes its number from the sequence.
  if (audio_.IsPlaying(channel_)) random_.Next();
  return audio_.Play(channel_) ? result::kOk : result::kFail;
}

void Sound::Stop() { audio_.Stop(channel_); }
