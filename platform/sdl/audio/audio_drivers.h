#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::sdl {

// True when the kernel's list of sound cards (the text of /proc/asound/cards, nothing when it cannot be read)
// names at least one card.
bool ListsSoundCards(const std::optional<std::string>& cards);

// The drivers to try, as a comma-separated list for SDL's driver setting, when the machine has no sound card:
// every one of `available` but those that go through ALSA, which would only print its complaints about the
// missing card. Empty when nothing is left to try.
std::string DriversWithoutAlsa(const std::vector<std::string_view>& available);

// Keeps SDL's audio from trying ALSA on a machine without a sound card, unless the user chose the drivers.
// Call before the audio subsystem starts.
void AvoidAlsaWithoutSoundCards();

}  // namespace plat::sdl
