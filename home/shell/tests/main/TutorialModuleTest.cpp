/*
 * Plays the tutorial module inside a complete home scene, from the first start through closing,
 * skipping, sharing and the group lesson to the end of the host. Tests steer it with events sent
 * through the EventCenter, as Raise does, or with direct calls to the trigger manager. They read
 * the outcome from the manager's state, the captured log, the analytics counts and a few static
 * switches. StartTheHome has to come first, and RunUntilANodeRuns has to succeed before a test
 * acts on the running lesson, because the tutorial's files are read over several frames.
 */
#include "home/dialogs/tutorial/TutorialModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/ModuleManager.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/settings/Constant.h"
#include "home/dialogs/tutorial/AbstractTutorialNode.h"
#include "home/dialogs/tutorial/GroupPage_1_Mediator.h"
#include "home/dialogs/tutorial/TutorialTemplates.h"
#include "home/dialogs/tutorial/TutorialTriggerManager.h"
#include "home/dialogs/tutorial/TutorialView.h"
#include "home/dialogs/tutorial/guides/WindowGuides.h"
#include "home/icons/AppIcon.h"
#include "home/icons/AppIconFactory.h"
#include "home/icons/AppIconService.h"
#include "home/icons/groups/IconGroupTemplates.h"
#include "home/icons/pages/PageScrolleView.h"
#include "home/icons/pages/PageTemplates.h"
#include "home/shell/main/HomeCenter.h"
#include "home/shell/main/MainScene.h"
#include "home/shell/tests/main/HomeFixture.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/CustomiseControllerExtendHandler.h"

namespace dirudu {
namespace {

using engine::LogType;

// The main scene with the shipped tutorial files, at the application's first start or a later one.
class TutorialModuleTest : public testing::HomeFixture {
protected:
    // The controller switches, the laser flag and the icon service are static and outlive the
    // host, so they are put back here, or the next test would start with this one's values. The
    // base class comes last because it takes down what SetUp and StartHome built.
    void TearDown() override {
        CustomiseControllerExtendHandler::ResetSwitches();
        PersistenceDataProxy::checkLaserLostEnabled = false;
        AppIcons::Register(nullptr);
        HomeFixture::TearDown();
    }
    // Icons are optional because only the group lesson needs real app icons; the other tests start
    // without them. The function returns void because a fatal gtest assertion may only stand in a
    // void function.
    void StartTheHome(bool firstStart, bool withIcons = false) {
        StartHome(firstStart);
        if (withIcons) {
            // The icons' templates and service, as the application registers them.
            AppIconFactory::RegisterTemplates();
            IconGroupTemplates::Register();
            PageTemplates::Register();
            AppIcons::Register(std::make_shared<AppIconService>());
        }
        // The templates are registered before Build, so that the scene can be made from them. The
        // module appears some frames later, hence the wait below.
        MainScene::RegisterTemplates();
        TutorialTemplates::Register();
        MainScene::Build();
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(Module()); }));
    }
    // The result is null both while no module of that name is loaded and when the loaded one has
    // another type, so callers can poll it until it turns non-null.
    static std::shared_ptr<TutorialModule> Module() {
        return std::dynamic_pointer_cast<TutorialModule>(ModuleManager::Instance()->GetModule(TutorialModule::NAME));
    }
    static TutorialTriggerManager& Manager() { return TutorialTriggerManager::Instance(); }
    // Runs until the tutorial's files are read and a node runs.
    bool RunUntilANodeRuns() { return RunUntil([] { return static_cast<bool>(Manager().CurrentNode()); }, 3000); }
    static bool MenuIgnored() { return HomeCenter::Instance()->GetIgnoreMenuCommand(); }
    static void Raise(const char* eventName) { EventCenter::Instance()->DispatchEvent(eventName); }
    // Counts the log line written when the main menu comes back, which tells a real return from
    // the mere lifting of the ignore flag.
    int MenuReturns() { return Log().Count(LogType::Log, "[TutorialModule] ShowMainMenu"); }
};

