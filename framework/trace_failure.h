#pragma once

#include <cstdint>
#include <source_location>
#include <string_view>

#include "platform/trace.h"

// Writes the trace line of a failed step, naming the source and the line of the caller, and hands the
// result back so that the step can return it.
inline uint32_t TraceFailure(plat::Trace& trace, std::string_view source, uint32_t result, std::string_view message,
                             std::source_location where = std::source_location::current()) {
  trace.Write(source, static_cast<int>(where.line()), result, message);
  return result;
}
