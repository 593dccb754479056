// Reads arbitrary bytes as a sound effect's WAV file, takes its samples for the audio device and converts
// them to the format the game asks the device for, as the game does at start-up. A wave either fails with its
// trace or gives whole frames of samples.
#include "framework/audio/wave_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/audio/effect_samples.h"
#include "framework/result_code.h"
#include "platform/files.h"
#include "platform/sdl/audio/mixer_device.h"
#include "platform/sdl/audio/sample_conversion.h"
#include "platform/trace.h"

namespace {

// Counts the trace lines of the current input, keeping none.
class CountingTrace final : public plat::Trace {
 public:
  void Write(std::string_view, int, uint32_t, std::string_view) override { ++lines; }
  int lines = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const plat::Files files;
  CountingTrace trace;
  WaveFile wave(files, trace);
  wave.Open("sound\\fuzz.wav", plat::FileBytes(data, data + size));
  EffectSamples effect;
  const uint32_t read = ReadEffectSamples(wave, trace, effect);
  if (read != result::kOk) {
    if (wave.GetSize() != 0 && trace.lines == 0) std::abort();  // a refused wave with samples says why
    return 0;
  }
  // Every declared byte is there, padded with silence; packed 24-bit samples come out as 32-bit ones.
  const size_t declared = wave.GetSize();
  if (effect.samples.size() != (wave.Format()->bits_per_sample == 24 ? declared / 3 * 4 : declared)) std::abort();

  const plat::sdl::DeviceFormat device = plat::sdl::MixerDevice::RequestedFormat();
  if (const auto converted = plat::sdl::ConvertSamples(effect.format, effect.samples, device)) {
    if (converted->size() % 4 != 0) std::abort();
  }
  return 0;
}
