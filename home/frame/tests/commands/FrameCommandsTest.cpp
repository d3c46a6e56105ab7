/*
 * Drives the frame commands through the facade and watches what they do to windows and wall
 * frames. A bundle opens its members one interval after another in a centred row, closes other
 * wall apps and ends with a collected event. RunBundle steps small frames and records when and
 * where each window appears, and ExpectAt compares that with a row worked out from the head.
 * Bookmarks are checked in the frame table and then on the wall. Much of the state sits in
 * singletons, so TearDown takes back the listener, the windows and the content factory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "framework/applist/AppInfo.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "framework/utilities/CacheTransform.h"
#include "home/frame/commands/FrameCommands.h"
#include "home/frame/proxy/FrameInfoProxy.h"
#include "home/frame/tests/views/FrameViewFixture.h"
#include "home/shell/WidgetContentRegistry.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/MovableWidgetTemplates.h"
#include "home/shell/window/WidgetContent.h"
#include "mvc/Facade.h"

namespace dirudu {
namespace {

using engine::Vector3;

// Gives a window a fixed size and adds nothing else, so windows can open without a real app's
// content.
class PanelContent : public WidgetContent {
public:
    using WidgetContent::WidgetContent;
    void Init(const engine::Ref<MovableWidget>& widget) override {
        WidgetContent::Init(widget);
        SetSize({1.6f, 0.9f, 0.02f});
    }
};

// The wall's frame table with home-frame entries whose windows are plain panels, the bundle and
// bookmark commands registered, and the frame on which each window first opened with its position.
class FrameCommandsTest : public testing::FrameViewFixture {
protected:
    static constexpr const char* k_Content = "SimulateNativeAppWidgetContent";
    // The openings checked below lie 0.05 s apart, five of these steps, so neighbouring windows
    // are clearly told apart.
    static constexpr float k_Step = 0.01f;

    void SetUp() override {
        FrameViewFixture::SetUp();
        MovableWidgetTemplates::Register();
        AppSettings::DefaultScreenScale() = 1.0f;
        WidgetContentRegistry::Register(k_Content, [](std::shared_ptr<AppInfo> info) {
            return std::make_shared<PanelContent>(info);
        });
        WidgetManager::Instance().Init();
        Table = std::make_shared<FrameInfoProxy>(nullptr);
        std::shared_ptr<mvc::Facade> facade = FacadeRefer::FrameFacade();
        facade->RegisterProxy(Table);
        facade->RegisterCommand<OpenBundleCommnd>(Constant::Command_FrameModule_OpenBundle);
        facade->RegisterCommand<FrameAddBookmarkCommand>(Constant::Command_Frame_AddBookmark);
        facade->RegisterCommand<FrameRemoveBookmarkCommand>(Constant::Command_Frame_RemoveBookmark);
        EventCenter::Instance()->AddEventListener(MovableWidget::WIDGET_ALL_COLLECTED,
                                                  EventCenter::Handler(this, &FrameCommandsTest::OnCollected));
    }
    void TearDown() override {
        // A handler built from the same object and method names the registration to remove. It
        // goes first so that nothing raised while the windows close reaches this fixture.
        EventCenter::Instance()->RemoveEventListener(MovableWidget::WIDGET_ALL_COLLECTED,
                                                     EventCenter::Handler(this, &FrameCommandsTest::OnCollected));
        WidgetManager::Instance().CloseAllWidgets();
        Step(30);
        WidgetContentRegistry::Register(k_Content, nullptr);
        FrameViewFixture::TearDown();
    }
    // Runs inside Frames, before RunBundle adds the step, so a stamp can read one step low: an
    // event in the frame that ends at 0.15 s is noted as 0.14.
    void OnCollected(const std::any&, const EventCenter::Args&) { CollectedAt.push_back(m_Elapsed); }

    // A window entry; on the wall unless `onWall` is false.
    std::shared_ptr<AppInfo> Entry(const std::string& package, bool onWall = true) {
        auto entry = std::make_shared<AppInfo>(APPType::SimulateNative, package, package, std::vector<std::uint8_t>(), "", 0, 0, "");
        // The same distance RowCentre puts between the head and the row, so the two numbers belong
        // together.
        entry->screenDistance = 2.0f;
        // Entries without a wall frame are kept too, so RunBundle and NoteOpen watch their windows
        // as well.
        Entries[package] = entry;
        if (onWall) Table->AddWrapAppInfo(entry);
        return entry;
    }
    void OpenNow(const std::shared_ptr<AppInfo>& entry) {
        WidgetManager::Instance().OpenWidget(*entry, Vector3(0, 5, 5), engine::Quaternion::identity, false);
        Step(1);
    }
    void OpenBundle(const std::vector<std::string>& packages) {
        auto bundle = std::make_shared<AppInfo>(APPType::Bundle, "Bundle", "bundle.test", packages);
        FacadeRefer::FrameFacade()->SendNotification(Constant::Command_FrameModule_OpenBundle, bundle);
    }
    // Frames of 1/100 s until the collection, noting when each window is first seen open, to
    // within a frame, and where.
    void RunBundle() {
        m_Elapsed = 0.0f;
        // At most 40 steps, or 0.4 s, so a bundle that never gathers ends the loop and fails at
        // the check on CollectedAt.
        for (int frame = 0; frame < 40; ++frame) {
            for (const auto& [package, entry] : Entries) {
                // Looking before stepping lets a window opened within the command itself be noted
                // at time 0.
                engine::Ref<MovableWidget> window = WidgetManager::Instance().GetWidget(*entry);
                // Just the first sighting counts, and windows NoteOpen saw earlier are passed
                // over, so OpenedAt holds those the bundle opened.
                if (window && WidgetManager::Instance().IsWidgetOpened(window) && !OpenedAt.count(package) &&
                    !WasOpen.count(package))
                    OpenedAt[package] = {m_Elapsed, window->transform()->position()};
            }
            // Stands after the scan, so a window that opened in the gathering frame is still
            // recorded.
            if (!CollectedAt.empty()) break;
            Frames(1, k_Step);
            m_Elapsed += k_Step;
        }
    }
    // Call it after opening windows by hand and before RunBundle; otherwise those windows would be
    // recorded as opened by the bundle at time 0.
    void NoteOpen() {
        for (const auto& [package, entry] : Entries) {
            engine::Ref<MovableWidget> window = WidgetManager::Instance().GetWidget(*entry);
            if (window && WidgetManager::Instance().IsWidgetOpened(window)) WasOpen[package] = true;
        }
    }
    // Where the row's middle stands: lowered from the head and at the window distance ahead.
    static Vector3 RowCentre() {
        // Without a head the world origin and axes are used, which puts the centre at (0, -0.2,
        // 2).
        engine::Ref<engine::Transform> head = CacheTransform::headCenter();
        const Vector3 p = head ? head->position() : Vector3::zero;
        const Vector3 u = head ? head->up() : Vector3::up;
        const Vector3 f = head ? head->forward() : Vector3::forward;
        return p - u * 0.2f + f * 2.0f;
    }
    void ExpectAt(const std::string& package, float seconds, float offset) {
        ASSERT_TRUE(OpenedAt.count(package)) << package;
        // 0.015 s allows for the sampling error of one step, yet stays well under the 0.05 s
        // between two openings.
        EXPECT_NEAR(OpenedAt[package].first, seconds, 1.5f * k_Step) << package;
        // The offset runs along world x, so the head has to look along z for it to follow the row.
        const Vector3 expected = RowCentre() + Vector3(offset, 0, 0);
        EXPECT_LT(Vector3::Distance(OpenedAt[package].second, expected), 1e-3f) << package;
    }

    // Seconds since the bundle was sent, and the window's position when it was first seen open.
    struct Opened {
        float first;
        Vector3 second;
    };
    std::shared_ptr<FrameInfoProxy> Table;
    std::map<std::string, std::shared_ptr<AppInfo>> Entries;
    std::map<std::string, Opened> OpenedAt;
    std::map<std::string, bool> WasOpen;
    std::vector<float> CollectedAt;
    float m_Elapsed = 0.0f;
};

TEST_F(FrameCommandsTest, ABundleOpensItsAppsInARowOneAfterTheOtherAndThenGathersThem) {
    Entry("pkg.a");
    Entry("pkg.b");
    Entry("pkg.c");
    OpenBundle({"pkg.a", "pkg.b", "pkg.c"});
    RunBundle();
    // Members stand 2 apart around the centre: for three, places 0, 1 and 2 give -2, 0 and 2. The
    // place times 0.05 s gives the opening time.
    ExpectAt("pkg.a", 0.0f, -2.0f);
    ExpectAt("pkg.b", 0.05f, 0.0f);
    ExpectAt("pkg.c", 0.1f, 2.0f);
    ASSERT_EQ(CollectedAt.size(), 1u);
    EXPECT_NEAR(CollectedAt[0], 0.15f, 1.5f * k_Step) << "gathered after three intervals";
}

TEST_F(FrameCommandsTest, ABundleClosesOtherWallAppsKeepsItsOpenOneAndLeavesAMissingMembersPlaceEmpty) {
    auto open = Entry("pkg.a");
    auto unrelated = Entry("pkg.u");
    auto offWall = Entry("pkg.w", false);
    Entry("pkg.c");
    OpenNow(open);
    OpenNow(unrelated);
    OpenNow(offWall);
    NoteOpen();
    // The open pkg.a takes no place, so the row is made of no.entry and pkg.c: two places at -1
    // and 1, with pkg.c second, at 0.05 s.
    OpenBundle({"pkg.a", "no.entry", "pkg.c"});
    RunBundle();
    WidgetManager& windows = WidgetManager::Instance();
    EXPECT_FALSE(windows.IsWidgetOpened(windows.GetWidget(*unrelated))) << "another wall app closes";
    EXPECT_TRUE(windows.IsWidgetOpened(windows.GetWidget(*offWall))) << "an app without a frame stays";
    EXPECT_TRUE(windows.IsWidgetOpened(windows.GetWidget(*open)));
    // A row of two: the missing member's place 0 stays empty, the other opens at place 1.
    ExpectAt("pkg.c", 0.05f, 1.0f);
    EXPECT_EQ(OpenedAt.size(), 1u);
    ASSERT_EQ(CollectedAt.size(), 1u);
    // Two places make two intervals; the missing member's turn is waited out like the other.
    EXPECT_NEAR(CollectedAt[0], 0.1f, 1.5f * k_Step);

    // Nothing for a bundle without members.
    CollectedAt.clear();
    OpenBundle({});
    // These frames make 0.2 s, longer than the 0.15 s a bundle of three takes to gather.
    Frames(20, k_Step);
    EXPECT_TRUE(CollectedAt.empty());
}

TEST_F(FrameCommandsTest, BookmarksAddAndRemoveTheirFrame) {
    auto bookmark = std::make_shared<AppInfo>(APPType::WebView, "Site", "webview.site", std::vector<std::uint8_t>(),
                                              "https://example.org/", 0, 0, "");
    FacadeRefer::FrameFacade()->SendNotification(Constant::Command_Frame_AddBookmark, bookmark);
    ASSERT_TRUE(Table->GetFrameInfoByPackgeName("webview.site"));
    // The table has changed by the time the notification returns, but the wall's view is looked
    // for only after a step.
    Step(1);
    EXPECT_TRUE(Manager().GetFrameView("webview.site")) << "the wall shows it";
    FacadeRefer::FrameFacade()->SendNotification(Constant::Command_Frame_RemoveBookmark, bookmark);
    EXPECT_FALSE(Table->GetFrameInfoByPackgeName("webview.site"));
    Step(1);
    EXPECT_FALSE(Manager().GetFrameView("webview.site"));
}

}  // namespace
}  // namespace dirudu
