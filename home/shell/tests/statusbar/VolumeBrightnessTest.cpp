/*
 * Drives the volume and brightness controls, and the tip that a volume key raises, against a
 * simulated phone and scripted glasses. Input enters as hovers, trigger drags, slider values,
 * phone key callbacks or glasses callbacks, and frames then carry it through the mediators to the
 * views. Results are read from the sliders, the device levels, the sounds and the recorded events.
 * Each fixture builds its objects under an inactive root and activates it once the references are
 * wired, so settings and glasses must be in place before Build.
 */
#include <gtest/gtest.h>

#include <thread>

#include "StatusBarTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/settings/Constant.h"
#include "framework/settings/GlassesSettings.h"
#include "framework/settings/SystemSettings.h"
#include "home/shell/statusbar/BrightnessChangeMediator.h"
#include "home/shell/statusbar/BrightnessMediator.h"
#include "home/shell/statusbar/BrightnessView.h"
#include "home/shell/statusbar/VolumeChangeMediator.h"
#include "home/shell/statusbar/VolumeMediator.h"
#include "home/shell/statusbar/VolumeView.h"
#include "phone/Phone.h"
#include "phone/app/DeviceState.h"
#include "sdk/input/ARInteractiveItem.h"
#include "ui/sliders/CustomSlider.h"
#include "ui/sliders/SliderDragTrigger.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;

// A control's parts: icon and slider items, the slider with its drag trigger.
template <class View>
Ref<View> MakeView(const std::string& name, const Ref<engine::Transform>& parent) {
    Ref<SceneObject> object = SceneObject::Create(name, parent);
    Ref<View> view = object->AddComponent<View>();
    view->m_IconInteractive = SceneObject::Create("Icon", object->transform())->template AddComponent<ARInteractiveItem>();
    Ref<SceneObject> slider = SceneObject::Create("Slider", object->transform());
    view->m_SliderInteractive = slider->AddComponent<ARInteractiveItem>();
    view->m_Slider = slider->AddComponent<CustomSlider>();
    view->m_SliderDragTrigger = slider->AddComponent<SliderDragTrigger>();
    // The drag trigger is handed its slider here, since the two components share an object but are
    // linked through this field.
    view->m_SliderDragTrigger->m_Slider = view->m_Slider;
    return view;
}

// Each call makes a new sprite, so the tests can tell the two volume icons apart by reference
// although they look the same.
Ref<engine::Sprite> MakeSprite() {
    return engine::Sprite::Create(engine::Object::New<engine::Texture2D>(4, 4), engine::Rect(0, 0, 4, 4), {0.5f, 0.5f});
}

class VolumeBrightnessTest : public testing::BrightnessVolumeFixture {
protected:
    // The two controls and their mediators under one inactive root, then shown.
    void Build() {
        // Comes first because it registers the glasses held in m_Glasses at this moment. A test
        // that wants other readings must replace m_Glasses before Build, or the mediator would
        // talk to the old ones.
        StartWithGlasses();
        Record(Constant::Event_WheelModule_Disable);
        Ref<SceneObject> root = SceneObject::Create("StatusBar");
        // Stays inactive while the parts are added, so that the mediators don't come up before
        // m_View and the icons are assigned.
        root->SetActive(false);
        m_Volume = MakeView<VolumeView>("Volume", root->transform());
        m_Volume->m_IconImage = m_Volume->m_IconInteractive->sceneObject()->AddComponent<engine::Image>();
        m_Volume->m_IconVolume = MakeSprite();
        m_Volume->m_IconNoVolume = MakeSprite();
        m_VolumeMediator = m_Volume->sceneObject()->AddComponent<VolumeMediator>();
        m_VolumeMediator->m_View = m_Volume;
        m_Brightness = MakeView<BrightnessView>("Brightness", root->transform());
        m_BrightnessMediator = m_Brightness->sceneObject()->AddComponent<BrightnessMediator>();
        m_BrightnessMediator->m_View = m_Brightness;
        root->SetActive(true);
        // One frame already passes here, and it counts in the tests that time the brightness
        // readings.
        Frames(1);
    }
    void Hover(const Ref<ARInteractiveItem>& item) { item->OnHover.Invoke(); }
    void Out(const Ref<ARInteractiveItem>& item) { item->OnOut.Invoke(); }
    void Drag(float fromY, float toY) { DragAt(0.1f, fromY, toY); }

