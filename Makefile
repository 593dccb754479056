# The commands of the README: `make play`, `make edit` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: setup play edit test asan fuzz fuzz-campaign release dev bench format-check
setup:
	scripts/setup

release: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target tunnelix gridler data

# Benchmarks, optimised; each prints its ratios against the plain baseline and fails past its limit.
bench: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	for b in build/release/bench/*_bench; do $$b --benchmark_color=false || exit 1; done

dev: setup
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)

asan: setup
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Builds the fuzz targets with clang and runs each for a bounded number of inputs from a fixed seed.
fuzz: setup
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS) --target run_fuzz

# A longer run of every fuzz target, one after another, each for SECONDS in FUZZ_JOBS processes; what the runs
# find is merged, minimised, into the committed corpora under fuzz/corpus/, from which `make fuzz` starts.
SECONDS ?= 600
FUZZ_JOBS ?= 2
fuzz-campaign: setup
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS) --target fuzz_targets
	FUZZ_SECONDS=$(SECONDS) FUZZ_JOBS=$(FUZZ_JOBS) cmake --build --preset fuzz -j 1 --target fuzz_campaign

play: release
	scripts/play

edit: release
	scripts/edit

test: dev
	ctest --preset dev -j $(JOBS)

# Fails on any tracked C++ source that clang-format would change (the style is .clang-format's).
format-check: setup
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror
