/*
 * Converts raw PCM bytes to the device's format with SDL's converter, keeping only whole frames
 * and refusing formats SDL cannot take or results that would grow too large.
 */
#include "platform/sdl/audio/sample_conversion.h"

#include <SDL.h>

#include <algorithm>

namespace plat::sdl {

namespace {

// SDL converts up to eight channels.
constexpr int kMaxSourceChannels = 8;
// Refuses samples that would grow past this in the device's format (a rate of a few frames per second, say).
constexpr size_t kMaxDeviceBytes = size_t{256} << 20;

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
  // A value outside the four enumerators falls back to signed 16-bit.
  return AUDIO_S16LSB;
}

}  // namespace

std::optional<std::vector<uint8_t>> ConvertSamples(const PcmFormat& format, std::span<const uint8_t> samples,
                                                   const DeviceFormat& device) {
  if (format.channels < 1 || format.channels > kMaxSourceChannels || format.frames_per_second < 1) return {};
  const SDL_AudioFormat source_format = ToSdlFormat(format.sample_type);
  // Bytes per frame: 16-bit stereo gives 2 × 2 = 4.
  const size_t frame_bytes = SDL_AUDIO_BITSIZE(source_format) / 8 * static_cast<size_t>(format.channels);
  // Drops a trailing partial frame: 4103 bytes of 4-byte frames keep 4100.
  const size_t whole_bytes = samples.size() / frame_bytes * frame_bytes;
  // cvt.len is an int, so larger input is refused.
  if (whole_bytes == 0 || whole_bytes > static_cast<size_t>(SDL_MAX_SINT32)) return {};

  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, source_format, static_cast<Uint8>(format.channels), format.frames_per_second,
                        device.sdl_format, static_cast<Uint8>(device.channels), device.frames_per_second) < 0) {
    return {};
  }
  if (whole_bytes * static_cast<size_t>(cvt.len_mult) > kMaxDeviceBytes) return {};
  // SDL converts in place, so the buffer holds the input plus room to grow len_mult times; it is
  // cut to len_cvt afterwards.
  std::vector<uint8_t> buffer(whole_bytes * static_cast<size_t>(cvt.len_mult));
  std::copy_n(samples.begin(), whole_bytes, buffer.begin());
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(whole_bytes);
  if (SDL_ConvertAudio(&cvt) < 0) return {};
  buffer.resize(static_cast<size_t>(cvt.len_cvt));
  return buffer;
}

}  // namespace plat::sdl
