#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Reads the text of a map file the way its readers do: key lines one at a time, and grids and lists as a
// stream of numbers that runs across line ends. Blanks, tabs, CR and LF separate words, so files with
// CR LF and with LF line ends read alike. A scanner over a single line reads that line's words. Lines are
// read whole, however long.
class MapTextScanner {
 public:
  explicit MapTextScanner(std::string_view text) : text_(text) {}

  bool AtEnd() const { return position_ >= text_.size(); }

  // The rest of the current line without its line end; the scanner moves to the start of the next line.
  std::string_view NextLine();

  // The next word, or nothing at the end of the text.
  std::optional<std::string_view> NextWord();

  // The decimal integer at the start of the next word, as C's "%d" takes it: an optional sign and the
  // digits that follow, so "3x" reads 3 and leaves "x" to be read next. Nothing when the word does not
  // start with a number or the number does not fit 32 bits; the word is then left unread, so every later
  // read fails at it too.
  std::optional<int32_t> NextNumber();

  // The number at the start of the next word, as C's "%f" takes it ("1.5", "-2e1", "3x" reads 3), by the
  // same rules as NextNumber.
  std::optional<float> NextFloat();

 private:
  // The number the next word starts with, and the scanner moved past it; nothing, and nothing read, when
  // the word starts with none.
  template <typename Number>
  std::optional<Number> NextPrefix();
  void SkipSpace();
  size_t WordEnd() const;

  std::string_view text_;
  size_t position_ = 0;
};
