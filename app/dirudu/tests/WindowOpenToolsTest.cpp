/*
 * Feeds JSON control lines to the window opener and checks two answers: the returned flag says
 * whether the line was an open-window request, and the out parameter says whether something
 * opened. A package may lead to a new window, counted through the widget manager, or to an event
 * that carries its app entry to a listener. The fixture fills an app list for both the control
 * lines and the phone key order. The list and the windows are reached through shared accessors, so
 * setup registers the proxy and teardown undoes it around each test.
 */
#include "app/dirudu/WindowOpenTools.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/host/Host.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "framework/modules/FacadeRefer.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/window/MovableWidgetTemplates.h"
#include "mvc/Facade.h"

namespace dirudu {
namespace {

class WindowOpenToolsTest : public ::testing::Test {
protected:
    // The eleven entries serve the key order test: number 2 is no phone application, which leaves
    // ten, one more than the nine keys. A shorter list would no longer show both the skipping and
    // the limit.
    void SetUp() override {
        MovableWidgetTemplates::Register();
        m_List = std::make_shared<AppInfoProxy>();
        FacadeRefer::FrameFacade()->RegisterProxy(m_List);
        for (int i = 0; i < 11; ++i) {
            const APPType type = i == 2 ? APPType::MRStandalone : APPType::Native;
            auto entry = std::make_shared<AppInfo>(type, "App " + std::to_string(i), "com.test.app" + std::to_string(i),
                                                   std::vector<std::uint8_t>(), "", 1080, 1920, "");
            m_List->Add(entry, false);
        }
    }
    // Windows are closed while the app list is still registered. Both are reached through shared
    // accessors, not owned by the fixture alone, so they are cleared here to keep one test's
    // windows out of the next one's counts.
    void TearDown() override {
        WidgetManager::Instance().CloseAllWidgets();
        FacadeRefer::FrameFacade()->RemoveProxy(AppInfoProxy::NAME);
    }

    // The package's entry opens by its type through the event: the control line opens it, the
    // event hands over the package's entry and the home makes no window of its own for it.
    static void ExpectOpensThroughEvent(const std::string& event, const std::string& package, const char* why) {
        // A failed ASSERT leaves only this helper, not the test that called it, so a caller that
        // needs the bus checks it again.
        engine::Ref<EventCenter> bus = EventCenter::Instance();
        ASSERT_TRUE(bus);
        std::vector<std::string> packages;
        const EventCenter::Handler handler([&packages](const std::any&, const EventCenter::Args& args) {
            // The pointer form of any_cast gives null for another type instead of throwing, so a
            // wrong parameter is recorded as "none" and fails the comparison below.
            const auto* entry = std::any_cast<std::shared_ptr<AppInfo>>(&args.param);
            packages.push_back(entry && *entry ? (*entry)->packageName : std::string("none"));
        });
        bus->AddEventListener(event, handler);
        const int before = WidgetManager::Instance().CurrentOpenedWidgetCount();
        bool opened = false;
        EXPECT_TRUE(WindowOpenTools::ApplyControlLine(R"({"event":"open-window","package":")" + package + R"("})", opened));
        EXPECT_TRUE(opened);
        // Comparing the whole list also proves that the event came exactly once.
        EXPECT_EQ(packages, (std::vector<std::string>{package}));
        EXPECT_EQ(WidgetManager::Instance().CurrentOpenedWidgetCount(), before) << why;
        // The handler writes to the local list by reference, so it must be gone before the helper
        // returns; the checks after its registration are EXPECTs, which do not return early.
        bus->RemoveEventListener(event, handler);
    }

