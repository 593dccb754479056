#pragma once

#include <cstdint>
#include <vector>

#include "framework/audio/wave_file.h"
#include "platform/audio.h"
#include "platform/trace.h"

// The samples of a sound effect and the format the audio device is to play them in.
struct EffectSamples {
  plat::PcmFormat format;
  std::vector<uint8_t> samples;
};

// Takes the samples of an opened wave for the audio device. A wave without samples fails with no trace of
// its own (opening it traced what went wrong); one that declares more samples than its file could hold or
// that is in a format the device cannot play fails with a trace naming the file.
uint32_t ReadEffectSamples(WaveFile& wave, plat::Trace& trace, EffectSamples& effect);
