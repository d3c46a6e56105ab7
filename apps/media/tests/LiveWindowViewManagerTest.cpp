#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "apps/media/LiveWindowViews.h"
#include "apps/media/MediaRegistrations.h"
#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/online/YoutubeManager.h"
#include "apps/media/windows/LiveProgramMainView.h"
#include "apps/media/windows/LiveWindowHanleView.h"
#include "apps/media/windows/LiveWindowViewManager.h"
#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "framework/settings/Constant.h"
#include "framework/time/DateTime.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/MediaPlayDialog_Common.h"
#include "home/dialogs/HomeShellCalls.h"
#include "home/shell/LiveMediaCentre.h"
#include "home/shell/features/live/LiveModule.h"
#include "home/shell/tests/features/FeatureFixture.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/ModuleManager.h"
#include "mvc/Facade.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/CustomiseControllerExtendHandler.h"

namespace dirudu {
namespace {

using engine::Ref;

// Counts the calls that hide and show the home menu, so a test can compare totals before and after
// an action. Ignoring the menu command has no effect here.
class CountingHome : public HomeShellCalls {
public:
    int Hidden = 0;
    int Shown = 0;
    void HideMainMenu() override { ++Hidden; }
    void ShowMainMenu() override { ++Shown; }
    void SetIgnoreMenuCommand(bool) override {}
};

// A live window that records its bar buttons and leaves the registry when it closes.
class RecordingWindow : public LiveWindowViewBase {
public:
    // The first value is the back button, the second the close button. Both start false, while the
    // tests expect the first to be true, so an expectation cannot be met unless the manager has
    // called SetBtnState.
    std::pair<bool, bool> Buttons{false, false};
    int Closed = 0;
    void SetBtnState(bool isBlack, bool isClose) override { Buttons = {isBlack, isClose}; }
    // Closing takes the window out of the registry but leaves its scene object alive, so a test
    // can still read Closed and Buttons afterwards. The counter shows a second close as 2 instead
    // of hiding it.
    void CloseUI() override {
        ++Closed;
        LiveWindowViewManager::DeleteWindowView(this);
    }
};

// Registers the services the manager relies on and remembers the windows a test opens. GoogleTest
// builds a new fixture object for each test, so the counters and the window list start fresh,
// while the static state has to be put back by TearDown.
class LiveWindowViewManagerTest : public testing::FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        DialogTemplates::Register();
        HomeShellCalls::Register(m_Home);
        // Read before a test can change it, because the target frame rate belongs to the whole
        // application.
        m_FrameRate = engine::Application::targetFrameRate();
        m_Proxy = std::make_shared<LiveInfoProxy>();
        LiveFacade::GetInstance()->RegisterProxy(m_Proxy);
    }
    // Views go first, while the proxy and the home shell they may call are still registered. The
    // registrations are taken away after the base fixture has been torn down.
    void TearDown() override {
        LiveWindowViewManager::DeleteAllView();
        LiveWindowViewManager::DestroyParentOffSetObj();
        // The recorded windows only unregister when they close, so their scene objects are
        // destroyed here. The list may hold an empty reference, which is skipped.
        for (const Ref<RecordingWindow>& window : m_Windows)
            if (window) engine::Object::DestroyImmediate(window->sceneObject());
        engine::Application::SetTargetFrameRate(m_FrameRate);
        CustomiseControllerExtendHandler::ResetSwitches();
        // A static set by the region test; it goes back to a constant, not to a saved value.
        YoutubeManager::Region = "US";
        FeatureFixture::TearDown();
        HomeShellCalls::Register(nullptr);
        mvc::Facade::RemoveCore(LiveFacade::NAME);
    }
    // Stores the window before registering it, so m_Windows is in opening order and TearDown can
    // destroy the object. Registering is what makes the manager set the bar buttons of the open
    // windows.
    Ref<RecordingWindow> OpenWindow() {
        Ref<RecordingWindow> window = engine::SceneObject::Create("LiveWindow")->AddComponent<RecordingWindow>();
        m_Windows.push_back(window);
        LiveWindowViewManager::AddWindowView(window.Get());
        return window;
    }
    // A main view that does not exist counts as not shown. activeSelf reads the object's own flag,
    // whatever the state of its parents.
    static bool MainViewShown() {
        const Ref<LiveProgramMainView> view = LiveWindowViewManager::LiveMainView();
        return view && view->sceneObject()->activeSelf();
    }
    // Holds the button for one frame and releases it for the next, since the exit view acts on a
    // release. With recentre set, the event fires between the two, while the button is still down.
    void HomePress(bool recentre = false) {
        Button(ControllerButton::HOME);
        Step(1);
        if (recentre) ZVInput::OnControllerRecentered.Invoke();
        Button(NoButton);
        Step(1);
    }
    // Finds the exit dialog through the id kept by the exit view on the parent object; an id of 0
    // means none is open. The parent object must exist, so after leaving a test checks
    // ParentOffSetObj itself instead of calling this.
    Ref<MediaPlayDialog_Common> ExitDialog() {
        Ref<LiveWindowHanleView> exit = LiveWindowViewManager::ParentOffSetObj()->GetComponent<LiveWindowHanleView>();
        if (!exit || exit->m_ShutDownDialogID == 0) return nullptr;
        return DialogContainer::Instance()->GetDialog<MediaPlayDialog_Common>(exit->m_ShutDownDialogID);
    }

