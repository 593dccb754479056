#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Shows Google Benchmark's usual table and keeps each benchmark's processor time per iteration, so a program
// can report the ratio of two benchmarks measured in the same run. Processor time is steadier than wall time
// on a busy machine, and every benchmark here runs on one thread. A benchmark that times its iterations itself
// (UseManualTime) is kept at the time it gave: the work it timed may have run in another process. Unless the
// command line says otherwise, each benchmark runs kRepetitions times, interleaved at random with the others,
// and a ratio compares the medians: a burst of load elsewhere then falls on both sides of a pair alike. With
// --smoke, every benchmark runs once for a single iteration and the ratios are printed but not judged: that
// shows the programs work on a busy machine, where the limits would mean nothing.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  static constexpr const char* kRepetitions = "--benchmark_repetitions=5";
  static constexpr const char* kInterleaving = "--benchmark_enable_random_interleaving=true";
  static constexpr std::string_view kSmoke = "--smoke";

  // Plain text: the figures end up in logs and notes.
  RatioReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        const bool timed_by_hand = run.run_name.time_type == "manual_time";
        seconds_[run.run_name.function_name].push_back(timed_by_hand ? run.GetAdjustedRealTime()
                                                                     : run.GetAdjustedCPUTime());
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Runs every registered benchmark with the defaults, then the command line's options, reporting here.
  void RunAll(int argc, char** argv, const std::vector<const char*>& defaults = {kRepetitions, kInterleaving}) {
    std::vector<char*> args{argv[0]};
    smoke_ = std::find(argv + 1, argv + argc, kSmoke) != argv + argc;
    if (smoke_) {
      args.push_back(const_cast<char*>("--benchmark_min_time=0"));
    } else {
      for (const char* option : defaults) args.push_back(const_cast<char*>(option));
    }
    std::copy_if(argv + 1, argv + argc, std::back_inserter(args), [](const char* arg) { return arg != kSmoke; });
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks(this);
    benchmark::Shutdown();
  }

  // Prints "what: ratio (at most limit)" and says whether the ratio of the two medians is within the limit.
  // A pair that a --benchmark_filter left out is reported as not measured and passes.
  bool Check(const char* what, const std::string& measured, const std::string& baseline, double limit) const {
    if (!seconds_.contains(measured) || !seconds_.contains(baseline)) {
      std::printf("%s: not measured in this run\n", what);
      return true;
    }
    const double ratio = Median(seconds_.at(measured)) / Median(seconds_.at(baseline));
    if (smoke_) {
      std::printf("%s: %.2f (a smoke run: at most %g is not judged)\n", what, ratio, limit);
      return true;
    }
    std::printf("%s: %.2f (at most %g)\n", what, ratio, limit);
    return ratio <= limit;
  }

 private:
  static double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
  }

  std::map<std::string, std::vector<double>> seconds_;
  bool smoke_ = false;
};
