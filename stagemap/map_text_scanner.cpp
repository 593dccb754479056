#include "stagemap/map_text_scanner.h"

#include <charconv>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::optional<int32_t> ParseNumber(std::string_view word) {
  if (word.size() > 1 && word.front() == '+' && word[1] != '-') word.remove_prefix(1);
  int32_t value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::string_view MapTextScanner::NextLine() {
  const size_t line_end = text_.find('\n', position_);
  const size_t stop = line_end == std::string_view::npos ? text_.size() : line_end;
  const std::string_view line = text_.substr(position_, stop - position_);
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

std::optional<int32_t> MapTextScanner::NextNumber() {
  SkipSpace();
  if (AtEnd()) return std::nullopt;
  const size_t end = WordEnd();
  const std::optional<int32_t> value = ParseNumber(text_.substr(position_, end - position_));
  if (value) position_ = end;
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
