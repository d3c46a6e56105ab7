/*
 * Tests the IMU and magnetometer providers against a simulated sensor thread driven by a manual
 * clock. Moving the clock makes the thread produce samples; a provider stores the latest and
 * raises a static event that providers of its kind share. Most tests count calls with one handler
 * owned by a provider and another added from outside, to show which of them Stop and Release
 * remove. Because the events are static, handlers left on them would outlive a test, so a provider
 * must be released and the outside handlers taken off.
 */
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/host/Host.h"
#include "foundation/tests/support/LogCapture.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/sensors/ZVGlassesMagneticProvider.h"
#include "sdk/core/sensors/ZVIMUDataProvider.h"
#include "zvapi/SimSensors.h"
#include "zvapi/Simulator.h"

namespace dirudu {
namespace {

using engine::LogType;
using MagneticFrame = ZVGlassesMagneticProvider::MagneticFrame;

// One millisecond in nanoseconds, the unit of the simulator's clock and of the sample stamps.
constexpr std::uint64_t kMs = 1'000'000;

// Counts the samples a handler saw and the thread it ran on.
struct Listener {
    // Atomic because the sensor thread counts while the test's thread reads.
    std::atomic<int> Count{0};
    // Starts true and can only fall, so a single call on a wrong thread is remembered. It also
    // stays true with no calls at all, so it means something only beside a Count above zero.
    std::atomic<bool> OnSensorThread{true};
    void Saw() {
        ++Count;
        if (std::this_thread::get_id() != zvsim::Simulator::Instance().sensors().ThreadId()) OnSensorThread = false;
    }
};

class SensorProvidersTest : public ::testing::Test {
protected:
    void SetUp() override {
        zvsim::SimulatorOptions options;
        // With a manual clock no samples come until a test advances it, which makes exact counts
        // possible.
        options.clock = zvsim::ClockMode::Manual;
        ASSERT_TRUE(Sim().Reset(options));
        // The sample lines one test counts are written at Info level; TearDown puts the level back
        // to Warning for later tests.
        ZVDebugger::SetLogLevel(LogLevel::Info);
    }
    void TearDown() override {
        // These handlers capture this fixture and must be off the static events before it is
        // destroyed. The removal runs after every test, including those that did not add them; the
        // own handlers go with their provider's Release.
        ZVIMUDataProvider::OnUpdate -= m_ImuOther;
        ZVGlassesMagneticProvider::OnDataUpdated -= m_MagneticOther;
        ZVDebugger::SetLogLevel(LogLevel::Warning);
        Sim().Reset();
    }
    static zvsim::Simulator& Sim() { return zvsim::Simulator::Instance(); }
    static void Advance(std::uint64_t nanos) {
        Sim().AdvanceClock(nanos);
        // Waits until the sensor thread has handled the samples due, so counts read after Advance
        // no longer move.
        Sim().sensors().WaitIdle();
    }

