/*
 * Drives a phone control panel that SetUp builds by hand and checks what its controls cause
 * outside it. Presses are simulated by invoking the click events, and their effects are read from
 * event counters, from the recording home centre in Home and from the recording home space in
 * Space. SetUp registers the doubles before the panel's object is activated, then runs two frames
 * until the panel reports its configuration as initialised. TearDown withdraws the home space,
 * since that registration is static and would otherwise outlast the test.
 */
#include "sdk/input/interaction/panel/HomeVirtualController.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "framework/settings/GlassesSettings.h"
#include "framework/settings/SharedSettings.h"
#include "framework/tests/settings/GlassesDoubles.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/interaction/InteractionHome.h"
#include "sdk/input/interaction/hud/HomeQuestionMenu.h"
#include "sdk/input/interaction/hud/SlamModeOptionList.h"
#include "sdk/input/tests/interaction/PhoneMenuFixture.h"
#include "sdk/input/tests/interaction/RecordingInteractionHome.h"

namespace dirudu {
namespace {

using engine::Ref;

// Each call makes a new object, so the four zoom sprites differ from one another and comparing
// references tells which one is in use.
Ref<engine::Sprite> NewSprite() {
    return engine::Sprite::Create(engine::Object::New<engine::Texture2D>(4, 4), engine::Rect(0, 0, 4, 4));
}

// The panel with its buttons, the three-mode list and the debug item, on the simulated phone with
// analytics, a recording home centre and a recording home space.
class HomeVirtualControllerTest : public testing::PhoneMenuFixture {
protected:
    void SetUp() override {
        PhoneMenuFixture::SetUp();
        Space = std::make_shared<testing::RecordingInteractionHome>();
        InteractionHome::Register(Space);
        HomeQuestionMenu::Reset();
        HomeQuestionMenu::RegisterTemplate();
        ZVDevice::Init();

        Ref<engine::SceneObject> object = engine::SceneObject::Create("HomeVirtualController");
        // Kept inactive until the references below are assigned, so that the panel is first
        // activated with its buttons, sprites and list in place.
        object->SetActive(false);
        Panel = object->AddComponent<HomeVirtualController>();
        const auto button = [](const char* name) {
            Ref<engine::SceneObject> child = engine::SceneObject::Create(name);
            Ref<engine::Button> made = child->AddComponent<engine::Button>();
            made->SetTargetGraphic(child->AddComponent<engine::Image>());
            return made;
        };
        Panel->m_SnapshotBtn = button("Snapshot");
        Panel->m_ZoomBtn = button("Zoom");
        Panel->m_CollectBtn = button("Collect");
        Panel->m_TipBtn = button("Tip");
        // The tip panel is the scene object of a button of its own, which lets a test close it by
        // clicking the panel itself. It starts hidden, so the Tip click has an effect to show.
        Panel->m_TipPanel = button("TipPanel")->sceneObject();
        Panel->m_TipPanel->SetActive(false);
        Panel->m_ZoomEnableStateNormal = NewSprite();
        Panel->m_ZoomDisableStateNormal = NewSprite();
        Panel->m_ZoomEnableState.pressedSprite = NewSprite();
        Panel->m_ZoomDisableState.pressedSprite = NewSprite();
        Panel->m_DebugItem = engine::SceneObject::Create("Logo")->AddComponent<ARInteractiveItem>();
        engine::SceneObject::Create("Canvas", object->transform())->AddComponent<engine::Canvas>();
        Ref<engine::SceneObject> listObject = engine::SceneObject::Create("Modes");
        // The list has no parent and is switched separately: it receives its options while
        // inactive and is activated before the panel, so the panel starts with a complete list.
        listObject->SetActive(false);
        Panel->m_SlamModeOptionList = listObject->AddComponent<SlamModeOptionList>();
        // The order gives the indices the tests use, so m_Options[0] is the 6DoF button.
        for (const char* name : {"6DoF", "3DoF", "0DoF"}) Panel->m_SlamModeOptionList->m_Options.push_back(button(name));
        listObject->SetActive(true);
        object->SetActive(true);
        Frames(2);
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // against a panel that is only partly set up.
        ASSERT_TRUE(Panel->ConfigInited());
    }
    void TearDown() override {
        InteractionHome::Register(nullptr);
        HomeQuestionMenu::Reset();
        PhoneMenuFixture::TearDown();
    }

