/*
 * Forks a child for each benchmark iteration, runs the work there, and has the child send its
 * processor and wall seconds back through a pipe. The parent reports the processor seconds as the
 * iteration's manual time and sums the wall seconds into an average counter.
 */
#include "bench/new_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <optional>

namespace {

struct WorkTimes {
  double processor_seconds = 0;
  double wall_seconds = 0;
};

double ProcessorSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  // The clock counts only this process's processor time, so the difference taken in the child
  // covers just the work.
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The child sends its times through a pipe and leaves at once: nothing of this process's state is torn down
// or flushed twice.
std::optional<WorkTimes> TimeInNewProcess(const std::function<bool()>& work) {
  int channel[2];
  if (::pipe(channel) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    const double processor_start = ProcessorSeconds();
    const auto wall_start = std::chrono::steady_clock::now();
    const bool done = work();
    const WorkTimes times{ProcessorSeconds() - processor_start,
                          std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count()};
    // Nothing is written when the work returned false, so the parent's read comes up short.
    const bool sent = done && ::write(channel[1], &times, sizeof times) == sizeof times;
    ::_exit(sent ? 0 : 1);
  }
  ::close(channel[1]);
  WorkTimes times;
  // A failed fork gives -1 and skips the read and wait; the parent closed its write end first, so
  // a child that exits without writing makes the read return 0 instead of waiting.
  const bool received = child > 0 && ::read(channel[0], &times, sizeof times) == sizeof times;
  ::close(channel[0]);
  int status = 0;
  // Only a child that exited normally with status 0 counts.
  const bool finished =
      child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!received || !finished) return std::nullopt;
  return times;
}

}  // namespace

void TimeEachInNewProcess(benchmark::State& state, const std::function<bool()>& work) {
  double wall_seconds = 0;
  for (auto _ : state) {
    const std::optional<WorkTimes> times = TimeInNewProcess(work);
    if (!times) {
      state.SkipWithError("the work failed in its process");
      break;
    }
    // The child's processor seconds become the iteration time that RatioReporter keeps for
    // manual-time benchmarks.
    state.SetIterationTime(times->processor_seconds);
    wall_seconds += times->wall_seconds;
  }
  // kAvgIterations divides the summed milliseconds by the iteration count, giving wall
  // milliseconds per iteration.
  state.counters["wall_ms"] = benchmark::Counter(wall_seconds * 1e3, benchmark::Counter::kAvgIterations);
}
