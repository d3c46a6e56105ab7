// The surround ring of browser windows: its slots, gaps, add markers, the touch-pad turn, facing
// the wearer, stepping aside for a maximised window, the free grid and the collection's hook.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "apps/browser/BrowserRegistrations.h"
#include "apps/browser/WebViewMediator.h"
#include "apps/browser/WebViewModule.h"
#include "apps/browser/layout/AddNewWebTab.h"
#include "apps/browser/layout/Layout5.h"
#include "apps/browser/layout/SmartLayoutRoot.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/modules/ModuleRegistry.h"
#include "framework/settings/Constant.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/MessageDialog.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/collection/WidgetCollectHelper.h"
#include "apps/browser/tests/support/BrowserWindowFixture.h"
#include "home/shell/tests/window/WindowFixture.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"
#include "sdk/input/interaction/scan/WebSearchFromHome.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {
namespace {

using engine::Quaternion;
using engine::Ref;
using engine::Vector3;

// The signed yaw in degrees, -180 to 180.
float Yaw(const Ref<engine::Transform>& transform) {
    // Euler angles are read as 0 to 360, so the slot at -30 comes back as 330 and is folded to
    // -30. Exactly 180 stays positive.
    const float y = transform->localEulerAngles().y;
    return y > 180.0f ? y - 360.0f : y;
}

// The same folding for an angle already taken out of a rotation: 340 becomes -20.
float Signed(float angle) { return angle > 180.0f ? angle - 360.0f : angle; }

// Listens for the add-tab notification and keeps each body untouched, so a test can check both how
// many were sent and what they carried. It is removed from the facade again by the name given
// here.
class AddTabLog : public mvc::Mediator {
public:
    AddTabLog() : mvc::Mediator("AddTabLog") {}
    std::vector<std::string> ListNotificationInterests() const override { return {Constant::Event_WebViewModule_AddNewTab}; }
    void HandleNotification(const mvc::Notification& notification) override { bodies.push_back(notification.Body()); }
    std::vector<std::any> bodies;
};

// Loads the real browser module on top of the window fixture and works on the ring that the module
// creates. The browser's state lives in static members of WebViewMediator, so SetUp gives them
// known values and TearDown puts them back for the next test.
class SurroundLayoutTest : public testing::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The registrations come before the module is loaded by name below.
        BrowserRegistrations::Register();
        BrowserRegistrations::RegisterTemplates();
        // The tip shows once a run, so without this the tip test would depend on which tests ran
        // before it.
        Layout5::ResetSlideTip();
        // The head the browser places things by.
        m_Camera = engine::SceneObject::Create("HeadCamera")->AddComponent<engine::Camera>();
        // The tag marks this camera as the main one, and it is set before the module loads.
        m_Camera->sceneObject()->SetTag("MainCamera");
        m_Module = ModuleRegistry::Load(WebViewModule::NAME);
        ASSERT_TRUE(m_Module);
        // The ring is published through a static member, so it is fetched after the load.
        Layout = WebViewMediator::layout5;
        ASSERT_TRUE(Layout);
        WebViewMediator::CurrentWebBrowserState = WebBrowserState::Around;
        WebViewMediator::isOpeningWeb = true;
        Step(1);
    }
    void TearDown() override {
        // Windows are closed and given two frames while the module is still loaded; unloading
        // comes after that.
        WidgetManager::Instance().CloseAllWidgets();
        Step(2);
        ModuleRegistry::Unload(WebViewModule::NAME);
        WebViewMediator::isOneWebMax = false;
        WebViewMediator::isOpeningWeb = false;
        WebViewMediator::CurrentWebBrowserState = WebBrowserState::Around;
        WindowFixture::TearDown();
    }

    // Plain windows in the given slots, far below the laser.
    std::map<int, Ref<MovableWidget>> Fill(const std::vector<int>& slots) {
        // The running count makes each package name new, as in pkg.slot2.1 and then pkg.slot2.5,
        // so filling a slot again within one test opens another window and does not meet an old
        // one.
        std::map<int, Ref<MovableWidget>> windows;
        for (int slot : slots) {
            windows[slot] = OpenWindow(false, "pkg.slot" + std::to_string(slot) + "." + std::to_string(++m_Count), Vector3(0, -50, 2));
            // The slot is given outright, so a test can build a ring with gaps that
            // GetBlankPosIndex would not hand out.
            Layout->OpenNewWeb(windows[slot], slot);
        }
        return windows;
    }
    std::vector<int> Markers() const {
        std::vector<int> shown;
        // A marker is shown by switching on its slot's object, so the object's own flag is read.
        // The result is in rising slot order, as the expected lists are.
        for (int i = 0; i < Layout5::SlotCount; ++i)
            if (Layout->GetTransformByIndex(i)->sceneObject()->activeSelf()) shown.push_back(i);
        return shown;
    }
    // A horizontal swipe of the pad while pressed, over frames, then the release.
    void Swipe(float distance, int frames = 5) {
        // The finger and trigger go down for one frame before the first move, which gives the
        // swipe its starting point. From x = 0.3, a distance of 0.5 over 5 frames moves 0.1 a
        // frame and ends at 0.8. The finger is still down on return, so a test can look at the
        // ring before calling Release.
        Scripted->Touching[0] = true;
        Scripted->Touch[0] = {0.3f, 0.5f};
        Button(ControllerButton::TRIGGER);
        Step(1);
        for (int i = 0; i < frames; ++i) {
            Scripted->Touch[0].x += distance / static_cast<float>(frames);
            Step(1);
        }
    }
    void Release() {
        // Finger and trigger are let go in the same frame, and one frame is run so that the ring
        // sees it.
        Scripted->Touching[0] = false;
        Scripted->Touch[0] = {0, 0};
        Button(NoButton);
        Step(1);
    }

    Ref<Layout5> Layout;
    Ref<engine::Camera> m_Camera;
    std::shared_ptr<Module> m_Module;
    int m_Count = 0;
};

