#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Trace lines of failed steps, saying in words what failed: "file(line): message hr=0x...".
class Trace {
 public:
  virtual ~Trace() = default;
  virtual void Write(std::string_view file, int line, uint32_t result, std::string_view message) = 0;
  static std::string Format(std::string_view file, int line, uint32_t result, std::string_view message);
};

class StderrTrace final : public Trace {
 public:
  void Write(std::string_view file, int line, uint32_t result, std::string_view message) override;
};

// Keeps every line in memory, for tests.
class CapturedTrace final : public Trace {
 public:
  void Write(std::string_view file, int line, uint32_t result, std::string_view message) override;
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace plat
