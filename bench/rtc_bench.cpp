// The video channel as a share uses it: one 1280 × 720 sender at 24 frames a second to 8 receivers
// on 127.0.0.1 through the services' relay, for 96 frames. Reported per frame: the time to
// compress and hand over a picture (goal: at most 8 ms), beside a plain copy of the same picture
// as the baseline; the relay's CPU time; and the latency until all 8 receivers hold it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "app/dirudu-services/RtcRelay.h"
#include "vendor/rtc/RtcEngine.h"

namespace {

using Clock = std::chrono::steady_clock;

// Every picture is 1280 × 720 × 4 = 3,686,400 bytes of RGBA. Paint, the encoder configuration, the
// push and the buffers all take their size from these two constants, so they must change together.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kReceivers = 8;
constexpr int kFrames = 96;
// Whole microseconds: 1,000,000 / 24 is cut to 41,666, so the 96 frames span about 4 seconds.
constexpr auto kFramePeriod = std::chrono::microseconds(1'000'000 / 24);
const std::string kAppId = "bench-app";
const std::string kChannel = "bench-room";

double Ms(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// A page-like picture: flat panels, gradients and fine lines, moving a little each frame.
void Paint(std::vector<std::uint8_t>& rgba, int frame) {
    // The outcome depends on the frame number alone, so every run compresses the same 96 pictures.
    // For x = 200, y = 100, frame 0 the pixel is neither line nor panel and gets red 39, green 35
    // and blue 300 & 0xFF = 44.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
            // A checkerboard of 160 × 120 cells that slides left 4 pixels a frame, so after 40
            // frames it has moved by one cell and light and dark have swapped.
            const bool panel = ((x + frame * 4) / 160 + y / 120) % 2 == 0;
            // Dashes two rows high in every 24, dark for 16 pixels and open for 8. They don't
            // depend on the frame, so they stand still while the panels pass behind them.
            const bool line = (y % 24) < 2 && (x / 8) % 3 != 0;
            p[0] = line ? 20 : static_cast<std::uint8_t>(panel ? 240 : x * 255 / kWidth);
            p[1] = line ? 20 : static_cast<std::uint8_t>(panel ? 240 : y * 255 / kHeight);
            p[2] = line ? 20 : static_cast<std::uint8_t>(panel ? 245 : (x + y + frame) & 0xFF);
            p[3] = 255;
        }
}

// Returns before the join is confirmed: the caller has to poll the engine and watch `joined`. The
// handler keeps a reference to that flag, so the flag must outlive the engine.
std::unique_ptr<vendor::RtcEngine> Member(int port, const dirudu::ServiceSigner& signer, const std::string& account,
                                          bool& joined) {
    vendor::RtcEngineContext context;
    context.AppId = kAppId;
    context.RelayPort = port;
    auto engine = std::make_unique<vendor::RtcEngine>(context);
    vendor::RtcEventHandler handler;
    handler.OnJoinChannelSuccess = [&joined](const std::string&, std::uint32_t, int) { joined = true; };
    engine->SetEventHandler(handler);
    engine->EnableVideo();
    engine->SetExternalVideoSource(true);
    vendor::RtcVideoEncoderConfiguration configuration;
    configuration.Width = kWidth;
    configuration.Height = kHeight;
    configuration.FrameRate = 24;
    configuration.BitrateKbps = 2000;
    engine->SetVideoEncoderConfiguration(configuration);
    // The expiry is wall-clock time in seconds since the epoch, one hour ahead, hence system_clock
    // and not the steady Clock used for the measurements.
    const auto expireAt = std::chrono::duration_cast<std::chrono::seconds>(
                              std::chrono::system_clock::now().time_since_epoch()).count() + 3600;
    // The token is signed over the same app id, channel and account that the engine joins with;
    // change one side and the two no longer agree.
    engine->JoinChannelWithUserAccount(signer.Sign(dirudu::RtcRelay::TokenFields(kAppId, kChannel, account), expireAt),
                                       kChannel, account);
    return engine;
}

void BM_ShareOneSenderToEightReceivers(benchmark::State& state) {
    // The relay and the members' tokens share this one signer, so a fresh random secret for each
    // run is enough.
    const dirudu::ServiceSigner signer(dirudu::ServiceSigner::RandomSecret());
    dirudu::RtcRelay relay(signer);
    if (!relay.Start()) {
        state.SkipWithError("the relay cannot listen");
        return;
    }
    // Declared before the engine that refers to it, as `joined` is before `receivers`, so the
    // flags are destroyed after the engines.
    bool senderJoined = false;
    auto sender = Member(relay.GetPort(), signer, "sender", senderJoined);
    bool joined[kReceivers] = {};
    std::vector<std::unique_ptr<vendor::RtcEngine>> receivers;
    for (int i = 0; i < kReceivers; ++i) receivers.push_back(Member(relay.GetPort(), signer, "r" + std::to_string(i), joined[i]));
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline &&
           !(senderJoined && std::all_of(std::begin(joined), std::end(joined), [](bool b) { return b; }))) {
        sender->Poll();
        for (auto& receiver : receivers) receiver->Poll();
        std::this_thread::yield();
    }
    // The loop above also ends at the 10 second deadline, so the flags are tested again before
    // anything is measured.
    if (!senderJoined || !std::all_of(std::begin(joined), std::end(joined), [](bool b) { return b; })) {
        state.SkipWithError("the members did not join");
        return;
    }

