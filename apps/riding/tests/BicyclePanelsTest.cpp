#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "apps/riding/BicycleAnalysis.h"
#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleKeyController.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/ExitAppCommand.h"
#include "apps/riding/MoveAppCommand.h"
#include "apps/riding/RidingAppService.h"
#include "apps/riding/RidingRegistrations.h"
#include "apps/riding/behaviours/ButtonInteractive.h"
#include "apps/riding/TweenScaleWidget.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "framework/modules/FacadeRefer.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/QuestionDialog_Common.h"
#include "home/dialogs/HomeShellCalls.h"
#include "home/shell/features/riding/RidingApp.h"
#include "home/shell/tests/features/FeatureFixture.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {
namespace {

using engine::Ref;

// A panel of the ride screen's type, as its template makes it.
class ScalingPanel : public TweenScaleWidget {
public:
    int ID() const override { return static_cast<int>(EActionType::RidingWidget); }
};

// Reports an owner sitting in a room without a shared ride. LeaveChannel answers before it
// returns, with whatever `leaves` holds at that moment, so a test can change the outcome between
// two exits.
class LeavingChannel : public RidingShareChannel {
public:
    bool leaves = true;
    bool InRoom() const override { return true; }
    bool InShareRide() const override { return false; }
    bool IsChannelOwner() const override { return true; }
    void LeaveChannel(std::function<void(bool)> callback) override { callback(leaves); }
};

// Swallows the home menu calls, for tests that don't look at them.
class NoHome : public HomeShellCalls {
public:
    void HideMainMenu() override {}
    void ShowMainMenu() override {}
    void SetIgnoreMenuCommand(bool) override {}
};

class LeaveListener : public mvc::Mediator {
public:
    LeaveListener() : mvc::Mediator("LeaveListener") {}
    std::vector<std::string> ListNotificationInterests() const override { return {"LeaveChannelCallback"}; }
    // The cast throws if the body is not exactly a bool, so a notification with another payload
    // fails the test instead of being recorded.
    void HandleNotification(const mvc::Notification& notification) override { Bodies.push_back(std::any_cast<bool>(notification.Body())); }
    std::vector<bool> Bodies;
};

// The panel manager on a riding scene of its own.
class BicyclePanelsTest : public testing::FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        // Registered before a test can ask for the panel, since the manager makes it from this
        // path on the first request.
        engine::Templates::Register("BicyclePrefabs/RidingWidget", [] {
            Ref<engine::SceneObject> object = engine::SceneObject::Create("RidingWidget");
            object->AddComponent<ScalingPanel>();
            return object;
        });
        m_Scene = engine::SceneObject::Create("BicycleParent");
        m_Manager = m_Scene->AddComponent<BicycleUIManager>();
        HomeShellCalls::Register(std::make_shared<NoHome>());
        RidingApp::Register(std::make_shared<RidingAppService>());
    }
    void TearDown() override {
        // The scene goes first, while the services its components may call are still registered.
        engine::Object::DestroyImmediate(m_Scene);
        RidingShareChannel::Register(nullptr);
        HomeShellCalls::Register(nullptr);
        RidingApp::Register(nullptr);
        // Cores are looked up by name and outlive a test. Removing them keeps one test's listeners
        // and commands from answering the next test's notifications.
        mvc::Facade::RemoveCore("ScreenShareModule");
        mvc::Facade::RemoveCore(BicycleFacade::NAME);
        FeatureFixture::TearDown();
    }

    Ref<engine::SceneObject> m_Scene;
    Ref<BicycleUIManager> m_Manager;
};

