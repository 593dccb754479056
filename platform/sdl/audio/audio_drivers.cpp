#include "platform/sdl/audio/audio_drivers.h"

#include <SDL.h>

#include <cstddef>
#include <fstream>
#include <sstream>

namespace plat::sdl {
namespace {

// ALSA, and sndio, whose library reaches the cards through ALSA on Linux.
constexpr std::string_view kThroughAlsa[] = {"alsa", "sndio"};
constexpr const char* kCardList = "/proc/asound/cards";
// What the card list says on a kernel with sound support but no card.
constexpr std::string_view kNoCards = "no soundcards";
// SDL's stand-ins for a device, which it only uses when asked by name.
constexpr std::string_view kStandIns[] = {"disk", "dummy"};
// A driver list that names no driver SDL has, so that the subsystem fails as it would without any device.
constexpr const char* kNoDriver = "none";

std::optional<std::string> ReadCardList() {
  std::ifstream file(kCardList);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

template <size_t kCount>
bool IsOneOf(std::string_view driver, const std::string_view (&names)[kCount]) {
  for (std::string_view name : names) {
    if (driver == name) return true;
  }
  return false;
}

}  // namespace

bool ListsSoundCards(const std::optional<std::string>& cards) {
  if (!cards) return false;
  const bool blank = cards->find_first_not_of(" \t\r\n") == std::string::npos;
  return !blank && cards->find(kNoCards) == std::string::npos;
}

std::string DriversWithoutAlsa(const std::vector<std::string_view>& available) {
  std::string drivers;
  for (std::string_view driver : available) {
    if (IsOneOf(driver, kThroughAlsa) || IsOneOf(driver, kStandIns)) continue;
    if (!drivers.empty()) drivers += ',';
    drivers += driver;
  }
  return drivers;
}

void AvoidAlsaWithoutSoundCards() {
  if (SDL_GetHint(SDL_HINT_AUDIODRIVER) || ListsSoundCards(ReadCardList())) return;
  std::vector<std::string_view> available;
  for (int index = 0; index < SDL_GetNumAudioDrivers(); ++index) available.emplace_back(SDL_GetAudioDriver(index));
  const std::string drivers = DriversWithoutAlsa(available);
  SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.empty() ? kNoDriver : drivers.c_str());
}

}  // namespace plat::sdl