    std::shared_ptr<CountingHome> m_Home = std::make_shared<CountingHome>();
    std::shared_ptr<LiveInfoProxy> m_Proxy;
    std::vector<Ref<RecordingWindow>> m_Windows;
    int m_FrameRate = 0;
};

// Follows the bar buttons as the count goes 0, 1, 2, 1, 0, then fills the registry to its limit. A
// lone window has (true, false) and two windows have (true, true) each.
TEST_F(LiveWindowViewManagerTest, ALoneWindowOffersOnlyItsBackButtonAndTheLastToCloseBringsTheMainViewBack) {
    LiveWindowViewManager::CreateLiveProgramMainView();
    ASSERT_TRUE(LiveWindowViewManager::LiveMainView());
    EXPECT_TRUE(LiveWindowViewManager::OffSetObj()) << "the root template names its window root";
    EXPECT_TRUE(LiveWindowViewManager::LiveMainView()->transform()->parent() == LiveWindowViewManager::OffSetObj()->transform());
    // Hides the main view first, so that seeing it later proves the last close brought it back.
    LiveWindowViewManager::LiveMainView()->SetObjState(false, nullptr);

    Ref<RecordingWindow> first = OpenWindow();
    EXPECT_EQ(first->Buttons, std::make_pair(true, false));
    Ref<RecordingWindow> second = OpenWindow();
    EXPECT_EQ(first->Buttons, std::make_pair(true, true));
    EXPECT_EQ(second->Buttons, std::make_pair(true, true));
    EXPECT_EQ(LiveWindowViewManager::GetWindowViewCount(), 2);

    second->CloseUI();
    EXPECT_EQ(first->Buttons, std::make_pair(true, false)) << "alone again";
    // One window is still open, so closing the second must not show the main view yet.
    EXPECT_FALSE(MainViewShown());
    first->CloseUI();
    EXPECT_TRUE(MainViewShown());
    EXPECT_EQ(LiveWindowViewManager::GetWindowViewCount(), 0);

    // The registry is empty at this point, so there must be room before each of the WindowCountMax
    // windows, and none once the loop ends.
    for (int i = 0; i < LiveWindowViewManager::WindowCountMax; ++i) {
        EXPECT_TRUE(LiveWindowViewManager::IsCanCreateView());
        OpenWindow();
    }
    EXPECT_FALSE(LiveWindowViewManager::IsCanCreateView());
    // Sorting moves the given window to the front of the list; the newest is used because it was
    // registered last.
    LiveWindowViewManager::SetLivingWindowSort(m_Windows.back().Get());
    EXPECT_EQ(LiveWindowViewManager::m_WindowViewList.front(), m_Windows.back().Get());
    LiveWindowViewManager::DeleteAllView();
    // Indexes 0 and 1 are the windows closed by hand above, so the loop covers those that
    // DeleteAllView had to close, once each.
    for (std::size_t i = 2; i < m_Windows.size(); ++i) EXPECT_EQ(m_Windows[i]->Closed, 1);
    EXPECT_EQ(LiveWindowViewManager::GetWindowViewCount(), 0);
}

// A yaw of 90 degrees turns forward to +x, so the main view is expected at 2.5 * (1, 0, 0) = (2.5,
// 0, 0). The window's own position (4, 1, -3) must not enter the result, which is why it is far
// from the origin on every axis.
TEST_F(LiveWindowViewManagerTest, ABackButtonPlacesTheMainViewAlongThatWindowsForwardFromTheOrigin) {
    LiveWindowViewManager::CreateLiveProgramMainView();
    Ref<RecordingWindow> window = OpenWindow();
    window->transform()->SetPositionAndRotation(engine::Vector3(4, 1, -3), engine::Quaternion::Euler(0, 90, 0));
    LiveWindowViewManager::DeleteAllViewByBarUIBlackBtn(window->transform());
    const Ref<engine::Transform> view = LiveWindowViewManager::LiveMainView()->transform();
    EXPECT_TRUE(MainViewShown());
    EXPECT_NEAR(view->position().x, 2.5f, 1e-4f);
    EXPECT_NEAR(view->position().y, 0.0f, 1e-4f);
    EXPECT_NEAR(view->position().z, 0.0f, 1e-4f);
    // Comparing the forward vectors by the length of their difference avoids comparing
    // quaternions, where q and -q are the same rotation.
    EXPECT_NEAR((view->forward() - window->transform()->forward()).Magnitude(), 0.0f, 1e-4f) << "turned like the window";
    EXPECT_EQ(window->Closed, 1);
}

