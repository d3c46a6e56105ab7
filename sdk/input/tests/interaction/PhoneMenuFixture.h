/*
 * Gives the phone menu tests a running simulated phone, a controller tool in the scene and a home
 * space that records requests. A press enters through the phone's control, is carried to the main
 * thread, and its effects are then read from RecordingHome, the analytics lines, the phone's log
 * or the event bus. Several of the switches involved are static, so SetUp and TearDown both put
 * them back. Tests call Settle, directly or through Press, before they look at results.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "foundation/dispatch/MainThreadDispatcher.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/Constant.h"
#include "phone/Phone.h"
#include "phone/PhoneControl.h"
#include "phone/PhoneLog.h"
#include "phone/app/AnalyticsLog.h"
#include "phone/os/Looper.h"
#include "sdk/input/interaction/CustomiseControllerExtendHandler.h"
#include "sdk/input/interaction/CustomiseVirtualController.h"
#include "sdk/input/interaction/IPhoneMenuHome.h"
#include "sdk/input/interaction/PhoneMenuHome.h"
#include "sdk/input/tests/support/InputFixture.h"
#include "sdk/input/tests/support/RunningPhone.h"

namespace dirudu::testing {

// The home space as the phone menu sees it: what it was asked, and dialogs the test closes.
class RecordingHome : public IPhoneMenuHome {
public:
    bool MainMenuInitialized() override { return mainMenu; }
    // Records the request and reports success, so callers take the path of an accepted mode
    // change.
    bool ChangeSlamMode(int mode, bool showTip) override {
        slamModes.emplace_back(mode, showTip);
        return true;
    }
    void CollectAllWidgets(bool immediate) override { collects.push_back(immediate); }
    // Keeps the confirm action under a fresh id, counted from 1, until the test confirms it. The
    // keys are joined with "|" so that one string comparison checks all three.
    int OpenQuestionDialog(const std::string& messageKey, const std::string& confirmKey, const std::string& cancelKey,
                           std::function<void()> onConfirm) override {
        questions.push_back(messageKey + "|" + confirmKey + "|" + cancelKey);
        const int id = nextId++;
        open[id] = std::move(onConfirm);
        return id;
    }
    // A question counts as open as long as its action is in the map, even when that action is
    // empty.
    bool IsDialogOpen(int dialogId) override { return open.count(dialogId) > 0; }
    bool OpenRGBCameraErrorDialog(const std::string& messageKey, const std::string& confirmKey,
                                  const std::string& titleKey, const std::string& iconPath,
                                  std::function<void()> onClosed) override {
        cameraDialogs.push_back(messageKey + "|" + confirmKey + "|" + titleKey + "|" + iconPath);
        // There is one slot: a second camera dialog replaces the first one's callback. The test
        // invokes it to play the closing of the dialog.
        closeCamera = std::move(onClosed);
        return true;
    }
    void OpenDebugSettingPage() override { ++debugPages; }
    void ShowToast(const std::string& message) override { toasts.push_back(message); }

    // Confirms the question of that id.
    void Confirm(int id) {
        // The action is moved out and the entry erased before the call, so the action already
        // finds its own dialog closed and may open another. An unknown id gives an empty function,
        // which is skipped.
        auto action = std::move(open[id]);
        open.erase(id);
        if (action) action();
    }

    bool mainMenu = false;
    std::vector<std::pair<int, bool>> slamModes;
    std::vector<bool> collects;
    std::vector<std::string> questions;
    // Question id to confirm action; tests may also erase an entry to close a question without
    // confirming it.
    std::map<int, std::function<void()>> open;
    int nextId = 1;
    std::vector<std::string> cameraDialogs;
    std::function<void()> closeCamera;
    int debugPages = 0;
    std::vector<std::string> toasts;
};

// The input with the simulated phone showing the application's controller view, analytics on,
// the toolkit's dispatcher and a recording home space.
class PhoneMenuFixture : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        // The dispatcher comes before the tool, because button presses from the phone reach the
        // main thread through it.
        MainThreadDispatcher::Instance()->Initialize();
        CustomiseControllerExtendHandler::ResetSwitches();
        Constant::EnableDebugView() = false;
        Constant::UseDebugView() = false;
        PersistenceDataProxy::isRecordingVideo = false;
        // The analytics start-up is a coroutine and needs a live behaviour to run on, hence this
        // otherwise empty object.
        auto analytics = engine::SceneObject::Create("Analytics")->AddComponent<engine::Behaviour>();
        analytics->StartCoroutine(DataAnalysisManager::Initialize());
        // Runs frames until the coroutine is done, ten at most, so a start-up that hangs fails the
        // assertion below instead of blocking.
        for (int i = 0; i < 10 && !DataAnalysisManager::isInitialized(); ++i) Frames(1);
        ASSERT_TRUE(DataAnalysisManager::isInitialized());
        Home = std::make_shared<RecordingHome>();
        // The home is registered before the tool is created, so the tool can find it from its
        // first moment.
        PhoneMenuHome::Register(Home);
        Tool = engine::SceneObject::Create("Controller")->AddComponent<CustomiseVirtualController>();
    }

    void TearDown() override {
        // Providers are released while the phone, the home and the scene still exist; the base
        // class takes down its part last.
        for (auto& provider : Providers) provider->Release();
        Providers.clear();
        PhoneMenuHome::Register(nullptr);
        DataAnalysisManager::Reset();
        CustomiseControllerExtendHandler::ResetSwitches();
        Constant::EnableDebugView() = false;
        Constant::UseDebugView() = false;
        InputFixture::TearDown();
    }

    // A provider of the tool, kept until the test ends (the displayer would own it).
    std::shared_ptr<CustomisePhoneScreenProvider> MakeProvider() {
        // The tool hands out the provider under a more general type; the cast gives tests the
        // members of the phone screen provider.
        Providers.push_back(std::dynamic_pointer_cast<CustomisePhoneScreenProvider>(Tool->CreatePhoneScreenProvider()));
        return Providers.back();
    }

    // A button of the phone's menu, through the phone's receiver call to the main thread.
    void Press(const std::string& name) {
        // A name the phone does not accept ends Press here, before any frames run, and the failure
        // message carries the name.
        ASSERT_TRUE(Phone->Control().PressControllerButton(name)) << name;
        Settle();
    }
    // The order matters: first the phone's looper catches up with what was posted to it, then two
    // frames let the main thread handle what came out of it.
    void Settle() {
        Phone->MainLooper().Sync();
        Frames(2);
    }
    // Seconds of frames on the manual clock.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // The menu buttons counted in the analytics so far.
    std::vector<std::string> Buttons() {
        std::vector<std::string> names;
        for (const auto& line : Phone->Analytics().Lines()) {
            // A line is one JSON record. Records without an event read as "" and are passed over,
            // so params are looked up in button clicks alone.
            const auto record = nlohmann::json::parse(line);
            if (record.value("event", "") == CustomiseControllerExtendHandler::ButtonClickEvent)
                names.push_back(record["params"]["button_name"]);
        }
        return names;
    }
    int AnalyticsEvents(const std::string& name) {
        int count = 0;
        for (const auto& line : Phone->Analytics().Lines())
            count += nlohmann::json::parse(line).value("event", "") == name ? 1 : 0;
        return count;
    }
    // How often the phone's view heard a notice.
    int ViewHeard(const std::string& notice) {
        int count = 0;
        // The whole line has to match, tag included; a notice that is merely part of a longer line
        // is not counted.
        for (const auto& line : Phone->Log().Lines()) count += line == "I/VirtualController: " + notice ? 1 : 0;
        return count;
    }
    // Counts the dispatches of an event of the bus.
    std::shared_ptr<int> Count(const std::string& eventName) {
        // The counter is shared between the handler and the caller, so it stays valid for the
        // handler after the test's own pointer is gone.
        auto count = std::make_shared<int>(0);
        EventCenter::Instance()->AddEventListener(
            eventName, EventCenter::Handler([count](const std::any&, const EventCenter::Args&) { ++*count; }));
        return count;
    }

    // A member, so the phone is already constructed when SetUp runs and outlives TearDown.
    RunningPhone Phone;
    std::shared_ptr<RecordingHome> Home;
    engine::Ref<CustomiseVirtualController> Tool;
    std::vector<std::shared_ptr<CustomisePhoneScreenProvider>> Providers;
};

}  // namespace dirudu::testing
