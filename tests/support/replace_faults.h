#pragma once

#include <unistd.h>

#include <array>

#include "platform/files.h"

namespace test_support {

// One step of putting a replacement file in place, and how to make that step fail.
struct ReplaceFault {
  const char* step;
  void (*inject)(plat::ReplaceCalls& calls);
};

// Every step of a replacement, each failing in its own set of calls.
inline const std::array<ReplaceFault, 4> kReplaceFaults = {{
    {"write", [](plat::ReplaceCalls& calls) { calls.write = [](int, const void*, size_t) -> ssize_t { return -1; }; }},
    {"fsync", [](plat::ReplaceCalls& calls) { calls.fsync = [](int) { return -1; }; }},
    // The descriptor is still closed, so that only the result is wrong.
    {"close",
     [](plat::ReplaceCalls& calls) {
       calls.close = [](int fd) {
         ::close(fd);
         return -1;
       };
     }},
    {"rename", [](plat::ReplaceCalls& calls) { calls.rename = [](const char*, const char*) { return -1; }; }},
}};

// The system's calls with the one step failing.
inline plat::ReplaceCalls FailingAt(const ReplaceFault& fault) {
  plat::ReplaceCalls calls = plat::ReplaceCalls::System();
  fault.inject(calls);
  return calls;
}

}  // namespace test_support
