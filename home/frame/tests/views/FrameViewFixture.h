#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/modules/Module.h"
#include "framework/modules/ModuleManager.h"
#include "home/frame/FrameMediator.h"
#include "home/frame/FrameViewMenu.h"
#include "home/frame/layout/FrameInfiniteCircleLayout.h"
#include "home/frame/layout/FrameLayoutTemplates.h"
#include "home/frame/views/FrameViewBase.h"
#include "home/frame/views/FrameViewManager.h"
#include "home/frame/views/FrameViewTemplates.h"
#include "home/shell/AppStartProxy.h"
#include "home/shell/tests/RecordingAnalytics.h"
#include "mvc/Facade.h"
#include "sdk/input/tests/pointer/PointerFixture.h"

namespace dirudu::testing {

// The application-start module as the module manager knows it by name.
class AppStartModule : public Module {
protected:
    void OnLoad() override {}
    void OnUnload() override {}
};

// Every analytics event with its parameters, single-parameter events as one-entry bundles.
class FrameAnalytics : public RecordingAnalytics {
public:
    using RecordingAnalytics::LogEvent;
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override {
        Events->push_back({name, Bundle(parameter, value)});
    }
};

// The home as the wall needs it started (the application-start module loaded, its proxy
// registered, the main menu initialised), a home-frame menu at the origin and the frame mediator
// registered, which builds the wall on the menu; the view templates registered and analytics
// recorded. The pointer rig's right laser at the origin is the domain hand's.
class FrameViewFixture : public PointerFixture {
protected:
    static constexpr float k_Frame = 1.0f / 60.0f;

    void SetUp() override {
        PointerFixture::SetUp();
        Scripted->Count = 2;
        Rig.gaze->SetEnabled(false);
        Rig.left->SetEnabled(false);
        FrameLayoutTemplates::Register();
        FrameViewTemplates::Register();
        auto analytics = std::make_unique<FrameAnalytics>();
        Events = analytics->Events;
        DataAnalysisManager::Install(std::move(analytics));
        ModuleManager::Instance()->LoadModule<AppStartModule>();
        FacadeRefer::AppStartFacade()->RegisterProxy(std::make_shared<AppStartProxy>());
        AppStartProxy::MainMenuInitialized() = true;
        Menu = engine::SceneObject::Create("FrameViewMenu")->AddComponent<FrameViewMenu>();
        Mediator = std::make_shared<FrameMediator>(Menu->transform());
        FacadeRefer::FrameFacade()->RegisterMediator(Mediator);
        // Past the click interval of the clock's start.
        Frames(40, k_Frame);
        ASSERT_TRUE(Mediator->GetFrameViewManager()) << "the wall is built once the home has started";
    }

    void TearDown() override {
        for (const char* key : {"FrameModule", "AppStartModule", "WebViewModule"})
            if (mvc::Facade::HasCore(key)) mvc::Facade::RemoveCore(key);
        Mediator.reset();
        AppStartProxy::MainMenuInitialized() = false;
        DataAnalysisManager::Reset();
        PointerFixture::TearDown();
    }

    FrameViewManager& Manager() { return *Mediator->GetFrameViewManager(); }
    FrameInfiniteCircleLayout& Layout() { return dynamic_cast<FrameInfiniteCircleLayout&>(*Manager().FrameLayout()); }

    // A frame added to the wall as the frame proxy announces one; its view, placed.
    engine::Ref<FrameViewBase> Add(const std::string& id, FrameType type, engine::Vector2Int position,
                                   engine::Vector2Int size = {1, 1}) {
        auto frame = std::make_shared<FrameInfo>(id, type);
        frame->position = position;
        frame->size = size;
        frame->name = id;
        Mediator->OnFrameInfoAdded(frame);
        Step(1);
        return Manager().GetFrameView(id);
    }

    // The world point of a block's centre on the wall.
    engine::Vector3 BlockCentre(engine::Vector2Int position, engine::Vector2Int size = {1, 1}) {
        engine::Pose pose;
        EXPECT_TRUE(Layout().GetCompositSlotPose(position, size, pose));
        return Layout().GetRootTransform()->TransformPoint(pose.position);
    }
    void Aim(const engine::Vector3& world) {
        PointerRig::Aim(Rig.right, engine::Vector3::zero, world);
        Step(1);
    }
    void Step(int frames) { Frames(frames, k_Frame); }
    void Press(engine::Vector2 touch = {0.1f, 0.1f}, bool touching = true) {
        Scripted->Held[0] = ControllerButton::TRIGGER;
        Scripted->Touching[0] = touching;
        Scripted->Touch[0] = touching ? touch : engine::Vector2();
        Step(1);
    }
    // The trigger lets go with the finger where it is; the finger leaves a frame later.
    void Release() {
        Scripted->Held[0] = NoButton;
        Step(1);
        Scripted->Touching[0] = false;
        Scripted->Touch[0] = {};
        Step(1);
    }
    void Click() {
        Press({}, false);
        Release();
    }
    // Held past the long-press time with the finger resting.
    void LongPress() {
        Press();
        Step(70);
        Release();
    }

    int CountEvents(const std::string& name) const {
        int count = 0;
        for (const auto& sent : *Events) count += sent.name == name ? 1 : 0;
        return count;
    }

    engine::Ref<FrameViewMenu> Menu;
    std::shared_ptr<FrameMediator> Mediator;
    std::shared_ptr<std::vector<FrameAnalytics::Sent>> Events;
};

}  // namespace dirudu::testing
