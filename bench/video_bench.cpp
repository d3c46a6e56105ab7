// Decoding of a 1080p H.264 clip on one core, the work of a video player's worker thread:
// demuxing, decoding and conversion into the RGBA texture format. The clip is made first with
// libx264 (detailed, moving pictures; the encoder's "veryfast" preset with B-frames).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/tests/video/MediaWriter.h"
#include "engine/video/VideoDecoder.h"

// The tests' clip writer, built into this program.
#include "engine/tests/video/MediaWriter.cpp"

namespace {

using namespace engine;
using video_detail::DecodedFrame;
using video_detail::VideoDecoder;

const std::string& Clip() {
    static mediatest::TempFolder folder;
    static const std::string path = [] {
        mediatest::ClipSettings clip;
        clip.width = 1920;
        clip.height = 1080;
        clip.fps = 30;
        clip.frames = 90;
        clip.keyframeInterval = 30;
        clip.numbered = false;
        clip.preset = "veryfast";
        const std::string file = folder.Path("1080p.mp4");
        return mediatest::WriteVideo(file, clip) ? file : std::string();
    }();
    return path;
}

void BM_Decode1080pOneCore(benchmark::State& state) {
    if (Clip().empty()) {
        state.SkipWithError("the clip could not be made");
        return;
    }
    VideoDecoder decoder;
    VideoDecoder::Options options;
    options.threads = 1;
    if (!decoder.Open(Clip(), options)) {
        state.SkipWithError(decoder.error().c_str());
        return;
    }
    DecodedFrame frame;
    std::int64_t frames = 0;
    for (auto _ : state) {
        if (decoder.NextFrame(frame) != VideoDecoder::Result::Frame) {
            state.PauseTiming();
            decoder.Seek(0.0);
            state.ResumeTiming();
            continue;
        }
        ++frames;
        benchmark::DoNotOptimize(frame.rgba.data());
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    // The clip's bit rate, for comparing with real footage (1080p streams run at 4 to 10 Mbit/s).
    state.counters["Mbit/s"] = static_cast<double>(std::filesystem::file_size(Clip())) * 8.0 / 1e6 / 3.0;
    state.SetItemsProcessed(frames);
}
BENCHMARK(BM_Decode1080pOneCore)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