// Covers three outcomes of GetWidgetPanel: a new panel, the same panel again, and null. The child
// count of 1 after two requests shows that the second one built nothing extra.
TEST_F(BicyclePanelsTest, APanelWithATemplateIsMadeOnceUnderTheManagerAndOthersOnlyRegisterThemselves) {
    Ref<IWidgetUI> first = m_Manager->GetWidgetPanel(EActionType::RidingWidget);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->transform()->parent() == m_Scene->transform());
    EXPECT_TRUE(m_Manager->GetWidgetPanel(EActionType::RidingWidget) == first);
    EXPECT_EQ(m_Scene->transform()->childCount(), 1);
    for (const EActionType type : {EActionType::None, EActionType::HomPageWidget, EActionType::EarthWidget, EActionType::Length})
        EXPECT_FALSE(m_Manager->GetWidgetPanel(type)) << static_cast<int>(type);
    // Unlike the types in the loop, this one does lead to a template path, but SetUp registers
    // nothing there. The result is still null, with one logged line naming the path.
    EXPECT_FALSE(m_Manager->GetWidgetPanel(EActionType::RideCompleteWidget)) << "no template registered";
    EXPECT_EQ(LogCount("[bicycle] WidgetFactory no template at BicyclePrefabs/RideComplete"), 1u);
    // The first call removes the registration and returns true. The second finds nothing to remove
    // and returns false, so unregistering twice is harmless.
    EXPECT_TRUE(m_Manager->UnRegisterWidget(*first));
    EXPECT_FALSE(m_Manager->UnRegisterWidget(*first));
}

TEST_F(BicyclePanelsTest, APanelReopenedWhileItClosesStaysOpenAndAClosedOneSwitchesOff) {
    Ref<IWidgetUI> panel = m_Manager->GetWidgetPanel(EActionType::RidingWidget);
    ASSERT_TRUE(panel);
    panel->Open();
    // Opening sets the start scale at once, before any step has run. It starts at 0.001, not at
    // zero, and grows to one.
    EXPECT_NEAR(panel->transform()->localScale().x, 0.001f, 1e-6f);
    Step(60);
    EXPECT_TRUE(panel->transform()->localScale() == engine::Vector3::one);
    panel->Close();
    // Short enough to leave the closing tween unfinished when Open is called again. The next 60
    // steps give a leftover close time to finish, which would switch the panel off if reopening
    // had not cancelled its effect.
    Step(20);
    panel->Open();
    Step(60);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_TRUE(panel->sceneObject()->activeSelf());
    EXPECT_TRUE(panel->transform()->localScale() == engine::Vector3::one);
    panel->Close();
    Step(60);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FALSE(panel->sceneObject()->activeSelf());
}

TEST_F(BicyclePanelsTest, ExitingTellsTheShareWhatLeavingTheChannelReportedAndTheMoveButtonPicksTheWindowUp) {
    auto channel = std::make_shared<LeavingChannel>();
    RidingShareChannel::Register(channel);
    auto listener = std::make_shared<LeaveListener>();
    // The listener sits on the screen share facade while ExitApp is sent on the riding one, so a
    // recorded body proves that the command carried the result across.
    FacadeRefer::ScreenShareFacade()->RegisterMediator(listener);
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    facade->RegisterCommand<ExitAppCommand>("ExitApp");
    facade->RegisterCommand<MoveAppCommand>("MoveApp");
    // The same command runs twice with opposite outcomes, so the bodies must read true, then
    // false. A command that always reported success would give true, true.
    for (const bool leaves : {true, false}) {
        channel->leaves = leaves;
        facade->SendNotification("ExitApp");
    }
    EXPECT_EQ(listener->Bodies, (std::vector<bool>{true, false})) << "a failed leave is reported as failed";

    // MoveApp acts on the window held as BicycleCommon's parent, so the window has to be open, and
    // be that parent, before the command is sent.
    Ref<MovableWidget> window = Open(Entry("BicycleWidgetContent", "Cycling"));
    ASSERT_TRUE(BicycleCommon::Parent() == window->sceneObject());
    facade->SendNotification("MoveApp", engine::Vector3::zero);
    EXPECT_TRUE(window->m_InteractiveItem->IsBeingSelected());
    // Ends the selection so that it doesn't outlast the test.
    window->m_InteractiveItem->Deselected();
}