    // Declared before the list, so it is built first and destroyed last.
    engine::Host m_Host;
    std::shared_ptr<AppInfoProxy> m_List;
};

TEST_F(WindowOpenToolsTest, TheControlCommandOpensThePackagesEntryOfTheAppList) {
    bool opened = false;
    EXPECT_TRUE(WindowOpenTools::ApplyControlLine(R"({"event":"open-window","package":"com.test.app4"})", opened));
    EXPECT_TRUE(opened);
    std::shared_ptr<AppInfo> entry = m_List->GetAppInfo("com.test.app4", true);
    ASSERT_TRUE(entry);
    EXPECT_TRUE(WidgetManager::Instance().IsWidgetOpened(WidgetManager::Instance().GetWidget(entry)))
        << "the app list's own entry";

    EXPECT_TRUE(WindowOpenTools::ApplyControlLine(R"({"event":"open-window","package":"com.none"})", opened));
    // The flag was true after the first line, so this also shows that a failed request clears it.
    // The line still counts as handled, because its event matched.
    EXPECT_FALSE(opened);
    EXPECT_TRUE(WindowOpenTools::ApplyControlLine(R"({"event":"open-window"})", opened));
    EXPECT_FALSE(opened);
    EXPECT_FALSE(WindowOpenTools::ApplyControlLine(R"({"event":"battery","level":50})", opened))
        << "other lines go to the phone";
    EXPECT_FALSE(WindowOpenTools::ApplyControlLine("not json", opened));
    // Nested past the readers' depth or wrongly typed: refused without harm.
    const std::string deep = R"({"event":"open-window","package":"VideoPlayerWidgetContent","options":{"a":)" +
                             std::string(200000, '[') + std::string(200000, ']') + "}}";
    EXPECT_FALSE(WindowOpenTools::ApplyControlLine(deep, opened));
    EXPECT_FALSE(WindowOpenTools::ApplyControlLine(R"({"event":5,"package":"com.test.app4"})", opened));
    // Unlike the numeric event above, the event name is right here, so the line is taken as
    // handled and only the opening fails.
    EXPECT_TRUE(WindowOpenTools::ApplyControlLine(R"({"event":"open-window","package":["com.test.app4"]})", opened));
    EXPECT_FALSE(opened);
}

TEST_F(WindowOpenToolsTest, ABuiltInWindowOpensByItsContentClassOnce) {
    bool opened = false;
    const int before = WidgetManager::Instance().CurrentOpenedWidgetCount();
    EXPECT_TRUE(WindowOpenTools::ApplyControlLine(R"({"event":"open-window","package":"VideoPlayerWidgetContent"})", opened));
    EXPECT_TRUE(opened);
    EXPECT_EQ(WidgetManager::Instance().CurrentOpenedWidgetCount(), before + 1);
    EXPECT_TRUE(WindowOpenTools::ApplyControlLine(R"({"event":"open-window","package":"VideoPlayerWidgetContent"})", opened));
    EXPECT_EQ(WidgetManager::Instance().CurrentOpenedWidgetCount(), before + 1) << "the open window is reused";
}

TEST_F(WindowOpenToolsTest, TheTvEntryOpensByItsTypeWithTheEntryAsParameter) {
    ExpectOpensThroughEvent(Constant::Event_MediaPlayer_Open, "LiveWindowWidgetContent", "no window of its own");
    engine::Ref<EventCenter> bus = EventCenter::Instance();
    ASSERT_TRUE(bus);
    bool opened = false;
    // A film handed over as the phone's launch does, its address filled with the services'.
    std::string dataItem;
    const EventCenter::Handler options([&dataItem](const std::any&, const EventCenter::Args& args) {
        const auto* entry = std::any_cast<std::shared_ptr<AppInfo>>(&args.param);
        // The film was sent as a JSON object but arrives as text under its key, so it is copied
        // out as a string and parsed below.
        if (entry && *entry && (*entry)->jumpOptions) dataItem = (*entry)->jumpOptions->at("dataItem");
    });
    bus->AddEventListener(Constant::Event_MediaPlayer_Open, options);
    EXPECT_TRUE(WindowOpenTools::ApplyControlLine(
        R"({"event":"open-window","package":"LiveWindowWidgetContent","options":{"dataItem":{"id":"7","videoHls":"${SERVICES_BASE_URL}/f.m3u8"}}})",
        opened));
    // Comparing parsed values leaves key order and spacing out of it. The placeholder must have
    // become the services' domain: "${SERVICES_BASE_URL}/f.m3u8" is expected as the domain
    // followed by "/f.m3u8".
    EXPECT_EQ(nlohmann::json::parse(dataItem), (nlohmann::json{{"id", "7"}, {"videoHls", SharedSettings::Domain() + "/f.m3u8"}}));
    EXPECT_TRUE(WindowOpenTools::ApplyControlLine(R"({"event":"open-window","package":"LiveWindowWidgetContent","options":[1]})", opened));
    EXPECT_FALSE(opened) << "options are an object";
    bus->RemoveEventListener(Constant::Event_MediaPlayer_Open, options);
}

TEST_F(WindowOpenToolsTest, TheRidingEntryOpensByItsTypeThroughTheRidingEvent) {
    ExpectOpensThroughEvent(Constant::Event_Bicycle_Open, "BicycleWidgetContent",
                            "the riding application opens its own window");
}

TEST_F(WindowOpenToolsTest, TheKeysReachTheFirstNinePhoneAppsInListOrder) {
    const std::vector<std::shared_ptr<AppInfo>> apps = WindowOpenTools::FirstPhoneApps();
    // Stops the test before the indexes below could read past a shorter list. With entry 2
    // skipped, the nine are 0, 1 and 3 to 9, so index 2 holds app3, index 8 holds app9, and app10
    // gets no key.
    ASSERT_EQ(apps.size(), 9u);
    EXPECT_EQ(apps[0]->packageName, "com.test.app0");
    EXPECT_EQ(apps[2]->packageName, "com.test.app3") << "only phone applications";
    EXPECT_EQ(apps[8]->packageName, "com.test.app9");
}

}  // namespace
}  // namespace dirudu