TEST_F(SurroundLayoutTest, SlotsStandOnTheArcAndAreHandedOutFromTheMiddle) {
    // The slots lie on a circle of radius 3000 at steps of 30 degrees, with x = 3000 * sin(yaw)
    // and z = 3000 * cos(yaw). Slot 3 at 30 degrees gives 1500 and 2598.08. Each slot is also
    // turned by its own yaw.
    const struct {
        int slot;
        Vector3 position;
        float yaw;
    } arc[] = {{0, {-2598.08f, 0, 1500}, -60}, {1, {-1500, 0, 2598.08f}, -30}, {2, {0, 0, 3000}, 0},
               {3, {1500, 0, 2598.08f}, 30}, {4, {2598.08f, 0, 1500}, 60}};
    for (const auto& a : arc) {
        Ref<engine::Transform> slot = Layout->GetTransformByIndex(a.slot);
        ASSERT_TRUE(slot);
        EXPECT_NEAR((slot->localPosition() - a.position).Magnitude(), 0.0f, 0.05f) << a.slot;
        EXPECT_NEAR(Yaw(slot), a.yaw, 1e-2f) << a.slot;
    }
    // An index outside 0 to 4 gives an empty reference.
    EXPECT_FALSE(Layout->GetTransformByIndex(-1));
    EXPECT_FALSE(Layout->GetTransformByIndex(5));

    std::vector<int> handed;
    for (int i = 0; i < 6; ++i) {
        // Asking does not reserve the slot; it counts as used once Fill puts a window there. The
        // sixth request finds the ring full and gets -1, which must not be passed on to Fill.
        const int slot = Layout->GetBlankPosIndex();
        handed.push_back(slot);
        if (slot >= 0) Fill({slot});
    }
    EXPECT_EQ(handed, (std::vector<int>{2, 3, 1, 4, 0, -1}));
}

