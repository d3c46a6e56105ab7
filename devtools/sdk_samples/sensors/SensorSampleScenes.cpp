/*
 * Builds the objects of five sensor sample scenes in code and lists each builder under its scene
 * name. A builder makes a canvas with labels and controls, puts the sample component on a second
 * object and stores the widgets in the component's fields. That second object is switched off
 * while the fields are filled and switched on last. From then on the component does the work, and
 * nothing here keeps hold of what was built. A caller takes the list from Scenes() and runs the
 * function that belongs to a name.
 */
#include "devtools/sdk_samples/sensors/SensorSampleScenes.h"

#include "devtools/sdk_samples/sensors/GlassesInfoController.h"
#include "devtools/sdk_samples/sensors/GlassesLightIntensityExample.h"
#include "devtools/sdk_samples/tracking/SamplePanels.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/sensors/samples/GlassesMagneticExample.h"
#include "sdk/core/sensors/samples/GrayCameraCaptureController.h"
#include "sdk/core/sensors/samples/IMUCalibrationExample.h"
#include "sdk/core/sensors/samples/ImuDataController.h"
#include "sdk/core/sensors/samples/ZVHMDGrayCameraRig.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Shared by the five panels: 2 m ahead and 10 cm below the origin.
const Vector3 PanelPlace(0, -0.1f, 2.0f);

// Display mode, brightness, version, temperatures and the light intensity.
void BuildGlassesInfo() {
    Ref<SceneObject> canvas = SamplePanels::Canvas("GlassesInfoPanel", PanelPlace, Vector2(1000, 640));
    Ref<SceneObject> object = SceneObject::Create("GlassesInfoController");
    // Inactive until the last line of the builder, so that both components are enabled with their
    // labels, buttons and slider already in place. The light intensity sample starts its reports
    // in OnEnable and needs its label by then.
    object->SetActive(false);
    Ref<GlassesInfoController> info = object->AddComponent<GlassesInfoController>();
    info->m_GlassesInfo = SamplePanels::Label(canvas, "GlassesInfo", Vector2(0, 250), Vector2(940, 60), "");
    SamplePanels::Label(canvas, "ForeHeadLabel", Vector2(-300, 170), Vector2(300, 60), "Forehead");
    info->ForeHeadTemp = SamplePanels::Label(canvas, "ForeHeadTemp", Vector2(-100, 170), Vector2(120, 60), "");
    SamplePanels::Label(canvas, "TempleLabel", Vector2(120, 170), Vector2(240, 60), "Temple");
    info->TempleTemp = SamplePanels::Label(canvas, "TempleTemp", Vector2(300, 170), Vector2(120, 60), "");
    // No click action is passed for these two; the controller receives the buttons themselves
    // through its fields.
    info->m_Switch2dBtn = SamplePanels::Button(canvas, "2D", Vector2(-130, 70), nullptr);
    info->m_Switch3dBtn = SamplePanels::Button(canvas, "3D", Vector2(130, 70), nullptr);
    SamplePanels::Label(canvas, "BrightnessLabel", Vector2(0, -20), Vector2(400, 50), "Brightness");
    // The slider runs from 0 to 7, and that range has to agree with the brightness levels the
    // controller works with.
    info->m_Slider = SamplePanels::Slider(canvas, "BrightnessSlider", Vector2(0, -80), 0.0f, 7.0f);
    SamplePanels::Label(canvas, "IntensityLabel", Vector2(-120, -200), Vector2(360, 60), "Light intensity");
    // Second component on the same object, so the one SetActive(true) below enables it together
    // with the controller.
    Ref<GlassesLightIntensityExample> light = object->AddComponent<GlassesLightIntensityExample>();
    light->m_IntensityLable = SamplePanels::Label(canvas, "Intensity", Vector2(160, -200), Vector2(160, 60), "");
    object->SetActive(true);
}

// One gray camera's picture with its frame count, play and pause, and the cameras' anchors on
// the head.
void BuildGrayCamera() {
    Ref<SceneObject> canvas = SamplePanels::Canvas("GrayCameraPanel", PanelPlace, Vector2(900, 760));
    Ref<SceneObject> object = SceneObject::Create("GrayCameraCaptureController");
    object->SetActive(false);
    Ref<GrayCameraCaptureController> capture = object->AddComponent<GrayCameraCaptureController>();
    // The 640 x 480 picture centred at y = 80 reaches down to -160. The frame count (-185 to -235)
    // and the button row at -300 fit below it, so a taller picture means moving both.
    capture->CaptureImage = SamplePanels::Picture(canvas, "CaptureImage", Vector2(0, 80), Vector2(640, 480));
    capture->FrameCount = SamplePanels::Label(canvas, "FrameCount", Vector2(0, -210), Vector2(600, 50), "");
    // The three buttons hold a reference to the component and test it on each click, because a
    // click may come when the component is already gone.
    SamplePanels::Button(canvas, "Play", Vector2(-250, -300), [capture] {
        if (capture) capture->Play();
    });
    SamplePanels::Button(canvas, "Pause", Vector2(0, -300), [capture] {
        if (capture) capture->Pause();
    });
    SamplePanels::Button(canvas, "Stop", Vector2(250, -300), [capture] {
        if (capture) capture->Stop();
    });
    object->SetActive(true);

    // The rig hangs from the session's centre camera anchor, so it follows the head while the
    // panel stays where it was placed. The anchor is read once, here, so the session must be able
    // to supply it when the scene is built.
    Ref<SceneObject> rigObject = SceneObject::Create("ZVHMDGrayCameraRig", ZVSessionManager::Instance().CenterCameraAnchor());
    Ref<ZVHMDGrayCameraRig> rig = rigObject->AddComponent<ZVHMDGrayCameraRig>();
    // Red marks the left camera and blue the right one. Both spheres become children of the rig
    // below, which makes their positions relative to the head.
    rig->m_LeftCameraAnchor = SamplePanels::Shape(engine::PrimitiveType::Sphere, "LeftGrayCamera", engine::Color(0.9f, 0.3f, 0.3f, 1), 0.01f, false)->transform();
    rig->m_RightCameraAnchor = SamplePanels::Shape(engine::PrimitiveType::Sphere, "RightGrayCamera", engine::Color(0.3f, 0.3f, 0.9f, 1), 0.01f, false)->transform();
    rig->m_LeftCameraAnchor->SetParent(rigObject->transform(), false);
    rig->m_RightCameraAnchor->SetParent(rigObject->transform(), false);
}