TEST_F(LiveWindowViewManagerTest, TheProgrammeOnNowRunsFromItsStartUpToItsStopByFullDateAndTime) {
    // Taken once, so the cases share one reference time. IsLiving gets no time from the test, so
    // the margins have to outlast the moments between this line and the checks.
    const DateTime now = DateTime::UtcNow();
    // Writes the guide's time format: fourteen digits without separators, a space, and a zero
    // offset that matches the UTC clock above. Fractions of a second are dropped.
    auto stamp = [](const DateTime& time) { return time.ToString("yyyyMMddHHmmss") + " +0000"; };
    struct Case {
        const char* name;
        DateTime start;
        DateTime stop;
        bool on;
    };
    // The last two cases catch a comparison by time of day alone. At 12:00, "across midnight" runs
    // from 16:00 the day before to 08:00 the day after, which looks off by the clock but is on;
    // "yesterday at this hour" runs from 11:30 to 12:30, which looks on but ended a day ago.
    const Case cases[] = {
        {"on now", now.AddMinutes(-30), now.AddMinutes(30), true},
        {"just ended", now.AddMinutes(-60), now.AddSeconds(-2), false},
        {"ended an hour ago", now.AddMinutes(-150), now.AddMinutes(-70), false},
        {"starts soon", now.AddMinutes(5), now.AddMinutes(65), false},
        {"across midnight", now.AddHours(-20), now.AddHours(20), true},
        {"yesterday at this hour", now.AddDays(-1).AddMinutes(-30), now.AddDays(-1).AddMinutes(30), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LiveWindowViewManager::IsLiving(stamp(c.start), stamp(c.stop)), c.on);
    }

    ProgramInfo guide;
    // The order matters. The ended and the unreadable entry come before "Current", so the lookup
    // has to pass over both; "Later match" is on as well, so the first match has to win.
    guide.ProgramInfoItems = {{stamp(cases[1].start), stamp(cases[1].stop), "Earlier"},
                              {"broken", "broken", "Broken"},
                              {stamp(cases[0].start), stamp(cases[0].stop), "Current"},
                              {stamp(cases[4].start), stamp(cases[4].stop), "Later match"}};
    m_Proxy->ProgramInfoDic.Add("News", guide);
    EXPECT_EQ(LiveWindowViewManager::GetLivingProgramName("News"), "Current");
    // Cuts the stored guide down to "Earlier" and "Broken", neither of which is on now.
    m_Proxy->ProgramInfoDic.Find("News")->ProgramInfoItems.erase(m_Proxy->ProgramInfoDic.Find("News")->ProgramInfoItems.begin() + 2,
                                                                 m_Proxy->ProgramInfoDic.Find("News")->ProgramInfoItems.end());
    EXPECT_EQ(LiveWindowViewManager::GetLivingProgramName("News"), "") << "nothing on now";
    // A channel without a guide gives the same empty name as one with nothing on.
    EXPECT_EQ(LiveWindowViewManager::GetLivingProgramName("Unknown"), "");
}

