#include <gtest/gtest.h>

#include <string>

#include "devtools/sdk_samples/sensors/GlassesInfoController.h"
#include "devtools/sdk_samples/sensors/GlassesLightIntensityExample.h"
#include "devtools/sdk_samples/tracking/SamplePanels.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "sdk/core/tests/support/TrackingFixture.h"
#include "sdk/core/threading/MainThreadDispather.h"
#include "zvapi/SimEnterprise.h"
#include "zvapi/zv_api.h"

namespace dirudu {
namespace {

using engine::LogType;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;

// The enterprise panel over a running session on the simulated glasses.
class EnterpriseSamplesTest : public testing::TrackingFixture {
protected:
    void SetUp() override {
        TrackingFixture::SetUp();
        m_Rig = MakeRig();
        ASSERT_TRUE(RunUntilRunning());
        canvas = SamplePanels::Canvas("Panel", engine::Vector3(0, 1.4f, 2), Vector2(1000, 600));
    }
    Ref<GlassesInfoController> MakeInfo() {
        Ref<SceneObject> object = SceneObject::Create("GlassesInfoController");
        object->SetActive(false);
        Ref<GlassesInfoController> info = object->AddComponent<GlassesInfoController>();
        info->m_GlassesInfo = SamplePanels::Label(canvas, "Info", Vector2(0, 200), Vector2(900, 60), "");
        info->ForeHeadTemp = SamplePanels::Label(canvas, "ForeHead", Vector2(-200, 100), Vector2(200, 60), "");
        info->TempleTemp = SamplePanels::Label(canvas, "Temple", Vector2(200, 100), Vector2(200, 60), "");
        info->m_Switch2dBtn = SamplePanels::Button(canvas, "2D", Vector2(-130, 0), nullptr);
        info->m_Switch3dBtn = SamplePanels::Button(canvas, "3D", Vector2(130, 0), nullptr);
        info->m_Slider = SamplePanels::Slider(canvas, "Brightness", Vector2(0, -100), 0, 7);
        object->SetActive(true);
        Host.Step(0.02f);
        return info;
    }
    // Frames of 20 ms on the host's clock.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) Host.Step(0.02f);
    }

    Rig m_Rig;
    Ref<SceneObject> canvas;
};

// A slider value sets its whole level once; another value of the same level sets nothing.
TEST_F(EnterpriseSamplesTest, TheSliderSetsEachWholeBrightnessLevelOnce) {
    Ref<GlassesInfoController> info = MakeInfo();
    Sim().ClearCalls();
    info->m_Slider->SetValue(4.7f);
    ASSERT_TRUE(RunUntil([] { return Sim().CountCalls("ZVGlassesControlSetBrightness") == 1; }));
    EXPECT_EQ(Sim().Brightness(), 4);
    info->m_Slider->SetValue(4.2f);
    Steps(5);
    EXPECT_EQ(Sim().CountCalls("ZVGlassesControlSetBrightness"), 1u);
    EXPECT_EQ(info->brightness(), 4);
    info->m_Slider->SetValue(2.9f);
    ASSERT_TRUE(RunUntil([] { return Sim().CountCalls("ZVGlassesControlSetBrightness") == 2; }));
    EXPECT_EQ(Sim().Brightness(), 2);
}

// The version is shown as plain text, the buttons switch the display mode and the temperature
// texts follow the glasses' readings every 0.1 s.
TEST_F(EnterpriseSamplesTest, TheInfoShowsTheVersionSwitchesModesAndFollowsTheTemperatures) {
    Sim().enterprise().SetVersion("KS-1.4.2");
    Sim().SetTemperature(ZV_TEMPERATURE_POSITION_GLASSES_FOREHEAD, 36);
    Sim().SetTemperature(ZV_TEMPERATURE_POSITION_GLASSES_TEMPLE, 33);
    Ref<GlassesInfoController> info = MakeInfo();
    EXPECT_EQ(info->m_GlassesInfo->text(), "KS-1.4.2");
    EXPECT_EQ(info->ForeHeadTemp->text(), "36");
    EXPECT_EQ(info->TempleTemp->text(), "33");

    info->m_Switch2dBtn->onClick().Invoke();
    EXPECT_EQ(Sim().enterprise().Mode(), ZV_GLASSES_MODE_2D_1080);
    info->m_Switch3dBtn->onClick().Invoke();
    EXPECT_EQ(Sim().enterprise().Mode(), ZV_GLASSES_MODE_3D_1080);

    Sim().SetTemperature(ZV_TEMPERATURE_POSITION_GLASSES_FOREHEAD, 41);
    Sim().SetTemperature(ZV_TEMPERATURE_POSITION_GLASSES_TEMPLE, 39);
    int frames = 0;
    while (info->ForeHeadTemp->text() != "41" && frames < 20) {
        Steps(1);
        ++frames;
    }
    EXPECT_LE(frames, 6) << "within 0.1 s";
    EXPECT_EQ(info->TempleTemp->text(), "39");
    // Right after a reading the next one waits its 0.1 s.
    Sim().SetTemperature(ZV_TEMPERATURE_POSITION_GLASSES_FOREHEAD, 45);
    Steps(2);
    EXPECT_EQ(info->ForeHeadTemp->text(), "41");
    Steps(4);
    EXPECT_EQ(info->ForeHeadTemp->text(), "45");
}

// The reports are switched on while the sample is enabled; each value is logged on the library's
// thread and reaches the label on the main thread; once disabled the label stays.
TEST_F(EnterpriseSamplesTest, TheLightIntensityReachesTheLabelOnTheMainThread) {
    Ref<SceneObject> object = SceneObject::Create("GlassesLightIntensityExample");
    object->SetActive(false);
    Ref<GlassesLightIntensityExample> light = object->AddComponent<GlassesLightIntensityExample>();
    light->m_IntensityLable = SamplePanels::Label(canvas, "Intensity", Vector2(0, 0), Vector2(200, 60), "");
    object->SetActive(true);
    EXPECT_EQ(Sim().enterprise().LightIntensityState(), 1);

    Sim().enterprise().SetLightIntensity(7);
    Sim().WaitForCallbacks();
    EXPECT_EQ(light->m_IntensityLable->text(), "") << "not written on the library's thread";
    Steps(1);
    EXPECT_EQ(light->m_IntensityLable->text(), "7");
    EXPECT_EQ(Logs.Count(LogType::Error, "OnGlassesIntensityChanged:7"), 1);

    object->SetActive(false);
    Sim().enterprise().SetLightIntensity(9);
    Sim().WaitForCallbacks();
    Steps(2);
    EXPECT_EQ(light->m_IntensityLable->text(), "7");
    EXPECT_EQ(Logs.Count(LogType::Error, "OnGlassesIntensityChanged:9"), 0);
    EXPECT_EQ(Sim().enterprise().LightIntensityState(), 1) << "the reports stay on";
}

}  // namespace
}  // namespace dirudu
