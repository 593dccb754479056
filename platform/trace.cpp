/*
 * Builds trace lines in one layout and sends them either to stderr, each ending in a newline, or
 * into a list kept in memory.
 */
#include "platform/trace.h"

#include <cstdio>

namespace plat {

std::string Trace::Format(std::string_view file, int line, uint32_t result, std::string_view message) {
  char code[16];
  // Eight upper-case hex digits follow 0x, so result 42 reads 0x0000002A; those 10 characters and
  // the terminator fit the 16-byte buffer.
  std::snprintf(code, sizeof code, "0x%08X", result);
  std::string text;
  text.append(file).append("(").append(std::to_string(line)).append("): ");
  text.append(message).append(" hr=").append(code);
  return text;
}

void StderrTrace::Write(std::string_view file, int line, uint32_t result, std::string_view message) {
  std::fprintf(stderr, "%s\n", Format(file, line, result, message).c_str());
}

void CapturedTrace::Write(std::string_view file, int line, uint32_t result, std::string_view message) {
  lines_.push_back(Format(file, line, result, message));
}

}  // namespace plat