// Whether "ExitApp" reached the riding facade.
class ExitListener : public mvc::Mediator {
public:
    ExitListener() : mvc::Mediator("ExitListener") {}
    std::vector<std::string> ListNotificationInterests() const override { return {"ExitApp"}; }
    // Counts instead of setting a flag, so an exit sent twice would show up as 2.
    void HandleNotification(const mvc::Notification&) override { ++Exits; }
    int Exits = 0;
};

class RecordingHomeCalls : public HomeShellCalls {
public:
    std::vector<std::string> Calls;
    void HideMainMenu() override {}
    void ShowMainMenu() override {}
    // Keeps the calls in order as words, so a test can compare the whole sequence and notice a
    // repeated or missing one.
    void SetIgnoreMenuCommand(bool ignore) override { Calls.push_back(ignore ? "Ignore" : "Accept"); }
};

TEST_F(BicyclePanelsTest, AShortHomePressAsksToLeaveASecondTakesTheQuestionBackAndALongOneDoesNeither) {
    DialogTemplates::Register();
    auto home = std::make_shared<RecordingHomeCalls>();
    // Replaces the service from SetUp before the key controller is added; otherwise the
    // controller's first call would go to the silent one and not be recorded.
    HomeShellCalls::Register(home);
    auto exits = std::make_shared<ExitListener>();
    BicycleFacade::GetInstance()->RegisterMediator(exits);
    Ref<BicycleKeyController> keys = m_Scene->AddComponent<BicycleKeyController>();
    // One full press: button down, a step, perhaps a recentre while it is held, another step, then
    // release with no button bits set. The steps between let the controller see the held and the
    // released state separately.
    auto press = [this](bool recentre) {
        Button(ControllerButton::HOME);
        Step(1);
        if (recentre) ZVInput::OnControllerRecentered.Invoke();
        Step(1);
        Button(static_cast<ControllerButton>(0));
        Step(1);
    };
    press(false);
    EXPECT_EQ(home->Calls, (std::vector<std::string>{"Ignore"})) << "the home menu leaves the button to the ride";
    Ref<QuestionDialog_Common> question = keys->m_ExitPanel;
    ASSERT_TRUE(question);
    // Copied now because the second press clears m_ExitPanel, and the container is asked about
    // this id afterwards.
    const int id = question->id;
    EXPECT_TRUE(question->transform()->localPosition() == engine::Vector3(0, 0, -200));
    press(false);
    EXPECT_FALSE(keys->m_ExitPanel);
    // The controller drops its reference immediately, but the dialog may take some time to close,
    // so the container is checked only after these steps.
    Step(60);
    EXPECT_FALSE(DialogContainer::Default()->GetDialog(id)) << "the container let the question go";
    press(true);
    EXPECT_FALSE(keys->m_ExitPanel) << "a press that recentred the controller asks nothing";
    press(false);
    ASSERT_TRUE(keys->m_ExitPanel);
    Step(60);
    keys->m_ExitPanel->OnClickConfirmButton();
    EXPECT_EQ(exits->Exits, 1);
    // Drops the earlier "Ignore", leaving only what deactivating the scene causes.
    home->Calls.clear();
    m_Scene->SetActive(false);
    EXPECT_EQ(home->Calls, (std::vector<std::string>{"Accept"})) << "gone with the riding scene, the button is the home's again";
}

