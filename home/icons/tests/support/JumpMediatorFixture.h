#pragma once

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/LogType.h"
#include "engine/core/Transform.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/applist/AppInfo.h"
#include "framework/events/CallbackUtil.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/Constant.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/icons/OpenAppInfoBody.h"
#include "home/shell/statusbar/HomeSearchBar.h"
#include "home/shell/statusbar/WebViewWidgetOpenAnimationEnum.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"

namespace dirudu::testing {

// Notes what a facade is told under one name.
class NotificationListener : public mvc::Mediator {
public:
    NotificationListener(std::string name, std::string interest)
        : mvc::Mediator(std::move(name)), m_Interest(std::move(interest)) {}
    std::vector<std::string> ListNotificationInterests() const override { return {m_Interest}; }
    void HandleNotification(const mvc::Notification& notification) override { Bodies.push_back(notification.Body()); }
    std::vector<std::any> Bodies;

private:
    std::string m_Interest;
};

// The started settings fixture for a mediator that carries out recommended jumps: the analytics
// recorded by Analytics, the entries the frame facade is told to open and the pages the web view
// facade is told to search noted, and the open web windows' addresses the test's.
template <class Analytics>
class JumpMediatorFixture : public SettingsFixture {
protected:
    using Sent = typename Analytics::Sent;

    // Starts the host and records the analytics.
    void StartRecording() {
        Start(false);
        CallbackUtil::Init();
        auto analytics = std::make_unique<Analytics>();
        Events = analytics->Events;
        DataAnalysisManager::Install(std::move(analytics));
    }
    void ListenToJumps() {
        Opened = std::make_shared<NotificationListener>("OpenListener", Constant::Event_FrameModule_OpenAppInfo);
        FacadeRefer::FrameFacade()->RegisterMediator(Opened);
        Searched = std::make_shared<NotificationListener>("SearchListener", Constant::Event_WebViewModule_SearchFromHome);
        mvc::Facade::GetInstance(HomeSearchBar::WEB_VIEW_FACADE)->RegisterMediator(Searched);
    }
    void TearDown() override {
        for (const char* core : {"FrameModule", "IconModule", HomeSearchBar::WEB_VIEW_FACADE})
            if (mvc::Facade::HasCore(core)) mvc::Facade::RemoveCore(core);
        DataAnalysisManager::Reset();
        SettingsFixture::TearDown();
    }

    static std::shared_ptr<AppInfo> Entry(APPType type, const std::string& package) {
        return std::make_shared<AppInfo>(type, package, package, std::vector<std::uint8_t>(), "", 0, 0, "");
    }
    std::vector<Sent> Named(const std::string& name) const {
        std::vector<Sent> found;
        for (const Sent& sent : *Events)
            if (sent.name == name) found.push_back(sent);
        return found;
    }
    bool Logged(engine::LogType type, const std::string& fragment) const {
        for (const auto& line : m_Log->Lines())
            if (line.Type == type && line.Message.find(fragment) != std::string::npos) return true;
        return false;
    }
    void Seconds(int n) {
        for (int i = 0; i < n * 10; ++i) m_Host->Step(0.1f);
    }
    // Forgets what was opened, searched and logged before the next jump.
    void ClearJumps() {
        Opened->Bodies.clear();
        Searched->Bodies.clear();
        m_Log->Clear();
    }
    // The last jump opened the entry at the anchor (or nothing for no entry) and searched the web
    // page, picked up (or nothing for no page).
    void ExpectJumpOutcome(const std::shared_ptr<AppInfo>& opened, const engine::Ref<engine::Transform>& anchor,
                           const std::string& search) const {
        if (opened) {
            ASSERT_EQ(Opened->Bodies.size(), 1u);
            const auto* body = std::any_cast<OpenAppInfoBody>(&Opened->Bodies[0]);
            ASSERT_TRUE(body);
            EXPECT_EQ(body->first, opened);
            EXPECT_EQ(body->second, anchor) << "the anchor it opens at";
        } else {
            EXPECT_TRUE(Opened->Bodies.empty());
        }
        if (search.empty()) {
            EXPECT_TRUE(Searched->Bodies.empty());
        } else {
            ASSERT_EQ(Searched->Bodies.size(), 1u);
            const auto* body = std::any_cast<WebViewSearchBody>(&Searched->Bodies[0]);
            ASSERT_TRUE(body);
            EXPECT_EQ(body->address, search);
            EXPECT_EQ(body->animation, WebViewWidgetOpenAnimationEnum::PickUp);
        }
    }

    std::shared_ptr<NotificationListener> Opened;
    std::shared_ptr<NotificationListener> Searched;
    std::optional<std::vector<std::string>> WebUrls;
    std::shared_ptr<std::vector<Sent>> Events;
};

}  // namespace dirudu::testing
