// The LRU cache under one and eight threads, and sampled JPEG decoding of a 4000 x 3000 photo
// to 256 x 256 through DCT scaling against a full decode and a resize.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "foundation/collections/LruCache.h"
#include "imaging/ImageCodec.h"

#include "CameraPhoto.h"

namespace {

// Times a shared LRU cache and two ways of bringing one JPEG photo down to 256 x 256. The threads
// of a cache run work on the same static cache: reads use one filled in advance, puts use another
// that keeps its contents between runs. The two JPEG runs decode the same bytes, so their times
// can be compared. The reporter passed in by main notes each run's time by name and, once all runs
// are done, divides the full decode's time by the sampled one.
constexpr int kCachedKeys = 1024;

// The static is built once even when eight threads arrive together, and the others wait until it
// is filled. The 1024 keys exactly meet the bound, so filling evicts none of them.
dirudu::LruCache<int, int>& HitCache() {
    static auto cache = [] {
        auto made = std::make_unique<dirudu::LruCache<int, int>>(kCachedKeys);
        for (int key = 0; key < kCachedKeys; ++key) made->Put(key, key);
        return made;
    }();
    return *cache;
}

// Every read finds its key.
void BM_LruCacheGet(benchmark::State& state) {
    dirudu::LruCache<int, int>& cache = HitCache();
    // The + 1 matters: this generator treats seed 0 as seed 1, so without it threads 0 and 1 would
    // ask for the same keys in the same order.
    std::minstd_rand random(static_cast<unsigned>(state.thread_index() + 1));
    for (auto _ : state) benchmark::DoNotOptimize(cache.Get(static_cast<int>(random() % kCachedKeys)));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LruCacheGet)->Threads(1)->Threads(8)->UseRealTime();

// Keys from four times the bound: most puts add a key and evict the eldest.
void BM_LruCachePut(benchmark::State& state) {
    static dirudu::LruCache<int, int> cache(kCachedKeys);
    std::minstd_rand random(static_cast<unsigned>(state.thread_index() + 1));
    for (auto _ : state) {
        // Keys run from 0 to 4095. A full cache holds 1024 of them, so about one put in four finds
        // its key present.
        const int key = static_cast<int>(random() % (4 * kCachedKeys));
        cache.Put(key, key);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LruCachePut)->Threads(1)->Threads(8)->UseRealTime();

const std::vector<std::uint8_t>& Photo() { return dirudu::bench::CameraPhotoJpeg(); }

void BM_JpegSampledDecodeTo256(benchmark::State& state) {
    const std::vector<std::uint8_t>& jpeg = Photo();
    state.counters["jpeg_bytes"] = static_cast<double>(jpeg.size());
    for (auto _ : state) {
        std::optional<imaging::Image> image = imaging::ImageCodec::DecodeScaled(jpeg, 256, 256, true, 4);
        if (!image || image->width != 256) state.SkipWithError("sampled decode failed");
        benchmark::DoNotOptimize(image);
    }
}
// UseRealTime adds "/real_time" to the run's name, and RatioReporter looks both JPEG runs up under
// that full name.
BENCHMARK(BM_JpegSampledDecodeTo256)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_JpegFullDecodeAndResizeTo256(benchmark::State& state) {
    const std::vector<std::uint8_t>& jpeg = Photo();
    for (auto _ : state) {
        std::optional<imaging::Image> image = imaging::ImageCodec::Decode(jpeg, 4);
        if (!image) state.SkipWithError("decode failed");
        imaging::Image small = imaging::ImageCodec::Resize(*image, 256, 256);
        benchmark::DoNotOptimize(small);
    }
}
BENCHMARK(BM_JpegFullDecodeAndResizeTo256)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints the runs as usual, then how much faster the sampled decode is.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Coloured only on a terminal.
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        // Aggregates such as means and failed runs are left out; when a run is repeated, the last
        // time stays.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) m_Times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto sampled = m_Times.find("BM_JpegSampledDecodeTo256/real_time");
        auto full = m_Times.find("BM_JpegFullDecodeAndResizeTo256/real_time");
        // A filter may have left out one of the two runs, or one may have failed; then there is no
        // ratio to print.
        if (sampled == m_Times.end() || full == m_Times.end() || sampled->second <= 0.0) return;
        // Both runs report in milliseconds, so the units cancel: 60 ms against 10 ms prints 6.0x.
        std::printf("Sampled JPEG load 4000x3000 -> 256x256: %.1fx faster than full decode + resize (goal >= 5x)\n",
                    full->second / sampled->second);
    }

private:
    std::map<std::string, double> m_Times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has already taken the flags it knows out of argv, so whatever remains is a
    // mistake on the command line.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
