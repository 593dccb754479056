# The commands of the README: `make play`, `make edit` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: setup play edit test asan fuzz fuzz-campaign release dev bench header-check format-check
setup:
	scripts/setup

release: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target tunnelix gridler data

# Benchmarks, optimised; each prints its ratios against the plain baseline and fails past its limit.
# BENCH_FLAGS=--smoke runs each benchmark once and leaves the limits unjudged (CI, on a machine it shares).
bench: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	for b in build/release/bench/*_bench; do $$b --benchmark_color=false $(BENCH_FLAGS) || exit 1; done

dev: setup
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)

# Everything, fuzz targets included, built with clang under the sanitizers; runs every test.
asan: setup
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Runs each fuzz target of the asan build for a bounded number of inputs from a fixed seed.
fuzz: setup
	cmake --preset asan >/dev/null
	cmake --build --preset fuzz -j $(JOBS)

# A longer run of every fuzz target, one after another, each for SECONDS in FUZZ_JOBS processes; what the runs
# find is merged, minimised, into the committed corpora under fuzz/corpus/, from which `make fuzz` starts.
SECONDS ?= 600
FUZZ_JOBS ?= 2
fuzz-campaign: setup
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS) --target fuzz_targets
	FUZZ_SECONDS=$(SECONDS) FUZZ_JOBS=$(FUZZ_JOBS) cmake --build --preset asan -j 1 --target fuzz_campaign

play: release
	scripts/play

edit: release
	scripts/edit

test: dev
	ctest --preset dev -j $(JOBS)

# Compiles each header alone (dev build, not part of its default targets).
header-check: setup
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS) --target header_check

# Fails on any tracked C++ source that clang-format would change (the style is .clang-format's).
format-check: setup
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror
