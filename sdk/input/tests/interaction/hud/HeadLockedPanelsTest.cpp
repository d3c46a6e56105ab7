/*
 * Tests the panels fixed to the wearer's view: toast, question menu, slam mode list and glasses
 * info page. Toast and question are reached through static functions and made from templates on
 * first use, so SetUp resets them and registers their templates before a test shows anything. The
 * list and the info page are built by hand from scene objects. Time passes through Seconds, and
 * the tests probe shortly before and after a limit.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/templates/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/input/interaction/InteractionHome.h"
#include "sdk/input/interaction/hud/GlassesInfoPage.h"
#include "sdk/input/interaction/hud/HomeHUDToast.h"
#include "sdk/input/interaction/hud/HomeQuestionMenu.h"
#include "sdk/input/interaction/hud/SlamModeOptionList.h"
#include "sdk/input/tests/interaction/RecordingInteractionHome.h"
#include "sdk/input/tests/support/InputFixture.h"
#include "zvapi/zv_api.h"

namespace dirudu {
namespace {

using engine::Ref;

class HeadLockedPanelsTest : public testing::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        // Without the reset an instance left by an earlier test would still be there, and the
        // check that no toast has been made would fail.
        HomeHUDToast::Reset();
        HomeQuestionMenu::Reset();
        HomeHUDToast::RegisterTemplate();
        HomeQuestionMenu::RegisterTemplate();
        Home = std::make_shared<testing::RecordingInteractionHome>();
        InteractionHome::Register(Home);
    }
    void TearDown() override {
        InteractionHome::Register(nullptr);
        HomeHUDToast::Reset();
        HomeQuestionMenu::Reset();
        InputFixture::TearDown();
    }
    // Converts to frames at 60 a second. The added half rounds to the nearest frame, as the cast
    // alone cuts off: 1.55 s is 93 frames, but a product just below 93 would give 92.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    std::shared_ptr<testing::RecordingInteractionHome> Home;
};

TEST_F(HeadLockedPanelsTest, AToastStaysFullForItsKeepTimeThenFadesAndHidesAtThreeSeconds) {
    // Asks for 1 s, less than the toast's own keep and fade time, so the times below are those of
    // the toast itself.
    HomeHUDToast::ShowToast("text", 1.0f);
    ASSERT_TRUE(HomeHUDToast::Instance());
    EXPECT_EQ(HomeHUDToast::Instance()->toastTxt->text(), "text");
    Seconds(1.55f);
    EXPECT_FLOAT_EQ(HomeHUDToast::Instance()->canvasGroup->alpha(), 1.0f);
    // Now at 2.3 s, about the middle of the fade; the tolerance absorbs a few frames.
    Seconds(0.75f);
    EXPECT_NEAR(HomeHUDToast::Instance()->canvasGroup->alpha(), 0.5f, 0.05f);
    EXPECT_TRUE(HomeHUDToast::IsShowing());
    Seconds(0.65f);
    EXPECT_TRUE(HomeHUDToast::IsShowing()) << "2.95 s";
    // At 3.05 s the toast is over.
    Seconds(0.1f);
    EXPECT_FALSE(HomeHUDToast::IsShowing());
    // The object is switched off but not destroyed, so the instance can serve the next toast.
    EXPECT_FALSE(HomeHUDToast::Instance()->sceneObject()->activeSelf());
    // A longer duration than keep and fade lasts that long.
    HomeHUDToast::ShowToast("long", 5.0f);
    Seconds(4.9f);
    EXPECT_TRUE(HomeHUDToast::IsShowing());
}

TEST_F(HeadLockedPanelsTest, AnEmptyTextOrDisabledToastsShowNothing) {
    HomeHUDToast::ShowToast("", 5.0f);
    EXPECT_FALSE(HomeHUDToast::Instance()) << "not even made";
    HomeHUDToast::ShowToast("first", 5.0f);
    // Disabling also takes down the toast on display, well before its 5 s are over.
    HomeHUDToast::SetToastEnabled(false);
    EXPECT_FALSE(HomeHUDToast::IsShowing());
    HomeHUDToast::ShowToast("second", 5.0f);
    EXPECT_FALSE(HomeHUDToast::IsShowing());
    // Neither text is left: "first" was cleared and "second" never got in.
    EXPECT_EQ(HomeHUDToast::Instance()->toastTxt->text(), "");
}

TEST_F(HeadLockedPanelsTest, AMissingTemplateIsLoggedAsAnError) {
    // Nothing has been shown yet, so both panels still have to be made and run into the missing
    // template.
    engine::Templates::Unregister(HomeHUDToast::m_MenuPrefabPath);
    engine::Templates::Unregister(HomeQuestionMenu::m_MenuPrefabPath);
    HomeHUDToast::ShowToast("text", 1.0f);
    HomeQuestionMenu::Show("t", "c", nullptr, nullptr);
    EXPECT_FALSE(HomeHUDToast::Instance());
    EXPECT_FALSE(HomeQuestionMenu::IsShowing());
    EXPECT_EQ(Logs->CountContaining(engine::LogType::Error, "\"HomeHUDToast\""), 1);
    EXPECT_EQ(Logs->CountContaining(engine::LogType::Error, "\"HomeQuestionMenu\""), 1);
}

TEST_F(HeadLockedPanelsTest, TheQuestionReadsYesAndNoForEmptyLabelsAndEachButtonHidesThenCalls) {
    int confirmed = 0;
    int cancelled = 0;
    // Starts as true so that the check below passes only if the callback ran and found the menu
    // already hidden.
    bool shownAtCall = true;
    HomeQuestionMenu::Show("Close all?", "", "", "", [&] {
        shownAtCall = HomeQuestionMenu::IsShowing();
        ++confirmed;
    }, [&] { ++cancelled; });
    // Kept for the whole test: later calls of Show fill this same menu again.
    Ref<HomeQuestionMenu> menu = HomeQuestionMenu::Instance();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->m_TitleTxt->text(), "Close all?");
    EXPECT_EQ(menu->m_ConfirmLabelTxt->text(), "Yes");
    EXPECT_EQ(menu->m_CancelLabelTxt->text(), "No");
    // Opening the question hides the home menu, once.
    EXPECT_EQ(Home->calls, std::vector<std::string>{"HideSdkHomeMenu"});
    menu->m_ConfirmBtn->onClick().Invoke();
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(shownAtCall);
    // Labels that are given replace the defaults, and a missing confirm action is allowed.
    HomeQuestionMenu::Show("Again", "body", "OK", "Back", nullptr, [&] { ++cancelled; });
    EXPECT_EQ(menu->m_ConfirmLabelTxt->text(), "OK");
    menu->m_CancelBtn->onClick().Invoke();
    // One in total, so the earlier confirm did not run its cancel action as well.
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(menu->sceneObject()->activeSelf());
    HomeQuestionMenu::Show("No callbacks", "", nullptr, nullptr);
    // A click without a callback must pass quietly; the first question's action must not be left
    // over and run again.
    menu->m_ConfirmBtn->onClick().Invoke();
    EXPECT_EQ(confirmed, 1);
}

// Three options at index 2, each click answered by the test.
TEST_F(HeadLockedPanelsTest, TheOptionListLocksForThreeSecondsAfterAnyClickItTook) {
    Ref<engine::SceneObject> object = engine::SceneObject::Create("Options");
    // The object stays inactive until its options are filled in, so the list finds them when it
    // becomes active.
    object->SetActive(false);
    Ref<SlamModeOptionList> list = object->AddComponent<SlamModeOptionList>();
    for (const char* name : {"6DoF", "3DoF", "0DoF"})
        list->m_Options.push_back(engine::SceneObject::Create(name)->AddComponent<engine::Button>());
    object->SetActive(true);
    EXPECT_EQ(list->SelectedIndex(), 0);
    // Just the option of the current index is visible; a click on it asks for the following one.
    EXPECT_TRUE(list->m_Options[0]->sceneObject()->activeSelf());
    EXPECT_FALSE(list->m_Options[1]->sceneObject()->activeSelf());
    list->Select(2);
    std::vector<int> asked;
    bool accept = true;
    list->OnValueChanged = [&](int index) {
        asked.push_back(index);
        // The answer decides whether the new index is taken, which lets the test play a refused
        // change.
        return accept;
    };
    // The click after 2.5 s is taken, so neither activation nor Select started a three-second
    // lock.
    Seconds(2.5f);
    list->m_Options[2]->onClick().Invoke();
    // From the last option the list wraps round: after 2 comes 0.
    EXPECT_EQ(list->SelectedIndex(), 0);
    EXPECT_TRUE(list->m_Options[0]->sceneObject()->activeSelf());
    // 1 s after the accepted click, so the lock still holds and OnValueChanged is not called.
    Seconds(1.0f);
    list->m_Options[0]->onClick().Invoke();
    EXPECT_EQ(asked, std::vector<int>{0}) << "ignored within the lock";
    // Together 3.1 s since the accepted click; the ignored one has not extended the lock.
    Seconds(2.1f);
    accept = false;
    list->m_Options[0]->onClick().Invoke();
    // Index 1 was asked for, but the answer was no, so the selection stays at 0.
    EXPECT_EQ(asked, (std::vector<int>{0, 1}));
    EXPECT_EQ(list->SelectedIndex(), 0) << "refused";
    Seconds(1.0f);
    accept = true;
    list->m_Options[0]->onClick().Invoke();
    EXPECT_EQ(asked.size(), 2u) << "a refused change locks as well";
    // 3.1 s after the refused click the list takes clicks again, and this time 1 is accepted.
    Seconds(2.1f);
    list->m_Options[0]->onClick().Invoke();
    EXPECT_EQ(list->SelectedIndex(), 1);
    // An index beyond the three options is not clamped: no option remains visible.
    list->Select(5);
    for (const auto& option : list->m_Options) EXPECT_FALSE(option->sceneObject()->activeSelf());
}

TEST_F(HeadLockedPanelsTest, TheInfoPageShowsTemperaturesWithTheirColoursTenTimesASecond) {
    ZVDevice::Init();
    Ref<engine::SceneObject> object = engine::SceneObject::Create("Info");
    Ref<GlassesInfoPage> page = object->AddComponent<GlassesInfoPage>();
    auto text = [](const char* name) { return engine::SceneObject::Create(name)->AddComponent<engine::Text>(); };
    page->ForeHeadTemp = text("ForeHead");
    page->TempleTemp = text("Temple");
    page->TempLevel = text("Level");
    page->BatteryTemp = text("Battery");
    // Sensor values and level to set, followed by the texts and colours expected from them.
    struct Case {
        int forehead, temple;
        GlassesTemperatureLevel level;
        const char* foreheadText;
        engine::Color foreheadColour, templeColour, levelColour;
        const char* levelText;
    };
    const engine::Color white = page->NormalStateColor, yellow = page->WarmStateColor, red = page->HotStateColor;
    // The rows sit at the colour limits. The forehead is white at 49, yellow at 50 and red at 55;
    // the temple is white at 59, yellow at 60 and 64, and red at 65. A forehead of 0 reads as
    // "---", not as a number. The level's colour follows the level alone.
    const Case cases[] = {
        {0, 59, GlassesTemperatureLevel::TEMPERATURE_LEVEL_NORMAL, "---", white, white, white, "TEMPERATURE_LEVEL_NORMAL"},
        {49, 60, GlassesTemperatureLevel::TEMPERATURE_LEVEL_WARM, "49", white, yellow, yellow, "TEMPERATURE_LEVEL_WARM"},
        {50, 64, GlassesTemperatureLevel::TEMPERATURE_LEVEL_WARM, "50", yellow, yellow, yellow, "TEMPERATURE_LEVEL_WARM"},
        {55, 65, GlassesTemperatureLevel::TEMPERATURE_LEVEL_HOT, "55", red, red, red, "TEMPERATURE_LEVEL_HOT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forehead);
        sim().SetTemperature(ZV_TEMPERATURE_POSITION_GLASSES_FOREHEAD, c.forehead);
        sim().SetTemperature(ZV_TEMPERATURE_POSITION_GLASSES_TEMPLE, c.temple);
        Home->level = c.level;
        // Seven frames are about 0.117 s, just over the tenth of a second between updates, so the
        // new values have been read.
        Frames(7);
        EXPECT_EQ(page->ForeHeadTemp->text(), c.foreheadText);
        EXPECT_EQ(page->ForeHeadTemp->color(), c.foreheadColour);
        EXPECT_EQ(page->TempleTemp->text(), std::to_string(c.temple));
        EXPECT_EQ(page->TempleTemp->color(), c.templeColour);
        EXPECT_EQ(page->TempLevel->text(), c.levelText);
        EXPECT_EQ(page->TempLevel->color(), c.levelColour);
    }
    // The test sets no battery temperature, so it checks merely that something is written.
    EXPECT_FALSE(page->BatteryTemp->text().empty());
}

}  // namespace
}  // namespace dirudu