TEST_F(SurroundLayoutTest, ClosingAWindowPullsTheOuterOnesTowardTheMiddle) {
    // Windows outside the gap move in by one and the other side stays: closing 2 of 1, 2, 3, 4
    // brings 3 to 2 and 4 to 3, while 1 keeps its place. When the middle closes with nothing on
    // its right, the left side moves in, so 0, 1, 2 becomes 1, 2. Closing an outermost window
    // moves nothing.
    const struct {
        std::vector<int> used;
        int closed;
        std::map<int, int> moved;  // new slot -> old slot of the windows that stay
    } cases[] = {
        {{1, 2, 3, 4}, 2, {{1, 1}, {2, 3}, {3, 4}}},
        {{0, 1, 2}, 2, {{1, 0}, {2, 1}}},
        {{0, 1, 2, 3, 4}, 1, {{1, 0}, {2, 2}, {3, 3}, {4, 4}}},
        {{2, 3, 4}, 3, {{2, 2}, {3, 4}}},
        {{0, 1, 2}, 0, {{1, 1}, {2, 2}}},
        {{2, 3, 4}, 4, {{2, 2}, {3, 3}}},
        {{1, 2}, 1, {{2, 2}}},
    };
    for (const auto& c : cases) {
        WidgetManager::Instance().CloseAllWidgets();
        for (int i = 0; i < Layout5::SlotCount; ++i)
            if (Layout->WidgetAt(i)) Layout->CloseWeb(Layout->WidgetAt(i));
        std::map<int, Ref<MovableWidget>> windows = Fill(c.used);
        // The window is taken out of the ring only; the manager is not asked to close it.
        Layout->CloseWeb(windows[c.closed]);
        for (int slot = 0; slot < Layout5::SlotCount; ++slot) {
            const auto it = c.moved.find(slot);
            // A slot missing from the case's map has to be free, so a window left behind in its
            // old slot is caught as well.
            if (it == c.moved.end()) {
                EXPECT_FALSE(Layout->IsUsed(slot)) << "closing " << c.closed << ": slot " << slot << " free";
            } else {
                EXPECT_EQ(Layout->WidgetAt(slot).Get(), windows[it->second].Get())
                    << "closing " << c.closed << ": slot " << slot << " holds the window of " << it->second;
            }
        }
    }
    // The last case left a window in slot 2, so there is something that a wrong close could move.
    std::vector<MovableWidget*> before;
    for (int i = 0; i < Layout5::SlotCount; ++i) before.push_back(Layout->WidgetAt(i).Get());
    Layout->CloseWeb(OpenWindow(false, "pkg.unslotted", Vector3(0, -50, 2)));
    for (int i = 0; i < Layout5::SlotCount; ++i) EXPECT_EQ(Layout->WidgetAt(i).Get(), before[static_cast<std::size_t>(i)]) << "a window without slot changes nothing";
}

