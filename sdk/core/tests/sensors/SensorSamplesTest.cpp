/*
 * Runs the calibration, gray camera, IMU and magnetometer samples on simulated glasses and checks
 * the texts, widgets and logs they produce. A test builds its sample on an inactive object, fills
 * in the widgets, activates it and then drives time with Frames(), which moves the glasses' clock
 * and the engine together. The head's pose comes from Pitch(), and the session status is set by
 * hand where a sample waits for a running session. Expected values therefore follow from counted
 * frames of 0.125 s, not from real time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/camera/CameraProxyFactory.h"
#include "sdk/core/sensors/ZVFrameExtension.h"
#include "sdk/core/sensors/samples/GlassesMagneticExample.h"
#include "sdk/core/sensors/samples/GrayCameraCaptureController.h"
#include "sdk/core/sensors/samples/IMUCalibrationExample.h"
#include "sdk/core/sensors/samples/ImuDataController.h"
#include "sdk/core/sensors/samples/ZVHMDGrayCameraRig.h"
#include "sdk/core/session/NativeInterface.h"
#include "sdk/core/tests/support/DeviceFixture.h"
#include "zvapi/SimSensors.h"

namespace dirudu {
namespace {

using engine::LogType;
using State = ZVIMUCalibrationManager::State;

// Gives each widget a scene object of its own, so a sample can show or hide one button or slider
// without touching the others; the tests read that back through activeSelf().
template <class T>
engine::Ref<T> Make(const char* name) {
    return engine::SceneObject::Create(name)->AddComponent<T>();
}

class SensorSamplesTest : public testing::DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        ZVFrameExtension::Reset();
    }
    // The calibration manager, the camera proxies and the frame extension are process-wide, so
    // what one test leaves in them would reach the next. They are cleared before the base
    // fixture's own teardown, the reverse of SetUp.
    void TearDown() override {
        ZVIMUCalibrationManager::Instance().Stop();
        CameraProxyFactory::Clear();
        ZVFrameExtension::Reset();
        DeviceFixture::TearDown();
    }
    // Frames of an eighth of a second on both clocks.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves first so that the samples of this eighth of a second fall due,
            // WaitIdle() lets the simulated sensors finish with them, and only then does the
            // engine step and read them. Stepping earlier would make the counts depend on thread
            // timing.
            Sim().AdvanceClock(125'000'000);
            Sim().sensors().WaitIdle();
            Host.Step(0.125f);
        }
    }
    static void Pitch(float degreesUp) {
        Sim().ClearPoseKeyframes();
        Sim().AddPoseKeyframe(Sim().Now(), engine::Pose({0, 1.6f, 0}, engine::Quaternion::Euler(-degreesUp, 0, 0)));
    }
};

TEST_F(SensorSamplesTest, TheCalibrationSampleStartsEachPhaseWhenTheHeadReachesItsTarget) {
    auto native = std::make_shared<NativeInterface>(nullptr);
    std::uint64_t tracking = 0;
    ASSERT_EQ(ZVTrackingCreate(&tracking), ZV_SUCCESS);
    native->TrackingHandle = tracking;
    Manager().SetNativeAPI(native);
    Pitch(0);

    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Calibration");
    // The object stays inactive while its widgets are assigned, so the sample first runs with all
    // of them in place.
    object->SetActive(false);
    engine::Ref<IMUCalibrationExample> sample = object->AddComponent<IMUCalibrationExample>();
    sample->m_TxtStats = Make<engine::Text>("Stats");
    sample->m_TxtGuide = Make<engine::Text>("Guide");
    sample->m_TxtPitch = Make<engine::Text>("Pitch");
    sample->m_TogPitchUp = Make<engine::Toggle>("Up");
    sample->m_TogPitchDown = Make<engine::Toggle>("Down");
    sample->m_BtnStart = Make<engine::Button>("Start");
    sample->m_BtnStop = Make<engine::Button>("Stop");
    sample->m_SlidPhaseRate = Make<engine::Slider>("Rate");
    sample->m_SlidPhaseRate->SetMaxValue(100);
    object->SetActive(true);
    Frames(1);
    EXPECT_EQ(sample->m_TxtGuide->text(), "Click StartButton to run calibration.");
    EXPECT_FALSE(sample->m_BtnStop->sceneObject()->activeSelf());

    sample->m_BtnStart->onClick().Invoke();
    EXPECT_EQ(sample->m_TxtStats->text(), "success: False, State: Running, Phase: None");
    EXPECT_FALSE(sample->m_BtnStart->sceneObject()->activeSelf());
    // At pitch 0 the head is outside the 15 to 25 degrees that the target of 20 +-5 allows. The
    // manager stays in Running, a started run with no phase under way; a begun phase would show as
    // PhaseRunning.
    Frames(2);
    EXPECT_EQ(ZVIMUCalibrationManager::Instance().CurState(), State::Running) << "the head is level";
    EXPECT_EQ(sample->m_TxtPitch->text(), "TargetPitch: 20 [+-5], CurPitch: 0");

    // 18 need not equal the target, only lie within its 5 degrees. One frame to notice it plus 12
    // frames of 0.125 s make 1.5 s of holding, half of a three-second hold, hence a rate of 50.
    Pitch(18);
    Frames(13);
    EXPECT_EQ(sample->m_TxtGuide->text(), "Please hold still!!!");
    EXPECT_EQ(sample->m_SlidPhaseRate->value(), 50.0f);
    EXPECT_TRUE(sample->m_SlidPhaseRate->sceneObject()->activeSelf());
    // The other half of the hold takes 12 frames and the pause after the first phase 5 more, so 18
    // leave one to spare.
    Frames(18);
    EXPECT_TRUE(sample->m_TogPitchUp->isOn());
    EXPECT_EQ(ZVIMUCalibrationManager::Instance().CurState(), State::Running);

    // -22 is within 5 degrees of -20. The last phase has no pause after it: one frame to start and
    // 24 to hold fit into the 26.
    Pitch(-22);
    Frames(26);
    EXPECT_EQ(ZVIMUCalibrationManager::Instance().CurState(), State::Finish);
    EXPECT_TRUE(sample->m_TogPitchDown->isOn());
    EXPECT_EQ(sample->m_TxtGuide->text(), "Calibration has finished. Click StopButton to retry.");
    EXPECT_EQ(Sim().sensors().LastCalibrationResult(), ZV_CALIBRATION_RESULT_SUCCESS);
    // The library was already told to stop when the run finished, so the button only brings the
    // sample back to its first guide text and the call count below stays at 1.
    sample->m_BtnStop->onClick().Invoke();
    EXPECT_EQ(sample->m_TxtGuide->text(), "Click StartButton to run calibration.");
    EXPECT_EQ(Sim().CountCalls("ZVImuCalibrationStop"), 1u);
}

TEST_F(SensorSamplesTest, TheGrayCameraSamplesShowTheEyeAndLogItsGeometryOnceTheSessionRuns) {
    ZVDevice::Init();
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Gray");
    object->SetActive(false);
    engine::Ref<GrayCameraCaptureController> controller = object->AddComponent<GrayCameraCaptureController>();
    controller->Eye = NativeGrayEye::RIGHT;
    controller->CaptureImage = Make<engine::RawImage>("Image");
    controller->FrameCount = Make<engine::Text>("Count");
    engine::Ref<ZVHMDGrayCameraRig> rig = object->AddComponent<ZVHMDGrayCameraRig>();
    rig->m_LeftCameraAnchor = engine::SceneObject::Create("Left")->transform();
    rig->m_RightCameraAnchor = engine::SceneObject::Create("Right")->transform();
    object->SetActive(true);
    Frames(3);
    EXPECT_EQ(controller->FrameCount->text(), "2");
    EXPECT_EQ(controller->CaptureImage->texture(), controller->GrayCamTexture()->GetTexture());
    EXPECT_FALSE(rig->Inited()) << "the session does not run";

    ZVFrame::SetSessionStatus(SessionState::Running);
    // The rig sets itself up in the first frame that sees the session running; the three frames
    // before did not do it.
    Frames(1);
    EXPECT_TRUE(rig->Inited());
    EXPECT_NEAR(rig->GetCameraAnchor(NativeDevice::RIGHT_GRAYSCALE_CAMERA)->localPosition().x, 0.05f, 1e-5f);
    // Asking for a device that is neither camera still yields an anchor, at the mirrored x of
    // -0.05.
    EXPECT_NEAR(rig->GetCameraAnchor(NativeDevice::MAGENTICE)->localPosition().x, -0.05f, 1e-5f);
    // These 15 frames end 1.875 s after the rig was set up, and the next two reach 2.125 s, so the
    // geometry must be logged between the two checks.
    Frames(15);
    EXPECT_EQ(Logs.CountStartingWith(LogType::Warning, "[ZVCoord] device=LeftGrayCamera: \npos="), 0) << "2 s later";
    Frames(2);
    EXPECT_EQ(Logs.CountStartingWith(LogType::Warning, "[ZVCoord] device=LeftGrayCamera: \npos="), 1);
    EXPECT_EQ(Logs.CountStartingWith(LogType::Warning, "[ZVCoord] device=RightGrayCamera: \npos="), 1);
    EXPECT_EQ(Logs.CountStartingWith(LogType::Warning, "[ZVCoord] device info :\n lEyeInstrMat=\n"), 1);
    EXPECT_EQ(Logs.CountStartingWith(LogType::Warning, "[ZVCoord] rCamFromLCam :\n Head_T_Lcam=\n"), 1);

    engine::Object::DestroyImmediate(object);
    EXPECT_EQ(Sim().CountCalls("ZVGrayscaleCameraDestroy"), 1u) << "the last view went with the component";
}

TEST_F(SensorSamplesTest, TheImuAndMagnetometerSamplesShowTheLatestSampleAndTheRate) {
    ZVDevice::Init();
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Sensors");
    object->SetActive(false);
    engine::Ref<ImuDataController> imu = object->AddComponent<ImuDataController>();
    imu->mFPS = Make<engine::Text>("Fps");
    imu->mTimeStamp = Make<engine::Text>("Time");
    imu->mAccelerometer = Make<engine::Text>("Accelerometer");
    imu->mGyroscope = Make<engine::Text>("Gyroscope");
    engine::Ref<GlassesMagneticExample> magnetic = object->AddComponent<GlassesMagneticExample>();
    magnetic->m_Lable = Make<engine::Text>("Label");
    object->SetActive(true);
    Frames(9);
    EXPECT_TRUE(imu->mFPS->text().empty()) << "about once a second";
    Frames(1);
    // 500 samples a second: 62 or 63 in a frame of an eighth of a second.
    const float rate = std::stof(imu->mFPS->text());
    // The bounds are the two possible counts over one frame: 62 / 0.125 = 496 and 63 / 0.125 =
    // 504.
    EXPECT_GE(rate, 496.0f);
    EXPECT_LE(rate, 504.0f);
    // The streams started with the first frame, at 0.125 s: by 1.25 s the last samples are those
    // of 1.249 s (every 2 ms) and 1.245 s (every 10 ms).
    constexpr std::uint64_t kMs = 1'000'000;
    // In milliseconds, 125 + 562 * 2 = 1249 and the next sample, at 1251, is past 1250; for the
    // magnetometer 125 + 112 * 10 = 1245, with the next at 1255.
    EXPECT_EQ(imu->mTimeStamp->text(), std::to_string(zvsim::Simulator::kClockStart + 1249 * kMs));
    // rfind() with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(imu->mAccelerometer->text().rfind("x:0", 0), 0u) << imu->mAccelerometer->text();
    EXPECT_EQ(magnetic->m_Lable->text(), "magnetic:(0.0000, -42.0000, 21.0000) timestamp:" +
                                             std::to_string(zvsim::Simulator::kClockStart + 1245 * kMs));

    EXPECT_EQ(Logs.CountStartingWith(LogType::Log, "[Info][magnetic] Pose : "), 0) << "the session does not run";
    ZVFrame::SetSessionStatus(SessionState::Running);
    Frames(1);
    EXPECT_EQ(Logs.CountStartingWith(LogType::Log, "[Info][magnetic] Pose : ((0.04000000, 0.01000000, 0.00000000)"), 1);
    EXPECT_NEAR(magnetic->MagneticPose().position.x, 0.04f, 1e-6f);
    engine::Object::DestroyImmediate(object);
    EXPECT_EQ(Sim().CountCalls("ZVImuDestroy"), 1u);
    EXPECT_EQ(Sim().CountCalls("ZVGlassesMagneticDestroy"), 1u);
}

}  // namespace
}  // namespace dirudu
