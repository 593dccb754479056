#pragma once

#include <benchmark/benchmark.h>

#include <functional>

// Times each iteration of a benchmark registered with UseManualTime by running `work` once in a new child of
// this process and taking the processor time it took there: work that a program does once, such as its start,
// then finds its memory new, as it does in a player's process. The wall time of each child's work is shown
// beside it as wall_ms. A work that returns false, or a child that does not finish, ends the benchmark with an
// error.
void TimeEachInNewProcess(benchmark::State& state, const std::function<bool()>& work);
