#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/dirudu-services/ServicesServer.h"
#include "apps/media/LiveWindowViews.h"
#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/vod/VodMoveWidgetBarUIView.h"
#include "apps/media/vod/VodWindowView.h"
#include "apps/media/windows/LiveWindowViewManager.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/video/VideoPlayer.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/events/EventCenter.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/settings/Constant.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/shell/tests/features/FeatureFixture.h"
#include "mvc/Facade.h"
#include "sdk/input/interaction/CustomiseControllerExtendHandler.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {
namespace {

using engine::Ref;

TEST(VodViewManagerTest, HandleFirstCharTitleCasesEachWordAndLeavesCapitalWordsAlone) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"star harbour", "Star Harbour"},
        {"sTAR hARBOUR", "Star Harbour"},
        {"NASA mission", "NASA Mission"},
        {"comet & co.", "Comet & Co."},
        {"  two  blanks ", "  Two  Blanks "},
        {"2049 nights", "2049 Nights"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(VodViewManager::HandleFirstChar(text), expected) << text;
}

// The names of the analytics events, in order.
class FilmAnalytics : public DataAnalysisSystem {
public:
    void LogEvent(const std::string& name, const Bundle*) override { Names->push_back(name); }
    void LogEvent(const std::string& name) override { Names->push_back(name); }
    using DataAnalysisSystem::LogEvent;
    std::shared_ptr<std::vector<std::string>> Names = std::make_shared<std::vector<std::string>>();
};

