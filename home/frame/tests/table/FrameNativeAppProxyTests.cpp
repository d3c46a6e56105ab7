/*
 * Follows the frame table while packages are installed and removed on the test phone. The fixture
 * builds the table from the served configuration, then registers the package follower next to it;
 * from there a change on the phone reaches the follower as a broadcast, or is picked up by a look
 * at resume, and ends as a frame added or removed. The phone's change number, taken when the
 * packages are listed, is the starting point for later looks, so the order of listing, table and
 * follower in the set-up matters. A derived fixture repeats the set-up with a phone that has no
 * such number.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "android/AndroidNativeInterface.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/FacadeRefer.h"
#include "home/frame/proxy/FrameInfoProxy.h"
#include "home/frame/proxy/FrameNativeAppProxy.h"
#include "home/frame/recommend/FrameRecommendLinkItem.h"
#include "home/frame/recommend/RecommendFrameTemplates.h"
#include "home/frame/tests/table/FrameTestSupport.h"
#include "home/shell/main/HomeCenter.h"
#include "mvc/Facade.h"
#include "phone/Phone.h"
#include "phone/PhoneControl.h"
#include "phone/app/PackageRegistry.h"

namespace dirudu {
namespace {

constexpr const char* k_Notes = "com.example.notes";

// The frame table built from the served configuration and the default phone, with the package
// follower registered beside it in the frame facade.
class FrameNativeAppProxyTest : public testing::FrameFixture {
protected:
    // A failed assertion in here skips the test body, so the tests can rely on a finished table, a
    // registered follower and a notes frame that is already present.
    void SetUp() override {
        FrameFixture::SetUp();
        // A phone that has changed a package since its start, so the table's listing keeps a
        // change number to look from (unless the test wants a phone that changed nothing).
        if (ChangeAPackageFirst()) {
            std::optional<phone::PackageRecord> calendar = m_Phone->Packages().Find("com.example.calendar");
            ASSERT_TRUE(calendar);
            // Installing the record the phone already has counts as a change but leaves the set of
            // packages as it was, so the table built later is unaffected.
            Phone().Control().InstallPackage(*calendar);
            Phone().Sync();
        }
        // The full listing the application's Android services make for the table.
        ASSERT_TRUE(AndroidNativeInterface::GetInstalledApps());
        // Confirms the precondition both fixtures depend on: the number is non-zero exactly when a
        // package was changed before the listing.
        ASSERT_EQ(AndroidNativeInterface::SequenceNumber() != 0, ChangeAPackageFirst());
        std::shared_ptr<mvc::Facade> facade = FacadeRefer::FrameFacade();
        // The application list has to be registered before the next line, which retrieves it by
        // name from the same facade.
        facade->RegisterProxy(std::make_shared<AppInfoProxy>());
        Table = std::make_shared<FrameInfoProxy>(facade->RetrieveProxy<AppInfoProxy>(AppInfoProxy::NAME));
        facade->RegisterProxy(Table);
        engine::RoutineHandle run = Table->InitCoroutine()->Run();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Zero-length steps keep engine time still while the real-time deadline bounds the loop,
        // so a stalled build ends in the assertion below and not in a hang.
        while (run.IsRunning() && std::chrono::steady_clock::now() < deadline) {
            Phone().Sync();
            Host().Step(0.0f);
        }
        ASSERT_FALSE(run.IsRunning());
        // Registered only after the build has finished, so the follower meets a complete table.
        Packages = std::make_shared<FrameNativeAppProxy>();
        facade->RegisterProxy(Packages);
        // Removing the package takes its record off the phone, so a copy is kept here for tests to
        // install again.
        Notes = m_Phone->Packages().Find(k_Notes);
        ASSERT_TRUE(Notes);
        ASSERT_TRUE(Table->GetFrameInfoByPackgeName(k_Notes));
    }
    void TearDown() override {
        // Clean-up runs even when the set-up stopped at an assertion, possibly before the facade
        // was created, hence the check. Removing the core keeps the registered proxies from
        // reaching the next test.
        if (mvc::Facade::HasCore("FrameModule")) mvc::Facade::RemoveCore("FrameModule");
        Packages.reset();
        Table.reset();
        FrameFixture::TearDown();
    }
    // Each round syncs the phone before stepping the engine, so what the phone has sent can be
    // handled in the same round. Five rounds add up to about 0.083 s of engine time.
    void Settled() {
        for (int i = 0; i < 5; ++i) {
            Phone().Sync();
            Host().Step(1.0f / 60.0f);
        }
    }
    // Called from SetUp and not from a constructor, so the override in a derived fixture takes
    // effect.
    virtual bool ChangeAPackageFirst() const { return true; }
    static void Paused(bool paused) {
        EventCenter::Instance()->DispatchEvent(HomeCenter::Event_Orvik_OnApplicationPause, std::any(), paused);
    }

    std::shared_ptr<FrameInfoProxy> Table;
    std::shared_ptr<FrameNativeAppProxy> Packages;
    std::optional<phone::PackageRecord> Notes;
};

TEST_F(FrameNativeAppProxyTest, InstallsAndRemovalsAddAndRemoveFramesWithTheConfigurationsOptions) {
    ASSERT_TRUE(Phone().Control().RemovePackage(k_Notes));
    Settled();
    EXPECT_FALSE(Table->GetFrameInfoByPackgeName(k_Notes)) << "removed with its package";

    Phone().Control().InstallPackage(*Notes);
    Settled();
    // The earlier frame was removed with its package, so this one is newly made and its options
    // must have been looked up again by package name.
    std::shared_ptr<FrameInfo> frame = Table->GetFrameInfoByPackgeName(k_Notes);
    ASSERT_TRUE(frame && frame->appInfo);
    EXPECT_EQ(frame->appInfo->appType(), APPType::Native);
    ASSERT_TRUE(frame->appInfo->staticOptions) << "the configuration's options for the package";
    // The fallback "" turns an absent key into a failed comparison instead of an exception.
    EXPECT_EQ(frame->appInfo->staticOptions->value("mode", ""), "edit");
    EXPECT_EQ(frame->appInfo->jumpUnionLink, k_Notes);
}

TEST_F(FrameNativeAppProxyTest, ChangesMissedWhilePausedApplyOnResumeAndAReplacementAloneChangesNothing) {
    // Broadcasts that never arrive, as while the home is in the background.
    AndroidNativeInterface::UnregisterIntentReivers();
    Paused(true);
    ASSERT_TRUE(Phone().Control().RemovePackage(k_Notes));
    // A copy of a working record under a new package name, which the served configuration does not
    // know.
    phone::PackageRecord fresh = *Notes;
    fresh.packageName = "com.example.fresh";
    fresh.label = "Fresh";
    Phone().Control().InstallPackage(fresh);
    Settled();
    // Handed directly to the follower, since the receivers are unregistered. A removal and an
    // install are both waiting at this point, so an unchanged table shows that a replacement does
    // not set off a look.
    Packages->OnIntent("android.intent.action.PACKAGE_REPLACED", std::string("package:") + k_Notes);
    Paused(true);
    EXPECT_TRUE(Table->GetFrameInfoByPackgeName(k_Notes)) << "neither a replacement nor a pause looks";
    EXPECT_FALSE(Table->GetFrameInfoByPackgeName("com.example.fresh"));

    // The checks follow without a sync or a step, so the look has to happen inside the event
    // dispatch. That single look brings in both the removal and the install.
    Paused(false);
    EXPECT_FALSE(Table->GetFrameInfoByPackgeName(k_Notes));
    std::shared_ptr<FrameInfo> added = Table->GetFrameInfoByPackgeName("com.example.fresh");
    ASSERT_TRUE(added);
    EXPECT_FALSE(added->appInfo->staticOptions) << "no configuration record for it";
}

TEST_F(FrameNativeAppProxyTest, AnMRApplicationInstalledOnThePhoneShowsTheOpenTagOfItsRecommendation) {
    constexpr const char* k_Gallery = "com.example.mrgallery";
    std::optional<phone::PackageRecord> gallery = m_Phone->Packages().Find(k_Gallery);
    ASSERT_TRUE(gallery);
    // The gallery is already on the default phone, so it is removed first to let the tag start
    // hidden.
    ASSERT_TRUE(Phone().Control().RemovePackage(k_Gallery));
    Settled();
    ASSERT_FALSE(Table->GetFrameInfoByPackgeName(k_Gallery));

    // The templates have to be registered before the page can be instantiated by name.
    RecommendFrameTemplates::Register();
    engine::Ref<engine::SceneObject> page = engine::Templates::Instantiate(RecommendFrameTemplates::LINK_PAGE);
    ASSERT_TRUE(page);
    engine::Ref<FrameRecommendLinkItem> item = page->GetComponent<FrameRecommendLinkItem>();
    FrameRecommendLinkInfo link;
    link.title = "MR Gallery";
    link.jumpMessage = std::make_shared<FrameRecommendJumpMessage>();
    link.jumpMessage->jumpType = APPType::MRStandalone;
    link.jumpMessage->jumpUnionLink = k_Gallery;
    item->FeedData(link, nullptr);
    EXPECT_FALSE(item->openMRAppTag->activeSelf());

    // The shortcut an install makes is of the application's own type, never a native one.
    Phone().Control().InstallPackage(*gallery);
    Settled();
    std::shared_ptr<FrameInfo> frame = Table->GetFrameInfoByPackgeName(k_Gallery);
    ASSERT_TRUE(frame && frame->appInfo);
    EXPECT_EQ(frame->appInfo->appType(), APPType::MRStandalone);
    // FeedData is not called again, so the item must have updated its tag in response to the
    // install itself; the removal below checks the opposite direction in the same way.
    EXPECT_TRUE(item->openMRAppTag->activeSelf());

    ASSERT_TRUE(Phone().Control().RemovePackage(k_Gallery));
    Settled();
    EXPECT_FALSE(item->openMRAppTag->activeSelf());
}

// A phone that has changed no package since it started: its listing keeps no change number.
class FrameNativeAppProxyQuietPhoneTest : public FrameNativeAppProxyTest {
protected:
    // Leaves the change number at 0, which the shared set-up asserts.
    bool ChangeAPackageFirst() const override { return false; }
};

TEST_F(FrameNativeAppProxyQuietPhoneTest, AnInstallAfterAListingOfAnUnchangedPhoneStillGetsItsFrame) {
    // This is the first package change since the phone started, made when the follower has no
    // earlier number to look from.
    ASSERT_TRUE(Phone().Control().RemovePackage(k_Notes));
    Settled();
    EXPECT_FALSE(Table->GetFrameInfoByPackgeName(k_Notes));
    // The second change must be noticed too, so the frame has to return after the follower has
    // already handled one change from that start.
    Phone().Control().InstallPackage(*Notes);
    Settled();
    EXPECT_TRUE(Table->GetFrameInfoByPackgeName(k_Notes));
}

}  // namespace
}  // namespace dirudu
