#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/online/YoutubeMainView.h"
#include "apps/media/online/YoutubeManager.h"
#include "apps/media/windows/LiveWindowViewManager.h"
#include "apps/media/tests/support/YoutubeServiceFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "mvc/Facade.h"

namespace dirudu::testing {

// The online-video views against the loopback stand-in of the video-data service, the data
// service registered in the live facade.
class YoutubeViewFixture : public YoutubeServiceFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartService());
        m_Proxy = std::make_shared<LiveInfoProxy>();
        LiveFacade::GetInstance()->RegisterProxy(m_Proxy);
        Quiet();
        YoutubeManager::Region = "US";
        m_Anchor = engine::SceneObject::Create("Anchor")->transform();
        m_Anchor->SetPosition(engine::Vector3(0, 0, 2));
    }
    void TearDown() override {
        if (const engine::Ref<YoutubeMainView>& view = YoutubeManager::YoutubeMainView()) view->OnCloseUI();
        LiveWindowViewManager::DeleteAllView();
        LiveWindowViewManager::DestroyParentOffSetObj();
        Settle(2);
        mvc::Facade::RemoveCore(LiveFacade::NAME);
        m_Proxy.reset();
        m_Server.Stop();
        YoutubeManager::Region = "US";
        YoutubeManager::IsMainView = false;
        YoutubeManager::IsSearchInputId = false;
        YoutubeManager::SearchInputStr.clear();
        YoutubeManager::PlaySearchInputStr.clear();
        SettingsFixture::TearDown();
    }
    // Steps frames until the condition holds, with a minute's hang limit: the service's answers and
    // the phone's web engine work on their own threads, which a loaded machine slows.
    bool Until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Phone().Sync();
            Host().Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Until every answer is in.
    void Quiet() {
        Until([this] { return m_Proxy->PendingRequestCount() == 0; });
        ASSERT_EQ(m_Proxy->PendingRequestCount(), 0);
    }
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            Phone().Sync();
            Host().Step(1.0f / 60.0f);
        }
    }
    // The main view opened from the anchor, started and with its first results in.
    engine::Ref<YoutubeMainView> Open() {
        YoutubeManager::CreateYoutubeMainView(m_Anchor);
        Settle(1);
        Quiet();
        return YoutubeManager::YoutubeMainView();
    }
    int Logged(const std::string& part) { return Log().CountContaining(engine::LogType::Error, part); }

    std::shared_ptr<LiveInfoProxy> m_Proxy;
    engine::Ref<engine::Transform> m_Anchor;
};

}  // namespace dirudu::testing
