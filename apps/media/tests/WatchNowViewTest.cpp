/*
 * Exercises the film wall and helix against a local HTTP server, so the path from a channel
 * request to visible posters runs with real requests. Each test sets how many films a channel
 * holds, builds a tab, and steps frames by hand until the proxy has its answer. The server's
 * handler and the test share the film and request counts under one mutex. The helix geometry test
 * goes without the server's films and checks angles, heights and alpha right after the layout is
 * switched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/vod/WatchNowItem.h"
#include "apps/media/vod/WatchNowScrollView.h"
#include "apps/media/vod/WatchNowTemplates.h"
#include "apps/media/vod/WatchNowViewHandle.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/events/CallbackUtil.h"
#include "framework/settings/SharedSettings.h"
#include "framework/tests/http/HttpTestServer.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "mvc/Facade.h"
#include "phone/PhoneControl.h"

namespace dirudu {
namespace {

using engine::Ref;
using nlohmann::json;

// The catalogue service on 127.0.0.1: a channel type's first page holds as many films as the
// test sets, each named after the channel and its place.
class WatchNowViewTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        // The handler is registered before the server starts and captures this, so the server has
        // to be stopped while the mutex and maps still exist.
        m_Server.server().Get(LiveInfoProxy::CategoryQueryUrl, [this](const httplib::Request& request, httplib::Response& response) {
            const std::string channel = request.get_param_value("channelType");
            std::lock_guard lock(m_Mutex);
            // Counts the request before the reply is sent, so a test can see the new count while
            // the proxy is still waiting.
            ++m_Requests[channel];
            json films = json::array();
            // A channel with no count set reads as 0 here, because operator[] inserts a zero, and
            // the reply is then a successful empty list.
            for (int i = 0; i < m_Counts[channel]; ++i)
                films.push_back({{"id", channel + "-" + std::to_string(i)}, {"videoName", "Film " + std::to_string(i)}});
            response.set_content(json{{"success", true}, {"data", {{"total", films.size()}, {"data", films}}}}.dump(),
                                 "application/json");
        });
        m_Server.Start();
        Start(true);
        CallbackUtil::Init();
        // The server has to be running by now, since its URL becomes the domain setting.
        Phone().Control().SetCompanionSetting("Domain", m_Server.Url(""));
        ASSERT_TRUE(SharedSettings::Instance());
        m_Proxy = std::make_shared<LiveInfoProxy>();
        LiveFacade::GetInstance()->RegisterProxy(m_Proxy);
    }
    void TearDown() override {
        // The facade lets go of the proxy first, then the fixture drops its own reference, and
        // only then does the server stop.
        mvc::Facade::RemoveCore(LiveFacade::NAME);
        m_Proxy.reset();
        m_Server.Stop();
        SettingsFixture::TearDown();
    }
    void SetCount(const std::string& channel, int count) {
        std::lock_guard lock(m_Mutex);
        m_Counts[channel] = count;
    }
    int Requests(const std::string& channel) {
        // The lock is needed even to read: operator[] adds an entry for a channel not seen yet,
        // while the handler may be changing the same map.
        std::lock_guard lock(m_Mutex);
        return m_Requests[channel];
    }
    void Run(float seconds) {
        // Steps frames of 1/60 s; the summed float can add one frame, so callers leave a margin
        // around the time they check.
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            Phone().Sync();
            Host().Step(1.0f / 60.0f);
        }
    }
    // The posters shown and the films they show, in order.
    static std::vector<std::string> Shown(const Ref<WatchNowScrollView>& view) {
        // Walks the posters until the first null one. Inactive posters are skipped rather than
        // ending the walk, so leftovers of a longer list don't count as shown.
        std::vector<std::string> films;
        for (int i = 0; view->GetWatchNowItem(i); ++i)
            if (view->GetWatchNowItem(i)->sceneObject()->activeSelf()) films.push_back(view->GetWatchNowItem(i)->vodInfoItem().id);
        return films;
    }
    static std::vector<std::string> Films(const std::string& channel, int count) {
        std::vector<std::string> films;
        for (int i = 0; i < count; ++i) films.push_back(channel + "-" + std::to_string(i));
        return films;
    }
    bool Answered(const std::string& channel, int requests) {
        // The request number is a total since the test began, not since the last call. Both
        // conditions matter: no pending requests is also true before a request goes out, and the
        // count rises before its reply has been handled.
        return RunUntil([&] { return Requests(channel) >= requests && m_Proxy->PendingRequestCount() == 0; }, 600);
    }

    httptest::TestServer m_Server;
    std::shared_ptr<LiveInfoProxy> m_Proxy;
    std::mutex m_Mutex;
    std::map<std::string, int> m_Counts;
    std::map<std::string, int> m_Requests;
};

TEST_F(WatchNowViewTest, PostersRiseAlongTheHelixAndFadeOverItsFirstAndLastTurns) {
    struct Case {
        int films;
        // One turn is 360 / 30 = 12 posters, or 12 * 0.015 = 0.18 high. So 13 films give 0.195 -
        // 0.18 = 0.015, and 48 give 0.72 - 0.18 = 0.54.
        float fadeOutFrom;  // the helix's height less one turn
    };
    for (const Case c : {Case{13, 0.015f}, Case{48, 0.54f}}) {
        SCOPED_TRACE(c.films);
        const Ref<WatchNowScrollView> view = WatchNowTemplates::BuildTab(nullptr)->helixScrollView;
        view->Init(c.films, WatchNowViewHandle::WallWidth, WatchNowViewHandle::WallHeight);
        // No frame is stepped before the checks below, so this call itself must put the posters in
        // their final helix places.
        view->SwitchDisplayState(DisplayState::Helix, true);
        ASSERT_TRUE(view->GetWatchNowItem(c.films - 1));
        EXPECT_FALSE(view->GetWatchNowItem(c.films));
        for (int i = 0; i < c.films; ++i) {
            const Ref<WatchNowItem> poster = view->GetWatchNowItem(i);
            const float height = 0.015f * static_cast<float>(i);
            EXPECT_NEAR(poster->CurrentDistance, height, 1e-5f) << i;
            // The angle wraps at a full turn: poster 13 is at 390 degrees, which reads as 30.
            EXPECT_NEAR(poster->CurrentAngle, std::fmod(30.0f * static_cast<float>(i), 360.0f), 1e-3f) << i;
            // With 13 films the top poster, at 0.18, is in the fade-out (checked below).
            if (c.films == 13 && i == 12) continue;
            // The fade-in is tested first and wins where the two fades overlap, as for posters 2
            // to 11 of 13. Poster 6 is at 0.09 and gets 0.5; poster 40 of 48 is at 0.6 and gets 1
            // - 0.06 / 0.18 = 0.667.
            float alpha = 1;
            if (height < 0.18f) alpha = height / 0.18f;
            else if (height > c.fadeOutFrom) alpha = 1 - (height - c.fadeOutFrom) / 0.18f;
            EXPECT_NEAR(poster->m_ContentRenderer->material()->color().a, alpha, 1e-4f) << i;
        }
        // Both top posters sit 0.165 into the fade-out, so each expects 1 - 0.165 / 0.18 = 0.0833.
        if (c.films == 48)
            EXPECT_NEAR(view->GetWatchNowItem(47)->m_ContentRenderer->material()->color().a, 0.0833f, 1e-3f) << "the top poster";
        else
            EXPECT_NEAR(view->GetWatchNowItem(12)->m_ContentRenderer->material()->color().a, 1 - 0.165f / 0.18f, 1e-4f);
    }
}

// A first empty list leaves a layout of no posters; the next, longer list must still show.
// A shorter list after a longer one hides the posters beyond it instead of leaving old films.
TEST_F(WatchNowViewTest, EachListShowsExactlyItsFilmsOnTheWallThenTheHelix) {
    const Ref<WatchNowViewHandle> handle = WatchNowTemplates::BuildTab(nullptr);
    const Ref<WatchNowScrollView> view = handle->helixScrollView;
    SetCount("CONtv", 0);
    SetCount("Bloody", 30);
    int shown = 0;
    handle->InitHandle(VodChannelType::CONtv, [&shown] { ++shown; });
    ASSERT_TRUE(Answered("CONtv", 1));
    EXPECT_EQ(shown, 1) << "the window's step runs with every list";
    EXPECT_TRUE(Shown(view).empty());
    // Longer than the 1.2 s helix delay, so staying on the wall is due to the empty list and not
    // to checking too early.
    Run(1.5f);
    EXPECT_EQ(view->CurrentDisplayState(), DisplayState::Wall) << "no films, no helix";

    handle->RefreshHandle(VodChannelType::Bloody);
    ASSERT_TRUE(Answered("Bloody", 1));
    EXPECT_EQ(Shown(view), Films("Bloody", 30));
    EXPECT_EQ(shown, 1) << "a refresh is the tab's own";

    // The count must change before InitHandle, because the server reads it when the request
    // arrives.
    SetCount("CONtv", 48);
    handle->InitHandle(VodChannelType::CONtv, [&shown] { ++shown; });
    EXPECT_EQ(view->CurrentDisplayState(), DisplayState::Wall);
    ASSERT_TRUE(Answered("CONtv", 2));
    EXPECT_EQ(Shown(view), Films("CONtv", 48));
    EXPECT_EQ(view->CurrentDisplayState(), DisplayState::Wall);
    // 1.0 s falls short of the delay and the further 0.3 s passes it, which brackets the 1.2 s
    // between two checks.
    Run(1.0f);
    EXPECT_EQ(view->CurrentDisplayState(), DisplayState::Wall) << "the helix waits 1.2 s";
    Run(0.3f);
    EXPECT_EQ(view->CurrentDisplayState(), DisplayState::Helix);

    handle->RefreshHandle(VodChannelType::Bloody);
    ASSERT_TRUE(Answered("Bloody", 2));
    EXPECT_EQ(Shown(view), Films("Bloody", 30)) << "posters 30 to 47 hidden";
    EXPECT_EQ(view->CurrentDisplayState(), DisplayState::Helix) << "a refresh keeps the arrangement";
}

TEST_F(WatchNowViewTest, AShakeOfThreeGSwitchesTheChannelAtMostEveryTwoPointThreeSeconds) {
    const Ref<WatchNowViewHandle> handle = WatchNowTemplates::BuildTab(nullptr);
    SetCount("CONtv", 12);
    SetCount("Bloody", 12);
    handle->InitHandle(VodChannelType::CONtv, {});
    ASSERT_TRUE(Answered("CONtv", 1));
    // Gets past the 2.3 s interval first, so the weak shake below can't be turned down merely for
    // coming too soon.
    Run(2.4f);
    // The vector's length is about 2.94; the next one, (3, 0, -1), has about 3.16.
    engine::Input::QueueAcceleration(engine::Vector3(2.9f, 0, -0.5f));  // just under 3 g
    Run(0.1f);
    EXPECT_EQ(handle->type(), VodChannelType::CONtv);
    engine::Input::QueueAcceleration(engine::Vector3(3, 0, -1));
    Run(0.1f);
    EXPECT_EQ(handle->type(), VodChannelType::Bloody);
    // The strong reading stays in place during this second, so a repeat switch would put the type
    // back to CONtv.
    Run(1.0f);  // still shaking a second later
    // Back to rest at 1 g, so from here on only the button can switch the channel.
    engine::Input::QueueAcceleration(engine::Vector3(0, 0, -1));
    handle->OnShakeBtn();
    EXPECT_EQ(handle->type(), VodChannelType::Bloody) << "the button keeps the same interval";
    ASSERT_TRUE(Answered("Bloody", 1));
    // The held shake and the early button press together caused a single load.
    EXPECT_EQ(Requests("Bloody"), 1);
    // With the 0.1 s and 1.0 s already run, this brings the time since the shake to about 2.4 s,
    // just past the interval.
    Run(1.3f);
    handle->OnShakeBtn();
    EXPECT_EQ(handle->type(), VodChannelType::CONtv);
    // The first CONtv request came from InitHandle, the second from switching back.
    ASSERT_TRUE(Answered("CONtv", 2));
}

}  // namespace
}  // namespace dirudu
