#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Shows Google Benchmark's usual table and keeps each benchmark's processor time per iteration, so a program
// can report the ratio of two benchmarks measured in the same run. Processor time is steadier than wall time
// on a busy machine, and every benchmark here runs on one thread.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Plain text: the figures end up in logs and notes.
  RatioReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) seconds_[run.benchmark_name()] = run.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }

  // Runs every registered benchmark with the command line's options, reporting here.
  void RunAll(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(this);
    benchmark::Shutdown();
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
