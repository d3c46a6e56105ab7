/*
 * Moves the simulator's clock by hand and checks what the sensors deliver: calibration progress,
 * IMU and magnetometer samples, and gray camera pictures. Callbacks read each sample through the C
 * calls and add it to logs shared by the whole file, which mutexes guard because the samples
 * arrive on the sensor thread. Tests advance the clock, wait until that thread is idle and only
 * then read a log. The logs outlive a test, so they are emptied before use. A stream is created,
 * given its callback and started, in that order.
 */
#include <cmath>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "SimulatorTestSupport.h"
#include "engine/tests/support/TempFolder.h"
#include "zvapi/SimSensors.h"
#include "zvapi/script/SimulatorScript.h"

namespace zvsim::testing {
namespace {

constexpr uint64_t kMs = 1'000'000;
constexpr uint64_t kSecond = 1'000'000'000;

// A positive engine angle about x looks down, so the sign is turned: Pitched(17) uses Euler(-17,
// 0, 0), and the calibration reads it as a pitch of 17.
engine::Pose Pitched(float degreesUp) { return engine::Pose({0, 1.6f, 0}, engine::Quaternion::Euler(-degreesUp, 0, 0)); }

class ImuCalibrationTest : public SimulatorTest {
protected:
    void SetUp() override {
        SimulatorTest::SetUp();
        m_Tracking = StartTracking().tracking;
    }
    // The pitch the head holds from now on.
    void HoldPitch(float degreesUp) {
        // With the older keyframes gone the new pitch holds at once; otherwise the head would move
        // gradually from one to the next.
        sim().ClearPoseKeyframes();
        sim().AddPoseKeyframe(sim().Now(), Pitched(degreesUp));
    }
    int Rate() {
        // Starts at a value that is no percentage, so a query that writes nothing cannot pass for
        // a rate of 0.
        int32_t rate = -1;
        EXPECT_EQ(ZVImuCalibrationPhaseQueryRate(m_Tracking, &rate), ZV_SUCCESS);
        return rate;
    }
    uint64_t m_Tracking = 0;
};

TEST_F(ImuCalibrationTest, APhaseCompletesOnceThePitchIsHeldNearTheTargetForTheHoldTime) {
    // The 5 is the tolerance in degrees and the 3 the hold time in seconds.
    ASSERT_EQ(ZVImuCalibrationStart(m_Tracking, 5, 3), ZV_SUCCESS);
    HoldPitch(0);
    EXPECT_EQ(Rate(), 0) << "no phase yet";
    ASSERT_EQ(ZVImuCalibrationPhaseStart(m_Tracking, 20), ZV_SUCCESS);
    sim().AdvanceClock(kSecond);
    EXPECT_EQ(Rate(), 0) << "the head is far from the target";

    HoldPitch(17);  // within 5 degrees
    float pitch = 0;
    ASSERT_EQ(ZVImuCalibrationQueryPitch(m_Tracking, &pitch), ZV_SUCCESS);
    EXPECT_NEAR(pitch, 17, 0.01);
    sim().AdvanceClock(kSecond + kSecond / 2);
    // 1.5 of the 3 seconds held: 50 percent.
    EXPECT_EQ(Rate(), 50);

    HoldPitch(10);  // left the tolerance: the hold starts again
    // 10 is ten degrees away from the target of 20, so the 1.5 seconds already held are lost, not
    // merely paused.
    EXPECT_EQ(Rate(), 0);
    HoldPitch(24);
    EXPECT_EQ(Rate(), 0);
    // One nanosecond short of the hold time still reads 99: the rate is rounded down, so 100 means
    // that the whole time was held.
    sim().AdvanceClock(3 * kSecond - 1);
    EXPECT_EQ(Rate(), 99);
    sim().AdvanceClock(1);
    EXPECT_EQ(Rate(), 100);
    HoldPitch(-40);
    sim().AdvanceClock(kSecond);
    EXPECT_EQ(Rate(), 100) << "a completed phase stays complete";

    // The run goes on and only the phase is new. The head is still at -40, outside the tolerance
    // around -20.
    ASSERT_EQ(ZVImuCalibrationPhaseStart(m_Tracking, -20), ZV_SUCCESS);
    EXPECT_EQ(Rate(), 0) << "the next phase starts from nothing";
    ASSERT_EQ(ZVImuCalibrationStop(m_Tracking, ZV_CALIBRATION_RESULT_SUCCESS), ZV_SUCCESS);
    EXPECT_EQ(sim().sensors().LastCalibrationResult(), ZV_CALIBRATION_RESULT_SUCCESS);
}

TEST_F(ImuCalibrationTest, CallsNeedARunOnAKnownTracking) {
    int32_t rate = 0;
    float pitch = 0;
    // The tracking is known here but no run has started, which is ZV_FAILURE. An unknown tracking,
    // further down, is ZV_INVALID_ARGUMENT.
    EXPECT_EQ(ZVImuCalibrationPhaseStart(m_Tracking, 20), ZV_FAILURE);
    EXPECT_EQ(ZVImuCalibrationPhaseQueryRate(m_Tracking, &rate), ZV_FAILURE);
    EXPECT_EQ(ZVImuCalibrationQueryPitch(m_Tracking, &pitch), ZV_FAILURE);
    EXPECT_EQ(ZVImuCalibrationStop(m_Tracking, ZV_CALIBRATION_RESULT_FAILED), ZV_FAILURE);
    EXPECT_EQ(ZVImuCalibrationStart(m_Tracking + 1, 5, 3), ZV_INVALID_ARGUMENT);
    ASSERT_EQ(ZVImuCalibrationStart(m_Tracking, 5, 3), ZV_SUCCESS);
    // A result code outside the known ones is refused and the run stays open, so the proper stop
    // below still succeeds.
    EXPECT_EQ(ZVImuCalibrationStop(m_Tracking, 7), ZV_INVALID_ARGUMENT);
    EXPECT_EQ(ZVImuCalibrationQueryPitch(m_Tracking, nullptr), ZV_INVALID_ARGUMENT);
    ASSERT_EQ(ZVImuCalibrationStop(m_Tracking, ZV_CALIBRATION_RESULT_FAILED), ZV_SUCCESS);
    EXPECT_EQ(sim().sensors().LastCalibrationResult(), ZV_CALIBRATION_RESULT_FAILED);
    EXPECT_EQ(ZVImuCalibrationStop(m_Tracking, ZV_CALIBRATION_RESULT_SUCCESS), ZV_FAILURE) << "the run has ended";
}

// What a stream's callback saw; each sample read in the callback and destroyed there.
struct SampleLog {
    struct Sample {
        uint64_t time = 0;
        ZVVector3f a{}, b{};
        std::thread::id thread;
    };
    std::mutex mutex;
    std::vector<Sample> samples;
    uint64_t lastHandle = 0;
    bool keep = false;  // leave the samples undestroyed

