/*
 * Keeps one read position that line reads and word reads share, so a key line and the numbers
 * after it are read in turn.
 */
#include "stagemap/map_text_scanner.h"

#include <charconv>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string_view MapTextScanner::NextLine() {
  const size_t line_end = text_.find('\n', position_);
  const size_t stop = line_end == std::string_view::npos ? text_.size() : line_end;
  const std::string_view line = text_.substr(position_, stop - position_);
  // A last line without a line end takes the rest of the text and leaves the scanner at its end.
  position_ = line_end == std::string_view::npos ? text_.size() : line_end + 1;
  return line;
}

std::optional<std::string_view> MapTextScanner::NextWord() {
  SkipSpace();
  if (AtEnd()) return std::nullopt;
  const size_t end = WordEnd();
  const std::string_view word = text_.substr(position_, end - position_);
  position_ = end;
  return word;
}

std::optional<int32_t> MapTextScanner::NextNumber() { return NextPrefix<int32_t>(); }

std::optional<float> MapTextScanner::NextFloat() { return NextPrefix<float>(); }

template <typename Number>
std::optional<Number> MapTextScanner::NextPrefix() {
  SkipSpace();
  // Parsing stops at the word's end, so a number never runs into the next word.
  const char* const end = text_.data() + WordEnd();
  const char* first = text_.data() + position_;
  // from_chars takes a minus sign but no plus sign; C's conversions take either, once.
  if (end - first > 1 && first[0] == '+' && first[1] != '-') ++first;
  Number value{};
  const auto [stop, error] = std::from_chars(first, end, value);
  // An out-of-range number also fails here; only the blanks before the word have been consumed.
  if (error != std::errc()) return std::nullopt;
  position_ = static_cast<size_t>(stop - text_.data());
  return value;
}

void MapTextScanner::SkipSpace() {
  while (position_ < text_.size() && IsSpace(text_[position_])) ++position_;
}

size_t MapTextScanner::WordEnd() const {
  size_t end = position_;
  while (end < text_.size() && !IsSpace(text_[end])) ++end;
  return end;
}