    Ref<VolumeView> m_Volume;
    Ref<VolumeMediator> m_VolumeMediator;
    Ref<BrightnessView> m_Brightness;
    Ref<BrightnessMediator> m_BrightnessMediator;
};

TEST(VolumeMappingTest, SliderValuesMapToWholeLevelsHalvesToEven) {
    struct Case {
        float value;
        int max;
        int volume;
    };
    // The value is multiplied by the maximum, rounded and kept within 0 to the maximum: 0.5 of 15
    // is 7.5 and gives 8, 0.03 of 15 is 0.45 and gives 0, 1.2 is held at 15 and -0.1 at 0. A
    // maximum of 0 leaves only level 0.
    for (const Case c : {Case{0.5f, 15, 8}, Case{0.03f, 15, 0}, Case{1.2f, 15, 15}, Case{-0.1f, 15, 0}, Case{0.5f, 3, 2},
                         Case{0.5f, 0, 0}})
        EXPECT_EQ(VolumeMediator::SliderToVolume(c.value, c.max), c.volume) << c.value << " of " << c.max;
    EXPECT_FLOAT_EQ(VolumeMediator::VolumeToSlider(6, 15), 0.4f);
    EXPECT_FLOAT_EQ(VolumeMediator::VolumeToSlider(6, 0), 0.0f) << "no maximum, no division by zero";
    // Brightness has levels 0 to 7. Here 6.5 goes down to 6 and 5.5 goes up to 6, which tells
    // halves to even from halves up; 7.5 ends at the top level 7.
    for (const auto& [value, level] : std::vector<std::pair<float, int>>{{6.5f / 7, 6}, {7.5f / 7, 7}, {5.5f / 7, 6}, {-1, 0}})
        EXPECT_EQ(BrightnessMediator::SliderToLevel(value), level) << value * 7;
    // A level of -1, which the glasses may answer, must not put the slider below its start.
    EXPECT_FLOAT_EQ(BrightnessMediator::LevelToSlider(-1), 0.0f);
}

TEST_F(VolumeBrightnessTest, TheVolumeControlShowsThePhonesVolumeAndTheSliderSetsIt) {
    Build();
    EXPECT_EQ(m_VolumeMediator->MaxVolume(), Phone().Device().MaxVolume(kMusic));
    EXPECT_FLOAT_EQ(m_Volume->m_Slider->value(), VolumeMediator::VolumeToSlider(Phone().Device().Volume(kMusic), 15));
    EXPECT_TRUE(m_Sounds.empty()) << "shown without sound";
    // 0.5 of 15 is 7.5, rounded to the even 8.
    m_Volume->m_Slider->SetValue(0.5f);
    EXPECT_EQ(Phone().Device().Volume(kMusic), 8);
    m_Volume->m_Slider->SetValue(0.0f);
    EXPECT_EQ(Phone().Device().Volume(kMusic), 0);
    EXPECT_EQ(m_Volume->m_IconImage->sprite(), m_Volume->m_IconNoVolume);
    // 0.03 of 15 is 0.45, so the phone's volume stays 0 while the icon changes: the icon follows
    // the slider's value, not the rounded level.
    m_Volume->m_Slider->SetValue(0.03f);
    EXPECT_EQ(m_Volume->m_IconImage->sprite(), m_Volume->m_IconVolume) << "any value above 0 shows the volume icon";
}

