/*
 * Tests the frames that show the phone's state: time, battery and signal, temperature, week day
 * and the message badge. Begin starts the host and registers the templates once per test, and Make
 * builds a frame from its template and hands back the view component. Tests then change an input
 * (the scripted clock, battery level, phone settings, language or share state) and run frames or
 * raise a notification before they read the texts and sprites. Most of those inputs outlive a
 * test, so TearDown restores them.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <memory>

#include "engine/app/SystemInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "home/dialogs/messages/MessageBoxInbox.h"
#include "home/dialogs/messages/MessageBoxManager.h"
#include "home/dialogs/messages/ShareMessageSide.h"
#include "home/frame/model/FrameType.h"
#include "home/frame/system/FrameInbox.h"
#include "home/frame/system/BatteryElement.h"
#include "home/frame/system/FrameViewSysMsgBox.h"
#include "home/frame/system/FrameViewSysTime.h"
#include "home/frame/system/FrameViewSysWeekDay.h"
#include "home/frame/system/NetworkElement.h"
#include "home/frame/system/TemperatureElement.h"
#include "home/frame/system/TimeElement.h"
#include "home/frame/views/FrameViewFactory.h"
#include "home/frame/views/FrameViewTemplates.h"
#include "engine/ui/controls/Button.h"
#include "home/shell/statusbar/DeveloperTestHooks.h"
#include "home/shell/statusbar/HomeStatusBarV2.h"
#include "home/shell/tests/statusbar/StatusBarTestSupport.h"
#include "phone/Phone.h"
#include "phone/PhoneControl.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;

using testing::Day;

// The percentage is cut, not rounded, so 100% appears only at a full 1.0: 0.999 gives 99%. A level
// below zero reads as 0%.
TEST(ClockFrameTextTest, TimeIsTwoDigitHoursAndMinutesAndBatteryAWholePercentage) {
    EXPECT_EQ(TimeElement::Format(Day(2026, 3, 3, 9, 5)), "09:05");
    EXPECT_EQ(TimeElement::Format(Day(2026, 3, 3, 21, 5)), "21:05");
    for (const auto& [level, text] : std::vector<std::pair<float, std::string>>{
             {0.999f, "99%"}, {1.0f, "100%"}, {0.0f, "0%"}, {-1.0f, "0%"}})
        EXPECT_EQ(BatteryElement::PercentText(level), text) << level;
}

// Invitations of the screen share whose read state the test sets.
class ScriptedShareSide : public ShareMessageSide {
public:
    bool HasChannelEngine() override { return false; }
    bool SufficeConditions() override { return false; }
    std::int64_t ServerTime() override { return 0; }
    bool GetShareReadState() override { return read; }
    void ReadShareMsg() override { read = true; }
    // True means nothing is unread. A test sets it to false to have an invitation waiting, and
    // ReadShareMsg turning it back shows that the click got through.
    bool read = true;
};

class SystemFramesTest : public testing::StatusBarFixture {
protected:
    void SetUp() override {
        StatusBarFixture::SetUp();
        // The inbox the start-up registers.
        FrameInbox::Register(std::make_shared<MessageBoxInbox>());
        // Reads m_Now at each call, so a test moves the time by assigning the member. The lambda
        // holds this fixture's pointer and must not outlive it, which is why TearDown resets the
        // clock.
        HomeStatusBarV2::Clock() = [this] { return m_Now; };
    }
    void TearDown() override {
        ShareMessageSide::Register(nullptr);
        FrameInbox::Register(nullptr);
        testing::ResetStatusBarClock();
        SharedSettings::_Language().clear();
        AppSettings::UseCommonDesign() = m_CommonDesign;
        StatusBarFixture::TearDown();
    }
    // Can be called more than once. A test that must set the language between start-up and the
    // creation of a view calls it first, and the call inside Make then does nothing.
    void Begin() {
        if (m_Started) return;
        StartWithSettings();
        FrameViewTemplates::Register();
        m_Started = true;
    }
    template <class View>
    Ref<View> Make(FrameType type) {
        Begin();
        Ref<SceneObject> root = engine::Templates::Instantiate(FrameViewFactory::TypedPath(type));
        return root ? root->GetComponent<View>() : Ref<View>();
    }

    std::tm m_Now = Day(2026, 3, 3, 9, 5);
    bool m_Started = false;
    // Taken when the fixture is constructed, before a test body can change the setting, and
    // written back in TearDown.
    bool m_CommonDesign = AppSettings::UseCommonDesign();
};

// With the common design off, 0.39 falls in band 0, 0.45 in band 1 and 0.999 in band 3. The band
// picks the sprite, while the text shows the percentage.
TEST_F(SystemFramesTest, TheClockFrameShowsTimeBatteryAndSignalAfterThreeFramesAndEverySecond) {
    Ref<FrameViewSysTime> clock = Make<FrameViewSysTime>(FrameType::SysTime);
    ASSERT_TRUE(clock && clock->m_TimeElement && clock->m_BatteryElement && clock->m_NetworkElement);
    AppSettings::UseCommonDesign() = true;
    engine::SystemInfo::SetBatteryLevel(0.45f);
    Frames(2);
    EXPECT_EQ(clock->m_TimeElement->m_TimeTxt->text(), "") << "nothing before the three frames";
    // The first two frames must leave the text empty; from there the wait takes as many frames as
    // the first update needs.
    ASSERT_TRUE(RunUntil([&] { return !clock->m_TimeElement->m_TimeTxt->text().empty(); }));
    EXPECT_EQ(clock->m_TimeElement->m_TimeTxt->text(), "09:05");
    const Ref<BatteryElement> battery = clock->m_BatteryElement;
    EXPECT_EQ(battery->m_BatteryLevelText->text(), "45%");
    EXPECT_EQ(battery->m_BatteryLevelImg->sprite(), battery->m_BatteryLevelSprites[1]);
    // Changed before the loop, so the 21:05 checked at the end proves that the periodic update
    // reads the clock again.
    m_Now = Day(2026, 3, 3, 21, 5);
    struct Case {
        float level;
        bool common;
        int band;
    };
    for (const Case c : {Case{0.19f, true, 0}, Case{0.45f, false, 1}, Case{0.39f, false, 0}, Case{0.999f, false, 3}}) {
        AppSettings::UseCommonDesign() = c.common;
        engine::SystemInfo::SetBatteryLevel(c.level);
        // The interval in seconds times sixty frames, plus two frames so that an update has surely
        // run after the change.
        Frames(static_cast<int>(FrameViewSysTime::UPDATE_STATE_INTERVAL * 60) + 2);
        // GetBatteryLevel answers an index into m_BatteryLevelSprites, not a percentage: 0.45
        // gives 1.
        EXPECT_EQ(battery->GetBatteryLevel(), c.band) << c.level;
        EXPECT_EQ(battery->m_BatteryLevelImg->sprite(), battery->m_BatteryLevelSprites[static_cast<std::size_t>(c.band)]);
    }
    EXPECT_EQ(clock->m_TimeElement->m_TimeTxt->text(), "21:05");
    EXPECT_EQ(battery->m_BatteryLevelText->text(), "99%");
}

TEST_F(SystemFramesTest, AFixedTemperatureShowsItsValuesOnceStartedWithTheSymbol) {
    Begin();
    Ref<SceneObject> holder = SceneObject::Create("Temperature");
    Ref<TemperatureElement> element = holder->AddComponent<TemperatureElement>();
    // The text fields are set by hand because no template is used here. They must be in place
    // before the first frame, when the element writes to them.
    element->temperatureTxt = SceneObject::Create("Now", holder->transform())->AddComponent<engine::Text>();
    element->temperatureRangTxt = SceneObject::Create("Range", holder->transform())->AddComponent<engine::Text>();
    // The range is put together from the fields on each call, so it is right before the element
    // has started and follows later changes to m_MinT and m_Symbol at once.
    EXPECT_EQ(element->GetTemperatureRang(), "Min 17° Max 30°");
    Frames(1);
    EXPECT_EQ(element->temperatureTxt->text(), "28°");
    EXPECT_EQ(element->temperatureRangTxt->text(), "Min 17° Max 30°");
    element->m_MinT = -3;
    element->m_Symbol = "℃";
    EXPECT_EQ(element->GetTemperatureRang(), "Min -3℃ Max 30℃");
}

TEST_F(SystemFramesTest, TheDataArrowShowsOnlyWithoutWifiWithMobileDataAndASignal) {
    Ref<FrameViewSysTime> clock = Make<FrameViewSysTime>(FrameType::SysTime);
    ASSERT_TRUE(clock);
    const Ref<NetworkElement> network = clock->m_NetworkElement;
    // Read before the wait below, because hiding the arrow moves the cell level image to x = 0.
    // This is the place it must return to when the arrow shows again.
    const float shownX = network->m_CellLevelImg->transform()->localPosition().x;
    // The arrow is hidden through its colour's alpha, so the checks read that and not the active
    // state.
    ASSERT_TRUE(RunUntil([&] { return network->m_CellArrow->color().a == 0.0f; })) << "Wi-Fi on: hidden";
    Frames(12);
    EXPECT_FLOAT_EQ(network->m_CellLevelImg->transform()->localPosition().x, 0.0f);
    EXPECT_EQ(network->m_WifiSignalLevelImg->sprite(), network->m_WifiSignalSprites[static_cast<std::size_t>(network->m_WifiLevel)]);
    // Both settings are needed: with Wi-Fi off the arrow still stays hidden at signal level 0, as
    // the last step shows.
    Phone().Control().SetSystemSetting("wifi_enabled", "false");
    Phone().Control().SetSystemSetting("cell_signal_level", "2");
    ASSERT_TRUE(RunUntil([&] { return network->m_CellArrow->color().a == 1.0f; })) << "mobile data with a signal";
    Frames(12);
    EXPECT_FLOAT_EQ(network->m_CellLevelImg->transform()->localPosition().x, shownX);
    EXPECT_EQ(network->m_CellLevelImg->sprite(), network->m_CellLevelSprites[2]);
    Phone().Control().SetSystemSetting("cell_signal_level", "0");
    EXPECT_TRUE(RunUntil([&] { return network->m_CellArrow->color().a == 0.0f; })) << "no signal: hidden";
}

// The counter must ignore clicks made outside developer mode. The 25 clicks made first would
// already pass a threshold of twenty, yet afterwards it still takes the full number to start the
// hooks.
TEST_F(SystemFramesTest, TheTwentiethCellLevelClickInDeveloperModeStartsTheTestHooksOnce) {
    Ref<FrameViewSysTime> clock = Make<FrameViewSysTime>(FrameType::SysTime);
    ASSERT_TRUE(clock);
    const Ref<NetworkElement> network = clock->m_NetworkElement;
    Frames(2);
    const Ref<engine::Button> cell = network->m_CellLevelImg->sceneObject()->GetComponent<engine::Button>();
    ASSERT_TRUE(cell);
    int runs = 0;
    DeveloperTestHooks::Register([&] { ++runs; });
    for (int i = 0; i < 25; ++i) cell->onClick().Invoke();
    EXPECT_EQ(runs, 0) << "outside developer mode";
    Constant::UseDebugView() = true;
    for (int i = 0; i < HomeStatusBarV2::CELL_CLICKS_FOR_TEST_HOOKS - 1; ++i) cell->onClick().Invoke();
    EXPECT_EQ(runs, 0);
    cell->onClick().Invoke();
    EXPECT_EQ(runs, 1);
    // Three more full rounds, so a counter that starts over after firing would be caught.
    for (int i = 0; i < 3 * HomeStatusBarV2::CELL_CLICKS_FOR_TEST_HOOKS; ++i) cell->onClick().Invoke();
    EXPECT_EQ(runs, 1);
    Constant::UseDebugView() = false;
    // The registered function refers to the local variable runs and has to go before the test
    // returns.
    DeveloperTestHooks::Register(nullptr);
}

TEST_F(SystemFramesTest, TheWeekDayFrameFollowsTheLanguage) {
    Begin();
    // Set after Begin and before Make, so the frame is created with German already chosen.
    SharedSettings::_Language() = "de";
    Ref<FrameViewSysWeekDay> weekDay = Make<FrameViewSysWeekDay>(FrameType::SysWeekDay);
    ASSERT_TRUE(weekDay);
    Frames(2);
    EXPECT_EQ(weekDay->dayTxt->text(), "3");
    EXPECT_EQ(weekDay->weekTxt->text(), "Dienstag");
    SharedSettings::_Language() = "en";
    SharedSettings::Instance()->RaisePropertyChanged(SharedSettings::k_Language);
    EXPECT_EQ(weekDay->weekTxt->text(), "Tuesday");
    // Disabling must end the subscription. The text then keeps the last language it was told
    // about, even though the setting has moved on to German.
    weekDay->sceneObject()->SetActive(false);
    SharedSettings::_Language() = "de";
    SharedSettings::Instance()->RaisePropertyChanged(SharedSettings::k_Language);
    EXPECT_EQ(weekDay->weekTxt->text(), "Tuesday") << "a disabled frame stops listening";
}

// The badge depends on two things: an unread invitation and a refresh of the inbox. The share side
// is therefore registered before the view exists, and the badge is expected only after the refresh
// call.
TEST_F(SystemFramesTest, TheBadgeShowsWhileAShareInvitationIsUnreadAndAClickReadsItAndOpensTheInbox) {
    auto share = std::make_shared<ScriptedShareSide>();
    share->read = false;
    ShareMessageSide::Register(share);
    Ref<FrameViewSysMsgBox> box = Make<FrameViewSysMsgBox>(FrameType::SysMsgBox);
    ASSERT_TRUE(box && box->m_DingImage);
    Frames(2);
    EXPECT_FALSE(box->m_DingImage->activeSelf()) << "nothing until the inbox refreshes";
    MessageBoxManager::Instance()->OnHandleMessageCacheRefresh();
    EXPECT_TRUE(box->m_DingImage->activeSelf());
    // The handler must have been set by the view before the test may call it.
    ASSERT_TRUE(box->OnViewClick);
    box->OnViewClick();
    EXPECT_TRUE(share->read);
    EXPECT_TRUE(MessageBoxManager::Instance()->UnshownMessages().empty());
    // A view that goes stops listening: the next refresh reaches no destroyed view.
    engine::Object::Destroy(box->sceneObject());
    Frames(1);
    // No expectation follows: getting through this call is the check.
    MessageBoxManager::Instance()->OnHandleMessageCacheRefresh();
}

}  // namespace
}  // namespace dirudu
