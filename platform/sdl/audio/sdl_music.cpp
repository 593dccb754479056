#include "platform/sdl/audio/sdl_music.h"

#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/audio/soundfont.h"
#include "platform/files.h"

namespace plat::sdl {

namespace {

// The output's full volume stands for the loudest level the game asks for, +10 dB; the synthesiser's gain
// of 1 is the output's full volume.
constexpr int kFullVolumeHundredthsOfDb = 1000;
constexpr char kMidiMagic[] = {'M', 'T', 'h', 'd'};

std::optional<std::string_view> SoundFontSetting() {
  const char* setting = std::getenv("SDL_SOUNDFONTS");
  if (!setting) return std::nullopt;
  return setting;
}

bool FileExists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// The file's bytes when it starts as a standard MIDI file; the player would take any bytes and play nothing.
FileBytes ReadMidiFile(const std::filesystem::path& file) {
  std::optional<FileBytes> bytes = ReadFile(file, Music::kMaxFileBytes);
  if (!bytes || bytes->size() < sizeof kMidiMagic || std::memcmp(bytes->data(), kMidiMagic, sizeof kMidiMagic) != 0)
    return {};
  return std::move(*bytes);
}

// Loads each SoundFont of the list (paths separated by ';') into the synthesiser.
void LoadSoundFonts(fluid_synth_t* synth, std::string_view paths) {
  for (std::string_view rest = paths; !rest.empty();) {
    const size_t end = rest.find(';');
    const std::string path(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (fluid_synth_sfload(synth, path.c_str(), 1) == FLUID_FAILED) {
      std::fprintf(stderr, "music: the SoundFont %s does not load\n", path.c_str());
    }
  }
}

}  // namespace

void SdlMusic::SettingsFree::operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
void SdlMusic::SynthFree::operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
void SdlMusic::PlayerFree::operator()(fluid_player_t* player) const {
  fluid_player_stop(player);
  delete_fluid_player(player);
}

bool SdlMusic::Open() {
  if (open_) return true;
  const SoundFontChoice choice = FindSoundFont(SoundFontSetting(), DebianSoundFonts(), FileExists);
  for (const std::string& missing : choice.missing) {
    std::fprintf(stderr, "SDL_SOUNDFONTS names a file that does not exist: %s\n", missing.c_str());
  }
  // A missing SoundFont is a fault of the installation that only the music meets, so it is said once here.
  // A missing device is not: the sound effects' trace says that sounds are off.
  if (!choice.paths) {
    std::fprintf(stderr, "no General MIDI SoundFont: music off (set SDL_SOUNDFONTS or install one)\n");
    return false;
  }
  if (!device_.Acquire()) return false;
  if (!choice.missing.empty()) std::fprintf(stderr, "music: using the SoundFont %s\n", choice.paths->c_str());
  if (!StartSynth()) {
    device_.Release();
    return false;
  }
  loading_ = std::thread([this, paths = *choice.paths] {
    LoadSoundFonts(synth_.get(), paths);
    loaded_ = true;
  });
  Mix_HookMusic(Render, this);
  open_ = true;
  return true;
}

bool SdlMusic::StartSynth() {
  int frequency = 0;
  uint16_t format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels_) == 0 || format != AUDIO_S16SYS) return false;
  settings_.reset(new_fluid_settings());
  if (!settings_) return false;
  fluid_settings_setnum(settings_.get(), "synth.sample-rate", frequency);
  synth_.reset(new_fluid_synth(settings_.get()));
  return synth_ != nullptr;
}

void SdlMusic::WaitForSoundFonts() {
  if (loading_.joinable()) loading_.join();
}

void SdlMusic::Close() {
  if (!open_) return;
  Stop(kAllTracks);
  Mix_HookMusic(nullptr, nullptr);
  WaitForSoundFonts();
  loaded_ = false;
  player_.reset();
  synth_.reset();
  settings_.reset();
  for (auto& track : tracks_) track.clear();
  open_ = false;
  device_.Release();
}

bool SdlMusic::Load(int track, const std::filesystem::path& file) {
  if (!open_ || track < 0 || track >= kTrackCount) return false;
  tracks_[static_cast<size_t>(track)] = ReadMidiFile(file);
  return HasTrack(track);
}

void SdlMusic::SetMasterVolume(int hundredths_of_db) {
  if (!open_) return;
  const double gain = std::pow(10.0, (hundredths_of_db - kFullVolumeHundredthsOfDb) / 2000.0);
  fluid_synth_set_gain(synth_.get(), static_cast<float>(std::min(gain, 1.0)));
}

bool SdlMusic::HasTrack(int track) const { return open_ && !tracks_[static_cast<size_t>(track)].empty(); }

void SdlMusic::StartTrack(int track) {
  WaitForSoundFonts();
  const FileBytes& midi = tracks_[static_cast<size_t>(track)];
  const std::lock_guard lock(playing_);
  player_.reset();
  fluid_synth_system_reset(synth_.get());
  player_.reset(new_fluid_player(synth_.get()));
  if (player_ && fluid_player_add_mem(player_.get(), midi.data(), midi.size()) == FLUID_OK) {
    fluid_player_play(player_.get());
  }
}

void SdlMusic::HaltTrack() {
  const std::lock_guard lock(playing_);
  player_.reset();
  fluid_synth_all_sounds_off(synth_.get(), -1);
}

bool SdlMusic::TrackSounding() {
  const std::lock_guard lock(playing_);
  return player_ && fluid_player_get_status(player_.get()) == FLUID_PLAYER_PLAYING;
}

void SdlMusic::Render(void* music, uint8_t* stream, int bytes) {
  auto& self = *static_cast<SdlMusic*>(music);
  if (!self.loaded_) return;  // the stream stays silent meanwhile
  const int frames = bytes / static_cast<int>(sizeof(int16_t)) / self.channels_;
  // The right channel goes where the left went when the output has only one.
  const int right = self.channels_ > 1 ? 1 : 0;
  const std::lock_guard lock(self.playing_);
  fluid_synth_write_s16(self.synth_.get(), frames, stream, 0, self.channels_, stream, right, self.channels_);
}

}  // namespace plat::sdl