TEST_F(VolumeBrightnessTest, AVolumeKeyShowsANewVolumeWithSoundAndAlwaysRaisesTheTip) {
    Build();
    // The phone's level is changed first and the key reported after it, as the callback carries no
    // level of its own.
    Phone().Device().SetVolume(kMusic, 15);
    Android().settings->lastHelper->volumeKeys->OnVolumeUp();
    Frames(3);
    EXPECT_FLOAT_EQ(m_Volume->m_Slider->value(), 1.0f);
    EXPECT_EQ(m_Sounds, std::vector<std::string>{VolumeView::VOLUME_SOUND});
    // Already at the maximum: the volume stays, no sound, the tip still comes.
    Android().settings->lastHelper->volumeKeys->OnVolumeUp();
    Frames(3);
    EXPECT_EQ(m_Sounds.size(), 1u);
    ASSERT_EQ(Count(Constant::Event_HomeModule_VolumeKeyEvent), 2);
    // The tip's event carries the slider value, 15 of 15 as 1.0, and as a float: any_cast throws
    // on another type.
    EXPECT_FLOAT_EQ(std::any_cast<float>(m_Dispatched.back().second), 1.0f);
}

TEST_F(VolumeBrightnessTest, HoveringOneControlClosesTheOtherAndDisablesTheWheel) {
    Build();
    // Hovering the icon or the slider opens a control; this test enters by the icon of one and the
    // slider of the other.
    Hover(m_Volume->m_IconInteractive);
    EXPECT_TRUE(m_Volume->IsOpen());
    EXPECT_TRUE(m_Volume->m_SliderDragTrigger->enabled());
    EXPECT_EQ(m_Sounds, std::vector<std::string>{StatusBarAdjustView::HOVER_SOUND});
    Hover(m_Brightness->m_SliderInteractive);
    EXPECT_FALSE(m_Volume->IsOpen());
    // A closed control must not keep its drag trigger on, or a drag meant for the other control
    // would move this slider too.
    EXPECT_FALSE(m_Volume->m_SliderDragTrigger->enabled());
    EXPECT_TRUE(m_Brightness->IsOpen());
    // One request to disable the wheel for each of the two hovers.
    EXPECT_EQ(Count(Constant::Event_WheelModule_Disable), 2);
}

TEST_F(VolumeBrightnessTest, LeavingDuringADragClosesAtTouchUpAndEndsTheEditOnce) {
    Build();
    Hover(m_Volume->m_SliderInteractive);
    Drag(0.1f, 0.15f);
    // The pointer leaves while the trigger is still held, so closing has to wait for the release.
    Out(m_Volume->m_SliderInteractive);
    EXPECT_TRUE(m_Volume->IsOpen()) << "the drag keeps it open";
    EXPECT_EQ(Analytics(VolumeMediator::ANALYTICS_VOLUME), 0);
    ReleaseTrigger();
    EXPECT_FALSE(m_Volume->IsOpen());
    EXPECT_EQ(Analytics(VolumeMediator::ANALYTICS_VOLUME), 1);
    // A second leave, now on the icon, finds the edit already over and must not report it again.
    Out(m_Volume->m_IconInteractive);
    EXPECT_EQ(Analytics(VolumeMediator::ANALYTICS_VOLUME), 1) << "the edit ended once";
    EXPECT_EQ(m_Sounds.back(), VolumeView::VOLUME_SOUND) << "the volume sound at touch up";
}

TEST_F(VolumeBrightnessTest, BrightnessIsAskedUpToThreeTimesASecondApartUntilAboveZero) {
    // Replaced before Build, which registers the glasses. The readings -1 and 0 both count as no
    // answer, and 3 is the first that is accepted.
    m_Glasses = std::make_shared<testing::ScriptedBrightnessGlasses>(std::vector<int>{-1, 0, 3});
    Build();
    Frames(2);
    EXPECT_EQ(m_Glasses->Reads(), 1);
    // Sixty frames of 1/60 s make the second between two tries.
    Frames(60);
    EXPECT_EQ(m_Glasses->Reads(), 2);
    Frames(60);
    EXPECT_EQ(m_Glasses->Reads(), 3);
    // Level 3 of 7 places the slider at about 0.43.
    EXPECT_NEAR(m_Brightness->m_Slider->value(), 3.0f / 7, 1e-5f);
    Frames(120);
    EXPECT_EQ(m_Glasses->Reads(), 3) << "never more than three tries";
}