TEST_F(BicyclePanelsTest, TheRidingMomentsGoToAnalyticsWithTheirOneParameterAndARideEndIsTwoEvents) {
    // Discards events logged during set-up, so the index of an event matches its row in the table
    // below.
    Events->clear();
    BicycleAnalysis::OpenBicycle(BicycleAnalysis::OpenBicycleType::RECOMMEND);
    BicycleAnalysis::CloseBicycle(12.5f);
    BicycleAnalysis::PreviewRoute("eu1");
    BicycleAnalysis::ClickRoute("eu2");
    BicycleAnalysis::StartRiding("eu3");
    BicycleAnalysis::EndRide(BicycleAnalysis::EndRideType::TOUR_END);
    BicycleAnalysis::EndRide(30.0f);
    // A row holds either a text or a number. An empty text marks a numeric row: the exit row has
    // "" and 12.5, so its duration is read as a double, while the open row compares "RECOMMEND" as
    // a string.
    struct Expected {
        const char* name;
        const char* key;
        std::string text;
        double number;
    };
    const Expected expected[] = {
        {"vezaruvuzer_ARCycling_open", "from", "RECOMMEND", 0},
        {"vezaruvuzer_ARCycling_exit", "duration", "", 12.5},
        {"vezaruvuzer_ARCycling_preview", "tour_id", "eu1", 0},
        {"vezaruvuzer_ARCycling_tour_click", "tour_id", "eu2", 0},
        {"vezaruvuzer_ARCycling_tour_start", "tour_id", "eu3", 0},
        {"vezaruvuzer_ARCycling_tour_end", "reason", "TOUR_END", 0},
        {"vezaruvuzer_ARCycling_tour_end", "duration", "", 30.0},
    };
    // Stops here on a count mismatch, since the loop indexes the events by the table's length.
    ASSERT_EQ(Events->size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& sent = (*Events)[i];
        EXPECT_EQ(sent.name, expected[i].name) << i;
        if (expected[i].text.empty()) EXPECT_DOUBLE_EQ(sent.bundle.GetValue<double>(expected[i].key), expected[i].number) << i;
        else EXPECT_EQ(sent.bundle.GetValue<std::string>(expected[i].key), expected[i].text) << i;
    }
}

TEST_F(BicyclePanelsTest, TheRidingScenesExitAndMoveButtonsSendTheirCommands) {
    RidingRegistrations::RegisterTemplates();
    auto exits = std::make_shared<ExitListener>();
    BicycleFacade::GetInstance()->RegisterMediator(exits);
    struct MoveListener : mvc::Mediator {
        MoveListener() : mvc::Mediator("MoveListener") {}
        std::vector<std::string> ListNotificationInterests() const override { return {"MoveApp"}; }
        void HandleNotification(const mvc::Notification& notification) override {
            // A body of another type gives null and is skipped, so the count of 1 checked later
            // also proves that a Vector3 was sent.
            if (const auto* at = notification.BodyAs<engine::Vector3>()) Positions.push_back(*at);
        }
        std::vector<engine::Vector3> Positions;
    };
    auto moves = std::make_shared<MoveListener>();
    BicycleFacade::GetInstance()->RegisterMediator(moves);
    Ref<engine::SceneObject> scene = engine::Templates::Instantiate(RidingApp::BICYCLE_PARENT);
    scene->SetActive(true);
    Step(1);
    Ref<ButtonInteractive> exit, move;
    for (const Ref<ButtonInteractive>& button : scene->GetComponentsInChildren<ButtonInteractive>()) {
        if (button->sceneObject()->name() == "ExitButton") exit = button;
        if (button->sceneObject()->name() == "MoveButton") move = button;
    }
    ASSERT_TRUE(exit && move);
    move->OnPointerClickEvent();
    ASSERT_EQ(moves->Positions.size(), 1u);
    // The move command carries the button's world position, not its position within the scene.
    EXPECT_TRUE(moves->Positions[0] == move->transform()->position());
    EXPECT_EQ(exits->Exits, 0);
    exit->OnPointerClickEvent();
    EXPECT_EQ(exits->Exits, 1);
    // This scene is separate from m_Scene, which is the only one the fixture's TearDown destroys
    // by name.
    engine::Object::DestroyImmediate(scene);
}

}  // namespace
}  // namespace dirudu
