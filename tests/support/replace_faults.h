#pragma once

#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/files.h"

namespace test_support {

// One step of putting a replacement file in place, and how to make that step fail.
struct ReplaceFault {
  const char* step;
  void (*inject)(plat::ReplaceCalls& calls);
};

// Every step of a replacement, each failing in its own set of calls with the error a full disk or a
// failing disk gives.
inline const std::array<ReplaceFault, 5> kReplaceFaults = {{
    {"temporary",
     [](plat::ReplaceCalls& calls) {
       calls.make_temporary = [](char*) {
         errno = ENOSPC;
         return -1;
       };
     }},
    {"write",
     [](plat::ReplaceCalls& calls) {
       calls.write = [](int, const void*, size_t) -> ssize_t {
         errno = ENOSPC;
         return -1;
       };
     }},
    {"fsync",
     [](plat::ReplaceCalls& calls) {
       calls.fsync = [](int) {
         errno = EIO;
         return -1;
       };
     }},
    // The descriptor is still closed, so that only the result is wrong.
    {"close",
     [](plat::ReplaceCalls& calls) {
       calls.close = [](int fd) {
         ::close(fd);
         errno = EIO;
         return -1;
       };
     }},
    {"rename",
     [](plat::ReplaceCalls& calls) {
       calls.rename = [](const char*, const char*) {
         errno = EIO;
         return -1;
       };
     }},
}};

// The system's calls in a folder that takes no new file, as a read-only folder is for any user but root.
inline plat::ReplaceCalls InReadOnlyFolder() {
  plat::ReplaceCalls calls = plat::ReplaceCalls::System();
  calls.make_temporary = [](char*) {
    errno = EACCES;
    return -1;
  };
  return calls;
}

// The system's calls with the one step failing.
inline plat::ReplaceCalls FailingAt(const ReplaceFault& fault) {
  plat::ReplaceCalls calls = plat::ReplaceCalls::System();
  fault.inject(calls);
  return calls;
}

}  // namespace test_support