TEST_F(VolumeBrightnessTest, GlassesThatNeverTellLeaveTheControlAtZero) {
    m_Glasses = std::make_shared<testing::ScriptedBrightnessGlasses>(std::vector<int>{-1});
    Build();
    // About 3.3 s, long enough for a fourth try to show up if the mediator made one. The single
    // reading of -1 repeats for each try.
    Frames(200);
    EXPECT_EQ(m_Glasses->Reads(), 3);
    EXPECT_FLOAT_EQ(m_Brightness->m_Slider->value(), 0.0f);
}

TEST_F(VolumeBrightnessTest, GlassesKeyEventsOfTheBrightnessKeysSetTheLevelOthersAreIgnored) {
    Build();
    // The event carries level 6 but comes from another key, so the level of 4 read at the start
    // has to stay.
    FromLibraryThread([] { ZVDeviceSubsystem::OnKeyEventCallback.Invoke({ZVKeyType::MULTI_KEY, ZVKeyFunction::CLICK, 6}); });
    Frames(2);
    EXPECT_EQ(m_BrightnessMediator->CurrentValue(), 4);
    EXPECT_EQ(Count(Constant::Event_HomeModule_BrightnessChangeOnKeyPressed), 0);
    FromLibraryThread(
        [] { ZVDeviceSubsystem::OnKeyEventCallback.Invoke({ZVKeyType::INCREASE_KEY, ZVKeyFunction::INCREASE_BRIGHTNESS, 5}); });
    // The callback ran on another thread, so the level and the slider are checked only after
    // frames have passed on this one.
    Frames(2);
    EXPECT_EQ(m_BrightnessMediator->CurrentValue(), 5);
    EXPECT_NEAR(m_Brightness->m_Slider->value(), 5.0f / 7, 1e-5f);
    EXPECT_EQ(Count(Constant::Event_HomeModule_StatusBar_OnBrightnessAdjusted), 1);
    EXPECT_EQ(Count(Constant::Event_HomeModule_BrightnessChangeOnKeyPressed), 1);
    // The write to the glasses is awaited rather than expected at once. The check for an empty
    // list has to come first, as back() on an empty vector is undefined.
    EXPECT_TRUE(RunUntil([&] { return !m_Glasses->Writes().empty() && m_Glasses->Writes().back() == 5; }));
    // The same level again changes nothing.
    FromLibraryThread([] { ZVDeviceSubsystem::OnBrightnessValueCallback.Invoke(5); });
    Frames(2);
    EXPECT_EQ(Count(Constant::Event_HomeModule_BrightnessChangeOnKeyPressed), 1);
}

TEST_F(VolumeBrightnessTest, TheBrightnessSliderWritesHalvesToEvenAndTheEditEndIsReported) {
    Build();
    Hover(m_Brightness->m_SliderInteractive);
    // 6.5 is halfway between two levels and goes to the even 6; rounding up would give 7.
    m_Brightness->m_Slider->SetValue(6.5f / 7);
    EXPECT_EQ(m_BrightnessMediator->CurrentValue(), 6);
    // Leaving with no drag under way ends the edit at once, unlike the case where the trigger is
    // held.
    Out(m_Brightness->m_SliderInteractive);
    EXPECT_EQ(Analytics(BrightnessMediator::ANALYTICS_BRIGHTNESS), 1);
    ASSERT_EQ(Count(Constant::Event_HomeModule_StatusBar_OnBrightnessAdjusted), 1);
    // The last event recorded must be the adjustment, carrying the rounded level as an int and not
    // the slider's value.
    EXPECT_EQ(std::any_cast<int>(m_Dispatched.back().second), 6);
    EXPECT_TRUE(RunUntil([&] { return !m_Glasses->Writes().empty() && m_Glasses->Writes().back() == 6; }));
}