// Four text rows, one for each field of the controller. They are 60 high and 90 apart, centred on
// the panel: 135, 45, -45, -135. The outer edges lie at 165 and -165, inside the half height of
// 200.
void BuildImuData() {
    Ref<SceneObject> canvas = SamplePanels::Canvas("ImuDataPanel", PanelPlace, Vector2(1000, 400));
    Ref<SceneObject> object = SceneObject::Create("ImuDataController");
    object->SetActive(false);
    Ref<ImuDataController> imu = object->AddComponent<ImuDataController>();
    imu->mFPS = SamplePanels::Label(canvas, "FPS", Vector2(0, 135), Vector2(940, 60), "");
    imu->mTimeStamp = SamplePanels::Label(canvas, "TimeStamp", Vector2(0, 45), Vector2(940, 60), "");
    imu->mAccelerometer = SamplePanels::Label(canvas, "Accelerometer", Vector2(0, -45), Vector2(940, 60), "");
    imu->mGyroscope = SamplePanels::Label(canvas, "Gyroscope", Vector2(0, -135), Vector2(940, 60), "");
    object->SetActive(true);
}

// The sample needs a single label, which is set before the object is switched on.
void BuildMagnetic() {
    Ref<SceneObject> canvas = SamplePanels::Canvas("MagneticPanel", PanelPlace, Vector2(1100, 160));
    Ref<SceneObject> object = SceneObject::Create("GlassesMagneticExample");
    object->SetActive(false);
    object->AddComponent<GlassesMagneticExample>()->m_Lable =
        SamplePanels::Label(canvas, "Magnetic", Vector2(0, 0), Vector2(1060, 120), "");
    object->SetActive(true);
}

// Three text rows and the progress slider stand 80 apart from y = 280 down to 40, with the toggles
// and buttons beneath. The component gets all eight widgets before it is enabled, so a new widget
// belongs before SetActive(true).
void BuildIMUCalibration() {
    Ref<SceneObject> canvas = SamplePanels::Canvas("IMUCalibrationPanel", PanelPlace, Vector2(1000, 700));
    Ref<SceneObject> object = SceneObject::Create("IMUCalibrationExample");
    object->SetActive(false);
    Ref<IMUCalibrationExample> calibration = object->AddComponent<IMUCalibrationExample>();
    calibration->m_TxtStats = SamplePanels::Label(canvas, "Stats", Vector2(0, 280), Vector2(940, 60), "");
    calibration->m_TxtGuide = SamplePanels::Label(canvas, "Guide", Vector2(0, 200), Vector2(940, 60), "");
    calibration->m_TxtPitch = SamplePanels::Label(canvas, "Pitch", Vector2(0, 120), Vector2(940, 60), "");
    // The slider's range is 0 to 1, so it takes a fraction and not a percentage.
    calibration->m_SlidPhaseRate = SamplePanels::Slider(canvas, "PhaseRate", Vector2(0, 40), 0.0f, 1.0f);
    SamplePanels::Label(canvas, "PitchUpLabel", Vector2(-250, -60), Vector2(240, 60), "Pitch up");
    calibration->m_TogPitchUp = SamplePanels::Toggle(canvas, "PitchUp", Vector2(-90, -60));
    SamplePanels::Label(canvas, "PitchDownLabel", Vector2(110, -60), Vector2(240, 60), "Pitch down");
    calibration->m_TogPitchDown = SamplePanels::Toggle(canvas, "PitchDown", Vector2(280, -60));
    calibration->m_BtnStart = SamplePanels::Button(canvas, "Start", Vector2(-140, -220), nullptr);
    calibration->m_BtnStop = SamplePanels::Button(canvas, "Stop", Vector2(140, -220), nullptr);
    object->SetActive(true);
}

}  // namespace

// The list is made on the first call and lives until the program ends, so the returned reference
// stays valid. Making it builds no scene: a builder runs when its function is called, and each
// call creates a new set of objects. A new scene needs a name in the header, a builder above and
// an entry here.
const std::vector<SensorSampleScenes::Scene>& SensorSampleScenes::Scenes() {
    static const std::vector<Scene> scenes = {
        {GlassesInfoScene, [] { BuildGlassesInfo(); }},
        {GrayCameraScene, [] { BuildGrayCamera(); }},
        {ImuDataScene, [] { BuildImuData(); }},
        {MagneticScene, [] { BuildMagnetic(); }},
        {IMUCalibrationScene, [] { BuildIMUCalibration(); }},
    };
    return scenes;
}

}  // namespace dirudu
