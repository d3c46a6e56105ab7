# The two set-up commands of README.md, plus benchmarks. Each runs scripts/setup first.
.PHONY: run test bench tsan setup clean

JOBS ?= $(shell nproc)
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
	ctest --preset asan

tsan: setup
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan

bench: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	scripts/run-benchmarks

clean:
	rm -rf build