TEST_F(TutorialModuleTest, TheFirstStartOpensTheTutorialAndOnlyItsFinishEndsTheFirstOpening) {
    StartTheHome(true);
    EXPECT_EQ(Log().Count(LogType::Log, "[TutorialModule] OpenTutorial"), 1);
    // The default passed here is true, so false can only come from a stored value.
    EXPECT_FALSE(DataPersistence::Get<bool>(Constant::IsFirstStartUpKey, true)) << "stored at once";
    EXPECT_TRUE(MenuIgnored()) << "the main menu is hidden";
    EXPECT_FALSE(PersistenceDataProxy::checkLaserLostEnabled);
    EXPECT_FALSE(CustomiseControllerExtendHandler::Enable0DOF());
    EXPECT_FALSE(CustomiseControllerExtendHandler::EnableTakeBack());
    EXPECT_FALSE(CustomiseControllerExtendHandler::EnableCalibration());
    EXPECT_EQ(CountEvents("vezaruvuzer_tutorial_first_open"), 1);
    EXPECT_EQ(CountEvents("vezaruvuzer_tutorial_open"), 1);
    ASSERT_TRUE(RunUntilANodeRuns());
    ASSERT_TRUE(Module()->View());
    EXPECT_TRUE(Module()->View()->sceneObject()->activeSelf()) << "the first node shows the panel";

    // The close button: the controller's extras at once, the main menu 0.6 s later.
    Raise(Constant::Event_Tutorial_Close);
    EXPECT_EQ(Manager().CurrentState(), TutorialState::Stopped);
    EXPECT_TRUE(CustomiseControllerExtendHandler::Enable0DOF());
    EXPECT_TRUE(CustomiseControllerExtendHandler::EnableCalibration());
    EXPECT_FALSE(Module()->View()->sceneObject()->activeSelf());
    // At 60 frames a second 0.6 s is 36 frames: after 33 the menu must still be away, and after 33
    // + 6 = 39 it must be back.
    Settle(33);
    EXPECT_EQ(MenuReturns(), 0);
    EXPECT_TRUE(MenuIgnored());
    Settle(6);
    EXPECT_EQ(MenuReturns(), 1);
    EXPECT_FALSE(MenuIgnored());
    EXPECT_TRUE(PersistenceDataProxy::checkLaserLostEnabled);
    EXPECT_EQ(CountEvents("vezaruvuzer_tutorial_first_open"), 1) << "a close is not the first opening's end";
    EXPECT_EQ(CountEvents("vezaruvuzer_tutorial_close"), 1);

    // Opened again and skipped to its end, it finishes: the first opening ends there.
    Raise(Constant::Event_Tutorial_Open);
    // One skip is sent for each lesson. The wait before each skip matters, because the next lesson
    // may start only some frames after the last one ended.
    for (int item = 0; item < Manager().GetTutorialNodeCount(); ++item) {
        ASSERT_TRUE(RunUntilANodeRuns()) << item;
        Raise(Constant::Event_Tutorial_Skip);
    }
    EXPECT_EQ(Manager().CurrentState(), TutorialState::Stopped);
    EXPECT_EQ(Log().Count(LogType::Log, "[TutorialModule] LogEndEvent m_IsFirstStarted = True"), 1);
    // One event came with the opening at the start and the second by the end of this run; the
    // close in between added none, as checked above.
    EXPECT_EQ(CountEvents("vezaruvuzer_tutorial_first_open"), 2);
    EXPECT_FALSE(Module()->IsFirstStarted());
}

TEST_F(TutorialModuleTest, TheGroupLessonShowsItsOwnPageWithTheSimulatedAppMarkedUntilTheWindowIsPutDown) {
    StartTheHome(true, true);
    ASSERT_TRUE(RunUntilANodeRuns());
    // Gives an empty id between two lessons, when no node is current, so comparing ids never
    // dereferences null.
    const auto runningId = [] { return Manager().CurrentNode() ? Manager().CurrentNode()->GuideInfo().id : std::string(); };
    // The next button, lesson by lesson, up to the group page.
    for (int item = 0; item < Manager().GetTutorialNodeCount() && runningId() != "group_page"; ++item) {
        Manager().StepDownToNextKeyFrame();
        ASSERT_TRUE(RunUntilANodeRuns()) << item;
    }
    ASSERT_EQ(runningId(), "group_page");
    // The page stays up while the lesson waits for the window.
    ASSERT_TRUE(RunUntil([&] { return runningId() == "set_down_app"; }, 600));
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Find(TutorialTemplates::GroupPageName);
    ASSERT_TRUE(root) << "the lesson shows no group page";
    engine::Ref<GroupPage_1_Mediator> page = root->GetComponent<GroupPage_1_Mediator>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->m_ScrollView);
    // The page exists before its icons do, so the test waits for the marked one. Passing true also
    // searches inactive children.
    ASSERT_TRUE(RunUntil([&] { return !page->m_ScrollView->GetComponentsInChildren<GroupPage_1_TutorialIcon>(true).empty(); }));
    EXPECT_EQ(page->m_GroupPage->focusPackageName, "simulate.widget_1");
    std::vector<std::string> shown;
    for (const engine::Ref<AppIcon>& icon : page->m_ScrollView->GetComponentsInChildren<AppIcon>(true))
        shown.push_back(icon->GetAppInfo()->packageName);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "simulate.widget_2"), shown.end()) << "both simulated apps reach the app list";
    const std::vector<engine::Ref<GroupPage_1_TutorialIcon>> marked =
        page->m_ScrollView->GetComponentsInChildren<GroupPage_1_TutorialIcon>(true);
    // Exactly one icon carries the mark although both simulated apps are in the list, so the mark
    // must follow focusPackageName.
    ASSERT_EQ(marked.size(), 1u);
    engine::Ref<AppIcon> focused = marked[0]->GetComponent<AppIcon>();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->GetAppInfo()->packageName, "simulate.widget_1");
    // Invokes the click handler directly. It hides the icon list, but the lesson goes on until the
    // window is put down.
    focused->OnClick.Invoke();
    EXPECT_FALSE(page->m_ScrollView->sceneObject()->activeSelf());
    EXPECT_EQ(runningId(), "set_down_app") << "the icon's click is not the lesson's end";

    // Putting the window down ends the lesson and takes the page away.
    Manager().Tirgger("Trigger_SetDownApp");
    // Both conditions are needed: between lessons the id is empty, which already differs from
    // "set_down_app" although no next lesson runs yet.
    ASSERT_TRUE(RunUntil([&] { return runningId() != "set_down_app" && static_cast<bool>(Manager().CurrentNode()); }));
    EXPECT_TRUE(RunUntil([] { return !engine::SceneObject::Find(TutorialTemplates::GroupPageName); }));
}

