#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Shows Google Benchmark's usual table and keeps each benchmark's time per iteration, so a program can
// report the ratio of two benchmarks measured in the same run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) seconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }

  // Prints "what: ratio (at most limit)" and says whether the ratio of the two is within the limit.
  bool Check(const char* what, const std::string& measured, const std::string& baseline, double limit) const {
    const double ratio = seconds_.at(measured) / seconds_.at(baseline);
    std::printf("%s: %.2f (at most %.1f)\n", what, ratio, limit);
    return ratio <= limit;
  }

 private:
  std::map<std::string, double> seconds_;
};
