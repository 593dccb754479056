#pragma once

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

// The least that having a whole file in memory costs: open, take the size, one read into a vector of that size
// (whose bytes are zeroed when it is sized), close. False when the read did not fill the vector.
inline bool PlainReadWhole(const char* path) {
  const int fd = ::open(path, O_RDONLY);
  struct stat status {};
  ::fstat(fd, &status);
  const auto size = static_cast<size_t>(status.st_size);
  std::vector<uint8_t> buffer(size);
  const bool whole = ::read(fd, buffer.data(), size) == static_cast<ssize_t>(size);
  ::close(fd);
  benchmark::DoNotOptimize(buffer.data());
  return whole;
}