TEST_F(SurroundLayoutTest, AddMarkersStandBesideUsedSlotsOnlyInTheSurroundState) {
    // A marker stands just outside each end of the used run: 2 alone gives 1 and 3, and 2 with 3
    // gives 1 and 4. A maximised window or another browser state gives none, even with the same
    // slots used.
    const struct {
        std::vector<int> used;
        WebBrowserState state;
        bool maximised;
        std::vector<int> markers;
    } cases[] = {
        {{2}, WebBrowserState::Around, false, {1, 3}},
        {{1, 2, 3}, WebBrowserState::Around, false, {0, 4}},
        {{2, 3}, WebBrowserState::Around, false, {1, 4}},
        {{2}, WebBrowserState::Around, true, {}},
        {{2}, WebBrowserState::Freestyle, false, {}},
        {{2}, WebBrowserState::Waterfall, false, {}},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < Layout5::SlotCount; ++i)
            if (Layout->WidgetAt(i)) Layout->CloseWeb(Layout->WidgetAt(i));
        // State and flag are set before the windows go in, because the markers are read right
        // after Fill with no frame or refresh between.
        WebViewMediator::CurrentWebBrowserState = c.state;
        WebViewMediator::isOneWebMax = c.maximised;
        Fill(c.used);
        EXPECT_EQ(Markers(), c.markers);
    }
    WebViewMediator::isOneWebMax = false;
    WebViewMediator::CurrentWebBrowserState = WebBrowserState::Around;
    // Writing the static members does not redraw the markers, so the refresh is asked for. The
    // window of the last case is still in slot 2, which is why 1 and 3 are expected again below.
    Layout->RefreshAddBtnDisplay();
    EventCenter::Instance()->DispatchEvent(Constant::Event_Home_Avoid_Hit_Widgets);
    EXPECT_TRUE(Markers().empty()) << "hidden when the manager clears the view";
    EventCenter::Instance()->DispatchEvent(Constant::Event_Home_Show_All_Opened_Widget);
    EXPECT_EQ(Markers(), (std::vector<int>{1, 3}));

    // A marker asks for a tab in its own slot, at the slot's pose.
    auto log = std::make_shared<AddTabLog>();
    FacadeRefer::WebViewFacade()->RegisterMediator(log);
    // Slot 3 is one of the two markers shown at this point.
    Ref<AddNewWebTab> marker = Layout->GetTransformByIndex(3)->sceneObject()->GetComponentInChildren<AddNewWebTab>();
    ASSERT_TRUE(marker);
    Step(1);
    // The click is handled before it returns, so the log is read without another frame.
    marker->m_PrivateBtn->Click();
    ASSERT_EQ(log->bodies.size(), 1u);
    // The pointer form of any_cast gives null for a body of another type, which fails the
    // assertion below and does not throw.
    const auto* body = std::any_cast<WebViewMediator::SlotTabBody>(&log->bodies.back());
    ASSERT_TRUE(body);
    EXPECT_EQ(std::get<0>(*body), WebViewBrowseMode::Incognito);
    EXPECT_EQ(std::get<1>(*body), Layout->GetTransformByIndex(3)->position());
    EXPECT_EQ(std::get<4>(*body), 3);
    // The facade would otherwise go on sending to this test's log.
    FacadeRefer::WebViewFacade()->RemoveMediator("AddTabLog");
}

TEST_F(SurroundLayoutTest, ASwipeTurnsTheRingAndOnReleaseStepsOneSlotOrTurnsBack) {
    // While held, the ring turns 8 degrees for a full pad width: 0.2 gives 1.6 and 0.5 gives 4. On
    // release the 1.6 falls back to 0, while 4 in either direction goes on to 30, the distance
    // between two slots.
    const struct {
        float swipe;
        float whileTouching;
        float afterRelease;
    } cases[] = {{0.2f, 1.6f, 0.0f}, {0.5f, 4.0f, 30.0f}, {-0.5f, -4.0f, -30.0f}};
    for (const auto& c : cases) {
        Layout->transform()->SetLocalRotation(Quaternion::identity);
        Swipe(c.swipe);
        EXPECT_NEAR(Yaw(Layout->transform()), c.whileTouching, 0.05f) << c.swipe;
        EXPECT_TRUE(Layout->IsRotating());
        Release();
        // Release runs a single frame; these 40 let the ring finish its turn, after which it must
        // report that it is at rest.
        Step(40);
        EXPECT_FALSE(Layout->IsRotating());
        EXPECT_NEAR(Yaw(Layout->transform()), c.afterRelease, 0.05f) << c.swipe;
    }

    // With a window maximised the ring stays and the release restores the window.
    Layout->transform()->SetLocalRotation(Quaternion::identity);
    // The same 0.5 swipe that would turn the ring by a slot is used here, so the distance is known
    // to be long enough. It is counted in RotateValue but not applied to the ring.
    WebViewMediator::isOneWebMax = true;
    Swipe(0.5f);
    EXPECT_NEAR(Yaw(Layout->transform()), 0.0f, 1e-3f);
    EXPECT_NEAR(Layout->RotateValue(), 4.0f, 0.05f) << "the swipe is still counted";
    Release();
    Step(40);
    EXPECT_FALSE(WebViewMediator::isOneWebMax) << "restored";
    EXPECT_NEAR(Yaw(Layout->transform()), 0.0f, 1e-3f);

    // Outside the surround state the pad does not turn it.
    WebViewMediator::CurrentWebBrowserState = WebBrowserState::Freestyle;
    Swipe(0.5f);
    EXPECT_FALSE(Layout->IsRotating());
    Release();
    EXPECT_NEAR(Yaw(Layout->transform()), 0.0f, 1e-3f);
}