    std::vector<Sample> Take() {
        // Must come before the lock: the callback needs the same mutex to finish, so waiting while
        // holding it would never end.
        Simulator::Instance().sensors().WaitIdle();
        std::lock_guard lock(mutex);
        // Moving the vector out leaves the log empty, so the next Take returns only what came
        // after this one.
        return std::move(samples);
    }
};
SampleLog s_Imu;
SampleLog s_Magnetic;

// Runs on the sensor thread. The gyroscope goes to a and the accelerometer to b, both read before
// the sample is destroyed, since its handle is no longer valid afterwards.
void OnImu(uint64_t imu, uint64_t data, uint64_t) {
    SampleLog::Sample sample;
    ZVImuDataGetHMDTimeNanos(imu, data, &sample.time);
    ZVImuDataGetGyroscope(imu, data, &sample.a);
    ZVImuDataGetAccelerometer(imu, data, &sample.b);
    sample.thread = std::this_thread::get_id();
    // Taken before keep is read, as the lock guards that flag and the last handle as well as the
    // list.
    std::lock_guard lock(s_Imu.mutex);
    if (!s_Imu.keep) ZVImuDataDestroy(imu, data);
    s_Imu.lastHandle = data;
    s_Imu.samples.push_back(sample);
}

void OnMagnetic(uint64_t magnetic, uint64_t data, uint64_t) {
    SampleLog::Sample sample;
    ZVGlassesMagneticDataGetHMDTimeNanos(magnetic, data, &sample.time);
    ZVGlassesMagneticDataGetData(magnetic, data, &sample.a);
    sample.thread = std::this_thread::get_id();
    ZVGlassesMagneticDataDestroy(magnetic, data);
    std::lock_guard lock(s_Magnetic.mutex);
    s_Magnetic.samples.push_back(sample);
}

class SensorStreamTest : public SimulatorTest {
protected:
    void SetUp() override {
        SimulatorTest::SetUp();
        // Throws away whatever an earlier test left in the log; keep is put back because one test
        // turns it on.
        s_Imu.Take();
        s_Imu.keep = false;
        s_Magnetic.Take();
    }
    uint64_t StartImu() {
        uint64_t imu = 0;
        EXPECT_EQ(ZVImuCreate(&imu), ZV_SUCCESS);
        EXPECT_EQ(ZVImuSetCaptureCallback(imu, &OnImu, 7), ZV_SUCCESS);
        EXPECT_EQ(ZVImuStartCapture(imu), ZV_SUCCESS);
        return imu;
    }
};

TEST_F(SensorStreamTest, TheImuSamplesAtItsRateOnTheSensorThreadAsTheClockMoves) {
    const uint64_t start = sim().Now();
    const uint64_t imu = StartImu();
    EXPECT_TRUE(s_Imu.Take().empty()) << "the first sample comes one period after the start";
    sim().AdvanceClock(10 * kMs);  // 500 a second: five samples
    const auto samples = s_Imu.Take();
    ASSERT_EQ(samples.size(), 5u);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // At 500 a second the period is 2 ms, so the five samples lie at 2, 4, 6, 8 and 10 ms
        // after the start.
        EXPECT_EQ(samples[i].time, start + (i + 1) * 2 * kMs);
        EXPECT_EQ(samples[i].thread, sim().sensors().ThreadId());
        // At rest: no turn, gravity's reaction up.
        EXPECT_FLOAT_EQ(samples[i].a.X, 0);
        EXPECT_NEAR(samples[i].b.Y, 9.80665f, 1e-3f);
    }
    ASSERT_TRUE(sim().sensors().SetImuRate(1000));
    sim().AdvanceClock(10 * kMs);
    // The sample already due at 12 ms keeps its time; from there the period is 1 ms, giving 13 to
    // 20 ms. That makes 1 + 8 = 9.
    EXPECT_EQ(s_Imu.Take().size(), 9u) << "one more of the old period, then the new";
    // A rate of zero has no period, so it is refused and the 1000 stays in force: after the
    // restart below, 3 ms give three samples.
    EXPECT_FALSE(sim().sensors().SetImuRate(0));