    std::vector<std::uint8_t> picture(static_cast<std::size_t>(kWidth) * kHeight * 4);
    std::vector<std::uint8_t> copy(picture.size());
    double compressMs = 0, copyMs = 0, latencyMs = 0, worstLatencyMs = 0, relayCpu = 0;
    int frames = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            Paint(picture, frame);
            // Taken after Paint, so drawing the picture counts in none of the figures; it does
            // lengthen the real frame interval beyond kFramePeriod.
            const auto slot = Clock::now();
            const double cpuBefore = relay.NetworkCpuSeconds();

            const auto copyStart = Clock::now();
            std::memcpy(copy.data(), picture.data(), picture.size());
            // Keeps the compiler from dropping a copy whose result nobody reads.
            benchmark::DoNotOptimize(copy.data());
            copyMs += Ms(Clock::now() - copyStart);

            const auto pushStart = Clock::now();
            sender->PushVideoFrame(picture.data(), kWidth, kHeight);
            compressMs += Ms(Clock::now() - pushStart);

            // RxVideoFrames is a running total, so before frame 0 is counted each receiver must
            // report 1, and before frame 95 it must report 96. This relies on `frames` being
            // raised only after the wait.
            const auto arrived = [&] {
                for (auto& receiver : receivers)
                    if (receiver->GetStats().RxVideoFrames < static_cast<std::uint32_t>(frames + 1)) return false;
                return true;
            };
            while (!arrived() && Clock::now() - pushStart < std::chrono::seconds(5)) std::this_thread::yield();
            // Measured from the start of the push, so it includes the compression. A frame that
            // doesn't arrive is given up after 5 seconds and enters the mean and the worst value
            // with that time.
            const double latency = Ms(Clock::now() - pushStart);
            latencyMs += latency;
            worstLatencyMs = std::max(worstLatencyMs, latency);
            // Read before the sleep, so relay work done later in the frame period is left out.
            relayCpu += relay.NetworkCpuSeconds() - cpuBefore;
            ++frames;
            // Paced from the slot's start, not from now, so the work is absorbed into the period;
            // a frame that overran it goes on at once.
            std::this_thread::sleep_until(slot + kFramePeriod);
        }
    }
    state.counters["compress_ms"] = compressMs / frames;
    state.counters["copy_baseline_ms"] = copyMs / frames;
    state.counters["compress_to_copy"] = compressMs / copyMs;
    // 1.0 means the goal is just met: a mean of 4 ms gives 0.5.
    state.counters["compress_to_goal_8ms"] = compressMs / frames / 8.0;
    state.counters["relay_cpu_ms_per_frame"] = relayCpu * 1000.0 / frames;
    state.counters["latency_ms"] = latencyMs / frames;
    state.counters["latency_worst_ms"] = worstLatencyMs;
    state.counters["received_frames_per_receiver"] = receivers[0]->GetStats().RxVideoFrames;
}

// One iteration is already the whole 96-frame run. Real time is used because the main thread
// spends much of it asleep, which CPU time wouldn't show.
BENCHMARK(BM_ShareOneSenderToEightReceivers)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
