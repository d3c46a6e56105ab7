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

namespace {

constexpr int kCachedKeys = 1024;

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
        const int key = static_cast<int>(random() % (4 * kCachedKeys));
        cache.Put(key, key);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LruCachePut)->Threads(1)->Threads(8)->UseRealTime();

// A photo-like picture: smooth shading with some detail and a little sensor noise, compressing
// to about as many bytes as a 12-megapixel camera photo (a few MB).
const std::vector<std::uint8_t>& Photo() {
    static const std::vector<std::uint8_t> jpeg = [] {
        imaging::Image image;
        image.width = 4000;
        image.height = 3000;
        image.channels = 3;
        image.pixels.resize(image.Stride() * static_cast<std::size_t>(image.height));
        std::minstd_rand random(11);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                std::uint8_t* pixel = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 3];
                const int grain = static_cast<int>(random() % 5);
                const double detail = 40.0 * std::sin(x * 0.09 + 3.0 * std::sin(y * 0.021)) * std::cos(y * 0.07);
                pixel[0] = static_cast<std::uint8_t>(40 + x * 120 / image.width + detail + grain);
                pixel[1] = static_cast<std::uint8_t>(50 + y * 110 / image.height + detail / 2 + grain);
                pixel[2] = static_cast<std::uint8_t>(100 + 60 * std::sin(x * 0.01) * std::cos(y * 0.013) + grain);
            }
        }
        // Quality 85 encodes with 4:2:0 chroma, as phone cameras do.
        return *imaging::ImageCodec::EncodeJpeg(image, 85);
    }();
    return jpeg;
}

void BM_JpegSampledDecodeTo256(benchmark::State& state) {
    const std::vector<std::uint8_t>& jpeg = Photo();
    state.counters["jpeg_bytes"] = static_cast<double>(jpeg.size());
    for (auto _ : state) {
        std::optional<imaging::Image> image = imaging::ImageCodec::DecodeScaled(jpeg, 256, 256, true, 4);
        if (!image || image->width != 256) state.SkipWithError("sampled decode failed");
        benchmark::DoNotOptimize(image);
    }
}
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
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) m_Times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto sampled = m_Times.find("BM_JpegSampledDecodeTo256/real_time");
        auto full = m_Times.find("BM_JpegFullDecodeAndResizeTo256/real_time");
        if (sampled == m_Times.end() || full == m_Times.end() || sampled->second <= 0.0) return;
        std::printf("Sampled JPEG load 4000x3000 -> 256x256: %.1fx faster than full decode + resize (goal >= 5x)\n",
                    full->second / sampled->second);
    }

private:
    std::map<std::string, double> m_Times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