    std::shared_ptr<testing::RecordingInteractionHome> Space;
    Ref<HomeVirtualController> Panel;
};

TEST_F(HomeVirtualControllerTest, ZoomSwitchesTheMagnifierAndTheSpritesEachPress) {
    // The counter has to be taken before the first press. It is read later through the pointer and
    // then holds the events raised since, 2 after both presses.
    auto switches = Count("Event_MagnifierModule_Switch");
    Panel->m_ZoomBtn->onClick().Invoke();
    EXPECT_TRUE(Panel->IsZoomEnabled());
    EXPECT_EQ(Panel->m_ZoomBtn->image()->sprite(), Panel->m_ZoomEnableStateNormal);
    EXPECT_EQ(Panel->m_ZoomBtn->spriteState().pressedSprite, Panel->m_ZoomEnableState.pressedSprite);
    Panel->m_ZoomBtn->onClick().Invoke();
    EXPECT_EQ(*switches, 2);
    EXPECT_EQ(Panel->m_ZoomBtn->image()->sprite(), Panel->m_ZoomDisableStateNormal);
    EXPECT_EQ(Panel->m_ZoomBtn->spriteState().pressedSprite, Panel->m_ZoomDisableState.pressedSprite);
}

TEST_F(HomeVirtualControllerTest, TheButtonsReachTheirFeatures) {
    auto snapshots = Count(Constant::Event_TakePictureModule_SnapShot);
    Panel->m_SnapshotBtn->onClick().Invoke();
    EXPECT_EQ(*snapshots, 1);
    Panel->m_CollectBtn->onClick().Invoke();
    // Comparing the whole vector checks the number of calls as well as the argument: exactly one
    // collect request, carrying false.
    EXPECT_EQ(Home->collects, std::vector<bool>{false});
    Panel->m_TipBtn->onClick().Invoke();
    EXPECT_TRUE(Panel->m_TipPanel->activeSelf());
    Panel->m_TipPanel->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_FALSE(Panel->m_TipPanel->activeSelf());
}

TEST_F(HomeVirtualControllerTest, AChosenModeAsksTheHomeCentreAndIsCountedButTheListFollowsTheSetting) {
    Seconds(3.0f);  // past the list's lock from start-up
    Panel->m_SlamModeOptionList->m_Options[0]->onClick().Invoke();
    // The option at index 0 arrives as mode 1, so the list's index and the mode passed on are
    // numbered differently.
    EXPECT_EQ(Home->slamModes, (std::vector<std::pair<int, bool>>{{1, true}}));
    EXPECT_EQ(AnalyticsEvents(HomeVirtualController::TrackingClickEvent), 1);
    EXPECT_EQ(Panel->m_SlamModeOptionList->SelectedIndex(), 0) << "the answer to the list is no";
    // The setting is changed here without a click. The list is then compared with the value read
    // back from the setting, which shows that it follows the setting and not the last press.
    SharedSettings::SetFollowMode(2, true);
    EXPECT_EQ(Panel->m_SlamModeOptionList->SelectedIndex(), SharedSettings::FollowMode());
}

TEST_F(HomeVirtualControllerTest, TheBrightnessIsTruncatedAndClampedToTheGlassesRange) {
    auto glasses = std::make_shared<testing::RecordingGlasses>();
    ZVDevice::RegisterDescriptor([glasses] { return glasses; });
    ASSERT_TRUE(GlassesSettings::Instance());
    // Traced: 9.6 truncates to 9 and is clamped to 7, -0.4 truncates to 0, and 3.9 gives 3 where
    // rounding would give 4. The first pair fixes the element type for the braces after it.
    for (const auto& [value, expected] : {std::pair{9.6f, 7}, {-0.4f, 0}, {3.9f, 3}}) {
        SCOPED_TRACE(value);
        Panel->OnBrightnessSliderValueChanged(value);
        // Sync comes before the read because only the last write is compared: one still pending
        // would leave the previous round's value at the back.
        ASSERT_TRUE(Phone->Sync());
        ASSERT_FALSE(glasses->Writes().empty());
        EXPECT_EQ(glasses->Writes().back(), expected);
    }
    // The registered function holds its own reference to the glasses double, so withdrawing it
    // also lets the double go.
    ZVDevice::RegisterDescriptor(nullptr);
}

TEST_F(HomeVirtualControllerTest, SixLogoClicksOpenTheUnlockKeypadOnlyWhileTheDebugViewIsAllowed) {
    // While the debug view is not allowed the clicks are not even counted, so these six cannot
    // shorten the series below.
    for (int i = 0; i < 6; ++i) Panel->m_DebugItem->OnClick.Invoke();
    EXPECT_EQ(Panel->DebugItemClickCount(), 0);
    EXPECT_TRUE(Space->calls.empty());
    Constant::EnableDebugView() = true;
    // Five clicks stay one short of the limit; the single click after the check is the sixth and
    // opens the keypad.
    for (int i = 0; i < 5; ++i) Panel->m_DebugItem->OnClick.Invoke();
    EXPECT_TRUE(Space->calls.empty());
    Panel->m_DebugItem->OnClick.Invoke();
    EXPECT_EQ(Space->calls, std::vector<std::string>{"CreateUnlockView"});
    Constant::UseDebugView() = true;
    // With the debug view already in use, six more clicks end in the toast and not in a second
    // keypad.
    for (int i = 0; i < 6; ++i) Panel->m_DebugItem->OnClick.Invoke();
    EXPECT_EQ(Space->calls.back(), "ShowUnlockToast again");
}

TEST_F(HomeVirtualControllerTest, TheCloseAllQuestionClosesEveryWindowOnConfirm) {
    Panel->ShowCloseAllMenu();
    ASSERT_TRUE(HomeQuestionMenu::IsShowing());
    HomeQuestionMenu::Instance()->m_CancelBtn->onClick().Invoke();
    // Nothing may have been recorded yet, and back() on an empty vector is undefined, so emptiness
    // is tested first.
    EXPECT_TRUE(Space->calls.empty() || Space->calls.back() != "CloseAllWidgets");
    Panel->ShowCloseAllMenu();
    HomeQuestionMenu::Instance()->m_ConfirmBtn->onClick().Invoke();
    EXPECT_EQ(Space->calls.back(), "CloseAllWidgets");
    // The third question is taken down by the panel without an answer, where the first two ended
    // through their own buttons.
    Panel->ShowCloseAllMenu();
    Panel->HideCloseAllMenu();
    EXPECT_FALSE(HomeQuestionMenu::IsShowing());
}

TEST_F(HomeVirtualControllerTest, AResumeAfterAPauseFadesTheScreenMaskIn) {
    // A resume with no pause before it must not fade. Only the pause and resume that follow do,
    // once, with the value 1.5.
    Panel->OnApplicationPause(false);
    EXPECT_TRUE(Space->fades.empty());
    Panel->OnApplicationPause(true);
    Panel->OnApplicationPause(false);
    EXPECT_EQ(Space->fades, std::vector<float>{1.5f});
}

}  // namespace
}  // namespace dirudu