    engine::Host m_Host;
    testing::LogCapture m_Log;
    // The IMU and magnetometer handlers below feed the same two counters, so a test that used both
    // sensors with them would see the sums.
    Listener m_Own, m_Other;
    ZVIMUDataProvider::IMUDataEvent m_ImuOwn{[this](const IMUDataFrame&) { m_Own.Saw(); }};
    ZVIMUDataProvider::IMUDataEvent m_ImuOther{[this](const IMUDataFrame&) { m_Other.Saw(); }};
    ZVGlassesMagneticProvider::MagneticDataEvent m_MagneticOwn{[this](const MagneticFrame&) { m_Own.Saw(); }};
    ZVGlassesMagneticProvider::MagneticDataEvent m_MagneticOther{[this](const MagneticFrame&) { m_Other.Saw(); }};
};

TEST_F(SensorProvidersTest, TheLatestSampleIsZeroUntilOneComesAndIsKeptWithoutAHandler) {
    ZVIMUDataProvider imu(nullptr);
    ZVGlassesMagneticProvider magnetic(nullptr);
    EXPECT_EQ(imu.GetCurrentFrame().timeStamp, 0u);
    EXPECT_EQ(imu.GetCurrentFrame().accelerometer.Y, 0.0f);
    EXPECT_EQ(magnetic.GetCurrentFrame().timestamp, 0u);
    imu.Start();
    magnetic.Start();
    Advance(10 * kMs);
    EXPECT_EQ(imu.GetCurrentFrame().timeStamp, zvsim::Simulator::kClockStart + 10 * kMs);
    // At rest the accelerometer shows standard gravity, and shows it along Y.
    EXPECT_NEAR(imu.GetCurrentFrame().accelerometer.Y, 9.80665f, 1e-3f);
    EXPECT_EQ(magnetic.GetCurrentFrame().timestamp, zvsim::Simulator::kClockStart + 10 * kMs);
    // The profile's field (0, -42, 21) with the head at rest, back in the engine's frame.
    EXPECT_NEAR(magnetic.GetCurrentFrame().magnetic.y, -42, 1e-3f);
    EXPECT_NEAR(magnetic.GetCurrentFrame().magnetic.z, 21, 1e-3f);
    imu.Release();
    magnetic.Release();
}

TEST_F(SensorProvidersTest, TheImusStopUnsubscribesItsOwnHandlerOnly) {
    ZVIMUDataProvider imu(m_ImuOwn);
    ZVIMUDataProvider::OnUpdate += m_ImuOther;
    imu.Start();
    Advance(10 * kMs);
    // An IMU sample comes every 2 ms, so 10 ms bring five.
    EXPECT_EQ(m_Own.Count, 5);
    EXPECT_EQ(m_Other.Count, 5);
    EXPECT_TRUE(m_Own.OnSensorThread) << "handlers run on the library's thread";
    imu.Stop();
    Advance(10 * kMs);
    EXPECT_EQ(m_Other.Count, 5) << "stopped";
    imu.Start();
    Advance(10 * kMs);
    // Five from before Stop and none since, while the outside handler goes on from 5 to 10 after
    // the restart.
    EXPECT_EQ(m_Own.Count, 5) << "its handler went with Stop";
    EXPECT_EQ(m_Other.Count, 10);
    EXPECT_EQ(imu.GetCurrentFrame().timeStamp, Sim().Now());
    imu.Release();
    // The one handler left is the outside one; the provider's own was already gone.
    EXPECT_EQ(ZVIMUDataProvider::OnUpdate.Count(), 1u);
    Advance(10 * kMs);
    EXPECT_EQ(m_Other.Count, 10) << "released";
}

TEST_F(SensorProvidersTest, TheMagnetometersStopKeepsHandlersAndItsReleaseRemovesOnlyItsOwn) {
    ZVGlassesMagneticProvider magnetic(m_MagneticOwn);
    ZVGlassesMagneticProvider::OnDataUpdated += m_MagneticOther;
    magnetic.Start();
    Advance(20 * kMs);
    // The magnetometer samples every 10 ms, so 20 ms bring two.
    EXPECT_EQ(m_Own.Count, 2);
    magnetic.Stop();
    Advance(20 * kMs);
    magnetic.Start();
    Advance(20 * kMs);
    // Two from each running stretch. The 20 ms while stopped add nothing, or this would be 6.
    EXPECT_EQ(m_Own.Count, 4) << "the handlers stayed through Stop";
    EXPECT_EQ(m_Other.Count, 4);
    EXPECT_TRUE(m_Other.OnSensorThread);

    magnetic.Release();
    EXPECT_EQ(ZVGlassesMagneticProvider::OnDataUpdated.Count(), 1u) << "another listener survives";
    // A new provider with no handler of its own still raises the shared event, so the outside
    // listener rises from 4 to 6.
    ZVGlassesMagneticProvider next(nullptr);
    next.Start();
    Advance(20 * kMs);
    EXPECT_EQ(m_Other.Count, 6) << "and hears the next magnetometer";
    EXPECT_EQ(m_Own.Count, 4);
    next.Release();
}

TEST_F(SensorProvidersTest, TheMagnetometersSampleLinesComeOnceASecondWithTheirCount) {
    ZVGlassesMagneticProvider magnetic(nullptr);
    magnetic.Start();
    Advance(2500 * kMs);  // 250 samples
    magnetic.Release();
    m_Host.RunFrames(1);  // lines of other threads reach the log on the main thread
    // Of 250 samples the first writes a line at once, then one line follows per 100, so three; the
    // rest do not fill another hundred.
    EXPECT_EQ(m_Log.CountStartingWith(LogType::Log, "data:"), 3);
    EXPECT_EQ(m_Log.CountStartingWith(LogType::Log, "[Info][ZVGlassesMagneticProvider] Capture magnetic:"), 3);
    EXPECT_EQ(m_Log.CountContaining(LogType::Log, " samples:100"), 4) << "two lines of each after the first";
    // Equal to the count above, which shows that the first line of each kind carries no sample
    // count.
    EXPECT_EQ(m_Log.CountContaining(LogType::Log, "samples:"), 4);
}

// A provider whose handler reads the provider's latest sample: how many samples it was handed, how
// many it read back as handed, and how many reads waited. The read runs on a thread of its own, so
// that a lock still held shows as a read that waits rather than as a sensor thread hung for good.
template <class Provider, class Frame>
std::array<int, 3> ReadBackInHandlers(std::uint64_t (*stampOf)(const Frame&)) {
    std::atomic<int> handed{0}, read{0}, waited{0};
    Provider* provider = nullptr;
    const Delegate<void(const Frame&)> onSample([&](const Frame& frame) {
        ++handed;
        // Shared with the reading thread, so that a read finishing after the wait has given up
        // still has a promise to write to.
        auto latest = std::make_shared<std::promise<std::uint64_t>>();
        std::future<std::uint64_t> answer = latest->get_future();
        std::thread([provider, latest, stampOf] { latest->set_value(stampOf(provider->GetCurrentFrame())); }).detach();
        // A read not done in two seconds counts as waiting. One that returns another stamp raises
        // neither counter, so read falls short of handed.
        if (answer.wait_for(std::chrono::seconds(2)) != std::future_status::ready)
            ++waited;
        else if (answer.get() == stampOf(frame))
            ++read;
    });
    Provider sensor(onSample);
    // Set before Start, so the handler does not meet the null pointer.
    provider = &sensor;
    sensor.Start();
    zvsim::Simulator::Instance().AdvanceClock(20 * kMs);
    zvsim::Simulator::Instance().sensors().WaitIdle();
    // Released before the counters are read, and before the locals that the handler holds by
    // reference go away.
    sensor.Release();
    return {handed.load(), read.load(), waited.load()};
}

TEST_F(SensorProvidersTest, AHandlerMayReadTheLatestSampleItIsHanded) {
    const std::array<int, 3> imu = ReadBackInHandlers<ZVIMUDataProvider, IMUDataFrame>(
        [](const IMUDataFrame& frame) { return frame.timeStamp; });
    const std::array<int, 3> magnetic = ReadBackInHandlers<ZVGlassesMagneticProvider, MagneticFrame>(
        [](const MagneticFrame& frame) { return frame.timestamp; });
    for (const auto& [name, counts] : {std::pair{"IMU", imu}, std::pair{"magnetometer", magnetic}}) {
        // Without this, a provider that handed out no samples would pass the two checks below with
        // 0 equal to 0.
        EXPECT_GT(counts[0], 0) << name;
        EXPECT_EQ(counts[1], counts[0]) << name << ": every sample read back as handed";
        EXPECT_EQ(counts[2], 0) << name << ": the handler ran with the sample's lock held";
    }
}

TEST_F(SensorProvidersTest, ASecondProviderReplacesTheStreamOfTheFirst) {
    ZVIMUDataProvider first(nullptr);
    first.Start();
    ZVIMUDataProvider second(m_ImuOwn);
    second.Start();
    Advance(10 * kMs);
    // Both providers raise the same static event, so a first stream still running would bring the
    // count to 10.
    EXPECT_EQ(m_Own.Count, 5) << "one stream: no samples of the replaced one";
    // Checked before second is released, so the one destroy call comes from the replacement.
    EXPECT_EQ(Sim().CountCalls("ZVImuDestroy"), 1u);
    second.Release();
}

}  // namespace
}  // namespace dirudu
