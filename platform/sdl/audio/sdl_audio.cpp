#include "platform/sdl/audio/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <optional>

#include "platform/sdl/audio/sample_conversion.h"

namespace plat::sdl {

namespace {

constexpr int kAllChannels = -1;
// The effects share one output, whose sum the mixer cuts off at full scale. Each is mixed at a third of full
// volume, so that three full-scale effects sounding at once (the clear, the rolling score and its total)
// still fit.
constexpr int kEffectsAtOnceWithoutClipping = 3;
constexpr int kEffectVolume = MIX_MAX_VOLUME / kEffectsAtOnceWithoutClipping;

// The whole frames of the samples, converted to the format the device was opened with.
std::optional<std::vector<uint8_t>> ConvertToDevice(const PcmFormat& format, std::span<const uint8_t> samples) {
  DeviceFormat device;
  if (Mix_QuerySpec(&device.frames_per_second, &device.sdl_format, &device.channels) == 0) return {};
  return ConvertSamples(format, samples, device);
}

}  // namespace

void SdlAudio::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

bool SdlAudio::Open() {
  if (open_) return true;
  if (!device_.Acquire()) return false;
  Mix_AllocateChannels(kChannelCount);
  Mix_Volume(kAllChannels, kEffectVolume);
  open_ = true;
  return true;
}

void SdlAudio::Close() {
  if (!open_) return;
  for (int channel = 0; channel < kChannelCount; ++channel) Remove(channel);
  open_ = false;
  device_.Release();
}

bool SdlAudio::Install(int channel, const PcmFormat& format, std::span<const uint8_t> samples) {
  Effect* effect = OpenChannel(channel);
  if (!effect) return false;
  Remove(channel);
  std::optional<std::vector<uint8_t>> converted = ConvertToDevice(format, samples);
  if (!converted) return false;
  effect->samples = std::move(*converted);
  effect->chunk.reset(Mix_QuickLoad_RAW(effect->samples.data(), static_cast<Uint32>(effect->samples.size())));
  if (effect->chunk) return true;
  effect->samples.clear();
  return false;
}

void SdlAudio::Remove(int channel) {
  Effect* effect = OpenChannel(channel);
  if (!effect) return;
  effect->chunk.reset();  // halts the channel if it still plays these samples
  effect->samples = {};
}

bool SdlAudio::IsPlaying(int channel) { return OpenChannel(channel) && Mix_Playing(channel) != 0; }

bool SdlAudio::Play(int channel) {
  Effect* effect = OpenChannel(channel);
  if (!effect || !effect->chunk) return false;
  if (Mix_Playing(channel) != 0) return true;
  return Mix_PlayChannel(channel, effect->chunk.get(), 0) == channel;
}

void SdlAudio::Stop(int channel) {
  if (OpenChannel(channel)) Mix_HaltChannel(channel);
}

SdlAudio::Effect* SdlAudio::OpenChannel(int channel) {
  if (!open_ || channel < 0 || channel >= kChannelCount) return nullptr;
  return &effects_[static_cast<size_t>(channel)];
}

}  // namespace plat::sdl