TEST_F(SurroundLayoutTest, FacingTheWearerKeepsThePitchOnlyWhenTheHeadIsTiltedAndNeverRolls) {
    // A head pitch of 5 degrees up or down (355 is -5) is levelled to 0, while 20 either way is
    // kept, so the limit lies somewhere between. With gravity set, even 20 is levelled.
    const struct {
        float pitch;
        bool gravity;
        float expectedPitch;
    } cases[] = {{5, false, 0}, {355, false, 0}, {20, true, 0}, {20, false, 20}, {340, false, -20}};
    for (const auto& c : cases) {
        m_Camera->transform()->SetPosition(Vector3(0.5f, 1.6f, -1));
        // The yaw of 40 has to be taken over and the roll of 15 dropped. The ring is not reset
        // between cases, so each call must set the whole rotation from the camera.
        m_Camera->transform()->SetRotation(Quaternion::Euler(c.pitch, 40, 15));
        Layout->MoveToFrontPos(c.gravity);
        const Vector3 euler = Layout->transform()->eulerAngles();
        EXPECT_NEAR(Signed(euler.x), c.expectedPitch, 0.5f) << c.pitch << (c.gravity ? " with gravity" : "");
        EXPECT_NEAR(Signed(euler.y), 40.0f, 0.5f);
        EXPECT_NEAR(Signed(euler.z), 0.0f, 0.05f) << "no roll";
        // The ring's centre goes to the head itself, not in front of it; the slots around it give
        // the distance.
        EXPECT_NEAR((Layout->transform()->position() - Vector3(0.5f, 1.6f, -1)).Magnitude(), 0.0f, 1e-4f);
    }
}

TEST_F(SurroundLayoutTest, EnteringTheRingMovesEveryWindowToItsSlotWithTheSlideTipOnlyOnce) {
    std::map<int, Ref<MovableWidget>> windows = Fill({2, 3});
    // With false the windows travel over several frames, and turning is locked until they arrive.
    // With true, as used further down, they are placed at once.
    Layout->EnterAroundLayout(false);
    EXPECT_FALSE(Layout->CanRotate()) << "not while the windows travel";
    const int tip = Layout->SlideTipDialogId();
    EXPECT_NE(tip, 0);
    Step(80);
    EXPECT_TRUE(Layout->CanRotate());
    for (const auto& [slot, window] : windows) {
        // Windows hang under the ring itself and not under their slots, so they turn with it.
        // Their positions are compared in world space because the parents differ.
        EXPECT_EQ(window->transform()->parent().Get(), Layout->transform().Get());
        EXPECT_NEAR((window->transform()->position() - Layout->GetTransformByIndex(slot)->position()).Magnitude(), 0.0f, 1e-3f);
    }
    Layout->EnterAroundLayout(true);
    // An unchanged id shows that no second dialog was opened.
    EXPECT_EQ(Layout->SlideTipDialogId(), tip) << "the tip shows once a run";

    // A maximised window has the others step aside by one of their own units.
    const Vector3 before = windows[3]->transform()->TransformPoint(Vector3(1, 0, 0));
    Layout->AvoidMaxWidget(windows[2]);
    Step(40);
    EXPECT_NEAR((windows[3]->transform()->position() - before).Magnitude(), 0.0f, 1e-3f);
}

