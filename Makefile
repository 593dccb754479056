# The two commands of the README: `make play` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: setup play test asan release dev fuzz
setup:
	scripts/setup

release: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

dev: setup
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)

asan: setup
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

play: release
	scripts/play

test: dev
	ctest --preset dev -j $(JOBS)

# Every fuzz target for a fixed number of inputs with a fixed seed (clang, sanitizers on).
FUZZ_RUNS ?= 10000
fuzz: setup
	cmake --preset fuzz -DTUNNELIX_FUZZ_RUNS=$(FUZZ_RUNS) >/dev/null
	cmake --build --preset fuzz -j $(JOBS) --target fuzz_all