TEST_F(TutorialModuleTest, ALaterStartOpensNothingAndChecksForALostLaser) {
    StartTheHome(false);
    Settle(10);
    EXPECT_EQ(Log().Count(LogType::Log, "[TutorialModule] FirstStart:False"), 1);
    EXPECT_EQ(Log().Count(LogType::Log, "[TutorialModule] OpenTutorial"), 0);
    EXPECT_TRUE(PersistenceDataProxy::checkLaserLostEnabled);
    EXPECT_NE(Manager().CurrentState(), TutorialState::Playing);
}

TEST_F(TutorialModuleTest, AShareClosesTheTutorialWithoutTheMenusReturnAndALaterShareCostsTheNextNothing) {
    StartTheHome(true);
    int otherListener = 0;
    // A second listener on the same event shows whether the tutorial's own handling leaves other
    // listeners in place.
    EventCenter::Instance()->AddEventListener(Constant::Event_Share_Open,
                                              EventCenter::Handler([&](const std::any&, const EventCenter::Args&) { ++otherListener; }));
    Raise(Constant::Event_Tutorial_Open);
    ASSERT_TRUE(RunUntilANodeRuns());
    Raise(Constant::Event_Share_Open);
    EXPECT_EQ(otherListener, 1) << "the tutorial does not take the share's other listeners";
    EXPECT_EQ(Manager().CurrentState(), TutorialState::Stopped);
    EXPECT_FALSE(MenuIgnored()) << "menu commands are taken at once";
    // 60 frames is well past the 36 of a normal close's delay, so a menu return that was merely
    // late would be counted here.
    Settle(60);
    EXPECT_EQ(MenuReturns(), 0);
    EXPECT_TRUE(PersistenceDataProxy::checkLaserLostEnabled);

    // A share while no tutorial plays leaves the next tutorial's close as it is.
    Raise(Constant::Event_Share_Open);
    // If a share with nothing playing left the force-quit mark set, the next close would be taken
    // for a forced one and the menu would not return.
    EXPECT_FALSE(Module()->IsForceQuit());
    Raise(Constant::Event_Tutorial_Open);
    ASSERT_TRUE(RunUntilANodeRuns());
    Raise(Constant::Event_Tutorial_Close);
    Settle(40);
    EXPECT_EQ(MenuReturns(), 1);
    EXPECT_EQ(otherListener, 2);
}

// A host that ends with the module still loaded takes the module with it: a later host's recentre
// and home click reach nothing of it (under AddressSanitizer, no call into freed memory).
TEST_F(TutorialModuleTest, AHostEndingWithTheModuleLoadedLeavesNoHandlerOnTheControllersEvents) {
    // The event is static and may already hold handlers from elsewhere, so the test compares with
    // this count instead of with zero.
    const std::size_t recentreHandlers = ZVInput::OnControllerRecentered.Count();
    StartTheHome(false);
    // A weak pointer watches the module without keeping it alive; a shared one held here would
    // stop it from ending with its host.
    std::weak_ptr<TutorialModule> module = Module();
    ASSERT_FALSE(module.expired());
    EXPECT_GT(ZVInput::OnControllerRecentered.Count(), recentreHandlers);
    // The log capture goes before the host and, further down, comes back after the new host, so
    // its life always lies inside a host's.
    m_Log.reset();
    m_Host.reset();
    ASSERT_TRUE(module.expired()) << "the module went with its host";

    m_Host = std::make_unique<engine::Host>(m_HostOptions);
    m_Log = std::make_unique<testing::LogCapture>();
    EXPECT_EQ(ZVInput::OnControllerRecentered.Count(), recentreHandlers);
    ZVInput::OnControllerRecentered.Invoke();
    // Plays a full home click on every controller: the press is checked first, then cleared before
    // the release is checked, so each check sees only one of the two.
    for (ControllerState& state : ZVInput::States()) {
        state.buttonsDown = ControllerButton::HOME;
        state.CheckButtonEvents();
        state.buttonsDown = NoButton;
        state.buttonsUp = ControllerButton::HOME;
        state.CheckButtonEvents();
        state.buttonsUp = NoButton;
    }
    EXPECT_EQ(Log().Count(LogType::Log, "[TutorialModule] Controller Recentered"), 0);
}

}  // namespace
}  // namespace dirudu
