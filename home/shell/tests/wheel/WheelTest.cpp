/*
 * Plays trigger and thumb input into the wheel and checks which button it selects and which action
 * runs on release. WheelTest holds the input as flags that Frame writes into the controller's
 * state before each host step, while a home double and event listeners note the resulting actions
 * in one list. Two plain tests cover the angle and tilt arithmetic without a host. Others send
 * commands or events directly, to check the actions, the pin's state and the conditions that keep
 * the wheel shut.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/templates/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "foundation/tests/support/LogCapture.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/ModuleManager.h"
#include "framework/views/RootView.h"
#include "home/shell/wheel/ItemShakeEffect.h"
#include "home/shell/wheel/PinWheelButton.h"
#include "home/shell/wheel/WheelButton.h"
#include "home/shell/wheel/WheelControl.h"
#include "home/shell/wheel/WheelHome.h"
#include "home/shell/wheel/WheelModule.h"
#include "home/shell/wheel/WheelTemplates.h"
#include "home/shell/wheel/WheelView.h"
#include "mvc/Facade.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector2;

// What the wheel asked of the home.
struct HomeDouble : IWheelHome {
    // Holds both the calls made on the home and the events heard on the bus, in order, so one
    // comparison shows what an action did and that it did nothing else.
    std::vector<std::string> calls;
    // Set by a test to play a window being dragged, which has to keep the wheel from opening.
    bool dragged = false;
    void ChangeSlamMode(int mode, bool showTip) override {
        calls.push_back("slam " + std::to_string(mode) + (showTip ? " tip" : ""));
    }
    void CollectAllWidgets(bool immediate) override { calls.push_back(immediate ? "collect now" : "collect"); }
    void CloseAllWidgets() override { calls.push_back("close all"); }
    bool IsAnythingDragged() override { return dragged; }
    bool IsPressingIcon() override { return false; }
    bool IsEditorMode() override { return false; }
};

class WheelTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Host = std::make_unique<engine::Host>();
        m_Log = std::make_unique<testing::LogCapture>();
        ZVInput::Reset();
        // This flag is static and outlives a test, so it is put back before each one.
        PersistenceDataProxy::isRecordingVideo = false;
        // The double is registered before the wheel is loaded, so that its actions reach it from
        // the start.
        WheelHome::Register(m_Home);
        RootView::RegisterTemplates();
        WheelTemplates::Register();
        // These actions leave the wheel as events and not as calls on the home, so the listener
        // adds their names to the same list.
        for (const char* name : {"Event_TakePictureModule_SnapShot", "Event_MainMenu_Toggle",
                                 "Event_VideoRecordModule_StartRecordVideo", "Event_VideoRecordModule_StopRecordVideo"})
            EventCenter::Instance()->AddEventListener(name, EventCenter::Handler(this, &WheelTest::Heard));
    }
    void TearDown() override {
        // The wheel's core is looked up by name and would otherwise be found again by the next
        // test, with the mediators and commands of this one.
        mvc::Facade::RemoveCore(WheelModule::NAME);
        WheelHome::Register(nullptr);
        ZVInput::Reset();
        m_Log.reset();
        // The host goes last, after what was set up on top of it.
        m_Host.reset();
    }
    void Heard(const std::any&, const EventCenter::Args& args) { m_Home->calls.push_back(args.eventName); }

    Ref<WheelView> Load() {
        WheelControl::LoadAndEnable();
        // The view is looked for after a frame. The result is null if none was made, so callers
        // that use it assert it first.
        Frame();
        return engine::Object::FindObjectOfType<WheelView>();
    }

    // One frame with the trigger and thumb as set; a press or release lasts one frame.
    void Frame() {
        // The state is written before the step, so the wheel sees the press or release in this
        // very frame. The second Apply clears the edges but keeps the held trigger.
        Apply();
        m_Host->Step(0.05f);
        m_Down = m_Up = false;
        Apply();
    }
    void Run(float seconds) {
        // The small margin absorbs the rounding of the summed 0.05 steps, which could otherwise
        // add a frame: 0.45 s is exactly nine frames.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) Frame();
    }
    void Apply() {
        ControllerState& state = ZVInput::States()[ZVInput::GetStateIndex(ZVInput::DomainHand())];
        state.buttonsState = m_Held ? ControllerButton::TRIGGER : NoButton;
        state.buttonsDown = m_Down ? ControllerButton::TRIGGER : NoButton;
        state.buttonsUp = m_Up ? ControllerButton::TRIGGER : NoButton;
        state.touchPos = m_Touch;
    }
    // Only sets the flags; the wheel sees the press with the next Frame. The thumb returns to the
    // centre so that no direction is left from an earlier gesture.
    void Press() {
        m_Held = m_Down = true;
        m_Touch = {};
    }
    void Release() {
        m_Held = false;
        m_Up = true;
    }
    // Holds the trigger still until the wheel opens.
    void Open() {
        // The trigger is still held when this returns, even if the wheel stayed shut. A test must
        // release it and run a frame before it can press anew.
        Press();
        Run(0.45f);
    }
    void Thumb(Vector2 touch) {
        m_Touch = touch;
        Frame();
    }
    static bool Pressed(const Ref<WheelButton>& button) { return button->m_Animator->GetBool("pressed"); }

    std::unique_ptr<engine::Host> m_Host;
    std::unique_ptr<testing::LogCapture> m_Log;
    std::shared_ptr<HomeDouble> m_Home = std::make_shared<HomeDouble>();
    bool m_Held = false, m_Down = false, m_Up = false;
    Vector2 m_Touch;
};

TEST(WheelIndexTest, TheButtonInTheThumbsDirection) {
    struct Case {
        float counterClockwise;
        int buttons;
        int index;
    };
    // The angle is turned clockwise, divided by the spacing and rounded: 270° becomes 90°, and 90
    // / 45 is button 2. With 22.6° the result is 337.4 / 45, about 7.498, so button 7, while 22.5°
    // gives 7.5, which rounds to 8 and wraps to 0. With three buttons, 180° asks for index 4 and
    // gets -1.
    for (const Case c : {Case{0.0f, 8, 0}, Case{270.0f, 8, 2}, Case{180.0f, 8, 4}, Case{90.0f, 8, 6},
                         Case{22.5f, 8, 0},   // 337.5° clockwise rounds up to the top
                         Case{22.6f, 8, 7}, Case{337.6f, 8, 0}, Case{337.4f, 8, 1}, Case{315.0f, 8, 1},
                         Case{180.0f, 3, -1}}) {  // no button in that direction
        EXPECT_EQ(WheelView::IndexOfAngle(c.counterClockwise, 45.0f, c.buttons), c.index) << c.counterClockwise;
    }
}

TEST(WheelShakeTest, TheHeadTiltIsSignedAndHeld) {
    struct Case {
        float x, y, tiltX, tiltY;
    };
    // Angles above 180° are read as negative and then held within 30° either way: 300° is -60° and
    // becomes -30°, and 200° is -160° and also ends at -30°.
    for (const Case c : {Case{350.0f, 0.0f, -10.0f, 0.0f},  // a 10° look up tilts back, not by 30°
                         Case{10.0f, 5.0f, 10.0f, 5.0f}, Case{300.0f, 40.0f, -30.0f, 30.0f},
                         Case{45.0f, 200.0f, 30.0f, -30.0f}}) {
        const engine::Vector3 tilt = ItemShakeEffect::HeadTilt({c.x, c.y, 0.0f});
        EXPECT_FLOAT_EQ(tilt.x, c.tiltX) << c.x;
        EXPECT_FLOAT_EQ(tilt.y, c.tiltY) << c.y;
    }
}

TEST_F(WheelTest, ALongPressOpensTheWheelAndTheThumbChoosesTheAction) {
    const Ref<WheelView> view = Load();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->sceneObject()->name(), "WheelView");
    EXPECT_EQ(view->transform()->parent(), RootView::GetInstance(RootView::ROOT_VIEW_FOLLOW_CAMERA_KEY)->transform());
    ASSERT_EQ(view->m_Buttons.size(), 8u);
    EXPECT_EQ(view->m_Buttons[2]->Key, "Commond_WheelModule_Collect");
    EXPECT_FALSE(view->IsActive());

    Press();
    // Seven frames make 0.35 s, short of the 0.4 s needed; the two that follow bring it to 0.45 s.
    Run(0.35f);
    EXPECT_FALSE(view->IsActive()) << "0.4 s of holding";
    Run(0.1f);
    ASSERT_TRUE(view->IsActive());

    Thumb({0.8f, 0.0f});  // right
    ASSERT_EQ(view->currentActiveBtn, view->m_Buttons[2]);
    EXPECT_TRUE(Pressed(view->m_Buttons[2]));
    // This direction is 135° clockwise from the top, and 135 / 45 is button 3.
    Thumb({0.57f, -0.57f});  // down and right: the neighbour
    ASSERT_EQ(view->currentActiveBtn, view->m_Buttons[3]);
    EXPECT_FALSE(Pressed(view->m_Buttons[2])) << "the first is deselected";
    EXPECT_TRUE(Pressed(view->m_Buttons[3]));
    Thumb({0.0f, -0.8f});  // down
    EXPECT_EQ(view->currentActiveBtn, view->m_Buttons[4]);
    // Back to the right before the release: only the button chosen last runs, so the list holds
    // one "collect" and nothing from the buttons passed on the way.
    Thumb({0.8f, 0.0f});
    Release();
    Frame();
    EXPECT_EQ(m_Home->calls, std::vector<std::string>{"collect"});
    EXPECT_TRUE((m_Log->CountContaining(engine::LogType::Log, "[CollectCommond] Execute") > 0));
    // Closing takes a moment after the release, so the wheel is checked 0.2 s later.
    Run(0.2f);
    EXPECT_FALSE(view->IsActive());
    EXPECT_FALSE(view->currentActiveBtn);

    // Back in the centre before the release: the button lets go and nothing runs.
    Open();
    ASSERT_TRUE(view->IsActive());
    Thumb({-0.8f, 0.0f});
    ASSERT_EQ(view->currentActiveBtn, view->m_Buttons[6]);
    // The thumb is about 0.22 from the centre, too little to count as a direction, so the
    // selection is dropped rather than moved to the nearest button.
    Thumb({0.2f, 0.1f});
    EXPECT_FALSE(view->currentActiveBtn);
    EXPECT_FALSE(Pressed(view->m_Buttons[6]));
    Run(0.3f);
    EXPECT_FALSE(view->isHover) << "the cursor came back under the thumb";
    Release();
    Frame();
    // Still the one call from the first gesture.
    EXPECT_EQ(m_Home->calls.size(), 1u);
    Run(0.2f);
    EXPECT_FALSE(view->IsActive());
}

TEST_F(WheelTest, ThePinButtonPreviewsItsNextState) {
    const Ref<WheelView> view = Load();
    ASSERT_TRUE(view);
    // The list holds plain wheel buttons. The cast gives null if the second one is of another
    // type, and the assertion then stops the test.
    const Ref<PinWheelButton> pin = engine::Ref<PinWheelButton>(dynamic_cast<PinWheelButton*>(view->m_Buttons[1].Get()));
    ASSERT_TRUE(pin);
    // Compares textures by identity, since the preview swaps the material's texture for one of the
    // pin's three.
    auto shown = [&]() -> const engine::Object* { return pin->image->material()->mainTexture().Get(); };
    ASSERT_EQ(shown(), static_cast<const engine::Object*>(pin->StateOne.Get()));
    Open();
    Thumb({0.6f, 0.6f});  // up and right
    ASSERT_EQ(view->currentActiveBtn, view->m_Buttons[1]);
    // Selecting the button shows the state after the stored one: 0 is stored, so the second
    // texture appears, and currentIndex is not meant to move until an update arrives.
    EXPECT_EQ(shown(), static_cast<const engine::Object*>(pin->StateTwo.Get()));
    Thumb({});
    EXPECT_EQ(shown(), static_cast<const engine::Object*>(pin->StateOne.Get())) << "the stored state again";

    // The stored state changes through this event, even while the wheel is open, and the texture
    // follows at once.
    EventCenter::Instance()->DispatchEvent("Event_WheelModule_UpdatePinState", {}, 2);
    EXPECT_EQ(pin->currentIndex, 2);
    EXPECT_EQ(shown(), static_cast<const engine::Object*>(pin->StateThree.Get()));
    Thumb({0.6f, 0.6f});
    EXPECT_EQ(shown(), static_cast<const engine::Object*>(pin->StateOne.Get())) << "2 wraps to 0";
    EventCenter::Instance()->DispatchEvent("Event_WheelModule_UpdatePinState", {}, std::string("1"));
    EXPECT_EQ(pin->currentIndex, 2) << "only an integer state";
    Release();
    Frame();
    // The 2 is the mode asked of the home, not the pin's index: the command test gets the same
    // call without having set any state.
    EXPECT_EQ(m_Home->calls, std::vector<std::string>{"slam 2 tip"});
}

TEST_F(WheelTest, EveryKeyRunsANewCommandOfItsAction) {
    ASSERT_TRUE(Load());
    struct Case {
        const char* key;
        const char* log;
        std::vector<std::string> calls;
    };
    // ResetLaser and GoBack leave no call or event behind here, so their log line is the only
    // proof that they ran.
    const std::vector<Case> cases = {
        {"Commond_WheelModule_ResetLaser", "[ResetLaserCommond] Execute", {}},
        {"Commond_WheelModule_Pin", "[PinCommond] Execute", {"slam 2 tip"}},
        {"Commond_WheelModule_Collect", "[CollectCommond] Execute", {"collect"}},
        {"Commond_WheelModule_SnapShot", "[SnapShotCommond] Execute", {"Event_TakePictureModule_SnapShot"}},
        {"Commond_WheelModule_OpenHome", "[OpenHomeCommond] Execute", {"Event_MainMenu_Toggle"}},
        {"Commond_WheelModule_CloseAll", "[CloseAllCommond] Execute", {"close all"}},
        {"Commond_WheelModule_GoBack", "[GoBackCommond] Execute", {}},
        {"Commond_WheelModule_RecordVideo", "[RecordScreenCommond] Execute", {"Event_VideoRecordModule_StartRecordVideo"}},
    };
    // Notifications go straight to the module's facade, so neither the view nor any input takes
    // part.
    auto facade = mvc::Facade::GetInstance(WheelModule::NAME);
    for (const Case& c : cases) {
        // The list and the log are emptied for each key, or a line from an earlier command could
        // satisfy the check.
        m_Home->calls.clear();
        m_Log->Clear();
        facade->SendNotification(c.key);
        EXPECT_TRUE((m_Log->CountContaining(engine::LogType::Log, c.log) > 0)) << c.key;
        EXPECT_EQ(m_Home->calls, c.calls) << c.key;
    }
    m_Home->calls.clear();
    // The same key stops a running recording and starts one otherwise, so the flag is set both
    // ways and the order of the two events is compared.
    PersistenceDataProxy::isRecordingVideo = true;
    facade->SendNotification("Commond_WheelModule_RecordVideo");
    PersistenceDataProxy::isRecordingVideo = false;
    facade->SendNotification("Commond_WheelModule_RecordVideo");
    EXPECT_EQ(m_Home->calls, (std::vector<std::string>{"Event_VideoRecordModule_StopRecordVideo",
                                                       "Event_VideoRecordModule_StartRecordVideo"}));

    // The facade pointer is kept across the unload, which shows that the commands are gone even
    // for someone who still holds it.
    ModuleManager::Instance()->UnloadModule<WheelModule>();
    m_Home->calls.clear();
    facade->SendNotification("Commond_WheelModule_CloseAll");
    EXPECT_TRUE(m_Home->calls.empty()) << "no command after the unload";
}

TEST_F(WheelTest, ARingPastAFullTurnPlacesNoButtonThere) {
    const Ref<engine::SceneObject> object = engine::Templates::Instantiate(WheelModule::VIEW_TEMPLATE);
    const Ref<WheelView> view = object->GetComponent<WheelView>();
    // Set before the first frame, which is when the buttons are placed. At 60° apart, the button
    // with index i belongs at i * 60°: index 3 at 180°, index 6 at 360° and index 7 at 420°, past
    // the full turn.
    view->m_IconAngleSpace = 60.0f;
    Frame();
    EXPECT_EQ(m_Log->CountContaining(engine::LogType::Error, "out of range!!!"), 1) << "only the eighth, at 420 degrees";
    const engine::Vector3 centre = view->m_ButtonRoot->position();
    EXPECT_NEAR((view->m_Buttons[6]->transform()->position() - centre).Magnitude(), view->m_IconCircleRadius, 1e-4f)
        << "360 degrees is still on the ring";
    EXPECT_NEAR(view->m_Buttons[3]->transform()->position().y - centre.y, -view->m_IconCircleRadius, 1e-4f)
        << "180 degrees is at the bottom";
}

TEST_F(WheelTest, TheWheelStaysOffFromDisableUntilEnable) {
    const Ref<WheelView> view = Load();
    ASSERT_TRUE(view);
    EventCenter::Instance()->DispatchEvent("Event_WheelModule_Disable");
    EXPECT_TRUE((m_Log->CountContaining(engine::LogType::Log, "[WheelMediator] DisableWheelModule") > 0));
    Open();
    EXPECT_FALSE(view->IsActive());
    // The trigger has to go up even though nothing opened, so that the next Open starts with a
    // fresh press.
    Release();
    Frame();
    // Picking up and dropping an item ends the disabled state without an Enable event, so Disable
    // is sent again before the next check.
    EventCenter::Instance()->DispatchEvent("Event_PicUp_Item");
    EventCenter::Instance()->DispatchEvent("Event_Drop_Item");
    EXPECT_TRUE(view->isAvailable) << "a dropped item makes it available";
    EventCenter::Instance()->DispatchEvent("Event_WheelModule_Disable");
    Open();
    EXPECT_FALSE(view->IsActive());
    Release();
    Frame();

    EventCenter::Instance()->DispatchEvent("Event_WheelModule_Enable");
    m_Home->dragged = true;
    Open();
    EXPECT_FALSE(view->IsActive()) << "not while a window is dragged";
    Release();
    Frame();
    m_Home->dragged = false;
    // Needs no second Enable: a drag only blocks the opening while it lasts.
    Open();
    EXPECT_TRUE(view->IsActive());
}

}  // namespace
}  // namespace dirudu
