/*
 * Implements the synthesizer. Glide functions give pitch over normalised time and Envelope gives
 * level over seconds. Tone, Bell and Noise render buffers at kSampleRate from these, sample by
 * sample. MixInto layers buffers at sample offsets, and Finish fades the ends and normalises.
 */
#include "tools/assetgen/audio/synth.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/paint/noise.h"

namespace assetgen::synth {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// Negative durations give no samples, and the product is truncated, so 0.004 s gives 88 samples.
size_t SampleCount(float seconds) { return static_cast<size_t>(std::max(0.0f, seconds) * kSampleRate); }

// Smooths a jump of the wave at phase 0 over one sample step, so that square and saw waves do not alias into
// harsh whistles (the polynomial band-limited step).
float SoftenedStep(float phase, float step) {
  // Just after the wrap the correction rises from -1 to 0, and just before it from 0 to 1,
  // spreading the jump over two sample steps.
  if (phase < step) {
    const float t = phase / step;
    return t + t - t * t - 1;
  }
  if (phase > 1 - step) {
    const float t = (phase - 1) / step;
    return t * t + t + t + 1;
  }
  return 0;
}

float Shape(Wave wave, float phase, float step) {
  switch (wave) {
    case Wave::kSine:
      return std::sin(kTwoPi * phase);
    case Wave::kTriangle:
      return 4 * std::abs(phase - 0.5f) - 1;
    case Wave::kSquare: {
      // The phase half a cycle on, wrapped into 0 to 1, so the second correction lands on the
      // falling edge at 0.5.
      const float half_turn = phase + 0.5f - std::floor(phase + 0.5f);
      return 0.8f * ((phase < 0.5f ? 1.0f : -1.0f) + SoftenedStep(phase, step) - SoftenedStep(half_turn, step));
    }
    case Wave::kSaw:
      return 2 * phase - 1 - SoftenedStep(phase, step);
  }
  return 0;
}

}  // namespace

Glide Steady(float hz) {
  return [hz](float) { return hz; };
}

Glide Slide(float from_hz, float to_hz) {
  return [from_hz, to_hz](float t) { return from_hz * std::pow(to_hz / from_hz, t); };
}

Glide Vibrato(Glide base, float rate_hz, float depth) {
  return [base = std::move(base), rate_hz, depth](float t) {
    return base(t) * (1 + depth * std::sin(kTwoPi * rate_hz * t));
  };
}

float Envelope::At(float seconds) const {
  if (seconds < attack) return seconds / attack;
  return std::exp(-(seconds - attack) / decay);
}

Samples Tone(Wave wave, const Glide& pitch, float seconds, Envelope envelope) {
  Samples out(SampleCount(seconds));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float time = static_cast<float>(i) / kSampleRate;
    // Glides see time as a fraction of the sound's length, so a vibrato rate counts wobbles per
    // sound: 12 over a 0.5 s sound is 24 per second.
    const float step = pitch(time / seconds) / kSampleRate;
    out[i] = Shape(wave, static_cast<float>(phase), step) * envelope.At(time);
    phase += step;
    // Accumulating phase, instead of computing hz * time, keeps the wave continuous while the
    // pitch glides.
    phase -= std::floor(phase);
  }
  return out;
}

Samples Bell(float hz, float ratio, float brightness, float seconds, Envelope envelope) {
  Samples out(SampleCount(seconds));
  for (size_t i = 0; i < out.size(); ++i) {
    const float time = static_cast<float>(i) / kSampleRate;
    const float level = envelope.At(time);
    // The modulation depth follows the envelope, so the bell loses brightness as it fades.
    const float modulator = std::sin(kTwoPi * hz * ratio * time) * brightness * level;
    out[i] = std::sin(kTwoPi * hz * time + modulator) * level;
  }
  return out;
}

Samples Noise(const Glide& centre, float bandwidth, float seconds, Envelope envelope, uint64_t seed) {
  Samples out(SampleCount(seconds));
  Rng rng(seed);
  float low = 0, band = 0;  // state-variable filter
  for (size_t i = 0; i < out.size(); ++i) {
    const float time = static_cast<float>(i) / kSampleRate;
    // The cutoff is capped at a sixth of the sample rate, 3675 Hz, so Snap's 4000 Hz noise is
    // actually filtered at 3675 Hz.
    const float cutoff = std::min(centre(time / seconds), kSampleRate / 6.0f);
    const float f = 2 * std::sin(kTwoPi / 2 * cutoff / kSampleRate);
    const float input = rng.Uniform(-1, 1);
    low += f * band;
    // bandwidth damps the band output: higher values widen the band and lower its resonance.
    const float high = input - low - bandwidth * band;
    band += f * high;
    out[i] = band * envelope.At(time);
  }
  return out;
}

void MixInto(Samples& into, const Samples& other, float at_seconds, float gain) {
  const size_t offset = SampleCount(at_seconds);
  if (into.size() < offset + other.size()) into.resize(offset + other.size(), 0);
  for (size_t i = 0; i < other.size(); ++i) into[offset + i] += other[i] * gain;
}

Samples Finish(Samples samples, float peak, float fade_seconds) {
  // Capping the fade at half the length keeps the two ramps from overlapping in very short sounds.
  const size_t fade = std::min(SampleCount(fade_seconds), samples.size() / 2);
  for (size_t i = 0; i < fade; ++i) {
    const float gain = static_cast<float>(i) / fade;
    samples[i] *= gain;
    samples[samples.size() - 1 - i] *= gain;
  }
  float loudest = 0;
  for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
  if (loudest > 0) {
    for (float& sample : samples) sample *= peak / loudest;
  }
  return samples;
}

}  // namespace assetgen::synth
