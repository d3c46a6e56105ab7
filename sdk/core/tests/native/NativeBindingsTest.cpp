/*
 * Drives the native wrappers for the headset and the glasses control against a simulated device
 * whose profile, plug state and failures the tests choose. Results are compared with the
 * simulator's profile, and errors are read from the captured log or caught as exceptions. The
 * simulator and the log level are shared by the whole process, so the fixture sets up the first
 * before each test and restores both afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/host/Host.h"
#include "foundation/tests/support/LogCapture.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/errors/ZVNativeError.h"
#include "sdk/core/native/NativeGlassesController.h"
#include "sdk/core/native/NativeHMD.h"
#include "zvapi/Simulator.h"

namespace dirudu {
namespace {

using engine::LogType;

// Starts each test with attached Kestrel glasses; a test that needs others calls Glasses again
// before it creates the wrapper it examines. The clock is manual, so simulated time does not run
// on its own.
class NativeBindingsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Glasses("Kestrel")); }
    void TearDown() override {
        zvsim::Simulator::Instance().Reset();
        // One test raises the level to Info, and the setting would otherwise carry over into the
        // tests after it.
        ZVDebugger::SetLogLevel(LogLevel::Warning);
    }
    static bool Glasses(const std::string& profile, bool attached = true) {
        zvsim::SimulatorOptions options;
        options.profile = profile;
        options.clock = zvsim::ClockMode::Manual;
        options.attached = attached;
        // The result says whether the simulator accepted the options, hence the ASSERT_TRUE around
        // the calls.
        return zvsim::Simulator::Instance().Reset(options);
    }
    static zvsim::Simulator& Sim() { return zvsim::Simulator::Instance(); }

    engine::Host m_Host;
    testing::LogCapture m_Log;
};

TEST_F(NativeBindingsTest, BeforeCreateTheHMDAnswersItsPresets) {
    ASSERT_TRUE(Glasses("Plover"));
    const NativeHMD hmd;
    EXPECT_EQ(hmd.HmdHandle(), 0u);
    // Plover glasses are attached, so the answer Kestrel can only be a preset and not something
    // read from the device.
    EXPECT_EQ(hmd.GetDeviceType(), ZVDeviceType::ZelvoKestrel);
    EXPECT_FALSE(hmd.IsFeatureSupported(ZVSupportedFeature::ZV_FEATURE_TRACKING_3DOF));
    // The preset size comes back together with a logged error, so a plausible resolution alone
    // does not prove that the read worked.
    EXPECT_EQ(hmd.GetEyeResolution(0), NativeResolution(1920, 1080));
    EXPECT_EQ(m_Log.Count(LogType::Error, "[Error][NativeHMD] GetEyeResolution: InvalidArgument"), 1);
    const NativeFov4f fov = hmd.GetEyeFov(NativeEye::LEFT);
    EXPECT_EQ(fov.ToXRFloats(), (std::array<float, 4>{0, 0, 0, 0}));
    EXPECT_EQ(hmd.GetDevicePoseFromHead(NativeDevice::LEFT_DISPLAY), engine::Pose::identity);
    // Filled with nines so that a failed read that wrote zeros or anything else would be noticed.
    NativeMat3f intrinsic({9, 9, 9}, {9, 9, 9}, {9, 9, 9});
    EXPECT_FALSE(hmd.GetCameraIntrinsicMatrix(2, intrinsic));
    EXPECT_EQ(intrinsic[0], 9.0f) << "unchanged";

    NativeHMD created;
    ASSERT_TRUE(created.Create());
    EXPECT_EQ(created.GetDeviceType(), ZVDeviceType::ZelvoPlover);
    EXPECT_TRUE(created.IsFeatureSupported(ZVSupportedFeature::ZV_FEATURE_TRACKING_3DOF));
    EXPECT_FALSE(created.IsFeatureSupported(ZVSupportedFeature::ZV_FEATURE_TRACKING_6DOF));
    ASSERT_TRUE(created.Destroy());
    // A nonzero handle therefore does not tell whether the headset still exists; the second
    // Destroy reports false although the value is unchanged.
    EXPECT_NE(created.HmdHandle(), 0u) << "the handle's value stays";
    EXPECT_FALSE(created.Destroy());
}

// The left eye, the right eye and the RGB camera are read in turn into the same record. A failed
// read leaves the previous values in it, and the matrix is still built from them, so the caller
// has to look at the returned bool before using the data.
TEST_F(NativeBindingsTest, ProjectionsShareOneFieldOfViewRecord) {
    const float n = 0.1f, f = 100.0f;
    struct Case {
        const char* What;
        const char* Profile;
        int FailFirst;  // calls of ZVHMDGetEyeFovInCoord that fail first
        bool Result;
    };
    for (const Case c : {Case{"all three read", "Kestrel", 0, true}, Case{"no RGB camera", "Plover", 0, false},
                         Case{"the left read fails", "Kestrel", 1, false}}) {
        SCOPED_TRACE(c.What);
        ASSERT_TRUE(Glasses(c.Profile));
        // The line with the left display's tangents that is counted below is written at Info.
        ZVDebugger::SetLogLevel(LogLevel::Info);
        m_Log.Clear();
        NativeHMD hmd;
        ASSERT_TRUE(hmd.Create());
        // Injected after Create and limited to the given number of calls, so with 1 just the first
        // read, the left eye's, fails and the other two succeed.
        if (c.FailFirst > 0) Sim().InjectFailure("ZVHMDGetEyeFovInCoord", ZV_FAILURE, c.FailFirst);
        EyeProjectMatrixData data;
        EXPECT_EQ(hmd.GetProjectionMatrix(data, n, f), c.Result);
        const zvsim::GlassesProfile profile = Sim().profile();
        const ZVFov4f right = *profile.Device(ZV_DEVICE_RIGHT_DISPLAY)->fov;
        // The right eye is correct in all three cases, even when the call as a whole returns
        // false.
        EXPECT_NEAR(data.REyeMatrix(0, 0), 2 / (right.right_tan - right.left_tan), 1e-5f);
        if (c.FailFirst > 0) {
            // Built from the zeros the record started with.
            EXPECT_FALSE(std::isfinite(data.LEyeMatrix(0, 0)));
        } else {
            EXPECT_EQ(m_Log.CountStartingWith(LogType::Log, "[Info][GetProjectionMatrix] LEFT_DISPLAY: left_tan:-0.3"), 1);
        }
        if (profile.Device(ZV_DEVICE_RGB_CAMERA)) {
            const ZVFov4f rgb = *profile.Device(ZV_DEVICE_RGB_CAMERA)->fov;
            EXPECT_NEAR(data.RGBEyeMatrix(1, 1), 2 / (rgb.top_tan - rgb.bottom_tan), 1e-5f);
        } else {
            // The record still holds the right eye's tangents when the RGB read fails, so the two
            // matrices are equal.
            EXPECT_EQ(data.RGBEyeMatrix, data.REyeMatrix) << "the failed read repeats the matrix before it";
            EXPECT_EQ(m_Log.Count(LogType::Error, "[Error][NativeHMD] GetProjectionMatrix-RGB: UnSupported"), 1);
        }
    }
}

TEST_F(NativeBindingsTest, DevicePosesComeBackInTheEngineFrame) {
    NativeHMD hmd;
    ASSERT_TRUE(hmd.Create());
    const zvsim::GlassesProfile profile = Sim().profile();
    for (int device : {ZV_DEVICE_LEFT_DISPLAY, ZV_DEVICE_RGB_CAMERA, ZV_DEVICE_LEFT_GRAYSCALE_CAMERA}) {
        SCOPED_TRACE(device);
        // The profile keeps its poses in the engine's frame, so they are compared directly, with
        // no sign changes here.
        const engine::Pose expected = profile.Device(device)->poseFromHead;
        const engine::Pose pose = hmd.GetDevicePoseFromHead(device);
        EXPECT_NEAR((pose.position - expected.position).Magnitude(), 0.0f, 1e-5f);
        EXPECT_NEAR(std::fabs(engine::Quaternion::Dot(pose.rotation, expected.rotation)), 1.0f, 1e-5f);
    }
    NativeMat3f intrinsic;
    ASSERT_TRUE(hmd.GetCameraIntrinsicMatrix(ZV_DEVICE_RGB_CAMERA, intrinsic));
    EXPECT_GT(intrinsic(0, 0), 0.0f);
    EXPECT_EQ(intrinsic(2, 2), 1.0f);
    ZVDistortionParams params;
    ASSERT_TRUE(hmd.GetCameraDistortion(ZV_DEVICE_RGB_CAMERA, params));
    EXPECT_EQ(params.cameraModel, ZVCameraModel::ZV_CAMERA_MODEL_RADIAL);
    EXPECT_FLOAT_EQ(params.distortParams1, 0.0812f);
}

TEST_F(NativeBindingsTest, UnpluggedGlassesFailTheStartLoudlyAndTheCreateQuietly) {
    ASSERT_TRUE(Glasses("Kestrel", false));
    NativeGlassesController control;
    control.Create();
    // Create only logs that the glasses are missing; the exception comes from Start, so a caller
    // has to be ready for it there.
    EXPECT_EQ(m_Log.Count(LogType::Error, "[Error][NativeGlassesController] Create: GlassesDisconnect"), 1);
    EXPECT_THROW(control.Start(), ZVGlassesConnectError);
    // A failed read answers with the normal level, which looks like a real reading unless the log
    // is checked.
    EXPECT_EQ(control.GetTempratureLevel(), GlassesTemperatureLevel::TEMPERATURE_LEVEL_NORMAL);
    EXPECT_EQ(m_Log.Count(LogType::Error, "[Error][NativeGlassesController] GetTempratureLevel: InvalidArgument"), 1);

    ASSERT_TRUE(Glasses("Kestrel"));
    // A new control is made because the first one was created while the glasses were unplugged.
    NativeGlassesController plugged;
    plugged.Create();
    plugged.Start();
    Sim().SetTemperatureLevel(ZV_TEMPERATURE_LEVEL_WARM);
    EXPECT_EQ(plugged.GetTempratureLevel(), GlassesTemperatureLevel::TEMPERATURE_LEVEL_WARM);
    // A pause of a control that is not running is a Normal failure: reported, not thrown.
    plugged.Stop();
    EXPECT_NO_THROW(plugged.Pause());
}

}  // namespace
}  // namespace dirudu
