#include "framework/sound_manager.h"

#include <optional>
#include <string>
#include <vector>

#include "framework/result_code.h"
#include "framework/sound_trace.h"
#include "framework/wave_file.h"

namespace {

static_assert(kSoundEffectCount == plat::Audio::kChannelCount);

// A data chunk that declares more than this, or more than its whole file holds, is taken for damage
// rather than allocated.
constexpr uint32_t kMaxEffectBytes = uint32_t{64} << 20;

}  // namespace

SoundManager::SoundManager(plat::Audio& audio, const plat::Files& files, plat::Trace& trace, plat::Random& random)
    : audio_(audio), files_(files), trace_(trace), random_(random) {}

SoundManager::~SoundManager() { ReleaseAll(); }

uint32_t SoundManager::Init() {
  ReleaseAll();
  if (!audio_.Open()) return TraceSoundFailure(trace_, result::kFail, "no audio device: sounds off");
  device_open_ = true;
  return LoadAll() ? result::kOk : result::kFail;
}

uint32_t SoundManager::PlaySound(int index) {
  Sound* sound = Find(index);
  return sound ? sound->Play() : result::kNotInitialised;
}

void SoundManager::StopSound(int index) {
  if (Sound* sound = Find(index)) sound->Stop();
}

bool SoundManager::LoadAll() {
  bool all_loaded = true;
  for (int index = 0; index < kSoundEffectCount; ++index) {
    all_loaded = Create(index, kSoundEffectFiles[static_cast<size_t>(index)]) == result::kOk && all_loaded;
  }
  return all_loaded;
}

// The effect reaches its slot only once its samples are complete on the device.
uint32_t SoundManager::Create(int index, std::string_view file_name) {
  WaveFile wave(files_, trace_);
  wave.Open(file_name);
  const uint32_t size = wave.GetSize();
  if (size == 0) return result::kFail;  // nothing opened, or no samples: already traced, or nothing to say
  if (size > kMaxEffectBytes || size > wave.FileSize()) {
    return TraceSoundFailure(trace_, result::kInvalidArgument,
                             "data chunk larger than its file: " + std::string(file_name));
  }
  const std::optional<plat::PcmFormat> format = ToPcmFormat(*wave.Format());
  if (!format) return TraceSoundFailure(trace_, result::kFail, "unsupported sample format: " + std::string(file_name));

  std::vector<uint8_t> samples(size);
  if (const uint32_t filled = wave.FillBuffer(samples); filled != result::kOk) return filled;
  if (!audio_.Install(index, *format, samples)) {
    return TraceSoundFailure(trace_, result::kFail, "the audio device cannot play " + std::string(file_name));
  }
  sounds_[static_cast<size_t>(index)] = std::make_unique<Sound>(audio_, random_, index);
  return result::kOk;
}

// The effects leave their channels before the device closes.
void SoundManager::ReleaseAll() {
  for (std::unique_ptr<Sound>& sound : sounds_) sound.reset();
  if (device_open_) audio_.Close();
  device_open_ = false;
}

Sound* SoundManager::Find(int index) const {
  if (index < 0 || index >= kSoundEffectCount) return nullptr;
  return sounds_[static_cast<size_t>(index)].get();
}
