#pragma once

#include <cstdint>
#include <string_view>

#include "framework/trace_failure.h"

// Every trace line of the sound effects names this source, whichever file raised it.
inline constexpr std::string_view kSoundTraceSource = "soundmanager";

inline uint32_t TraceSoundFailure(plat::Trace& trace, uint32_t result, std::string_view message,
                                  int line = __builtin_LINE()) {
  return TraceFailure(trace, kSoundTraceSource, result, message, line);
}
