/*
 * Tests two helpers that take plain input instead of reading the system. ListsSoundCards reads the
 * text of the kernel's sound card list, which is absent when the kernel has no sound, and tells
 * whether the list names a card. DriversWithoutAlsa joins, with commas and in order, the drivers
 * to try when there is no card.
 */
#include "platform/sdl/audio/audio_drivers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(AudioDrivers, TheCardListTellsWhetherThereIsASoundCard) {
  struct Case {
    const char* name;
    std::optional<std::string> cards;
    bool lists;
  };
  const std::vector<Case> cases = {
      {"no list: a kernel without sound", std::nullopt, false},
      {"empty list", "", false},
      {"blank list", "\n", false},
      {"kernel with sound, no card", "--- no soundcards ---\n", false},
      {"one card",
       " 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n                      HDA Intel PCH at 0xf7f10000\n", true},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::sdl::ListsSoundCards(c.cards), c.lists) << c.name;
}

TEST(AudioDrivers, WithoutACardEveryDriverThatAvoidsAlsaIsTried) {
  // Of these seven, only pipewire, pulseaudio and dsp are kept, in their given order.
  EXPECT_EQ(plat::sdl::DriversWithoutAlsa({"pipewire", "pulseaudio", "alsa", "sndio", "dsp", "disk", "dummy"}),
            "pipewire,pulseaudio,dsp");
  // With nothing kept the result is an empty string.
  EXPECT_EQ(plat::sdl::DriversWithoutAlsa({"alsa", "disk", "dummy"}), "");
}

}  // namespace
