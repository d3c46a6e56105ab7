/*
 * Runs the television windows, their pickers, preview cards, layouts, hover effects and stream
 * player against three made-up channels. LiveTelevisionTest fills the channel data and tracks
 * loose objects; LiveStreamTest adds a loopback server for real playback. Windows meet in the
 * static lists of LiveWindowViewManager, which count them, choose which one sounds and give each
 * its layout slot by list order, so a test clears them between rounds. Time moves with Step, about
 * a hundredth of a second a frame; decoding runs on the wall clock and is waited for with
 * RunUntil.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <thread>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/dirudu-services/ServicesServer.h"
#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/online/YoutubeManager.h"
#include "apps/media/windows/CollectView.h"
#include "apps/media/windows/HandleViews.h"
#include "apps/media/windows/LiveMediaPlayer.h"
#include "apps/media/windows/LivePreview.h"
#include "apps/media/windows/LiveProgramMainView.h"
#include "apps/media/windows/LiveWindowViewManager.h"
#include "apps/media/windows/LivingProgramWindow.h"
#include "apps/media/windows/LivingWindow.h"
#include "apps/media/windows/MediaTemplates.h"
#include "apps/media/windows/ViewHover.h"
#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/templates/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/Constant.h"
#include "framework/utilities/CacheTransform.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/MessageDialog_Common.h"
#include "home/dialogs/HomeShellCalls.h"
#include "home/shell/statusbar/VolumeView.h"
#include "home/shell/tests/features/FeatureFixture.h"
#include "mvc/Facade.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/interaction/CustomiseControllerExtendHandler.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/layout/LookCheck.h"
#include "ui/sliders/CustomSlider.h"

namespace dirudu {
namespace {

using engine::Quaternion;
using engine::Ref;
using engine::Vector3;

// Accepts the menu calls and does nothing, for tests that do not look at what the home is told.
class QuietHome : public HomeShellCalls {
public:
    void HideMainMenu() override {}
    void ShowMainMenu() override {}
    void SetIgnoreMenuCommand(bool) override {}
};

// The tolerance holds for each component separately, not for the distance between the two points.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Live windows, cards and layouts in the window rig, with channels the data service knows.
class LiveTelevisionTest : public testing::FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        DialogTemplates::Register();
        // In place before the proxy is made and the windows open, so calls to the home find a
        // receiver from the start.
        HomeShellCalls::Register(m_Home);
        m_Proxy = std::make_shared<LiveInfoProxy>();
        LiveFacade::GetInstance()->RegisterProxy(m_Proxy);
        // The service's start-up requests go wherever the settings point; their answers, if any,
        // must not replace the test's channels.
        // The limit only keeps a hang from holding the suite.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        // Each turn runs a frame, so that finished answers are taken in, and sleeps a little, so
        // that the requests get real time to end.
        while (m_Proxy->PendingRequestCount() > 0 && std::chrono::steady_clock::now() < deadline) {
            Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A fatal failure in SetUp skips the test's body, so no test runs on channels that a late
        // answer could still replace. TearDown runs all the same.
        ASSERT_EQ(m_Proxy->PendingRequestCount(), 0) << "the start-up requests ended";
        m_Proxy->ChannelInfoDic.Clear();
        m_Proxy->ProgramInfoDic.Clear();
        // The order counts: pickers list their cards in it, so the card at index 1 is Sport.
        for (const char* name : {"News", "Sport", "Film"}) {
            ChannelInfo channel;
            channel.Channel_Name = name;
            m_Proxy->ChannelInfoDic.Add(name, channel);
        }
        // Made before any test opens a window, since the windows need this root to hang on.
        LiveWindowViewManager::CreatLiveWindowRoot();
    }
    void TearDown() override {
        // Views go first, then their parent, then the loose objects they may have been opened
        // from. The facade's core, which holds the channel data, goes last.
        LiveWindowViewManager::DeleteAllView();
        LiveWindowViewManager::DestroyParentOffSetObj();
        // A test may have destroyed one of these already; its Ref then tests false and is skipped.
        for (const Ref<engine::SceneObject>& object : m_Objects)
            if (object) engine::Object::DestroyImmediate(object);
        // Gives destruction that waits for the end of a frame its chance before the fixture goes
        // down.
        Step(1);
        CustomiseControllerExtendHandler::ResetSwitches();
        FeatureFixture::TearDown();
        HomeShellCalls::Register(nullptr);
        mvc::Facade::RemoveCore(LiveFacade::NAME);
    }
    // The name must be one of those added in SetUp, as the result of Find is dereferenced
    // directly. The reference points into the dictionary, so it must not be kept past a Clear.
    const ChannelInfo& Channel(const char* name) { return *m_Proxy->ChannelInfoDic.Find(name); }
    // Makes a bare object to open windows from. It has no parent, so its local scale is its world
    // scale too, and it is tracked for TearDown.
    Ref<engine::Transform> Anchor(const Vector3& position, const Quaternion& rotation, float scale = 1.0f) {
        Ref<engine::SceneObject> object = engine::SceneObject::Create("Anchor");
        m_Objects.push_back(object);
        object->transform()->SetPositionAndRotation(position, rotation);
        object->transform()->SetLocalScale(Vector3::one * scale);
        return object->transform();
    }
    // A channel window opened from a card and registered, as a card's press does.
    Ref<LivingWindow> OpenChannel(const char* name, CreateLivingWindow from = CreateLivingWindow::MainView) {
        Ref<LivingWindow> window =
            LivingWindow::Create(Anchor({0, 0, 2}, Quaternion::identity), &Channel(name), from);
        // Both calls are needed. The window list holds channel windows and pickers together and is
        // what the limit and the layouts go by; the living list holds the channel windows and
        // serves the sound and the playing marks.
        LiveWindowViewManager::AddWindowView(window.Get());
        LiveWindowViewManager::AddLivingWindow(window);
        return window;
    }
    // Builds a card from its template and fills it once for the channel. The caller runs the first
    // frame.
    Ref<LivePreview> Card(const char* name) {
        Ref<engine::SceneObject> object = engine::Templates::Instantiate("Prefab/LivePreview");
        m_Objects.push_back(object);
        Ref<LivePreview> card = object->GetComponent<LivePreview>();
        card->SetChannelInfo(Channel(name), CreateLivingWindow::MainView);
        return card;
    }
    // Counts the message dialogs showing by asking for each id from 1 to 63, so a dialog with a
    // higher id would go unseen.
    int Dialogs() {
        int count = 0;
        for (int id = 1; id < 64; ++id) count += DialogContainer::Instance()->GetDialog<MessageDialog_Common>(id) ? 1 : 0;
        return count;
    }

    std::shared_ptr<QuietHome> m_Home = std::make_shared<QuietHome>();
    std::shared_ptr<LiveInfoProxy> m_Proxy;
    // Objects made by a test itself, which the view manager does not know and would not delete.
    std::vector<Ref<engine::SceneObject>> m_Objects;
};

TEST_F(LiveTelevisionTest, WindowsOpenBesideWhatOpenedThem) {
    // Turned on purpose: with an unturned anchor, an offset along the world's z axis could not be
    // told from one along the anchor's forward.
    const Quaternion turned = Quaternion::Euler(0, 30, 0);
    {
        SCOPED_TRACE("from a card");
        const Ref<engine::Transform> card = Anchor({1, 0.5f, 2}, turned, 0.9f);
        Ref<LivingWindow> window = LivingWindow::Create(card, &Channel("News"), CreateLivingWindow::MainView);
        ASSERT_TRUE(window);
        // Placed 1.2 beyond the card along its forward, at a scale of 0.85, although the card
        // itself is at 0.9.
        ExpectNear(window->transform()->position(), card->position() + card->forward() * 1.2f);
        ExpectNear(window->transform()->localScale(), Vector3::one * 0.85f);
        EXPECT_TRUE(window->m_MoveGuideTipObj->activeSelf()) << "carried by the laser at once";
        // Create is used here without the manager calls of OpenChannel, so each block closes its
        // own window.
        window->CloseUI();
    }
    {
        SCOPED_TRACE("from a picker");
        const Ref<engine::Transform> picker = Anchor({-1, 0.2f, 3}, turned, 0.7f);
        Ref<LivingWindow> window = LivingWindow::Create(picker, &Channel("News"), CreateLivingWindow::ProgramView);
        ASSERT_TRUE(window);
        // A window opened from a picker replaces it, so it takes over position, direction and
        // scale unchanged: the picker's 0.7 stays 0.7.
        ExpectNear(window->transform()->position(), picker->position());
        ExpectNear(window->transform()->forward(), picker->forward());
        ExpectNear(window->transform()->localScale(), Vector3::one * 0.7f);
        EXPECT_FALSE(window->m_MoveGuideTipObj->activeSelf());
        window->CloseUI();
    }
    {
        SCOPED_TRACE("a picker from a window at half scale");
        const Ref<engine::Transform> window = Anchor({0, 0, 2}, turned, 0.5f);
        // The two anchors differ in scale, 1 here against 0.5 for the window, to show which one
        // counts. The place comes from this one, 0.3 back against its forward; the scale follows
        // the window and is 0.45.
        const Ref<engine::Transform> hanging = Anchor({0.6f, 0, 2}, turned);
        Ref<LivingProgramWindow> picker = LivingProgramWindow::Create(hanging, window);
        ASSERT_TRUE(picker);
        ExpectNear(picker->transform()->position(), hanging->position() - hanging->forward() * 0.3f);
        ExpectNear(picker->transform()->localScale(), Vector3::one * 0.45f);
        picker->CloseUI();
    }
}

TEST_F(LiveTelevisionTest, FiveWindowsAreTheLimitAndAPickedCardTakesItsPickersPlace) {
    Ref<LivingWindow> first = OpenChannel("News");
    Step(1);
    // Each press adds a picker beside the window, so one channel window and four pickers make the
    // five.
    for (int i = 0; i < 4; ++i) first->OnAdd();
    Step(2);
    ASSERT_EQ(LiveWindowViewManager::GetWindowViewCount(), 5);
    EXPECT_EQ(Dialogs(), 0);
    // A sixth is refused: the count stays at five and a dialog appears instead.
    first->OnAdd();
    Step(1);
    EXPECT_EQ(LiveWindowViewManager::GetWindowViewCount(), 5);
    EXPECT_EQ(Dialogs(), 1) << "the limit is told";
    // Pressed again while that dialog is still up, which must not stack a second one.
    first->OnAdd();
    Step(1);
    EXPECT_EQ(Dialogs(), 1) << "once while it shows";

    // A card of the last picker opens its channel in the picker's place.
    LivingProgramWindow* picker = dynamic_cast<LivingProgramWindow*>(LiveWindowViewManager::m_WindowViewList.back());
    // The list mixes both kinds of window, so the cast also proves that the newest one is a
    // picker.
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->m_LivePreviewRoot);
    ASSERT_EQ(picker->m_LivePreviewRoot->m_LivePreviewList.size(), 3u) << "a card per known channel";
    // Copied before the press, because the picker closes and its transform must not be read
    // afterwards.
    const Vector3 where = picker->transform()->position();
    Ref<LivePreview> card = picker->m_LivePreviewRoot->m_LivePreviewList[1];
    // The press is called directly, without a pointer, so the hover it expects is set by hand.
    card->m_IsHover = true;
    card->OnClickPreview();
    Step(1);
    // Still five, as one closes and one opens. Picking a channel therefore works at the limit,
    // where adding a window does not.
    EXPECT_EQ(LiveWindowViewManager::GetWindowViewCount(), 5);
    Ref<LivingWindow> opened = LiveWindowViewManager::m_LivingWindowList.back();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->Channel()->Channel_Name, "Sport");
    ExpectNear(opened->transform()->position(), where);
    EXPECT_TRUE(LiveWindowViewManager::IsLivingWindow("Sport"));
}

TEST_F(LiveTelevisionTest, OneChannelWindowHasTheSound) {
    Ref<LivingWindow> a = OpenChannel("News");
    Ref<LivingWindow> b = OpenChannel("Sport");
    Step(1);
    // Gives the test a known start, with b sounding and a muted, whatever opening the windows did.
    LiveWindowViewManager::SetLivingWindowVolume(b);
    ASSERT_TRUE(a->m_MediaPlayer->IsMuted());
    ASSERT_FALSE(b->m_MediaPlayer->IsMuted());

    a->OnVolume();
    EXPECT_FALSE(a->m_MediaPlayer->IsMuted()) << "unmuting one";
    EXPECT_TRUE(b->m_MediaPlayer->IsMuted()) << "mutes the others";
    // The tip names what a press would do next, not the present state: the sounding window reads
    // Mute, the muted one Unmute.
    EXPECT_EQ(a->m_TxtMuteTip->text(), "Mute");
    EXPECT_EQ(b->m_TxtMuteTip->text(), "Unmute");

    a->OnVolume();
    EXPECT_TRUE(a->m_MediaPlayer->IsMuted());
    EXPECT_TRUE(b->m_MediaPlayer->IsMuted()) << "muting one unmutes none";

    // The window is muted at this point with its slider at 0. Unmuting at that value would still
    // be silent, so the press has to lift the slider first.
    a->m_VolumSlider->SetFillValue(0.0f);
    a->OnVolume();
    EXPECT_FLOAT_EQ(a->m_VolumSlider->value(), 0.7f) << "unmuting at 0 first sets 0.7";
    EXPECT_FALSE(a->m_MediaPlayer->IsMuted());

    // A volume key counts only while the window's volume control is pointed at.
    ASSERT_FALSE(b->m_VolumeView->IsInHoverState());
    // The key's value travels as a float. With 0.4 the muted window must stay muted, and with 0
    // the sounding one must keep its sound, so both directions are covered.
    EventCenter::Instance()->DispatchEvent(Constant::Event_HomeModule_VolumeKeyEvent, {}, 0.4f);
    EXPECT_FALSE(a->m_MediaPlayer->IsMuted());
    EXPECT_TRUE(b->m_MediaPlayer->IsMuted());
    EventCenter::Instance()->DispatchEvent(Constant::Event_HomeModule_VolumeKeyEvent, {}, 0.0f);
    EXPECT_FALSE(a->m_MediaPlayer->IsMuted()) << "nor does a zero";
}

TEST_F(LiveTelevisionTest, ACardPlaysAfterThreeSecondsOfRestThenAfterOne) {
    Ref<LivePreview> card = Card("News");
    Step(1);
    // Set by hand, as the card stands alone here and nothing else allows it to play.
    card->m_IsCanPlay = true;
    card->m_InterItem->Hover();
    // Just under three seconds at a hundredth of a second a frame; with the 20 frames below it
    // makes 3.1. The two checks hold the delay between 2.9 and 3.1 seconds.
    Step(290);
    EXPECT_FALSE(card->m_IsOpening);
    EXPECT_TRUE(card->IsCoverShown());
    Step(20);
    EXPECT_TRUE(card->m_IsOpening) << "three seconds of rest";
    // The cover goes a little after the opening starts, so a few more frames pass before it is
    // checked.
    Step(15);
    EXPECT_FALSE(card->IsCoverShown()) << "the video shows";

    // The cover must be back at once, with no frame in between.
    card->m_InterItem->Out();
    EXPECT_TRUE(card->IsCoverShown());
    card->m_InterItem->Hover();
    // The same bracket for the shorter delay: nothing after 0.9 seconds, open after 1.1.
    Step(90);
    EXPECT_FALSE(card->m_IsOpening);
    Step(20);
    EXPECT_TRUE(card->m_IsOpening) << "one second later on";

    card->m_InterItem->Out();
    card->m_InterItem->Hover();
    // Half a second of rest, then away. The 200 frames that follow are well past the one second
    // delay, so a timer left running would be caught.
    Step(50);
    card->m_InterItem->Out();
    Step(200);
    EXPECT_FALSE(card->m_IsOpening) << "leaving earlier never plays";
    EXPECT_TRUE(card->IsCoverShown());

    EXPECT_FALSE(card->m_LivingIcon->sceneObject()->activeSelf());
    OpenChannel("News");
    // A new card is made after the window has opened, because the check is on how a card is marked
    // when it is filled.
    Ref<LivePreview> marked = Card("News");
    EXPECT_TRUE(marked->m_LivingIcon->sceneObject()->activeSelf()) << "its channel plays in a window";
    EXPECT_FALSE(Card("Sport")->m_LivingIcon->sceneObject()->activeSelf());
}

TEST_F(LiveTelevisionTest, RefillingACardShowsOnlyTheNewGuide) {
    ProgramInfo guide;
    // Two programmes back to back, each given as start, stop and title.
    guide.ProgramInfoItems = {{"20261231080000 +0000", "20261231090000 +0000", "Morning"},
                              {"20261231090000 +0000", "20261231100000 +0000", "Noon"}};
    m_Proxy->ProgramInfoDic.Add("News", guide);
    Ref<LivePreview> card = Card("News");
    // Card has filled it once already, so this is the second fill. Rows left over from the first
    // would make four where two are expected.
    card->SetChannelInfo(Channel("News"), CreateLivingWindow::MainView);
    Step(1);
    ASSERT_EQ(card->m_ProgramItemLists.size(), 2u);
    // The child objects are counted besides the list, as a row dropped from the list alone would
    // still be drawn.
    EXPECT_EQ(card->m_ContentObj->transform()->childCount(), 2);
    EXPECT_EQ(card->m_ProgramItemLists[1]->m_ProgramTitle->text(), "Noon");
}

TEST_F(LiveTelevisionTest, LayoutsPlaceTheWindowsOnTheirSlots) {
    {
        SCOPED_TRACE("one window");
        Ref<LivingWindow> alone = OpenChannel("News");
        Step(1);
        const Ref<engine::Transform> parent = alone->transform()->parent();
        alone->OnSmartLayout();
        EXPECT_TRUE(alone->transform()->parent() == parent) << "nothing to arrange";
        // The next round counts slots from the front of the list, so the old windows must be gone
        // first, with a frame for them to go.
        LiveWindowViewManager::DeleteAllView();
        Step(1);
    }
    // Three and five windows use different slot lists, so both are tried.
    for (const int count : {3, 5}) {
        SCOPED_TRACE(count);
        std::vector<Ref<LivingWindow>> windows;
        for (int i = 0; i < count; ++i) windows.push_back(OpenChannel("News"));
        Step(1);
        // Index 2 exists in both rounds and is not at the front, so moving the asking window there
        // can be seen.
        windows[2]->OnSmartLayout();
        ASSERT_EQ(LiveWindowViewManager::m_WindowViewList.front(), windows[2].Get()) << "the asking window goes first";
        Ref<CollectView> view = LiveWindowViewManager::GetCollectView(LayoutType::LayOut);
        const auto& slots = count == 3 ? view->ThreeTransList : view->FiveTransList;
        for (int i = 0; i < count; ++i) {
            auto* window = static_cast<LiveWindowViewBase*>(LiveWindowViewManager::m_WindowViewList[static_cast<std::size_t>(i)]);
            // The window that asked sits in the first slot and does not carry the flag; the others
            // do.
            EXPECT_EQ(window->m_IsSmartLayout, i != 0) << i;
            EXPECT_TRUE(window->transform()->parent() == slots[static_cast<std::size_t>(i)]);
        }
        Step(5);
        auto* second = static_cast<LiveWindowViewBase*>(LiveWindowViewManager::m_WindowViewList[1]);
        // Taken from the head to the window: a laid out window's forward points away from the
        // viewer. The frames before give the windows time to turn.
        const Vector3 toWindow = (second->transform()->position() - CacheTransform::headCenter()->position()).Normalized();
        ExpectNear(second->transform()->forward(), toWindow, 1e-3f);
        // Dropping ends the layout. The windows lose the flag and return under the shared offset
        // object; left under a slot they would go on following the layout.
        view->OnDrop();
        for (const Ref<LivingWindow>& window : windows) {
            EXPECT_FALSE(window->m_IsSmartLayout);
            EXPECT_TRUE(window->transform()->parent() == LiveWindowViewManager::OffSetObj()->transform());
        }
        LiveWindowViewManager::DeleteAllView();
        Step(1);
    }
    for (const int count : {1, 3}) {
        SCOPED_TRACE("leaving theatre with " + std::to_string(count));
        std::vector<Ref<LivingWindow>> windows;
        for (int i = 0; i < count; ++i) windows.push_back(OpenChannel("News"));
        Step(1);
        windows[0]->OnTheatherMode();
        EXPECT_TRUE(windows[0]->m_ExitTheatherBtn->sceneObject()->activeSelf());
        // The theatre is dropped before the window leaves it, so the windows are free again to
        // glide to their places.
        LiveWindowViewManager::GetCollectView(LayoutType::TheaterMode)->OnDrop();
        windows[0]->OnExitTheatherMode();
        // Leaving theatre uses the three-window slots even for a single window, which goes to the
        // first of them.
        Ref<CollectView> view = LiveWindowViewManager::GetCollectView(LayoutType::LayOut);
        for (int i = 0; i < count; ++i) {
            auto* window = static_cast<LiveWindowViewBase*>(LiveWindowViewManager::m_WindowViewList[static_cast<std::size_t>(i)]);
            EXPECT_TRUE(window->m_IsReset);
            ExpectNear(window->m_LiveResetPos, view->ThreeTransList[static_cast<std::size_t>(i)]->position());
        }
        // About five seconds of frames, enough for the glide to finish.
        Step(500);
        for (int i = 0; i < count; ++i) {
            auto* window = static_cast<LiveWindowViewBase*>(LiveWindowViewManager::m_WindowViewList[static_cast<std::size_t>(i)]);
            EXPECT_FALSE(window->m_IsReset) << "the glide ended";
            // Compared exactly and not with ExpectNear: the glide must end by setting the target,
            // not by stopping somewhere close to it.
            EXPECT_EQ(window->transform()->position(), view->ThreeTransList[static_cast<std::size_t>(i)]->position())
                << "exactly on its slot";
        }
        LiveWindowViewManager::DeleteAllView();
        Step(1);
    }
    {
        SCOPED_TRACE("the film window's theatre");
        Ref<LivingWindow> film = OpenChannel("Film");
        Ref<CollectView> view = LiveWindowViewManager::GetCollectView(LayoutType::TheaterMode);
        int ran = 0;
        // The action refers to a local counter, so both drops have to happen within this block.
        view->SetVodTheatherMode(film.Get(), [&ran] { ++ran; });
        EXPECT_TRUE(film->transform()->parent() == view->ModeFiveTransList.front());
        view->OnDrop();
        // The second drop finds the action already used, so the counter stays at 1.
        view->OnDrop();
        EXPECT_EQ(ran, 1) << "its action runs once";
        EXPECT_FALSE(view->m_IsVodWindow);
    }
}

// Laid out, the windows stand apart as the head sees them: each one's frame, bar and the faint
// area beside it that calls its layout buttons stay off every other window.
TEST_F(LiveTelevisionTest, SmartLayoutsKeepWhatEachWindowShowsOffTheOthers) {
    // An eye of its own at the head's pose, so that field of view and picture size are fixed by
    // the test and the overlaps do not depend on other settings.
    Ref<engine::SceneObject> eyeObject = engine::SceneObject::Create("Eye");
    m_Objects.push_back(eyeObject);
    eyeObject->transform()->SetPositionAndRotation(Head->position(), Head->rotation());
    Ref<engine::Camera> eye = eyeObject->AddComponent<engine::Camera>();
    eye->SetFieldOfView(60);
    // A target of 960 by 540 gives the camera its 16 to 9 shape without a screen.
    eye->SetTargetTexture(engine::Object::New<engine::RenderTexture>(960, 540, 0));
    for (const int count : {2, 3, 4, 5}) {
        SCOPED_TRACE(std::to_string(count) + " windows");
        std::vector<Ref<LivingWindow>> windows;
        // Opened from pickers: set down, not carried.
        for (int i = 0; i < count; ++i) windows.push_back(OpenChannel("News", CreateLivingWindow::ProgramView));
        Step(1);
        windows[0]->OnSmartLayout();
        // The windows are moved and turned over frames, so they are measured once they have
        // settled.
        Step(3);
        std::vector<LookCheck::Panel> shown;
        // Other panels may be in sight as well, so those whose path does not lead through the
        // window root are left out.
        for (const LookCheck::Panel& panel : LookCheck::Panels(eye, {}))
            if (panel.path.find("LivingWindowRoot") != std::string::npos) shown.push_back(panel);
        // Checked before the overlaps: a window out of sight would overlap nothing and let the
        // next check pass for the wrong reason.
        EXPECT_EQ(shown.size(), static_cast<std::size_t>(count)) << "every window in sight";
        // Compared with an empty list rather than by size, so a failure prints which panels
        // overlap.
        EXPECT_EQ(LookCheck::Overlaps(shown), std::vector<std::string>{});
        LiveWindowViewManager::GetCollectView(LayoutType::LayOut)->OnDrop();
        LiveWindowViewManager::DeleteAllView();
        Step(1);
    }
}

TEST_F(LiveTelevisionTest, HoverFeedbackReturnsFromWhereItStands) {
    Ref<engine::SceneObject> object = engine::SceneObject::Create("Button");
    m_Objects.push_back(object);
    object->AddComponent<engine::Image>();
    Ref<ARInteractiveItem> item = object->AddComponent<ARInteractiveItem>();
    Ref<engine::SceneObject> icon = engine::SceneObject::Create("Icon", object->transform());
    Ref<ViewHover> hover = object->AddComponent<ViewHover>();
    // Wired by hand because the object is built here and not from a template. The frame after it
    // lets the component start before it is pointed at.
    hover->m_InteractiveItem = item;
    hover->m_IconObj = icon;
    Step(1);
    item->Hover();
    // Stops the pointer part of the way through a growth from 1 to 1.1, so that leaving has to
    // turn round from a middle value.
    Step(10);
    const float half = object->transform()->localScale().x;
    EXPECT_GT(half, 1.01f);
    EXPECT_LT(half, 1.09f) << "half way";
    item->Out();
    // Too few frames to get back to 1, so the next hover also starts from between the two ends.
    Step(5);
    const float back = object->transform()->localScale().x;
    EXPECT_LT(back, half);
    EXPECT_GT(back, 1.0f);
    item->Hover();
    Step(1);
    const float again = object->transform()->localScale().x;
    EXPECT_GT(again, back);
    // A tween that restarted from 1 or went straight to 1.1 would show as a drop or a larger step
    // here.
    EXPECT_LT(again - back, 0.01f) << "no jump";
    // Enough frames to finish from any point on the way, so the end values can be checked.
    Step(40);
    EXPECT_NEAR(object->transform()->localScale().x, 1.1f, 1e-3f);
    // The icon moves along with the scale, 30 towards negative z in its parent's units.
    EXPECT_NEAR(icon->transform()->localPosition().z, -30.0f, 1e-2f);
    item->Out();
    Step(40);
    EXPECT_NEAR(object->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_FALSE(object->GetComponent<engine::Image>()->enabled()) << "its image goes without IsLayout";

    Ref<engine::SceneObject> panel = engine::SceneObject::Create("Panel");
    m_Objects.push_back(panel);
    Ref<engine::CanvasGroup> group = panel->AddComponent<engine::CanvasGroup>();
    Ref<ShowHandleView> fade = panel->AddComponent<ShowHandleView>();
    Step(1);
    // Hidden before it was ever shown. The panel must not flash up for a fade it has no reason to
    // run.
    fade->OnHide();
    Step(30);
    EXPECT_EQ(group->alpha(), 0.0f) << "a panel never shown stays invisible";
    // Invisible is not enough: a group at alpha 0 would still catch the pointer if it blocked
    // raycasts.
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(group->blocksRaycasts());
    fade->OnShow();
    Step(30);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->interactable());
}

// The hover components' tweens run linearly: the scale grows by the same step every frame, from
// the first frame of the movement to the last.
TEST_F(LiveTelevisionTest, HoverAndPressTweensRunLinearly) {
    // Per-frame changes of the scale while it moves, over enough frames for the whole tween.
    const auto stepsOf = [this](const Ref<engine::Transform>& moved, const std::function<void()>& start) {
        // The scale before the movement comes first in the list, so the first frame's change is
        // measured too.
        std::vector<float> scales{moved->localScale().x};
        start();
        for (int frame = 0; frame < 50; ++frame) {
            Step(1);
            scales.push_back(moved->localScale().x);
        }
        std::vector<float> steps;
        // Frames without movement, before the tween begins or after it ends, fall out here, so the
        // list holds nothing but steps of the movement.
        for (std::size_t i = 1; i < scales.size(); ++i)
            if (std::abs(scales[i] - scales[i - 1]) > 1e-6f) steps.push_back(scales[i] - scales[i - 1]);
        return steps;
    };
    // The common base for the cases: an image, an interactive item and one child, which the cases
    // reach as GetChild(0).
    const auto button = [this](const char* name) {
        Ref<engine::SceneObject> object = engine::SceneObject::Create(name);
        m_Objects.push_back(object);
        object->AddComponent<engine::Image>();
        object->AddComponent<ARInteractiveItem>();
        engine::SceneObject::Create("Icon", object->transform());
        return object;
    };
    const auto item = [](const Ref<engine::SceneObject>& object) { return object->GetComponent<ARInteractiveItem>(); };
    // One component under test: make builds its object, and start sets off the movement that is
    // measured.
    struct Case {
        const char* name;
        std::function<Ref<engine::SceneObject>()> make;
        std::function<void(const Ref<engine::SceneObject>&)> start;
    };
    const std::vector<Case> cases = {
        {"ViewHover hover",
         [&] {
             Ref<engine::SceneObject> object = button("ViewHover");
             Ref<ViewHover> hover = object->AddComponent<ViewHover>();
             hover->m_InteractiveItem = item(object);
             hover->m_IconObj = object->transform()->GetChild(0)->sceneObject();
             return object;
         },
         [&](const Ref<engine::SceneObject>& object) { item(object)->Hover(); }},
        {"ViewHover press",
         [&] {
             Ref<engine::SceneObject> object = button("ViewHoverPress");
             Ref<ViewHover> hover = object->AddComponent<ViewHover>();
             // The interactive item is left unset, because this case calls ClickDown itself
             // instead of going through the pointer.
             hover->m_IconObj = object->transform()->GetChild(0)->sceneObject();
             return object;
         },
         [](const Ref<engine::SceneObject>& object) { object->GetComponent<ViewHover>()->ClickDown(); }},
        {"ObjHoverHandle",
         [&] {
             Ref<engine::SceneObject> object = button("ObjHover");
             object->AddComponent<ObjHoverHandle>()->m_InteractiveItem = item(object);
             return object;
         },
         [&](const Ref<engine::SceneObject>& object) { item(object)->Hover(); }},
        {"BtnHandleView",
         [&] {
             Ref<engine::SceneObject> object = button("BtnHandle");
             Ref<BtnHandleView> handle = object->AddComponent<BtnHandleView>();
             handle->m_ARInter = item(object);
             // This component works on a text, so the Icon child is given one.
             handle->m_SeletedText = object->transform()->GetChild(0)->sceneObject()->AddComponent<engine::Text>();
             return object;
         },
         [&](const Ref<engine::SceneObject>& object) { item(object)->Hover(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<engine::SceneObject> object = c.make();
        // Lets the component start, so that its setup does not count as part of the movement.
        Step(1);
        const std::vector<float> steps = stepsOf(object->transform(), [&] { c.start(object); });
        // With six steps the compared indexes are 1, 4 and 3, all different and none at either
        // end. Fewer steps would make the comparison meaningless.
        ASSERT_GE(steps.size(), 6u);
        // The first and last frames may hold part of a step; the ones between are whole.
        EXPECT_NEAR(steps[1], steps[steps.size() - 2], 1e-4f) << "equal steps at the start and at the end";
        // An eased tween can have equal steps near both ends and still run faster between them, so
        // the middle is compared as well.
        EXPECT_NEAR(steps[steps.size() / 2], steps[1], 1e-4f);
    }
}

// The services' own channel streams, played through the loopback server.
class LiveStreamTest : public LiveTelevisionTest {
protected:
    // The server starts after the base has waited for the start-up requests and set the channels.
    // A failed load reports the text in error.
    void SetUp() override {
        LiveTelevisionTest::SetUp();
        std::string error;
        ASSERT_TRUE(m_Server.LoadRoutes(&error)) << error;
        ASSERT_TRUE(m_Server.Start());
    }
    // The server stops first, while the objects it was serving are still there; the base then
    // removes them.
    void TearDown() override {
        m_Server.Stop();
        LiveTelevisionTest::TearDown();
    }
    // The players decode on their own threads, on the wall clock: frames until done holds; the
    // limit only keeps a hang from holding the suite.
    bool RunUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        while (!done() && std::chrono::steady_clock::now() < end) {
            Step(1);
            // Without the pause the frames would race ahead of the decoding threads.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    ServicesServer m_Server;
};

TEST_F(LiveStreamTest, AChannelsHlsStreamPlaysAndADeadOneIsReopenedLessAndLessOften) {
    Ref<engine::SceneObject> object = engine::SceneObject::Create("Player");
    m_Objects.push_back(object);
    Ref<LiveMediaPlayer> player = object->AddComponent<LiveMediaPlayer>();
    std::vector<LiveMediaEvent> events;
    // The list is captured by reference and filled while frames run, which is why the waits below
    // can look into it.
    player->Events.Subscribe([&events](LiveMediaEvent event, engine::VideoError) { events.push_back(event); });

    // A stream nothing answers: reopened at once, then after 1, 2, 4 … seconds, at most 16.
    const std::string dead = m_Server.GetBaseUrl() + "/media/live/none/index.m3u8";
    // The repeated 16 shows the cap: by doubling alone the seventh delay would be 32.
    const float expected[] = {0, 1, 2, 4, 8, 16, 16};
    for (const float delay : expected) {
        // Called again without waiting for the retry, so the test reads the planned delays and
        // does not sit through them.
        player->ReopenAfterError(dead);
        EXPECT_FLOAT_EQ(player->PendingRetry(), delay);
    }
    // Frames now run until the dead address has really failed at least once, not just been
    // scheduled.
    ASSERT_TRUE(RunUntil([&] { return std::count(events.begin(), events.end(), LiveMediaEvent::Error) > 0; }));

    player->OpenMedia(m_Server.GetBaseUrl() + "/media/live/contv/index.m3u8", false);
    ASSERT_TRUE(RunUntil([&] { return std::count(events.begin(), events.end(), LiveMediaEvent::ReadyToPlay) > 0; }));
    EXPECT_EQ(player->ErrorsInRow(), 0) << "a ready starts over";
    // The count went back to 0 when the good stream became ready, so the next error waits 0
    // seconds and not the 16 reached before.
    player->ReopenAfterError(dead);
    EXPECT_FLOAT_EQ(player->PendingRetry(), 0.0f) << "at once again";

    player->OpenMedia(m_Server.GetBaseUrl() + "/media/live/contv/index.m3u8", true);
    // Ready to play does not yet mean there is a picture, so the texture is read after the first
    // frame has been reported.
    ASSERT_TRUE(RunUntil([&] { return std::count(events.begin(), events.end(), LiveMediaEvent::FirstFrameReady) > 0; }));
    ASSERT_TRUE(player->HasTexture());
    const Ref<engine::Texture2D> picture = player->Player()->texture();
    EXPECT_EQ(picture->width(), 1280);
    EXPECT_EQ(picture->height(), 720);
    // A point just inside the picture. A lower bound on blue is enough, since compressed video
    // does not keep exact colours.
    const engine::Color corner = picture->GetPixel(8, 8);
    EXPECT_GT(corner.b, 0.2f) << "the channel's own colour";
}

}  // namespace
}  // namespace dirudu
