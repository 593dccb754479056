#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <optional>

namespace plat::sdl {

namespace {

constexpr int kAllChannels = -1;
// SDL converts up to eight channels.
constexpr int kMaxSourceChannels = 8;
// Refuses samples that would grow past this in the device's format (a rate of a few frames per second, say).
constexpr size_t kMaxDeviceBytes = size_t{256} << 20;
// The effects share one output, whose sum the mixer cuts off at full scale. Each is mixed at a third of full
// volume, so that three full-scale effects sounding at once (the clear, the rolling score and its total)
// still fit.
constexpr int kEffectsAtOnceWithoutClipping = 3;
constexpr int kEffectVolume = MIX_MAX_VOLUME / kEffectsAtOnceWithoutClipping;

SDL_AudioFormat ToSdlFormat(SampleType type) {
  switch (type) {
    case SampleType::kUnsigned8:
      return AUDIO_U8;
    case SampleType::kSigned16:
      return AUDIO_S16LSB;
    case SampleType::kSigned32:
      return AUDIO_S32LSB;
    case SampleType::kFloat32:
      return AUDIO_F32LSB;
  }
  return AUDIO_S16LSB;
}

// The whole frames of the samples, converted to the format the device was opened with.
std::optional<std::vector<uint8_t>> ConvertToDevice(const PcmFormat& format, std::span<const uint8_t> samples) {
  if (format.channels < 1 || format.channels > kMaxSourceChannels || format.frames_per_second < 1) return {};
  int device_rate = 0;
  int device_channels = 0;
  Uint16 device_format = 0;
  if (Mix_QuerySpec(&device_rate, &device_format, &device_channels) == 0) return {};

  const SDL_AudioFormat source_format = ToSdlFormat(format.sample_type);
  const size_t frame_bytes = SDL_AUDIO_BITSIZE(source_format) / 8 * static_cast<size_t>(format.channels);
  const size_t whole_bytes = samples.size() / frame_bytes * frame_bytes;
  if (whole_bytes == 0 || whole_bytes > static_cast<size_t>(SDL_MAX_SINT32)) return {};

  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, source_format, static_cast<Uint8>(format.channels), format.frames_per_second,
                        device_format, static_cast<Uint8>(device_channels), device_rate) < 0) {
    return {};
  }
  if (whole_bytes * static_cast<size_t>(cvt.len_mult) > kMaxDeviceBytes) return {};
  std::vector<uint8_t> buffer(whole_bytes * static_cast<size_t>(cvt.len_mult));
  std::copy_n(samples.begin(), whole_bytes, buffer.begin());
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(whole_bytes);
  if (SDL_ConvertAudio(&cvt) < 0) return {};
  buffer.resize(static_cast<size_t>(cvt.len_cvt));
  return buffer;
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