    ASSERT_EQ(ZVImuStopCapture(imu), ZV_SUCCESS);
    sim().AdvanceClock(10 * kMs);
    EXPECT_TRUE(s_Imu.Take().empty()) << "stopped";
    ASSERT_EQ(ZVImuStartCapture(imu), ZV_SUCCESS);
    sim().AdvanceClock(3 * kMs);
    EXPECT_EQ(s_Imu.Take().size(), 3u);
    EXPECT_EQ(ZVImuDestroy(imu), ZV_SUCCESS);
    // Destroying the stream ends its handle, so starting it again is an invalid argument and not a
    // failure.
    EXPECT_EQ(ZVImuStartCapture(imu), ZV_INVALID_ARGUMENT);
}

TEST_F(SensorStreamTest, TheImuAndMagnetometerReadTheHeadsMotion) {
    // A quarter turn to the right in one second, then held.
    const uint64_t start = sim().Now();
    sim().AddPoseKeyframe(start, engine::Pose({0, 1.6f, 0}, engine::Quaternion::identity));
    sim().AddPoseKeyframe(start + kSecond, engine::Pose({0, 1.6f, 0}, engine::Quaternion::Euler(0, 90, 0)));
    sim().sensors().SetMagneticField({0, -40, 20});
    const uint64_t imu = StartImu();
    uint64_t magnetic = 0;
    ASSERT_EQ(ZVGlassesMagneticCreate(&magnetic), ZV_SUCCESS);
    ASSERT_EQ(ZVGlassesMagneticSetCaptureCallback(magnetic, &OnMagnetic, 0), ZV_SUCCESS);
    ASSERT_EQ(ZVGlassesMagneticStartCapture(magnetic), ZV_SUCCESS);

    sim().AdvanceClock(kSecond / 2);
    const auto turning = s_Imu.Take();
    ASSERT_EQ(turning.size(), 250u);
    const ZVVector3f gyro = turning.back().a;
    // 90 degrees a second is about 1.571 radians a second. Only the size is checked here, not the
    // direction of the turn.
    EXPECT_NEAR(std::fabs(gyro.Y), 3.14159265f / 2, 1e-2f) << "a quarter turn a second about the vertical";
    EXPECT_NEAR(gyro.X, 0, 1e-3f);
    EXPECT_NEAR(gyro.Z, 0, 1e-3f);

    sim().AdvanceClock(kSecond);
    const auto magnetics = s_Magnetic.Take();
    // 1.5 seconds have passed since the start, at 100 samples a second.
    ASSERT_EQ(magnetics.size(), 150u);
    // Facing +x: the field's +z (north) lies to the glasses' left; native z is the engine's reversed.
    const ZVVector3f field = magnetics.back().a;
    EXPECT_NEAR(field.X, -20, 1e-3f);
    EXPECT_NEAR(field.Y, -40, 1e-3f);
    EXPECT_NEAR(field.Z, 0, 1e-3f);
    EXPECT_EQ(magnetics.back().time, start + 3 * kSecond / 2);
    EXPECT_EQ(ZVImuDestroy(imu), ZV_SUCCESS);
    EXPECT_EQ(ZVGlassesMagneticDestroy(magnetic), ZV_SUCCESS);
}

TEST_F(SensorStreamTest, SamplesAreValidUntilDestroyedAndGoWithTheirStream) {
    s_Imu.keep = true;
    const uint64_t imu = StartImu();
    sim().AdvanceClock(2 * kMs);
    ASSERT_EQ(s_Imu.Take().size(), 1u);
    // Can be read without the lock because Take has just waited for the sensor thread and the
    // clock has not moved since.
    const uint64_t kept = s_Imu.lastHandle;
    uint64_t time = 0;
    EXPECT_EQ(ZVImuDataGetHMDTimeNanos(imu, kept, &time), ZV_SUCCESS) << "not destroyed yet";
    uint64_t other = 0;
    ASSERT_EQ(ZVImuCreate(&other), ZV_SUCCESS);
    EXPECT_EQ(ZVImuDataGetHMDTimeNanos(other, kept, &time), ZV_INVALID_ARGUMENT) << "a sample of another stream";
    ASSERT_EQ(ZVImuDestroy(imu), ZV_SUCCESS);
    // The sample was never destroyed by itself; it went with its stream.
    EXPECT_EQ(ZVImuDataGetHMDTimeNanos(imu, kept, &time), ZV_INVALID_ARGUMENT);
    EXPECT_EQ(ZVImuDestroy(other), ZV_SUCCESS);
}

// A callback that blocks until released, to see that stopping waits for it.
struct BlockingCallback {
    // The callback sets inside once it is running, and the test sets release to let it go. Both
    // change under the mutex and are announced through changed.
    std::mutex mutex;
    std::condition_variable changed;
    bool inside = false;
    bool release = false;
    int calls = 0;
};
BlockingCallback s_Blocking;

void OnBlocking(uint64_t imu, uint64_t data, uint64_t) {
    ZVImuDataDestroy(imu, data);
    std::unique_lock lock(s_Blocking.mutex);
    ++s_Blocking.calls;
    s_Blocking.inside = true;
    s_Blocking.changed.notify_all();
    // The wait gives up the mutex while it blocks, so the test can take it to see inside and to
    // set release.
    s_Blocking.changed.wait(lock, [] { return s_Blocking.release; });
    // Cleared before the callback returns, so a stop that really waited finds it false.
    s_Blocking.inside = false;
}

TEST_F(SensorStreamTest, StopReturnsOnlyOnceTheCallbackInFlightHasReturned) {
    {
        // The record is shared by the whole file, and a release left over from an earlier run
        // would let the callback through without blocking.
        std::lock_guard lock(s_Blocking.mutex);
        s_Blocking.inside = s_Blocking.release = false;
        s_Blocking.calls = 0;
    }
    uint64_t imu = 0;
    ASSERT_EQ(ZVImuCreate(&imu), ZV_SUCCESS);
    ASSERT_EQ(ZVImuSetCaptureCallback(imu, &OnBlocking, 0), ZV_SUCCESS);
    ASSERT_EQ(ZVImuStartCapture(imu), ZV_SUCCESS);
    sim().AdvanceClock(2 * kMs);
    {
        std::unique_lock lock(s_Blocking.mutex);
        // Goes on only when the callback is certainly running; a stop called earlier might find
        // nothing to wait for.
        s_Blocking.changed.wait(lock, [] { return s_Blocking.inside; });
    }
    std::atomic<bool> stopped{false};
    // Stopping needs a thread of its own: it blocks until the callback returns, and that takes the
    // release which this thread gives below.
    std::thread stopper([&] {
        EXPECT_EQ(ZVImuStopCapture(imu), ZV_SUCCESS);
        stopped = true;
        std::lock_guard lock(s_Blocking.mutex);
        EXPECT_FALSE(s_Blocking.inside) << "stop returned while the callback ran";
    });
    {
        std::lock_guard lock(s_Blocking.mutex);
        // The callback cannot have returned before release is set, so a stop that has already come
        // back did not wait.
        EXPECT_FALSE(stopped.load());
        s_Blocking.release = true;
    }
    s_Blocking.changed.notify_all();
    stopper.join();
    sim().AdvanceClock(10 * kMs);
    sim().sensors().WaitIdle();
    std::lock_guard lock(s_Blocking.mutex);
    // The 10 ms after the stop would have brought five more samples; none may reach the callback.
    EXPECT_EQ(s_Blocking.calls, 1);
    EXPECT_EQ(ZVImuDestroy(imu), ZV_SUCCESS);
}

TEST_F(SensorStreamTest, ModulesNeedAttachedGlasses) {
    // The second argument leaves the glasses unattached. The models' features play no part yet, so
    // all three creates give the same answer.
    ASSERT_TRUE(Reset("Kestrel", false));
    uint64_t handle = 0;
    EXPECT_EQ(ZVImuCreate(&handle), ZV_GLASSES_DISCONNECT);
    EXPECT_EQ(ZVGlassesMagneticCreate(&handle), ZV_GLASSES_DISCONNECT);
    EXPECT_EQ(ZVGrayscaleCameraCreate(&handle), ZV_GLASSES_DISCONNECT);
    ASSERT_TRUE(Reset("Plover"));
    EXPECT_EQ(ZVGrayscaleCameraCreate(&handle), ZV_UNSUPPORTED) << "the Plover has no gray cameras";
    EXPECT_EQ(ZVImuCreate(&handle), ZV_SUCCESS);
}

// One gray capture as the callback read it.
struct Capture {
    uint32_t width = 0, height = 0;
    uint32_t leftNumber = 0, rightNumber = 0;
    bool leftDiffersFromRight = false;
    uint64_t time = 0;
    uint32_t exposure = 0, gain = 0;
    ZVResult badEye = ZV_SUCCESS;
};
std::mutex s_CaptureLock;
std::vector<Capture> s_Captures;

// Puts the capture's number together from the first four pixels, lowest byte first: bytes 2, 1, 0,
// 0 give 2 + 256 = 258. Going byte by byte keeps it independent of the machine's byte order.
uint32_t NumberOf(const void* pixels) {
    const auto* bytes = static_cast<const uint8_t*>(pixels);
    return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
}

void OnGray(uint64_t camera, uint64_t image, uint64_t) {
    Capture capture;
    const void* left = nullptr;
    const void* right = nullptr;
    uint32_t w = 0, h = 0;
    ZVGrayscaleCameraImageGetData(camera, image, ZV_DEVICE_LEFT_GRAYSCALE_CAMERA, &left, &capture.width, &capture.height);
    ZVGrayscaleCameraImageGetData(camera, image, ZV_DEVICE_RIGHT_GRAYSCALE_CAMERA, &right, &w, &h);
    // An RGB camera is no gray eye, so this must be refused. It is handed the same right pointer
    // that is read again below, so the refusal must also leave its outputs as they were.
    capture.badEye = ZVGrayscaleCameraImageGetData(camera, image, ZV_DEVICE_RGB_CAMERA, &right, &w, &h);
    capture.leftNumber = NumberOf(left);
    capture.rightNumber = NumberOf(right);
    capture.leftDiffersFromRight = std::memcmp(left, right, std::size_t{capture.width} * capture.height) != 0;
    ZVGrayscaleCameraImageGetTime(camera, image, ZV_DEVICE_LEFT_GRAYSCALE_CAMERA, &capture.time);
    ZVGrayscaleCameraImageGetExposureTime(camera, image, ZV_DEVICE_LEFT_GRAYSCALE_CAMERA, &capture.exposure);
    ZVGrayscaleCameraImageGetGain(camera, image, ZV_DEVICE_LEFT_GRAYSCALE_CAMERA, &capture.gain);
    // Comes after the last use of left and right, whose pixels are only read while the image
    // exists.
    ZVGrayscaleCameraImageDestroy(camera, image);
    std::lock_guard lock(s_CaptureLock);
    s_Captures.push_back(capture);
}

TEST_F(SensorStreamTest, GrayCapturesCarryBothEyesOfTheModelsFramesNumbered) {
    {
        std::lock_guard lock(s_CaptureLock);
        s_Captures.clear();
    }
    const uint64_t start = sim().Now();
    uint64_t camera = 0;
    ASSERT_EQ(ZVGrayscaleCameraCreate(&camera), ZV_SUCCESS);
    ASSERT_EQ(ZVGrayscaleCameraSetCaptureCallback(camera, &OnGray, 0), ZV_SUCCESS);
    ASSERT_EQ(ZVGrayscaleCameraStartCapture(camera), ZV_SUCCESS);
    sim().AdvanceClock(kSecond / 10);  // 30 a second: three captures
    sim().sensors().WaitIdle();
    // Set only once the sensor thread is idle, so the first three captures keep 8000 and 16 and
    // the fourth alone shows 4000 and 32.
    sim().sensors().SetGrayCameraExposure(4000, 32);
    sim().AdvanceClock(kSecond / 30);
    sim().sensors().WaitIdle();
    ASSERT_EQ(ZVGrayscaleCameraDestroy(camera), ZV_SUCCESS);

    std::lock_guard lock(s_CaptureLock);
    ASSERT_EQ(s_Captures.size(), 4u);
    for (uint32_t i = 0; i < 4; ++i) {
        const Capture& c = s_Captures[i];
        EXPECT_EQ(c.width, 640u);
        EXPECT_EQ(c.height, 480u);
        // Numbering starts at 0, and both eyes of a capture carry the same number, so they can be
        // matched.
        EXPECT_EQ(c.leftNumber, i);
        EXPECT_EQ(c.rightNumber, i);
        EXPECT_TRUE(c.leftDiffersFromRight) << "the eyes see from two places";
        EXPECT_EQ(c.badEye, ZV_INVALID_ARGUMENT);
        // A thirtieth of a second is not a whole number of nanoseconds, hence the tolerance of 2.
        EXPECT_NEAR(static_cast<double>(c.time - start), (i + 1) * 1e9 / 30, 2.0);
        EXPECT_EQ(c.exposure, i < 3 ? 8000u : 4000u);
        EXPECT_EQ(c.gain, i < 3 ? 16u : 32u);
    }
}

TEST_F(SensorStreamTest, TheScriptSetsTheGrayExposureAndTheMagneticField) {
    engine::testing::TempFolder folder;
    // Apply is given its lines directly, so nothing has to be written to the script file.
    SimulatorScript script(folder.path / "script.jsonl", sim(), nullptr);
    EXPECT_TRUE(script.Apply(R"({"glasses":"magnetic","field":[10,0,0]})"));
    EXPECT_TRUE(script.Apply(R"({"glasses":"gray_camera","exposure":1200,"gain":3})"));
    // A field needs all three components, and a negative exposure is refused as well; Apply
    // reports either by returning false.
    EXPECT_FALSE(script.Apply(R"({"glasses":"magnetic","field":[10,0]})"));
    EXPECT_FALSE(script.Apply(R"({"glasses":"gray_camera","exposure":-1,"gain":3})"));

    uint64_t magnetic = 0;
    ASSERT_EQ(ZVGlassesMagneticCreate(&magnetic), ZV_SUCCESS);
    ASSERT_EQ(ZVGlassesMagneticSetCaptureCallback(magnetic, &OnMagnetic, 0), ZV_SUCCESS);
    ASSERT_EQ(ZVGlassesMagneticStartCapture(magnetic), ZV_SUCCESS);
    sim().AdvanceClock(10 * kMs);
    const auto samples = s_Magnetic.Take();
    // 10 ms is one magnetometer period, so exactly one sample is due.
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_FLOAT_EQ(samples[0].a.X, 10);
    EXPECT_EQ(ZVGlassesMagneticDestroy(magnetic), ZV_SUCCESS);
}

}  // namespace
}  // namespace zvsim::testing
