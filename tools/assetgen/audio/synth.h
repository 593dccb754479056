#pragma once

#include <cstdint>
#include <functional>

#include "tools/assetgen/audio/wav_writer.h"

// A small synthesizer for the sound effects: oscillators with pitch glides, filtered noise, envelopes and
// mixing. Everything is computed from the arguments alone, so the same call always gives the same samples.
namespace assetgen::synth {

enum class Wave { kSine, kTriangle, kSquare, kSaw };

// Frequency in Hz over the sound's normalised time t (0 at the start, 1 at the end).
using Glide = std::function<float(float t)>;
Glide Steady(float hz);
// An exponential slide from one frequency to another.
Glide Slide(float from_hz, float to_hz);
// A frequency wobbling around a centre.
Glide Vibrato(Glide base, float rate_hz, float depth);

// Amplitude over time in seconds: a quick rise, then an exponential fall to silence.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.2f;  // seconds for the level to fall to about a third
  float At(float seconds) const;
};

Samples Tone(Wave wave, const Glide& pitch, float seconds, Envelope envelope = {});
// A bell or metal tone: a sine modulated by another at ratio times the pitch.
Samples Bell(float hz, float ratio, float brightness, float seconds, Envelope envelope = {});
// White noise through a resonant band-pass whose centre glides; wide bandwidth for hiss, narrow for tones.
Samples Noise(const Glide& centre, float bandwidth, float seconds, Envelope envelope, uint64_t seed);

// Adds the other sound into the first, starting at the given time, scaled by the gain.
void MixInto(Samples& into, const Samples& other, float at_seconds = 0, float gain = 1);
// Fades the first and last milliseconds so that the sound starts and ends on silence, then scales the
// loudest sample to the peak.
Samples Finish(Samples samples, float peak = 0.7f, float fade_seconds = 0.004f);

}  // namespace assetgen::synth