TEST_F(SurroundLayoutTest, TheLayoutsScaleMovesOntoEachSlotPerAxis) {
    std::vector<Vector3> scales;
    std::vector<Vector3> positions;
    for (int i = 0; i < Layout5::SlotCount; ++i) {
        // Unequal slot scales show each slot keeps its own factor.
        Layout->GetTransformByIndex(i)->SetLocalScale(Vector3(1.0f + 0.1f * static_cast<float>(i), 2, 3));
        scales.push_back(Layout->GetTransformByIndex(i)->localScale());
        positions.push_back(Layout->GetTransformByIndex(i)->localPosition());
    }
    // The slots hang under a scaled parent of their own: that parent stays as it is.
    const Ref<engine::Transform> slotsParent = Layout->GetTransformByIndex(0)->parent();
    ASSERT_NE(slotsParent.Get(), Layout->transform().Get());
    const Vector3 parentScale = slotsParent->localScale();

    // A different factor on each axis shows that the axes are not mixed. Slot 3 goes from (1.3, 2,
    // 3) to (2.6, 1, 12).
    const Vector3 factor(2.0f, 0.5f, 4.0f);
    Layout->transform()->SetLocalScale(factor);
    Layout->MoveScaleToChild();
    Layout->MoveScaleToChild();  // the layout is at one now: a second call changes nothing
    EXPECT_EQ(Layout->transform()->localScale(), Vector3::one);
    EXPECT_EQ(slotsParent->localScale(), parentScale);
    for (int i = 0; i < Layout5::SlotCount; ++i) {
        const Ref<engine::Transform> slot = Layout->GetTransformByIndex(i);
        const Vector3& was = scales[static_cast<std::size_t>(i)];
        EXPECT_NEAR((slot->localScale() - Vector3(was.x * factor.x, was.y * factor.y, was.z * factor.z)).Magnitude(), 0.0f, 1e-5f) << i;
        // The scale moves to the slots but their places do not: the local positions must be
        // exactly as before.
        EXPECT_EQ(slot->localPosition(), positions[static_cast<std::size_t>(i)]) << i;
    }

    // A window entering the ring takes its slot's new scale.
    std::map<int, Ref<MovableWidget>> windows = Fill({2});
    // Entering with true needs no frames, so the scale is checked straight away.
    Layout->EnterAroundLayout(true);
    EXPECT_NEAR((windows[2]->transform()->localScale() - Layout->GetTransformByIndex(2)->localScale()).Magnitude(), 0.0f, 1e-5f);
}

TEST_F(SurroundLayoutTest, TheFreeGridPutsTheSenderFirstInTheManagersVeryList) {
    WebViewMediator::CurrentWebBrowserState = WebBrowserState::Freestyle;
    std::vector<Ref<MovableWidget>> windows;
    for (int i = 0; i < 3; ++i) {
        auto entry = testing::WebEntry("Browser", "webview.grid" + std::to_string(i), "");
        windows.push_back(WidgetManager::Instance().OpenWidget(entry, Vector3(0, -50, 2), Quaternion::identity, false));
    }
    Step(2);
    ASSERT_EQ(WidgetManager::Instance().CurrentOpenedWidgetList().Count(), 3);
    Ref<SmartLayoutRoot> grid = SmartLayoutRoot::Create(1, nullptr);
    ASSERT_TRUE(grid);
    const std::vector<Ref<engine::Transform>> places = *grid->GetTransList(3);
    // The target positions are copied now, because the grid and its places are gone after the
    // layout has used them.
    std::vector<Vector3> targets;
    for (const auto& place : places) targets.push_back(place->position());
    // The sender takes the first place and the others follow in their old order: window 1 goes to
    // place 0, window 0 to place 1 and window 2 stays at place 2.
    Layout->EnterFreeGridLayout(windows[1], grid);
    Step(80);
    // This is the manager's own list, taken by reference, so the new order must have been written
    // there and not to a copy.
    const OpenedWidgetList& list = WidgetManager::Instance().CurrentOpenedWidgetList();
    EXPECT_EQ(list[0].Get(), windows[1].Get());
    EXPECT_EQ(list[1].Get(), windows[0].Get());
    EXPECT_NEAR((windows[1]->transform()->position() - targets[0]).Magnitude(), 0.0f, 1e-3f);
    EXPECT_NEAR((windows[0]->transform()->position() - targets[1]).Magnitude(), 0.0f, 1e-3f);
    EXPECT_NEAR((windows[2]->transform()->position() - targets[2]).Magnitude(), 0.0f, 1e-3f);
    EXPECT_FALSE(grid) << "the grid goes once used";
    // A count of six has no set of places, and the result is empty.
    EXPECT_FALSE(SmartLayoutRoot::Create(1, nullptr)->GetTransList(6));
}

