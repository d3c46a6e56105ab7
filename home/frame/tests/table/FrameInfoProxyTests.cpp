/*
 * Exercises the frame table on its own, from plain frame records up to a table that its start-up
 * coroutine builds against the test phone and test server. The fixture gives each test a new table
 * over a new application list and collects the names of the added and removed events in the order
 * they arrive. Layout text goes through one file on disk, which the tests write and read directly
 * while the table's static functions do the same. Anything that shapes the start-up build, such as
 * the served layout or the saved arrangement, has to be in place before the coroutine runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/events/EventCenter.h"
#include "framework/files/FileUtility.h"
#include "framework/net/EncryptionUtility.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "home/frame/proxy/FrameInfoProxy.h"
#include "home/frame/tests/table/FrameTestSupport.h"
#include "phone/Phone.h"
#include "phone/app/PackageRegistry.h"

namespace dirudu {
namespace {

using Names = std::vector<std::string>;

TEST(FrameModelTest, RecordsTypesAndLocalIds) {
    auto entry = std::make_shared<AppInfo>("Notes", "a.b.c");
    const FrameInfo frame(entry);
    EXPECT_EQ(frame.idFrame, "a.b.c");
    EXPECT_EQ(frame.frameType, FrameType::WrapAppInfo);
    EXPECT_EQ(frame.appInfo, entry);
    EXPECT_EQ(frame.priority, 0);
    // The braces contain a comma, so the macro needs the extra parentheses to take the value as
    // one argument.
    EXPECT_EQ(frame.size, (engine::Vector2Int{1, 1}));
    EXPECT_EQ(frame.glbScale, (engine::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(frame.glbRot.w, 1.0f);
    FrameInfo clock("1001", FrameType::SysTime);
    clock.name = "Clock";
    clock.position = {3, -1};
    clock.size = {2, 1};
    EXPECT_EQ(clock.ToString(), "idFrame=1001, name=Clock, frameType=SysTime, position=(3, -1), size=(2, 1)");

    struct Case {
        const char* text;
        FrameType type;
    };
    // Matching is by exact spelling: "sysweather" differs from "SysWeather" only in case and still
    // gives Unknown, as does empty text.
    for (const Case& c : {Case{"SysWeather", FrameType::SysWeather}, Case{"WrapAppInfo", FrameType::WrapAppInfo},
                          Case{"Recommend", FrameType::Recommend}, Case{"SysDigitalPet", FrameType::SysDigitalPet},
                          Case{"sysweather", FrameType::Unknown}, Case{"SysRecommandWindow", FrameType::Unknown},
                          Case{"", FrameType::Unknown}})
        EXPECT_EQ(FrameInfoProxy::ConvertHttpJsonToFrameType(c.text), c.type) << c.text;

    FrameIDGenerator generator;
    generator.GeneraFrameId();
    generator.GeneraFrameId();
    // The two discarded calls above count as well: this is the third id of a new generator, hence
    // the final 3.
    EXPECT_EQ(generator.GeneraFrameId(), 1000003);
}

class FrameProxyTest : public testing::FrameFixture {
protected:
    // The base fixture comes first, then the application list, because the table is constructed
    // over it.
    void SetUp() override {
        FrameFixture::SetUp();
        m_Apps = std::make_shared<AppInfoProxy>();
        m_Proxy = std::make_shared<FrameInfoProxy>(m_Apps);
        // One handler serves both events and keeps just the name, so m_Events proves order and
        // number together; a repeated notification would show up as an extra entry.
        m_Listener = EventCenter::Handler([this](const std::any&, const EventCenter::Args& args) {
            m_Events.push_back(args.eventName);
        });
        for (const char* name : {Constant::Event_FrameInfoProxy_OnFrameInfoAdded, Constant::Event_FrameInfoProxy_OnFrameInfoRemoved})
            EventCenter::Instance()->AddEventListener(name, m_Listener, false);
    }
    // The native-app setting is reached through a static function and outlives the fixture, so it
    // is cleared here for the next test, even when the body stopped early. The table is let go
    // before the application list it was built on, and the base fixture goes last.
    void TearDown() override {
        AppSettings::supportNativeAppConfig().reset();
        m_Proxy.reset();
        m_Apps.reset();
        FrameFixture::TearDown();
    }
    // The default priority is the configuration's, so a frame that a merge touches can be told
    // from one it leaves alone.
    static std::shared_ptr<FrameInfo> Placed(const std::string& id, int x, int y, int priority = FrameInfo::PriorityConfig) {
        auto frame = std::make_shared<FrameInfo>(id, FrameType::SysTime);
        frame->position = {x, y};
        frame->priority = priority;
        return frame;
    }
    static std::string LayoutFile() { return FileUtility::ReadFile(FrameInfoProxy::FrameLayoutDataPath()).value_or("<none>"); }

    std::shared_ptr<AppInfoProxy> m_Apps;
    std::shared_ptr<FrameInfoProxy> m_Proxy;
    EventCenter::Handler m_Listener;
    Names m_Events;
};

TEST_F(FrameProxyTest, TheArrangementIsSavedCompactAndRestoredOverTheConfiguration) {
    m_Proxy->AddFrameInfo(Placed("1001", 3, 0));
    m_Proxy->SaveFrameLayout();
    // Comparing the whole text pins the key names, the absence of spaces and the fact that name,
    // size and priority are not stored.
    EXPECT_EQ(LayoutFile(), R"([{"idFrame":"1001","posX":3,"posY":0}])");
    EXPECT_EQ(FrameInfoProxy::FrameLayoutDataPath(), (m_Folder / "persistent" / "frameLayout.json").string());

    m_Proxy->AddFrameInfo(Placed("1002", 5, 1));
    // This frame was never given a position, yet its entry must still carry integer coordinates
    // like the others.
    m_Proxy->AddFrameInfo(std::make_shared<FrameInfo>(std::make_shared<AppInfo>("Notes", "com.example.notes")));
    m_Proxy->SaveFrameLayout();
    const nlohmann::json saved = nlohmann::json::parse(LayoutFile());
    ASSERT_EQ(saved.size(), 3u) << "the shorter first text leaves nothing behind either";
    for (const nlohmann::json& entry : saved) {
        EXPECT_EQ(entry.size(), 3u);
        EXPECT_TRUE(entry["idFrame"].is_string() && entry["posX"].is_number_integer() && entry["posY"].is_number_integer());
    }

    FileUtility::WriteFile(R"([{"idFrame":"1001","posX":7,"posY":1},{"idFrame":"9999","posX":0,"posY":0}])",
                           FrameInfoProxy::FrameLayoutDataPath());
    const std::shared_ptr<FrameInfo> restored = Placed("1001", 2, 0);
    const std::shared_ptr<FrameInfo> kept = Placed("1002", 4, 0);
    const std::optional<std::vector<FrameLayoutInfo>> layout = FrameInfoProxy::ReadFrameLayout();
    ASSERT_TRUE(layout);
    // Entries are matched by id. 1001 moves from (2, 0) to (7, 1) and takes the restored priority;
    // 1002 has no entry and stays at (4, 0); 9999 has no frame in the list and is passed over.
    FrameInfoProxy::MergeFrameInfo(*layout, {restored, kept});
    EXPECT_EQ(restored->position, (engine::Vector2Int{7, 1}));
    EXPECT_EQ(restored->priority, FrameInfo::PriorityRestored);
    EXPECT_EQ(kept->position, (engine::Vector2Int{4, 0}));
    EXPECT_EQ(kept->priority, FrameInfo::PriorityConfig);

    // A coordinate given as text, an object in place of the list, cut-off JSON and an empty file
    // all give no layout at all, the same result as having no file.
    for (const char* unreadable : {"[{\"idFrame\":\"1001\",\"posX\":\"7\",\"posY\":1}]", "{\"idFrame\":\"1001\"}", "[{", ""}) {
        FileUtility::WriteFile(std::string(unreadable), FrameInfoProxy::FrameLayoutDataPath());
        EXPECT_FALSE(FrameInfoProxy::ReadFrameLayout()) << unreadable;
    }
    std::filesystem::remove(FrameInfoProxy::FrameLayoutDataPath());
    EXPECT_FALSE(FrameInfoProxy::ReadFrameLayout());
}

TEST_F(FrameProxyTest, ShortcutsAreAddedOnceRemovedWithTheirStoredBookmarkAndFoundByExactAddress) {
    m_Proxy->AddFrameInfo(std::make_shared<FrameInfo>("1003", FrameType::SysWeather));
    EXPECT_FALSE(m_Proxy->GetFrameInfoByPackgeName("1003")) << "not a shortcut";
    EXPECT_TRUE(m_Proxy->GetFrameInfo("1003"));

    const std::shared_ptr<AppInfo> page = Web("News", "https://news.example/today", "pkg-news");
    const std::shared_ptr<FrameInfo> added = m_Proxy->AddWrapAppInfo(page);
    // The copy is another object with equal contents, so the table cannot be matching by pointer.
    // It hands back the first frame, and the single event checked next shows that the repeated
    // call announced nothing.
    EXPECT_EQ(m_Proxy->AddWrapAppInfo(std::make_shared<AppInfo>(*page)), added) << "the same record";
    EXPECT_EQ(m_Events, Names{Constant::Event_FrameInfoProxy_OnFrameInfoAdded});
    EXPECT_EQ(m_Apps->GetAppInfo("pkg-news", false), page);
    EXPECT_EQ(PersistenceDataProxy::QueryWebViews().size(), 1u);

    EXPECT_EQ(m_Proxy->GetAppInfoByUrl("https://news.example/today"), page);
    // The address is compared character by character: a trailing slash or a capital in the host is
    // already a different address.
    for (const char* miss : {"https://news.example/today/", "https://NEWS.example/today", ""})
        EXPECT_FALSE(m_Proxy->GetAppInfoByUrl(miss)) << miss;

    // Removal returns the very frame that was added. The second call returns null and raises no
    // event, and the application list and the stored bookmark are emptied along with the table.
    EXPECT_EQ(m_Proxy->RemoveWrapAppInfo(page), added);
    EXPECT_FALSE(m_Proxy->RemoveWrapAppInfo(page)) << "nothing left to remove";
    EXPECT_EQ(m_Events, (Names{Constant::Event_FrameInfoProxy_OnFrameInfoAdded, Constant::Event_FrameInfoProxy_OnFrameInfoRemoved}));
    EXPECT_FALSE(m_Proxy->GetFrameInfo("pkg-news"));
    EXPECT_FALSE(m_Apps->GetAppInfo("pkg-news", true));
    EXPECT_TRUE(PersistenceDataProxy::QueryWebViews().empty());
}

TEST_F(FrameProxyTest, TheTableBuildsAtStartThroughTheThreeStagesAndTheSavedArrangement) {
    AppSettings::supportNativeAppConfig() = true;
    const std::string hidden = "\"com.example.hidden\"";
    // Puts an application that is installed on the phone on the served blacklist, so that its
    // effect can be seen. If the layout text did not contain the name, replace would throw for the
    // position find returns.
    m_Layout.replace(m_Layout.find(hidden), hidden.size(), "\"com.example.puzzle\"");
    FileUtility::WriteFile(R"([{"idFrame":"1001","posX":7,"posY":1}])", FrameInfoProxy::FrameLayoutDataPath());
    ASSERT_TRUE(m_Proxy->InitCoroutine());
    engine::RoutineHandle run = m_Proxy->InitCoroutine()->Run();
    // The steps pass no engine time, so a limit in real time is what ends the loop if the build
    // hangs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (run.IsRunning() && std::chrono::steady_clock::now() < deadline) {
        Phone().Sync();
        Host().Step(0.0f);  // the service's wait does not advance
    }
    ASSERT_FALSE(run.IsRunning());
    EXPECT_TRUE(m_Events.empty()) << "the build raises no events";

    const std::shared_ptr<FrameInfo> clock = m_Proxy->GetFrameInfo("1001");
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->position, (engine::Vector2Int{7, 1}));
    EXPECT_EQ(clock->priority, FrameInfo::PriorityRestored);
    // The saved arrangement names only 1001, so 1002 keeps the priority of the configuration.
    EXPECT_EQ(m_Proxy->GetFrameInfo("1002")->priority, FrameInfo::PriorityConfig);

    // The configuration's bookmarks seeded the store and the browser's list.
    const std::string welcome = m_Server.Url("/pages/welcome.html");
    EXPECT_TRUE(m_Proxy->GetAppInfoByUrl(welcome));
    EXPECT_EQ(PersistenceDataProxy::QueryWebViews().size(), 2u);
    EXPECT_EQ(m_Apps->GetWebBookmarkList().size(), 2u);

    // Installed shortcuts, the configuration's own entry, and what never gets a frame.
    const std::shared_ptr<AppInfo> notes = m_Proxy->GetWrapAppInfo("com.example.notes");
    ASSERT_TRUE(notes);
    EXPECT_TRUE(notes->isInstalled);
    // Pointer equality: the table and the application list share one record, so a change made
    // through either is seen by both.
    EXPECT_EQ(m_Apps->GetAppInfo("com.example.notes", true), notes);
    EXPECT_EQ(m_Proxy->GetServerWrapAppInfo("com.example.notes"), notes);
    EXPECT_TRUE(m_Proxy->GetWrapAppInfo("com.example.calendar")) << "an installed app without a shortcut";
    // Without this check the next one would also pass if the phone simply did not have the
    // application.
    EXPECT_TRUE(m_Phone->Packages().Find("com.example.puzzle")) << "installed, but on the configuration's blacklist";
    EXPECT_FALSE(m_Proxy->GetWrapAppInfo("com.example.puzzle"));
    EXPECT_FALSE(m_Proxy->GetFrameInfo("ai.zelvo.dirudu.space"));
}

}  // namespace
}  // namespace dirudu