TEST_F(LiveWindowViewManagerTest, HomeAsksOnceWhetherToLeaveAndLeavingUndoesTheOpening) {
    // A value set before the opening, so that finding 45 again after leaving shows the earlier
    // rate was put back.
    engine::Application::SetTargetFrameRate(45);
    LiveWindowViewManager::CreateLiveProgramMainView();
    Ref<RecordingWindow> window = OpenWindow();
    Step(1);
    // Read after the opening, so the checks below count only what the home presses add.
    const int hiddenBefore = m_Home->Hidden;

    HomePress(true);
    EXPECT_FALSE(ExitDialog()) << "a press during which the controller was recentred opens nothing";
    EXPECT_EQ(m_Home->Hidden, hiddenBefore);

    HomePress();
    Ref<MediaPlayDialog_Common> dialog = ExitDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(m_Home->Hidden, hiddenBefore + 1);
    // Kept to show that the next press leaves the same dialog open instead of replacing it.
    const int id = dialog->id;
    HomePress();
    EXPECT_EQ(m_Home->Hidden, hiddenBefore + 2) << "a release while it is open only hides the home menu";
    EXPECT_EQ(ExitDialog()->id, id);

    ASSERT_TRUE(dialog->m_ExitBtn);
    // Invokes the exit button's click handler directly, without a pointer; the two frames let the
    // closing finish before it is checked.
    dialog->m_ExitBtn->onClick().Invoke();
    Step(2);
    EXPECT_EQ(window->Closed, 1);
    EXPECT_FALSE(LiveWindowViewManager::ParentOffSetObj());
    EXPECT_EQ(m_Home->Shown, 1);
    EXPECT_EQ(engine::Application::targetFrameRate(), 45);
    EXPECT_TRUE(CustomiseControllerExtendHandler::Enable0DOF());
    EXPECT_TRUE(CustomiseControllerExtendHandler::EnableTakeBack());
    EXPECT_TRUE(CustomiseControllerExtendHandler::EnableCalibration());
    // Must be an ASSERT, because back() on an empty container is undefined.
    ASSERT_FALSE(Events->empty());
    EXPECT_EQ(Events->back().name, LiveWindowHanleView::EVENT_TV_EXIT);
    // Checks that the duration is there as a 64-bit integer, not its value, which depends on how
    // long the test ran.
    EXPECT_TRUE(Events->back().bundle.Contains<std::int64_t>("event_duration"));
}

TEST_F(LiveWindowViewManagerTest, ClosingThroughAShareSwitchesTheControllerButtonsOnAgain) {
    MediaRegistrations::Register();
    ModuleManager::Instance()->LoadModule<LiveModule>();
    EventCenter::Instance()->DispatchEvent(Constant::Event_MediaPlayer_Open);
    // Shows that the opening really switched a button off; otherwise the checks after the share
    // would pass without anything having been switched on again.
    EXPECT_FALSE(CustomiseControllerExtendHandler::EnableTakeBack());
    EventCenter::Instance()->DispatchEvent(Constant::Event_Share_Open);
    EXPECT_TRUE(CustomiseControllerExtendHandler::Enable0DOF());
    EXPECT_TRUE(CustomiseControllerExtendHandler::EnableTakeBack());
    EXPECT_TRUE(CustomiseControllerExtendHandler::EnableCalibration());
    // The fixture knows nothing of the module or the media centre, so the test removes them
    // itself. The checks above are EXPECTs, so these lines are reached even if one of them fails.
    ModuleManager::Instance()->UnloadModule<LiveModule>();
    LiveMediaCentre::Register(nullptr);
}

TEST_F(LiveWindowViewManagerTest, TheFirstTabFollowsTheOnlineVideoRegion) {
    struct Case {
        const char* region;
        ClickTVType tab;
        bool channels;
    };
    // The region is set before the view is created, since the view chooses its first tab as it
    // starts. US is expected on WathchNow with the channel list, GB on Youtube with the other list
    // in its place.
    for (const Case c : {Case{"US", ClickTVType::WathchNow, true}, Case{"GB", ClickTVType::Youtube, false}}) {
        SCOPED_TRACE(c.region);
        YoutubeManager::Region = c.region;
        LiveWindowViewManager::CreateLiveProgramMainView();
        Step(1);
        const Ref<LiveProgramMainView> view = LiveWindowViewManager::LiveMainView();
        ASSERT_TRUE(view);
        EXPECT_EQ(view->CurrentTab(), c.tab);
        EXPECT_EQ(VodViewManager::CurrentClickTVType, c.tab);
        EXPECT_EQ(view->m_ChannelObj->activeSelf(), c.channels);
        EXPECT_EQ(view->m_YoutubeChannelObj->activeSelf(), !c.channels);
        EXPECT_EQ(view->m_WatchNowMoveBarUIView->activeSelf(), c.tab == ClickTVType::WathchNow);
        // No category names have been supplied, so the tab changes its title at once but shows the
        // waiting object instead of content.
        view->OnClickTVProgramBtn();
        EXPECT_EQ(view->BarTitle(), "Live TV");
        EXPECT_TRUE(view->m_NoNetObj->activeSelf()) << "waits for the category names";
        // The start-up requests asked again, the country among them: its answer is in before the
        // next case sets its own region.
        for (int frame = 0; frame < 3000 && m_Proxy->PendingRequestCount() > 0; ++frame) Step(1);
        // The wait gives up after 3000 frames; a request still open then stops the test here
        // rather than disturbing the next case.
        ASSERT_EQ(m_Proxy->PendingRequestCount(), 0);
        // The next case needs a newly created view, because the first tab is chosen only once per
        // view.
        LiveWindowViewManager::DeleteAllView();
        LiveWindowViewManager::DestroyParentOffSetObj();
        Step(1);
    }
}

}  // namespace
}  // namespace dirudu
