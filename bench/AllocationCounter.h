#pragma once
// Counts the allocations made while g_Counting is set, by replacing the global operator new with
// malloc. Include it in one file of a benchmark program only (the replacement is its definition).
// GCC takes the standard library's inlined deletes for mismatched ones.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> g_Counting{false};
std::atomic<long> g_Allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    if (g_Counting.load(std::memory_order_relaxed)) g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

// The allocations counted, as the state's "allocations_per_frame": their average over its
// iterations.
inline void ReportAllocationsPerFrame(benchmark::State& state) {
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(g_Allocations.load()), benchmark::Counter::kAvgIterations);
}

}  // namespace
