#include "platform/sdl/audio/sdl_music.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/audio/soundfont.h"

namespace plat::sdl {

namespace {

// The mixer's full volume stands for the loudest level the game asks for, +10 dB.
constexpr int kFullVolumeHundredthsOfDb = 1000;
constexpr int kPlayOnce = 0;

std::optional<std::string_view> SoundFontSetting() {
  const char* setting = std::getenv("SDL_SOUNDFONTS");
  if (!setting) return std::nullopt;
  return setting;
}

// The mixer's MIDI reader takes any bytes, so a file that does not open as a standard MIDI file is refused here.
bool StartsAsMidi(SDL_RWops* source) {
  char magic[4] = {};
  const bool midi = SDL_RWread(source, magic, 1, sizeof magic) == sizeof magic && std::memcmp(magic, "MThd", 4) == 0;
  SDL_RWseek(source, 0, RW_SEEK_SET);
  return midi;
}

bool FileExists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

void SdlMusic::MusicFree::operator()(Mix_Music* music) const { Mix_FreeMusic(music); }

bool SdlMusic::Open() {
  if (open_) return true;
  const SoundFontChoice choice = FindSoundFont(SoundFontSetting(), DebianSoundFonts(), FileExists);
  for (const std::string& missing : choice.missing) {
    std::fprintf(stderr, "SDL_SOUNDFONTS names a file that does not exist: %s\n", missing.c_str());
  }
  const std::optional<std::string>& sound_font = choice.paths;
  // A missing SoundFont is a fault of the installation that only the music meets, so it is said once here.
  // A missing device is not: the sound effects' trace says that sounds are off.
  if (!sound_font) {
    std::fprintf(stderr, "no General MIDI SoundFont: music off (set SDL_SOUNDFONTS or install one)\n");
    return false;
  }
  if (!device_.Acquire()) return false;
  if (!choice.missing.empty()) std::fprintf(stderr, "music: using the SoundFont %s\n", sound_font->c_str());
  Mix_SetSoundFonts(sound_font->c_str());
  open_ = true;
  return true;
}

void SdlMusic::Close() {
  if (!open_) return;
  Stop(kAllTracks);
  for (auto& track : tracks_) track.reset();
  open_ = false;
  device_.Release();
}

bool SdlMusic::Load(int track, const std::filesystem::path& file) {
  if (!open_ || track < 0 || track >= kTrackCount) return false;
  SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
  if (!source) return false;
  if (!StartsAsMidi(source)) {
    SDL_RWclose(source);
    return false;
  }
  tracks_[static_cast<size_t>(track)].reset(Mix_LoadMUSType_RW(source, MUS_MID, 1));
  return HasTrack(track);
}

void SdlMusic::SetMasterVolume(int hundredths_of_db) {
  if (!open_) return;
  const double gain = std::pow(10.0, (hundredths_of_db - kFullVolumeHundredthsOfDb) / 2000.0);
  Mix_VolumeMusic(static_cast<int>(std::lround(std::min(gain, 1.0) * MIX_MAX_VOLUME)));
}

bool SdlMusic::HasTrack(int track) const { return open_ && tracks_[static_cast<size_t>(track)] != nullptr; }

void SdlMusic::StartTrack(int track) { Mix_PlayMusic(tracks_[static_cast<size_t>(track)].get(), kPlayOnce); }

void SdlMusic::HaltTrack() { Mix_HaltMusic(); }

bool SdlMusic::TrackSounding() { return Mix_PlayingMusic() != 0; }

}  // namespace plat::sdl
