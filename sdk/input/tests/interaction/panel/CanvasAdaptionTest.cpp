/*
 * Checks how the phone canvas reacts to the screen's shape and to the swivel state of a two-screen
 * phone. Both lead to the same cover: a notice dialog, a visible mask and a touch area that takes
 * no rays. Size changes arrive as events and are gathered for 0.2 s, while swivel states come from
 * another thread and take effect on the main thread a frame or so later. The recording home shows
 * which dialogs were asked for and which are still open.
 */
#include "sdk/input/interaction/panel/CanvasAdaption.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "foundation/dispatch/MainThreadDispatcher.h"
#include "framework/events/EventCenter.h"
#include "sdk/core/ZVVirtualDisplayer.h"
#include "sdk/input/interaction/InteractionHome.h"
#include "sdk/input/tests/interaction/RecordingInteractionHome.h"
#include "sdk/input/tests/support/InputFixture.h"

namespace dirudu {
namespace {

using engine::Ref;

// The phone canvas with a 1080 × 1920 reference, its mask, dialog container and touch area.
class CanvasAdaptionTest : public testing::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        MainThreadDispatcher::Instance()->Initialize();
        // The resolution is global to the engine, so TearDown gives it back to the tests that
        // follow.
        m_ScreenBefore = {engine::Screen::width(), engine::Screen::height()};
        Home = std::make_shared<testing::RecordingInteractionHome>();
        InteractionHome::Register(Home);
        for (const char* name : {CanvasAdaption::FoldEnterEvent, CanvasAdaption::FoldExitEvent})
            EventCenter::Instance()->AddEventListener(
                name, EventCenter::Handler([this, name](const std::any&, const EventCenter::Args&) { Events.push_back(name); }));
    }
    void TearDown() override {
        InteractionHome::Register(nullptr);
        engine::Screen::SetResolution(m_ScreenBefore.first, m_ScreenBefore.second);
        InputFixture::TearDown();
    }
    Ref<CanvasAdaption> Make() {
        Ref<engine::SceneObject> object = engine::SceneObject::Create("PhoneCanvas");
        // Inactive while its references are filled in; activating it at the end makes it adapt to
        // the current screen at once, so set the resolution before calling Make.
        object->SetActive(false);
        Ref<CanvasAdaption> adaption = object->AddComponent<CanvasAdaption>();
        adaption->m_CanvasScalar = object->AddComponent<engine::CanvasScaler>();
        adaption->m_CanvasScalar->SetReferenceResolution({1080, 1920});
        adaption->m_Mask = engine::SceneObject::Create("Mask");
        adaption->m_Mask->SetActive(false);
        adaption->m_DialogContainer = engine::SceneObject::Create("Dialogs");
        adaption->m_TriggerButonImage = engine::SceneObject::Create("TouchArea")->AddComponent<engine::Image>();
        object->SetActive(true);
        return adaption;
    }
    // Dialogs open now; Home->dialogs also holds those already closed.
    int ShownDialogs() const { return static_cast<int>(Home->shown.size()); }

    std::shared_ptr<testing::RecordingInteractionHome> Home;
    std::vector<std::string> Events;
    std::pair<int, int> m_ScreenBefore;
};

