#pragma once

#include <gtest/gtest.h>

#include <string>

#include "devtools/debug/DebugSettingPageView.h"
#include "devtools/debug/DebugToolTemplates.h"
#include "devtools/debug/TestsAroundZVSDK.h"
#include "devtools/debug/UnlockView.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/settings/Constant.h"
#include "home/dialogs/DialogTemplates.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/session/ISessionVirtualDisplayer.h"

namespace dirudu::testing {

// The phone's virtual displayer as the keypad's toast looks for it.
class TestDisplayer : public engine::Behaviour, public ISessionVirtualDisplayer {
public:
    void Stop() override {}
};

// A host with developer mode's templates, developer mode allowed and the access code 31415926.
class DebugToolsFixture : public ::testing::Test {
protected:
    static constexpr int CODE[8] = {3, 1, 4, 1, 5, 9, 2, 6};

    void SetUp() override {
        DebugToolTemplates::Register();
        DialogTemplates::Register();
        UnlockView::Reset();
        UnlockView::PassWords().assign(std::begin(CODE), std::end(CODE));
        Constant::EnableDebugView() = true;
        Constant::UseDebugView() = false;
    }
    void TearDown() override {
        ZVSessionManager::Instance().SetVirtualDisplayer({});
        ZVSessionManager::Instance().SetHMDPoseTracker({});
        TestsAroundZVSDK::Reset();
        UnlockView::Reset();
        // A page of the test made the process's stream viewer, on this test's configuration.
        DebugSettingPageOne::ResetStreamViewer();
        Constant::EnableDebugView() = false;
        Constant::UseDebugView() = false;
    }

    void Frames(int count, float seconds = 0.02f) {
        for (int i = 0; i < count; ++i) m_Host.Step(seconds);
    }

    // A phone canvas of 1080 × 1920 under a virtual displayer.
    engine::Ref<engine::Transform> PhoneCanvas() {
        engine::Ref<engine::SceneObject> displayer = engine::SceneObject::Create("VirtualDisplayer");
        ZVSessionManager::Instance().SetVirtualDisplayer(displayer->AddComponent<TestDisplayer>());
        engine::Ref<engine::SceneObject> canvas = engine::SceneObject::Create("PhonePanelCanvas", displayer->transform());
        canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({1080, 1920});
        canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
        return canvas->transform();
    }

    engine::Host m_Host;
};

}  // namespace dirudu::testing
