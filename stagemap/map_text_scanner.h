#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Reads the text of a map file the way its readers do: key lines one at a time, and grids and lists as a
// stream of numbers that runs across line ends. Blanks, tabs, CR and LF separate words, so files with
// CR LF and with LF line ends read alike. A scanner over a single line reads that line's words.
class MapTextScanner {
 public:
  explicit MapTextScanner(std::string_view text) : text_(text) {}

  bool AtEnd() const { return position_ >= text_.size(); }

  // The rest of the current line without its line end; the scanner moves to the start of the next line.
  std::string_view NextLine();

  // The next word, or nothing at the end of the text.
  std::optional<std::string_view> NextWord();

  // The next word as a decimal 32-bit integer with an optional sign. A word that is not one whole number
  // is left unread, so every later read fails at it too.
  std::optional<int32_t> NextNumber();

 private:
  void SkipSpace();
  size_t WordEnd() const;

  std::string_view text_;
  size_t position_ = 0;
};