// Film windows in the window rig, with the data service registered and the fixture films served
// on 127.0.0.1.
class VodWindowViewTest : public testing::FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        DialogTemplates::Register();
        auto analytics = std::make_unique<FilmAnalytics>();
        m_Events = analytics->Names;
        DataAnalysisManager::Install(std::move(analytics));
        m_Proxy = std::make_shared<LiveInfoProxy>();
        LiveFacade::GetInstance()->RegisterProxy(m_Proxy);
        DataPersistence::Set<std::string>(LiveInfoProxy::VodHistoryInfoKey, "");
        LiveWindowViewManager::CreatLiveWindowRoot();
        std::string error;
        ASSERT_TRUE(m_Server.LoadRoutes(&error)) << error;
        ASSERT_TRUE(m_Server.Start());
    }
    void TearDown() override {
        m_Server.Stop();
        VodViewManager::DeleteVodWindowView();
        LiveWindowViewManager::DeleteAllView();
        LiveWindowViewManager::DestroyParentOffSetObj();
        Step(1);
        CustomiseControllerExtendHandler::ResetSwitches();
        DataAnalysisManager::Reset();
        FeatureFixture::TearDown();
        mvc::Facade::RemoveCore(LiveFacade::NAME);
    }
    VodInfoItem Film(const std::string& id, const std::string& channel, const std::string& name, bool playable = true) {
        VodInfoItem item;
        item.id = id;
        item.channelType = channel;
        item.videoName = name;
        if (playable) item.videoHls = m_Server.GetBaseUrl() + "/media/films/harbour/index.m3u8";
        return item;
    }
    // The players decode on their own threads, on the wall clock.
    bool RunFor(const std::function<bool()>& done, int milliseconds = 20000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (!done() && std::chrono::steady_clock::now() < end) {
            Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    int NameEvents() const {
        int count = 0;
        for (const std::string& name : *m_Events) count += name == VodWindowView::NameEvent ? 1 : 0;
        return count;
    }
    std::vector<VodHistoryItem> History() const { return m_Proxy->GetVodHistoryItems().value_or(std::vector<VodHistoryItem>{}); }
    // The film's window ready, its player's position past what the ready's seek asked for.
    Ref<VodWindowView> OpenPlaying(const VodInfoItem& item) {
        VodViewManager::CreateVodWindowView(item);
        Ref<VodWindowView> window = VodViewManager::VodView();
        EXPECT_TRUE(window);
        if (!window) return window;
        EXPECT_TRUE(RunFor([&] { return window->Player()->DurationMs() > 0.0 && window->Player()->IsPlaying(); }));
        SettleSeek(window);
        return window;
    }
    void SettleSeek(const Ref<VodWindowView>& window) {
        Step(1);
        EXPECT_TRUE(RunFor([&] { return !window->Player()->Player()->isSeeking(); }));
        Step(2);
    }

    ServicesServer m_Server;
    std::shared_ptr<LiveInfoProxy> m_Proxy;
    std::shared_ptr<std::vector<std::string>> m_Events;
};

TEST_F(VodWindowViewTest, TheTitleNamesTheChannelAndTheNameEventComesAtOpenAndEvery300Seconds) {
    const std::pair<const char*, const char*> cases[] = {
        {"Bloody", "Bloody Disgusting : Night Shift"},
        {"CONtv", "CONtv: Night Shift"},
        // A type no channel has keeps its text, and nothing throws.
        {"Cinema9", "Cinema9: Night Shift"},
    };
    for (const auto& [channel, title] : cases) {
        VodViewManager::CreateVodWindowView(Film("f", channel, "Night Shift", false));
        ASSERT_TRUE(VodViewManager::VodView());
        EXPECT_EQ(VodViewManager::VodView()->m_MoveBarUIView->WidgetTitle(), title) << channel;
    }
    m_Events->clear();
    VodViewManager::CreateVodWindowView(Film("f", "CONtv", "Night Shift", false));
    Ref<VodWindowView> window = VodViewManager::VodView();
    Step(1);
    EXPECT_EQ(NameEvents(), 1);
    for (int round = 0; round < 2; ++round) {
        window->m_NameFreshOffSetTime = window->m_NameFreshTime - 0.001f;
        Step(1);
    }
    EXPECT_EQ(NameEvents(), 3);
}

TEST_F(VodWindowViewTest, AFilmResumesThreeSecondsBeforeItsHistoryAndNeverBeforeItsStart) {
    const std::pair<float, double> cases[] = {{20000.0f, 17000.0}, {2000.0f, 0.0}};
    for (const auto& [stored, expected] : cases) {
        // Closing the window of the round before writes its own position first.
        VodViewManager::DeleteVodWindowView();
        m_Proxy->SetVodHistoryQueryJson("vod-contv-001", 40000, stored, false);
        Ref<VodWindowView> window = OpenPlaying(Film("vod-contv-001", "CONtv", "Star Harbour"));
        ASSERT_TRUE(window);
        EXPECT_NEAR(window->Player()->PositionMs(), expected, 1000.0) << stored;
        // 15 s back from near the start stops at the start.
        if (expected == 0.0) {
            window->OnBackOff();
            SettleSeek(window);
            EXPECT_LT(window->Player()->PositionMs(), 1000.0);
        }
    }
}

TEST_F(VodWindowViewTest, ClosingWritesTheHistoryOnceTheDurationIsKnownAndANewFilmClosesTheOld) {
    // Closed before its duration is known: nothing is written.
    VodViewManager::CreateVodWindowView(Film("vod-contv-001", "CONtv", "Star Harbour"));
    VodViewManager::DeleteVodWindowView();
    Step(1);
    EXPECT_TRUE(History().empty());

    Ref<VodWindowView> first = OpenPlaying(Film("vod-contv-001", "CONtv", "Star Harbour"));
    ASSERT_TRUE(first);
    VodViewManager::CreateVodWindowView(Film("vod-contv-002", "CONtv", "Comet & Co.", false));
    Step(1);
    EXPECT_FALSE(first) << "the first window is gone";
    ASSERT_TRUE(VodViewManager::VodView());
    EXPECT_EQ(VodViewManager::VodView()->Item().id, "vod-contv-002");
    const std::vector<VodHistoryItem> history = History();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].id, "vod-contv-001");
    EXPECT_NEAR(static_cast<double>(history[0].timeTicks), 40000.0, 1000.0) << "the duration";
    EXPECT_GT(history[0].currentTime, 0.0f);

    // The quit signal writes the open film's history too.
    Ref<VodWindowView> second = OpenPlaying(Film("vod-contv-002", "CONtv", "Comet & Co."));
    ASSERT_TRUE(second);
    EventCenter::Instance()->DispatchEvent(Constant::Event_Application_ReadyToQuit);
    ASSERT_EQ(History().size(), 2u);
    EXPECT_EQ(History()[0].id, "vod-contv-002");
}

TEST_F(VodWindowViewTest, AFinishedFilmPausesAtItsEndAndOffersReplay) {
    Ref<VodWindowView> window = OpenPlaying(Film("vod-contv-001", "CONtv", "Star Harbour"));
    ASSERT_TRUE(window);
    // Three skips reach past the 40 s film's end, which stops them there.
    for (int skip = 0; skip < 3 && !window->IsFinishPlaying(); ++skip) {
        window->OnBackForward();
        SettleSeek(window);
    }
    ASSERT_TRUE(RunFor([&] { return window->IsFinishPlaying(); }));
    Step(2);
    EXPECT_FALSE(window->Player()->IsPlaying());
    ASSERT_TRUE(window->m_ReplayBtn);
    EXPECT_TRUE(window->m_ReplayBtn->sceneObject()->activeSelf());
    window->OnReplay();
    EXPECT_FALSE(window->m_ReplayBtn->sceneObject()->activeSelf());
    EXPECT_TRUE(window->m_PauseBtn->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace dirudu