TEST_F(CanvasAdaptionTest, ATallScreenMatchesWidthAndASquareOneShowsTheNotice) {
    // The height decides at a width of 1080: 2400 matches the width, 1925 the height, although it
    // is still slightly taller than the 1920 reference. The notice begins between 1457, without
    // it, and 1456, with it.
    const struct {
        int width, height;
        float match;
        bool notice;
    } cases[] = {{1080, 2400, 0.0f, false}, {1768, 2208, 1.0f, true}, {1080, 1925, 1.0f, false}, {1080, 1457, 1.0f, false}, {1080, 1456, 1.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        // The home is shared by the rows; clearing it makes dialogs[0] the dialog of this row.
        Home->shown.clear();
        Home->dialogs.clear();
        engine::Screen::SetResolution(c.width, c.height);
        Ref<CanvasAdaption> adaption = Make();
        EXPECT_FLOAT_EQ(adaption->m_CanvasScalar->matchWidthOrHeight(), c.match);
        EXPECT_EQ(ShownDialogs(), c.notice ? 1 : 0);
        EXPECT_EQ(adaption->m_Mask->activeSelf(), c.notice);
        // Mask and touch area change together: while the notice is up, the controls below must not
        // be hit.
        EXPECT_EQ(adaption->m_TriggerButonImage->raycastTarget(), !c.notice);
        if (c.notice) {
            EXPECT_TRUE(Home->dialogs[0].leftAlignment);
            EXPECT_FALSE(Home->dialogs[0].landscape);
            // A timeout of zero or less: the notice has no time set after which it would close.
            EXPECT_LE(Home->dialogs[0].aliveTimeout, 0.0f);
            EXPECT_EQ(Home->dialogs[0].container, adaption->m_DialogContainer);
        }
        // Destroyed at once, so the old canvas cannot react to the next row's screen.
        engine::Object::DestroyImmediate(adaption->sceneObject());
    }
}

TEST_F(CanvasAdaptionTest, ResolutionEventsWithin02SecondsAdaptOnceToTheLast) {
    engine::Screen::SetResolution(1080, 2400);
    Ref<CanvasAdaption> adaption = Make();
    // Drops what Make logged, so the counts below concern the events alone.
    Logs->Clear();
    ZVVirtualDisplayer::OnDisplayScreenChangedEvent.Invoke(1768, 2208);
    // 0.1 s, half the waiting time, so the second event arrives while the first is still pending.
    Frames(6);
    engine::Screen::SetResolution(1768, 2208);
    // Differs by one pixel from the resolution set above, so the log reveals that the event's own
    // numbers are used.
    ZVVirtualDisplayer::OnDisplayScreenChangedEvent.Invoke(1769, 2209);
    // 17 frames or 0.28 s since the first event: had the second not restarted the wait, an
    // adaption would show up here.
    Frames(11);
    EXPECT_EQ(Logs->CountContaining(engine::LogType::Warning, "actualResolution"), 0) << "0.18 s after the last";
    // 13 frames after the last event, about 0.217 s, and the wait is over.
    Frames(2);
    EXPECT_EQ(Logs->CountContaining(engine::LogType::Warning, "actualResolution"), 1);
    EXPECT_EQ(Logs->CountContaining(engine::LogType::Warning, "actualResolution = (1769.0000, 2209.0000)"), 1);
    EXPECT_EQ(ShownDialogs(), 1);
    EXPECT_EQ(Events.back(), CanvasAdaption::FoldEnterEvent);
    // Back to a tall screen: the notice goes.
    engine::Screen::SetResolution(1080, 2400);
    ZVVirtualDisplayer::OnDisplayScreenChangedEvent.Invoke(1080, 2400);
    Frames(13);
    EXPECT_EQ(ShownDialogs(), 0);
    EXPECT_FALSE(adaption->m_Mask->activeSelf());
    EXPECT_TRUE(adaption->m_TriggerButonImage->raycastTarget());
    EXPECT_EQ(Events.back(), CanvasAdaption::FoldExitEvent);
}

// LG's states as the recording home numbers them: swivel start 0, swiveled 1, non-swivel start 4.
TEST_F(CanvasAdaptionTest, TheSwivelStateFromThePhonesThreadCoversAndUncoversTheControls) {
    // Set before Make, because the canvas registers its swivel listener on phones with this
    // feature.
    Home->multiScreen = true;
    engine::Screen::SetResolution(1768, 2208);
    Ref<CanvasAdaption> adaption = Make();
    Frames(2);
    ASSERT_TRUE(Home->swivelListener);
    ASSERT_EQ(ShownDialogs(), 1) << "the square screen's notice";
    // Calls the listener from a second thread, as the phone does. The join ends that thread before
    // the frames below, in which the main thread applies the state.
    std::thread([listener = Home->swivelListener] { listener(0); }).join();
    Frames(2);
    EXPECT_TRUE(adaption->IsInSwivelState());
    // The square screen's notice is already up and serves for the swivel too.
    EXPECT_EQ(Home->dialogs.size(), 1u) << "no second dialog";
    // A tall screen keeps the notice while swivelled.
    engine::Screen::SetResolution(1080, 2400);
    // Called directly, so there is no 0.2 s wait before the check.
    adaption->Adapt(1080, 2400);
    EXPECT_EQ(ShownDialogs(), 1);
    std::thread([listener = Home->swivelListener] { listener(4); }).join();
    Frames(2);
    EXPECT_FALSE(adaption->IsInSwivelState());
    // Both reasons are gone now, the tall screen and the ended swivel, so the notice closes.
    EXPECT_EQ(ShownDialogs(), 0);
    std::thread([listener = Home->swivelListener] { listener(1); }).join();
    Frames(2);
    // Must hold before dialogs[1] is read; on the tall screen the swivel alone asks for this
    // second notice, in landscape.
    ASSERT_EQ(Home->dialogs.size(), 2u);
    EXPECT_TRUE(Home->dialogs[1].landscape);
    std::thread([listener = Home->swivelListener] { listener(3); }).join();
    Frames(2);
    EXPECT_TRUE(adaption->IsInSwivelState()) << "the end of a swivel changes nothing";
    engine::Object::DestroyImmediate(adaption->sceneObject());
    // The recording home clears its listener only for the token it gave out, so an empty listener
    // proves that the right one was returned.
    EXPECT_FALSE(Home->swivelListener) << "unregistered";
}

}  // namespace
}  // namespace dirudu
