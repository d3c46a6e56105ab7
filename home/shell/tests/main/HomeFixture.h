#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/SceneObject.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "home/shell/tests/RecordingAnalytics.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/persistence/LocalFilePersistence.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/shell/AppStartProxy.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/main/HomeTracker.h"
#include "home/shell/main/Main.h"
#include "mvc/Facade.h"
#include "phone/PhoneControl.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/threading/MainThreadDispather.h"
#include "sdk/input/interaction/FOVPhysicalBlock.h"

namespace dirudu::testing {

// A tracker in the test's hands: it records the changes asked of it and answers them when told,
// from a thread of its own as the SDK's worker does.
class ScriptedTracker : public HomeTracker {
public:
    TrackingType Mode() const override { return mode; }
    void ChangeTo6Dof(Completion completion) override { Ask("6dof", std::move(completion)); }
    void ChangeTo3Dof(Completion completion) override { Ask("3dof", std::move(completion)); }
    void ChangeTo0Dof(Completion completion) override { Ask("0dof", std::move(completion)); }
    void ChangeTo0DofStable(Completion completion) override { Ask("0dof-stable", std::move(completion)); }

    // Answers the oldest pending change on another thread; false when none is pending.
    bool Answer(bool success) {
        if (pending.empty()) return false;
        Completion completion = std::move(pending.front());
        pending.erase(pending.begin());
        if (completion) std::thread([completion, success] { completion(success); }).join();
        return true;
    }

    TrackingType mode = TrackingType::Tracking6Dof;
    std::vector<std::string> requests;
    std::vector<Completion> pending;

private:
    void Ask(const char* what, Completion completion) {
        requests.push_back(what);
        pending.push_back(std::move(completion));
    }
};

// The phone and host with the stored state in the test's folder, the shared settings, recorded
// analytics, a scripted tracker and the SDK's main-thread dispatcher.
class HomeFixture : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        Main::ResetFlags();
    }
    void TearDown() override {
        HomeTracker::Replace(nullptr);
        Main::ResetFlags();
        // The module facades are process-wide: a home built by a later test registers anew.
        AppStartProxy::MainMenuInitialized() = false;
        for (const char* key : {"AppStartModule", "HomeModule", "FrameModule", "TutorialModule"})
            if (mvc::Facade::HasCore(key)) mvc::Facade::RemoveCore(key);
        WidgetManager::LimitWidgetMaxScaleByDistance() = false;
        FOVPhysicalBlock::SetBlockEnabled(false);
        ZVFrame::SetLostTrackingReason(LostTrackingReason::NONE);
        DataAnalysisManager::Reset();
        DataPersistence::SetPersistence(nullptr);
        SettingsFixture::TearDown();
    }

    // firstStart: the application's first start, which opens the tutorial; otherwise a later one.
    void StartHome(bool firstStart = false) {
        Start(true);
        DataPersistence::SetPersistence(std::make_unique<LocalFilePersistence>((m_Folder / "store").string()));
        DataPersistence::Set(Constant::IsFirstStartUpKey, firstStart);
        ASSERT_TRUE(SharedSettings::Instance());
        MainThreadDispather::Initialize();
        auto analytics = std::make_unique<RecordingAnalytics>();
        events = analytics->Events;
        DataAnalysisManager::Install(std::move(analytics));
        HomeTracker::Replace(tracker);
        ZVFrame::SetLostTrackingReason(LostTrackingReason::NONE);
    }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& sent : *events) names.push_back(sent.name);
        return names;
    }
    int CountEvents(const std::string& name) const {
        int count = 0;
        for (const auto& sent : *events) count += sent.name == name ? 1 : 0;
        return count;
    }
    const RecordingAnalytics::Sent* LastEvent(const std::string& name) const {
        for (auto it = events->rbegin(); it != events->rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }

    std::shared_ptr<ScriptedTracker> tracker = std::make_shared<ScriptedTracker>();
    std::shared_ptr<std::vector<RecordingAnalytics::Sent>> events;
    // The windows collected by the home centre so far.
    int Collections() { return Log().Count(engine::LogType::Log, "[HomeCenter] CollectAndShowMainMenu"); }
};

}  // namespace dirudu::testing
