#pragma once

#include <cstdint>
#include <string_view>

#include "platform/trace.h"

// Writes the trace line of a failed step, naming the source and the line of the caller, and hands the
// result back so that the step can return it. The caller's line comes from the compiler's builtin, which
// every compiler we build with has (the standard source_location is missing from some).
inline uint32_t TraceFailure(plat::Trace& trace, std::string_view source, uint32_t result, std::string_view message,
                             int line = __builtin_LINE()) {
  trace.Write(source, line, result, message);
  return result;
}
