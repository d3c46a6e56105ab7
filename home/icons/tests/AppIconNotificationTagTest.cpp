/*
 * Checks which background and text a count tag shows for a given number, and what a notification
 * mediator asks for and logs while it is registered. The first test drives the tag's setters and
 * reads back the active flags of its scene objects. The second gives the mediator a facade core of
 * its own, feeds it through the simulated phone's control and reads the outcome from the bridge
 * counters and the log. Both rely on SetUp having started the phone, initialised the dispatcher
 * and registered the tag's template.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/LogType.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextMesh.h"
#include "engine/templates/Templates.h"
#include "foundation/dispatch/MainThreadDispatcher.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/icons/AndroidNotificationListenerMediator.h"
#include "home/icons/AppIconNotificationTag.h"
#include "mvc/Facade.h"
#include "phone/PhoneControl.h"
#include "phone/app/SystemBridges.h"

namespace dirudu {
namespace {

using engine::Ref;

// The tag from its template, and the listener mediator over the simulated phone's notifications.
class AppIconNotificationTagTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        Start(true);
        MainThreadDispatcher::Instance()->Initialize();
        AppIconNotificationTag::RegisterTemplate();
    }
    void TearDown() override {
        // Cores are looked up by name outside the fixture, and the tag test creates none, hence
        // the guard.
        if (mvc::Facade::HasCore("NotificationTest")) mvc::Facade::RemoveCore("NotificationTest");
        SettingsFixture::TearDown();
    }
};

TEST_F(AppIconNotificationTagTest, TheCountShowsInFullOnTheBackgroundItsDigitsNeed) {
    Ref<engine::SceneObject> object = engine::Templates::Instantiate(AppIconNotificationTag::TEMPLATE);
    Ref<AppIconNotificationTag> tag = object->GetComponent<AppIconNotificationTag>();
    ASSERT_TRUE(tag && tag->notificationCountTxtPro && tag->notificationTipShotBg && tag->notificationTipLongBg && tag->newAppTagGo);
    struct Case {
        int count;
        bool shortBg, longBg, label;
        const char* text;
    };
    // The rows sit on both sides of each switch: 0 to 1 turns the tag on, 99 to 100 swaps the
    // short background for the long one. One tag runs through them in order, so the row for 100
    // also shows that the short background of 99 was turned off.
    const Case cases[] = {{-1, false, false, false, nullptr}, {0, false, false, false, nullptr}, {1, true, false, true, "1"},
                          {99, true, false, true, "99"},      {100, false, true, true, "100"},  {150, false, true, true, "150"}};
    for (const Case& c : cases) {
        tag->SetNotificationCount(c.count);
        EXPECT_EQ(tag->notificationTipShotBg->activeSelf(), c.shortBg) << c.count;
        EXPECT_EQ(tag->notificationTipLongBg->activeSelf(), c.longBg) << c.count;
        EXPECT_EQ(tag->notificationCountTxtPro->sceneObject()->activeSelf(), c.label) << c.count;
        if (c.text) {
            EXPECT_EQ(tag->notificationCountTxtPro->text(), c.text) << c.count;
        }
    }
    tag->SetNewAppTagEnabled(true);
    EXPECT_TRUE(tag->newAppTagGo->activeSelf());
    tag->SetNewAppTagEnabled(false);
    EXPECT_FALSE(tag->newAppTagGo->activeSelf());
}

// Without notification access the settings page opens once and the service starts anyway; once
// granted, the phone's notifications are logged while the mediator is registered and not after.
TEST_F(AppIconNotificationTagTest, TheListenerAsksForAccessOnceStartsTheServiceAndLogsNotifications) {
    Phone().Control().SetNotificationAccess(false);
    std::shared_ptr<mvc::Facade> facade = mvc::Facade::GetInstance("NotificationTest");
    facade->RegisterMediator(std::make_shared<AndroidNotificationListenerMediator>(std::make_shared<AppInfoProxy>()));
    EXPECT_EQ(Phone().Bridges().NotificationSettingsOpened(), 1);
    EXPECT_TRUE(Phone().Bridges().NotificationServiceStarted());
    EXPECT_EQ(Log().Count(engine::LogType::Log, "[AndroidNotificationListenerMediator] OnRegister: start notification listener service"),
              1);

    const std::string posted = "[AndroidNotificationListenerMediator] OnNotificationPosted: packageName = com.chat, id = 2, badge = 4";
    const std::string removed = "[AndroidNotificationListenerMediator] OnNotificationRemoved: packageName = com.chat, id = 2";
    // The wearer grants the access on the page.
    Phone().Control().SetNotificationAccess(true);
    Phone().Control().PostNotification("com.chat", 2, 4);
    Phone().Control().RemoveNotification("com.chat", 2);
    // The removal is posted last, so once its line is in, the posting's line can be counted
    // without another wait.
    ASSERT_TRUE(RunUntil([&] { return Log().Count(engine::LogType::Log, removed) == 1; }));
    EXPECT_EQ(Log().Count(engine::LogType::Log, posted), 1);

    facade->RemoveMediator(AndroidNotificationListenerMediator::NAME);
    // The same package, id and badge as before: a line logged now would have the same text and
    // raise the count from 1 to 2.
    Phone().Control().PostNotification("com.chat", 2, 4);
    Settle(10);
    EXPECT_EQ(Log().Count(engine::LogType::Log, posted), 1);
    EXPECT_EQ(Phone().Bridges().NotificationSettingsOpened(), 1);
}

}  // namespace
}  // namespace dirudu
