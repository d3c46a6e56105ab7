# The two set-up commands of README.md, plus benchmarks. Each runs scripts/setup first.
.PHONY: run test bench tsan setup clean

JOBS ?= $(shell nproc)
# Tests at once: TEST_JOBS when given, else as many as the cores and the free memory allow
# (read after the build, which needs memory of its own).
TEST_JOBS ?=
RUN_ARGS ?=

setup:
	@scripts/setup

run: setup
	cmake --preset release
	cmake --build --preset release --target dirudu -j $(JOBS)
	scripts/run-simulator $(RUN_ARGS)

test: setup
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(or $(TEST_JOBS),$$(scripts/test-jobs))

tsan: setup
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(or $(TEST_JOBS),$$(scripts/test-jobs))

bench: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	scripts/run-benchmarks

clean:
	rm -rf build
