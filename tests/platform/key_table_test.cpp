#include "platform/sdl/window/key_table.h"

#include <gtest/gtest.h>

#include <map>
#include <string_view>
#include <vector>

namespace {

// Scancodes are the USB HID keyboard usage ids; letters run from 4 ('A') to 29 ('Z').
constexpr int kUsageOfA = 4;
constexpr int kScancodeCount = 512;

// The key codes whose byte is down when only the key with this scancode is held, in a keyboard state of
// `state_size` places.
std::vector<int> CodesDown(int scancode, size_t state_size = kScancodeCount) {
  std::vector<uint8_t> state(state_size, 0);
  state.at(static_cast<size_t>(scancode)) = 1;
  plat::KeyStates keys;
  keys.fill(0x55);
  plat::sdl::ToKeyStates(state, keys);
  std::vector<int> down;
  for (int code = 0; code < 256; ++code) {
    if (keys[code] == 0x80) down.push_back(code);
    EXPECT_TRUE(keys[code] == 0x80 || keys[code] == 0) << "code " << code;
  }
  return down;
}

// The one key code the key with this scancode sets; 0 when it sets none.
int KeyCodeOf(int scancode) {
  const std::vector<int> down = CodesDown(scancode);
  EXPECT_LE(down.size(), 1u) << "scancode " << scancode;
  return down.empty() ? 0 : down.front();
}

struct NamedKey {
  const char* name;
  int usage;
  int code;
};

constexpr NamedKey kNamedKeys[] = {
    {"Esc", 41, 1},
    {"Enter", 40, 28},
    {"left Ctrl", 224, 29},
    {"R", 21, 19},
    {"Z", 29, 44},
    {"F11", 68, 87},
    {"F12", 69, 88},
    {"right Ctrl", 228, 157},
    {"keypad Enter", 88, 156},
    {"up", 82, 200},
    {"left", 80, 203},
    {"right", 79, 205},
    {"down", 81, 208},
    {"Home", 74, 199},
    {"Page Up", 75, 201},
    {"End", 77, 207},
    {"Page Down", 78, 209},
    {"Insert", 73, 210},
    {"Delete", 76, 211},
    {"keypad 7", 95, 71},
    {"keypad 8", 96, 72},
    {"keypad 9", 97, 73},
    {"keypad -", 86, 74},
    {"keypad 4", 92, 75},
    {"keypad 5", 93, 76},
    {"keypad 6", 94, 77},
    {"keypad +", 87, 78},
    {"keypad 1", 89, 79},
    {"keypad 2", 90, 80},
    {"keypad 3", 91, 81},
    {"keypad 0", 98, 82},
    {"keypad .", 99, 83},
    {"keypad *", 85, 55},
    {"keypad /", 84, 181},
    {"Num Lock", 83, 69},
    {"Space", 44, 57},
    {"left Shift", 225, 42},
    {"right Shift", 229, 54},
    {"left Alt", 226, 56},
    {"right Alt", 230, 184},
    {"Backspace", 42, 14},
    {"Tab", 43, 15},
    {"ISO backslash", 100, 86},
};

TEST(KeyTable, NamedKeysHaveTheirCodes) {
  for (const NamedKey& key : kNamedKeys) EXPECT_EQ(KeyCodeOf(key.usage), key.code) << key.name;
}

TEST(KeyTable, DigitLetterAndFunctionRowsAreConsecutiveCodes) {
  // Digits 1..9 are usages 30..38 and 0 is 39; F1..F10 are 58..67.
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(KeyCodeOf(30 + i), 2 + i) << "digit row position " << i;
    EXPECT_EQ(KeyCodeOf(58 + i), 59 + i) << "F" << i + 1;
  }
  const struct {
    std::string_view letters;
    int first_code;
  } rows[] = {{"QWERTYUIOP", 16}, {"ASDFGHJKL", 30}, {"ZXCVBNM", 44}};
  for (const auto& row : rows) {
    for (size_t i = 0; i < row.letters.size(); ++i) {
      EXPECT_EQ(KeyCodeOf(kUsageOfA + (row.letters[i] - 'A')), row.first_code + static_cast<int>(i)) << row.letters[i];
    }
  }
}

TEST(KeyTable, EachCodeComesFromOneKeyExceptTheIsoBackslashPair) {
  std::map<int, std::vector<int>> scancodes_by_code;
  for (int scancode = 0; scancode < kScancodeCount; ++scancode) {
    const int code = KeyCodeOf(scancode);
    EXPECT_GE(code, 0);
    EXPECT_LE(code, 255);
    if (code != 0) scancodes_by_code[code].push_back(scancode);
  }
  for (const auto& [code, scancodes] : scancodes_by_code) {
    if (code == 0x2B) {
      EXPECT_EQ(scancodes, (std::vector<int>{49, 50})) << "backslash and the ISO key left of Enter";
    } else {
      EXPECT_EQ(scancodes.size(), 1u) << "code " << code;
    }
  }
}

TEST(KeyTable, KeysWithoutCodeAndPlacesBeyondTheRangeGiveNothing) {
  // Unknown, mute, the Korean language keys and the last scancode.
  for (const int scancode : {0, 127, 144, 145, 511}) EXPECT_EQ(KeyCodeOf(scancode), 0) << scancode;
  // A state longer than the scancode range.
  for (const int place : {kScancodeCount, 100000}) {
    EXPECT_TRUE(CodesDown(place, static_cast<size_t>(place) + 1).empty()) << place;
  }
}

TEST(KeyTable, KeyboardStateBecomesKeyBytes) {
  std::vector<uint8_t> state(kScancodeCount, 0);
  state[21] = 1;   // R
  state[82] = 1;   // up
  state[144] = 1;  // a key without a code
  plat::KeyStates keys;
  keys.fill(0x55);
  plat::sdl::ToKeyStates(state, keys);
  for (int code = 0; code < 256; ++code) {
    const uint8_t expected = (code == plat::key::kR || code == plat::key::kUp) ? 0x80 : 0;
    EXPECT_EQ(keys[code], expected) << "code " << code;
  }

  // A state shorter than the scancode range reads as "up" beyond its end.
  const std::vector<uint8_t> short_state(30, 1);
  plat::sdl::ToKeyStates(short_state, keys);
  EXPECT_EQ(keys[plat::key::kZ], 0x80);  // usage 29, the last one inside
  EXPECT_EQ(keys[2], 0);                 // digit 1, usage 30
}

}  // namespace