TEST_F(SurroundLayoutTest, ACollectionRestoresAMaximisedBrowserWindowAndArrangesTheRing) {
    WidgetManager::Instance().Init();
    ASSERT_TRUE(WidgetManager::Instance().GetWidgetCollectHelper());
    // The helper is put in the ready state before each collection, here and again before the
    // second one below.
    WidgetManager::Instance().GetWidgetCollectHelper()->CurrentWidgetCollectState = WidgetCollectStateEnum::COLLECT_READY;
    // The windows are opened by the same notification that a search from home sends, so they get
    // their slots from the browser and not from Fill.
    for (int i = 0; i < 3; ++i)
        FacadeRefer::WebViewFacade()->SendNotification(
            Constant::Event_WebViewModule_SearchFromHome,
            WebSearchFromHome{"https://ring" + std::to_string(i) + ".example/", WebSearchFromHome::OpenAnimation::Normal});
    Step(80);
    const std::vector<Ref<MovableWidget>> web = WidgetManager::Instance().GetCurrentOpenedWebWidgetList();
    ASSERT_EQ(web.size(), 3u);
    std::vector<int> slots;
    for (const auto& window : web) slots.push_back(Layout->SlotOf(window));
    // The slots follow the hand-out order from the middle: first 2, then 3, then 1.
    EXPECT_EQ(slots, (std::vector<int>{2, 3, 1}));
    // Moved away from the ring on purpose, so that standing in their slots afterwards can only be
    // the collection's work.
    for (const auto& window : web) window->transform()->SetPosition(Vector3(5, 5, 5));
    WebViewMediator::isOneWebMax = true;
    WidgetManager::Instance().CollectAllWidgets(true);
    Step(2);
    EXPECT_FALSE(WebViewMediator::isOneWebMax);
    for (std::size_t i = 0; i < web.size(); ++i)
        EXPECT_NEAR((web[i]->transform()->position() - Layout->GetTransformByIndex(slots[i])->position()).Magnitude(), 0.0f, 1e-3f) << i;

    // Without the browser's part a collection leaves the ring alone.
    WidgetCollectHelper::RegisterWebLayoutHook({});
    WidgetManager::Instance().GetWidgetCollectHelper()->CurrentWidgetCollectState = WidgetCollectStateEnum::COLLECT_READY;
    WebViewMediator::isOneWebMax = true;
    WidgetManager::Instance().CollectAllWidgets(true);
    EXPECT_TRUE(WebViewMediator::isOneWebMax);
    WebViewMediator::isOneWebMax = false;
    // Registering again puts the hook back.
    BrowserRegistrations::Register();

    // Closing the middle window closes the gap.
    Ref<MovableWidget> right = web[1];
    WidgetManager::Instance().DestroyWidget(web[0], web[0]->widgetContent->RelatedAppInfo->packageName);
    Step(2);
    EXPECT_EQ(Layout->WidgetAt(2).Get(), right.Get());
}

}  // namespace
}  // namespace dirudu
