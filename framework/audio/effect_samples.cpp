#include "framework/audio/effect_samples.h"

#include <optional>
#include <string>

#include "framework/audio/sound_trace.h"
#include "framework/audio/wave_format.h"
#include "framework/result_code.h"

namespace {

// A data chunk that declares more than this, or more than its whole file holds, is taken for damage
// rather than allocated.
constexpr uint32_t kMaxEffectBytes = uint32_t{64} << 20;

}  // namespace

uint32_t ReadEffectSamples(WaveFile& wave, plat::Trace& trace, EffectSamples& effect) {
  const uint32_t size = wave.GetSize();
  if (size == 0) return result::kFail;  // nothing opened, or no samples: already traced, or nothing to say
  if (size > kMaxEffectBytes || size > wave.FileSize()) {
    return TraceSoundFailure(trace, result::kInvalidArgument, "data chunk larger than its file: " + wave.Name());
  }
  const std::optional<plat::PcmFormat> format = ToPcmFormat(*wave.Format());
  if (!format) return TraceSoundFailure(trace, result::kFail, "unsupported sample format: " + wave.Name());

  std::vector<uint8_t> samples(size);
  if (const uint32_t filled = wave.FillBuffer(samples); filled != result::kOk) return filled;
  effect = {*format, ToPcmSamples(*wave.Format(), std::move(samples))};
  return result::kOk;
}
