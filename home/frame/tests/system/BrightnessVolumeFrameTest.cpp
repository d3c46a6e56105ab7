/*
 * Runs the brightness and volume frames against scripted glasses and a phone, changing a level
 * from one side and checking it on the other. Changes come from a hovered slider, from callbacks
 * of the glasses or from the phone's volume keys; results are read as levels, icons, sounds,
 * analytics and dispatched events. Build has to run first in each test of the fixture, since its
 * members are empty until then. Effects that cross threads or wait for input are read after some
 * frames have run.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/PointerEventData.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SystemSettings.h"
#include "home/frame/layout/LayoutRotation.h"
#include "home/frame/model/FrameType.h"
#include "home/frame/system/BrightnessElement.h"
#include "home/frame/system/FrameViewSysBrightness.h"
#include "home/frame/system/FrameViewSysVolume.h"
#include "home/frame/system/TouchSlider.h"
#include "home/frame/system/VolumeElment.h"
#include "home/frame/views/FrameViewFactory.h"
#include "home/frame/views/FrameViewTemplates.h"
#include "home/shell/tests/statusbar/StatusBarTestSupport.h"
#include "phone/Phone.h"
#include "phone/app/DeviceState.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;

// The two frames as the wall makes them from their templates, with scripted glasses.
class BrightnessVolumeFrameTest : public testing::BrightnessVolumeFixture {
protected:
    // Templates are looked up by path, so they are registered before the first Instantiate.
    // ASSERT_TRUE needs a function that returns void, which is why the frames and their elements
    // come back through members.
    void Build() {
        StartWithGlasses();
        FrameViewTemplates::Register();
        Ref<SceneObject> brightness = engine::Templates::Instantiate(FrameViewFactory::TypedPath(FrameType::SysBrightness));
        Ref<SceneObject> volume = engine::Templates::Instantiate(FrameViewFactory::TypedPath(FrameType::SysVolume));
        ASSERT_TRUE(brightness && volume);
        m_BrightnessFrame = brightness->GetComponent<FrameViewSysBrightness>();
        m_VolumeFrame = volume->GetComponent<FrameViewSysVolume>();
        ASSERT_TRUE(m_BrightnessFrame && m_VolumeFrame);
        m_Brightness = m_BrightnessFrame->m_BrightnessElement;
        m_Volume = m_VolumeFrame->m_VolumeElement;
        ASSERT_TRUE(m_Brightness && m_Brightness->brightSlider && m_Volume && m_Volume->volumeSlider);
        Frames(2);
    }
    // Hands the hover straight to the slider without an event system. A drag needs it: off the
    // slider a held trigger moves nothing.
    static void Enter(const Ref<TouchSlider>& slider) {
        engine::PointerEventData data(nullptr);
        slider->OnPointerEnter(data);
    }
    static void Exit(const Ref<TouchSlider>& slider) {
        engine::PointerEventData data(nullptr);
        slider->OnPointerExit(data);
    }
    void Drag(float fromY, float toY) { DragAt(0.0f, fromY, toY); }

    Ref<FrameViewSysBrightness> m_BrightnessFrame;
    Ref<FrameViewSysVolume> m_VolumeFrame;
    Ref<BrightnessElement> m_Brightness;
    Ref<VolumeElment> m_Volume;
};

// A slider value is multiplied by 7, rounded and kept from falling below 0: 0.5 gives 3.5 and so
// level 4, 1.5 / 7 gives 1.5 and so level 2, and -0.2 ends at 0. The way back also turns a
// negative level into 0.
TEST(BrightnessLevelTest, SliderValuesMapToLevelsHalvesToEven) {
    for (const auto& [value, level] : std::vector<std::pair<float, int>>{{0.5f, 4}, {1.5f / 7, 2}, {1.0f, 7}, {-0.2f, 0}})
        EXPECT_EQ(BrightnessElement::DenormalizeBrightness(value), level) << value;
    EXPECT_FLOAT_EQ(BrightnessElement::NormalizeBrightness(7), 1.0f);
    EXPECT_FLOAT_EQ(BrightnessElement::NormalizeBrightness(-1), 0.0f);
}

TEST_F(BrightnessVolumeFrameTest, TheBarFollowsTheFingersTravelFromWhereItTouched) {
    Build();
    const Ref<TouchSlider> slider = m_Brightness->brightSlider;
    slider->SetFillValue(0.2f);
    Enter(slider);
    // The finger travels 0.21, which lifts the bar by 0.5 from its starting 0.2 to 0.7. The level
    // is then 0.7 × 7 = 4.9, rounded to 5.
    Drag(0.1f, 0.31f);
    EXPECT_NEAR(slider->value(), 0.7f, 1e-5f);
    EXPECT_EQ(m_Brightness->CurrentValue(), 5) << "the dragged level is the glasses' level";
    // The element has the new level at once, but the write to the glasses comes later, so the test
    // waits for it. Earlier writes may precede it; the last one counts.
    EXPECT_TRUE(RunUntil([&] { return !m_Glasses->Writes().empty() && m_Glasses->Writes().back() == 5; }));
    // The trigger is still held from the drag, so this continues it. From 0.1 down to -0.5 is more
    // travel than the bar has left, and the value stops at 0.
    Pad(ControllerButton::TRIGGER, kNone, kNone, {0.0f, -0.5f});
    Frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(Count(Constant::Event_HomeModule_StatusBar_OnBrightnessAdjusted), 0) << "no event while dragging";
    ReleaseTrigger();
    // Off the slider a held trigger moves nothing.
    Exit(slider);
    Drag(0.1f, 0.4f);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    ReleaseTrigger();
}

TEST_F(BrightnessVolumeFrameTest, APressWithoutAFingerStartsNoDragButItsReleasePlaysTheVolumeSound) {
    Build();
    const Ref<TouchSlider> slider = m_Volume->volumeSlider;
    const float before = slider->value();
    Enter(slider);
    // A touch at (0, 0) counts as no finger, so this press starts no drag. A finger that lands at
    // 0.3 while the trigger is already held does not start one either.
    Pad(ControllerButton::TRIGGER, ControllerButton::TRIGGER, kNone, {0.0f, 0.0f});
    Frames(1);
    Pad(ControllerButton::TRIGGER, kNone, kNone, {0.0f, 0.3f});
    Frames(1);
    EXPECT_FALSE(slider->m_IsTouched);
    EXPECT_FLOAT_EQ(slider->value(), before);
    EXPECT_TRUE(m_Sounds.empty());
    ReleaseTrigger();
    EXPECT_EQ(m_Sounds, std::vector<std::string>{VolumeElment::VOLUME_SOUND});
}

// Two rules for the mute icon meet here. After a key it shows at 0.1 or less, and 1 / 15 is about
// 0.067; after a drag it shows at 0 only. The same volume of 1 therefore gives different icons.
TEST_F(BrightnessVolumeFrameTest, AKeyLandingOnOneOfFifteenShowsMuteWhileADragToOneDoesNot) {
    Build();
    // Each enable reads the phone's volume afresh.
    Phone().Device().SetVolume(kMusic, 6);
    m_Volume->sceneObject()->SetActive(false);
    m_Volume->sceneObject()->SetActive(true);
    ASSERT_EQ(m_Volume->MaxVolume(), 15);
    EXPECT_FLOAT_EQ(m_Volume->volumeSlider->value(), 6.0f / 15);
    // The key callback carries no level, so the phone's volume is set first and the element reads
    // it from there.
    Phone().Device().SetVolume(kMusic, 1);
    Android().settings->lastHelper->volumeKeys->OnVolumeDown();
    Frames(3);
    EXPECT_EQ(m_Volume->Volume(), 1);
    EXPECT_EQ(m_Volume->volumeIcon->sprite(), m_Volume->muteSprite) << "1 / 15 is at most 0.1";
    EXPECT_EQ(m_Sounds, std::vector<std::string>{VolumeElment::VOLUME_SOUND});
    // The same volume again: no sound, yet the key's event comes.
    Android().settings->lastHelper->volumeKeys->OnVolumeDown();
    Frames(3);
    EXPECT_EQ(m_Sounds.size(), 1u);
    ASSERT_EQ(Count(Constant::Event_HomeModule_VolumeKeyEvent), 2);
    // The event carries the fraction, not the step. any_cast needs the exact type, so a double in
    // its place would throw.
    EXPECT_FLOAT_EQ(std::any_cast<float>(m_Dispatched.back().second), 1.0f / 15);

    // The key left the volume at 1, so going to 2 first makes the next step down to 1 a real
    // change.
    m_Volume->volumeSlider->SetValue(2.0f / 15);
    EXPECT_EQ(Phone().Device().Volume(kMusic), 2);
    m_Volume->volumeSlider->SetValue(1.0f / 15);
    EXPECT_EQ(Phone().Device().Volume(kMusic), 1);
    EXPECT_EQ(m_Volume->volumeIcon->sprite(), m_Volume->normalSprite) << "a drag mutes only at 0";
    m_Volume->volumeSlider->SetValue(0.0f);
    EXPECT_EQ(Phone().Device().Volume(kMusic), 0);
    EXPECT_EQ(m_Volume->volumeIcon->sprite(), m_Volume->muteSprite);
}

TEST_F(BrightnessVolumeFrameTest, GlassesLevelsAreShownOnceAndTheLevelAlreadyShownRaisesNothing) {
    Build();
    EXPECT_EQ(m_Brightness->CurrentValue(), 4);
    EXPECT_NEAR(m_Brightness->brightSlider->value(), 4.0f / 7, 1e-5f);
    // The level sent is the 4 already shown. These callbacks come from another thread, so their
    // effect is checked after frames have run.
    FromLibraryThread([] { ZVDeviceSubsystem::OnBrightnessValueCallback.Invoke(4); });
    FromLibraryThread([] { ZVDeviceSubsystem::OnKeyEventCallback.Invoke({ZVKeyType::INCREASE_KEY, ZVKeyFunction::INCREASE_BRIGHTNESS, 4}); });
    Frames(2);
    EXPECT_TRUE(m_Glasses->Writes().empty());
    EXPECT_EQ(Count(Constant::Event_HomeModule_StatusBar_OnBrightnessAdjusted), 0);
    EXPECT_EQ(Count(Constant::Event_HomeModule_BrightnessChangeOnKeyPressed), 0);
    // A key of another function is not a brightness key.
    FromLibraryThread([] { ZVDeviceSubsystem::OnKeyEventCallback.Invoke({ZVKeyType::MULTI_KEY, ZVKeyFunction::CLICK, 6}); });
    Frames(2);
    EXPECT_EQ(m_Brightness->CurrentValue(), 4);
    // A new level reported by the value callback alone raises both events, the key-pressed one
    // included, and is also written back to the glasses.
    FromLibraryThread([] { ZVDeviceSubsystem::OnBrightnessValueCallback.Invoke(7); });
    Frames(2);
    EXPECT_EQ(m_Brightness->CurrentValue(), 7);
    EXPECT_FLOAT_EQ(m_Brightness->brightSlider->value(), 1.0f);
    EXPECT_EQ(Count(Constant::Event_HomeModule_StatusBar_OnBrightnessAdjusted), 1);
    ASSERT_EQ(Count(Constant::Event_HomeModule_BrightnessChangeOnKeyPressed), 1);
    EXPECT_FLOAT_EQ(std::any_cast<float>(m_Dispatched.back().second), 1.0f);
    EXPECT_TRUE(RunUntil([&] { return !m_Glasses->Writes().empty() && m_Glasses->Writes().back() == 7; }));
}

TEST_F(BrightnessVolumeFrameTest, HoverStopsTheWallsRotationAndEditModeDisablesTheBars) {
    Build();
    // A bare rotation component stands in for the wall. Both elements receive it before the hover,
    // so that they have something to stop.
    Ref<LayoutRotation> rotation = SceneObject::Create("Wall")->AddComponent<LayoutRotation>();
    m_Brightness->ProcessLayoutInput(rotation);
    m_Volume->ProcessLayoutInput(rotation);
    for (const Ref<TouchSlider>& slider : {m_Brightness->brightSlider, m_Volume->volumeSlider}) {
        Enter(slider);
        EXPECT_FALSE(rotation->CanRotation());
        EXPECT_TRUE(slider == m_Brightness->brightSlider ? m_Brightness->IsProcessInput() : m_Volume->IsProcessInput());
        Exit(slider);
        EXPECT_TRUE(rotation->CanRotation());
    }
    EXPECT_EQ(Analytics("vezaruvuzer_status_brigtness"), 1);
    EXPECT_EQ(Analytics("vezaruvuzer_status_volume"), 1);
    // The loop hovers both sliders, yet this event belongs to brightness and comes once. Leaving
    // the slider ends the edit even though nothing was dragged.
    EXPECT_EQ(Count(Constant::Event_HomeModule_StatusBar_OnBrightnessAdjusted), 1) << "the end of an edit reports the level";

    m_BrightnessFrame->OnEnterEditorMode();
    const Ref<TouchSlider> slider = m_Brightness->brightSlider;
    slider->SetFillValue(0.2f);
    Enter(slider);
    Drag(0.1f, 0.31f);
    EXPECT_FLOAT_EQ(slider->value(), 0.2f) << "edit mode";
    ReleaseTrigger();
    m_BrightnessFrame->OnExitEditorMode();
    // The same drag that did nothing in edit mode now moves the bar from 0.2 to 0.7. No second
    // Enter is needed, so the hover has outlasted edit mode.
    Drag(0.1f, 0.31f);
    EXPECT_NEAR(slider->value(), 0.7f, 1e-5f);
    ReleaseTrigger();
}

}  // namespace
}  // namespace dirudu