// Needs settings but no glasses, as the tip is fed by events alone. The image and the text sit
// below the bar, so they are hidden with it and their alpha shows the fade.
class ChangeTipTest : public testing::StatusBarFixture {
protected:
    void Build() {
        StartWithSettings();
        Ref<SceneObject> root = SceneObject::Create("Tip");
        root->SetActive(false);
        Ref<SceneObject> bar = SceneObject::Create("Bar", root->transform());
        m_Bar = bar->AddComponent<CustomSlider>();
        m_Image = SceneObject::Create("Fill", bar->transform())->AddComponent<engine::Image>();
        m_Text = SceneObject::Create("Label", bar->transform())->AddComponent<engine::Text>();
        m_Tip = root->AddComponent<VolumeChangeMediator>();
        m_Tip->m_VolumeBar = m_Bar;
        root->SetActive(true);
        Frames(1);
    }
    // Sends the volume event straight to the tip, with the slider value as a float, so no phone
    // key or volume control takes part.
    void Key(float value) { EventCenter::Instance()->DispatchEvent(Constant::Event_HomeModule_VolumeKeyEvent, {}, value); }

    Ref<CustomSlider> m_Bar;
    Ref<engine::Image> m_Image;
    Ref<engine::Text> m_Text;
    Ref<VolumeChangeMediator> m_Tip;
};

TEST_F(ChangeTipTest, AKeyShowsTheLevelFadingInThenOutOverThreeSeconds) {
    Build();
    EXPECT_FALSE(m_Bar->sceneObject()->activeSelf()) << "hidden when created";
    Key(0.4f);
    EXPECT_TRUE(m_Bar->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(m_Bar->value(), 0.4f);
    EXPECT_FLOAT_EQ(m_Image->color().a, 0.0f) << "shown from transparent";
    // Frames of 0.03 s: the fade-in's last frame within 0.2 s is at 0.18 s.
    Frames(6, 0.03f);
    EXPECT_LT(m_Image->color().a, 1.0f);
    // Eight frames make 0.24 s, past the 0.2 s of the fade-in.
    Frames(2, 0.03f);
    EXPECT_NEAR(m_Image->color().a, 1.0f, 1e-5f) << "fully shown once the fade-in is over";
    EXPECT_NEAR(m_Text->color().a, 1.0f, 1e-5f) << "texts fade with the images";
    // Ninety frames since the key make 2.7 s: the fade-out has begun but the bar is still active.
    Frames(82, 0.03f);
    EXPECT_LT(m_Image->color().a, 1.0f) << "fading out in the last third of a second";
    EXPECT_TRUE(m_Bar->sceneObject()->activeSelf());
    // 102 frames make 3.06 s, just past the three seconds, and the bar is hidden again.
    Frames(12, 0.03f);
    EXPECT_FALSE(m_Bar->sceneObject()->activeSelf());
}

TEST_F(ChangeTipTest, ASecondKeyTwoSecondsLaterExtendsTheTipWithoutANewFadeIn) {
    Build();
    Key(0.4f);
    // 120 frames of 1/60 s make 2 s, so the tip is fully shown and not yet fading out.
    Frames(120);
    ASSERT_NEAR(m_Image->color().a, 1.0f, 1e-5f);
    Key(0.5f);
    Frames(1);
    EXPECT_NEAR(m_Image->color().a, 1.0f, 1e-5f) << "no new fade-in";
    // Now about 4 s after the first key but only 2 s after the second. Without the extension the
    // bar would have gone at 3 s.
    Frames(120);
    EXPECT_TRUE(m_Bar->sceneObject()->activeSelf()) << "three seconds from the second key";
    EXPECT_FLOAT_EQ(m_Bar->value(), 0.5f);
}

}  // namespace
}  // namespace dirudu
