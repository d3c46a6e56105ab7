/*
 * Checks how pointer and touch input is routed: which object gets which event, in which order, and
 * how competing raycast hits are ranked. Recorders on the scene objects append their name and
 * event to one shared log, and a test runs frames and compares the log as a whole, so a wrong
 * order fails as surely as a missing event. The log is cleared between steps to leave out the
 * events of the setup. Further tests call the touch queries, the handler lookup and the comparer
 * directly.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/tests/ui/UIEventTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/BaseRaycaster.h"
#include "engine/ui/events/ExecuteEvents.h"

namespace engine {
namespace {

using uitest::DragRecorder;
using uitest::EventRecorder;
using uitest::OverlayUI;

struct EventRoutingTest : ::testing::Test {
    // The recorders hold a plain pointer to this vector, so it is declared before ui and outlives
    // the objects that write to it.
    std::vector<std::string> log;
    OverlayUI ui;
    Ref<Image> panel, a, b;

    void SetUp() override
    {
        // Panel (100..500 x 100..300) holds A (120..220) and B (300..400) side by side.
        panel = ui.AddImage("Panel", nullptr, {100, 100, 400, 200});
        a = ui.AddImage("A", panel->transform(), {120, 150, 100, 100});
        b = ui.AddImage("B", panel->transform(), {300, 150, 100, 100});
        // One log for all three, which makes the order between objects visible and not just the
        // order within one.
        for (auto& img : {panel, a, b})
            img->sceneObject()->AddComponent<EventRecorder>()->log = &log;
        // The point (1000, 1000) is outside the panel, so this frame leaves no hover behind.
        ui.Frame({1000, 1000}); // draw once so the graphics have depths
    }
};

TEST_F(EventRoutingTest, HoverHandsOverThroughTheCommonAncestor)
{
    // Entering from outside goes up the hierarchy: the child first, then its ancestor.
    ui.Frame({150, 200});
    EXPECT_EQ(log, (std::vector<std::string>{"A.Enter", "Panel.Enter"}));
    log.clear();
    // From A to its sibling: the panel they share keeps its hover.
    ui.Frame({350, 200});
    // The old branch is left before the new one is entered, and neither list reaches the shared
    // ancestor.
    EXPECT_EQ(log, (std::vector<std::string>{"A.Exit", "B.Enter"}));
    log.clear();
    // Onto the panel itself: only B is left.
    ui.Frame({450, 120});
    EXPECT_EQ(log, (std::vector<std::string>{"B.Exit"}));
    log.clear();
    ui.Frame({1000, 1000});
    EXPECT_EQ(log, (std::vector<std::string>{"Panel.Exit"}));
}

TEST_F(EventRoutingTest, AClickNeedsDownAndUpOnTheSameHandler)
{
    ui.Frame({150, 200});
    log.clear();
    // Press and release on the same object: up is delivered before the click.
    ui.Frame({150, 200}, true);
    ui.Frame({150, 200}, false, true);
    EXPECT_EQ(log, (std::vector<std::string>{"A.Down", "A.Up", "A.Click"}));

    log.clear();
    ui.Frame({150, 200}, true);
    ui.Frame({350, 200});
    // The release happens over B, whose click handler is not the one that was pressed, so there is
    // no click on either.
    ui.Frame({350, 200}, false, true);
    // The pressed object still gets its up; no one is clicked; B was entered during the press.
    EXPECT_EQ(log, (std::vector<std::string>{"A.Down", "A.Exit", "B.Enter", "A.Up"}));
}

TEST_F(EventRoutingTest, DragStartsPastTheThresholdAndCancelsTheClick)
{
    // A now carries two recorders on the same log, one for pointer events and one for drag events.
    auto dragger = a->sceneObject()->AddComponent<DragRecorder>();
    dragger->log = &log;
    auto target = b->sceneObject()->AddComponent<DragRecorder>();
    target->log = &log;
    ui.Frame({150, 200});
    log.clear();

    ui.Frame({150, 200}, true);
    ui.Frame({155, 200}); // 5 pixels: below the threshold of 10
    // The potential drag is announced while the pointer is within the threshold, but the drag
    // itself has not begun.
    EXPECT_EQ(log, (std::vector<std::string>{"A.Down", "A.InitDrag"}));
    log.clear();
    // 162 - 150 = 12 pixels, past the threshold of 10: the begin and the first drag step come in
    // the same frame.
    ui.Frame({162, 200});
    EXPECT_EQ(log, (std::vector<std::string>{"A.BeginDrag", "A.Drag"}));
    log.clear();
    ui.Frame({350, 200});
    ui.Frame({350, 200}, false, true);
    // A keeps receiving the drag although the pointer is over B. On release the order is up, drop
    // on the target, end of drag, and the click is missing.
    EXPECT_EQ(log, (std::vector<std::string>{"A.Exit", "B.Enter", "A.Drag", "A.Up", "B.Drop", "A.EndDrag"}));
}

TEST_F(EventRoutingTest, ACanvasGroupThatDoesNotBlockRaycastsLetsTheRayThrough)
{
    // A cover over A, drawn after it, in a group that lets raycasts pass.
    auto cover = ui.AddImage("Cover", nullptr, {110, 140, 200, 150});
    cover->sceneObject()->AddComponent<EventRecorder>()->log = &log;
    ui.Frame({1000, 1000});
    ui.Frame({150, 200});
    EXPECT_EQ(log, (std::vector<std::string>{"Cover.Enter"}));
    // Moves off first, so that the next hover starts from nothing and no exit of the cover mixes
    // into the log.
    ui.Frame({1000, 1000});
    log.clear();

    auto group = cover->sceneObject()->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    ui.Frame({150, 200});
    EXPECT_EQ(log, (std::vector<std::string>{"A.Enter", "Panel.Enter"}));
    // Blocking again hands the hover back to the cover.
    log.clear();
    group->SetBlocksRaycasts(true);
    // One pixel further is still over both A and the cover, so the changed flag alone accounts for
    // the new target.
    ui.Frame({151, 200});
    EXPECT_EQ(log, (std::vector<std::string>{"A.Exit", "Panel.Exit", "Cover.Enter"}));
}

TEST_F(EventRoutingTest, PressSelectsAndAPressElsewhereDeselects)
{
    ui.Frame({150, 200});
    // Selecting raises an event of its own, which the clear below drops.
    ui.eventSystem->SetSelectedGameObject(a->sceneObject());
    log.clear();
    // B handles no selection, so pressing it clears the selection first.
    ui.Frame({350, 200}, true);
    ASSERT_FALSE(log.empty());
    // Only the first entry is compared, because the press brings hover and pointer events as well.
    EXPECT_EQ(log.front(), "A.Deselect");
    EXPECT_FALSE(ui.eventSystem->currentSelectedGameObject());
}

TEST(TouchTrackingTest, AFingerIsOverTheUIWhereARaycastTargetLiesAndRemembersWhereItCameDown)
{
    OverlayUI ui;
    ui.AddImage("Button", nullptr, {100, 100, 200, 100});
    // A picture that takes no pointer leaves the canvas empty beneath it.
    ui.AddImage("Backdrop", nullptr, {600, 400, 400, 400})->SetRaycastTarget(false);
    ui.Frame({1500, 1000});
    const Ref<EventSystem> events = ui.eventSystem;
    // The pair is whether the finger is over the UI now, and whether it came down there.
    const auto state = [&](int finger) {
        return std::pair(events->IsTouchOverGameObject(finger), events->TouchStartedOverGameObject(finger));
    };
    using State = std::pair<bool, bool>;

    Input::QueueTouch(0, true, 150, 150);
    // This point is inside the backdrop, which spans 600 to 1000 by 400 to 800 but is no raycast
    // target.
    Input::QueueTouch(1, true, 800, 600);
    // Queued touches take effect when the host runs its next frame.
    ui.host.RunFrames(1);
    EXPECT_EQ(state(0), State(true, true)) << "down on the button";
    EXPECT_EQ(state(1), State(false, false)) << "down on empty canvas";

    // The first slides off the button, the second onto it: where each came down stays.
    Input::QueueTouch(0, true, 800, 150);
    // (800, 150) is to the right of the button, (200, 180) inside its 100 to 300 by 100 to 200.
    Input::QueueTouch(1, true, 200, 180);
    ui.host.RunFrames(1);
    EXPECT_EQ(state(0), State(false, true));
    EXPECT_EQ(state(1), State(true, false));

    Input::QueueTouch(0, false, 800, 150);
    Input::QueueTouch(1, false, 200, 180);
    // Two frames, so that the one which handles the lift is over before the state is read.
    ui.host.RunFrames(2);
    EXPECT_EQ(state(0), State(false, false)) << "lifted fingers are forgotten";
    EXPECT_EQ(state(1), State(false, false));
    EXPECT_EQ(state(7), State(false, false)) << "a finger never seen";

    // A finger id that comes down again starts afresh.
    Input::QueueTouch(1, true, 800, 600);
    // Finger 1 was last seen over the button. Its new touch on the empty canvas must inherit
    // nothing from that.
    ui.host.RunFrames(1);
    EXPECT_EQ(state(1), State(false, false));
    // Input is reached through static calls, so the finger is lifted again and no touch stays down
    // for a later test.
    Input::QueueTouch(1, false, 800, 600);
    ui.host.RunFrames(2);
}

TEST(ExecuteEventsTest, HierarchyLookupFindsTheNearestActiveHandler)
{
    Host host;
    std::vector<std::string> log;
    auto root = uitest::MakeRect("Root");
    auto mid = uitest::MakeRect("Mid", root);
    auto leaf = uitest::MakeRect("Leaf", mid);
    auto rootRecorder = root->sceneObject()->AddComponent<EventRecorder>();
    rootRecorder->log = &log;
    auto midRecorder = mid->sceneObject()->AddComponent<EventRecorder>();
    midRecorder->log = &log;
    PointerEventData data{Ref<EventSystem>()};
    // The leaf has no handler, so the search climbs and stops at the nearest parent with one.
    EXPECT_TRUE(ExecuteEvents::GetEventHandler<IPointerClickHandler>(leaf->sceneObject()) == mid->sceneObject());
    // A disabled handler counts as absent: the lookup passes over Mid and reaches Root.
    midRecorder->SetEnabled(false);
    EXPECT_TRUE(ExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(leaf->sceneObject(), data,
                                                                       ExecuteEvents::pointerClickHandler) ==
                root->sceneObject());
    EXPECT_EQ(log, (std::vector<std::string>{"Root.Click"}));
    // Execute, unlike ExecuteHierarchy, does not climb: the leaf itself has no handler, so nothing
    // runs.
    EXPECT_FALSE(ExecuteEvents::Execute<IPointerClickHandler>(leaf->sceneObject(), data, ExecuteEvents::pointerClickHandler));
}

// A raycaster whose results the test writes, with an optional camera for its depth.
class FixedRaycaster : public BaseRaycaster {
public:
    Ref<Camera> camera;
    // Left at this value for both raycasters, so the priority is a tie and cannot decide a
    // comparison.
    int sortPriority = INT_MIN;
    // Adds no hits: the results are built by hand and given straight to the comparer.
    void Raycast(PointerEventData&, std::vector<RaycastResult>&) override {}
    Ref<Camera> eventCamera() const override { return camera; }
    int sortOrderPriority() const override { return sortPriority; }
};

TEST(RaycastComparerTest, OrdersByCameraLayerOrderDistanceDepthAndIndex)
{
    Host host;
    // Layers are listed from back to front. The cases below use id 0 for Default.
    SortingLayer::Define({"Back", "Default", "Front"});
    auto makeModule = [](float cameraDepth) {
        auto obj = SceneObject::Create("Raycaster");
        auto m = obj->AddComponent<FixedRaycaster>();
        m->camera = obj->AddComponent<Camera>();
        m->camera->SetDepth(cameraDepth);
        return m;
    };
    auto near = makeModule(0);
    auto high = makeModule(5);
    auto go = SceneObject::Create("Hit");
    // After the module the arguments follow the order in which the comparer weighs them: layer,
    // order, distance, depth, index.
    auto result = [&](const Ref<FixedRaycaster>& m, int layer, int order, float distance, int depth, int index) {
        RaycastResult r;
        r.gameObject = go;
        r.module = m;
        r.sortingLayer = layer;
        r.sortingOrder = order;
        r.distance = distance;
        r.depth = depth;
        r.index = static_cast<float>(index);
        return r;
    };
    const int front = SortingLayer::NameToID("Front");
    const int back = SortingLayer::NameToID("Back");
    struct Case {
        const char* why;
        RaycastResult first, second;
    };
    // Except in the last case, the second result is better in criteria that come later, so the
    // first can win only by the one named. For example a higher order of 3 beats 2 despite
    // distance 9 against 1, depth 0 against 9 and index 1 against 0. The distances 1.0000001f and
    // 1.0f are different floats but count as equal.
    const Case cases[] = {
        {"the deeper camera first", result(high, 0, 0, 9, 0, 1), result(near, 0, 0, 1, 9, 0)},
        {"the later sorting layer first", result(near, front, 0, 9, 0, 1), result(near, 0, 5, 1, 9, 0)},
        {"Default before a layer behind it", result(near, 0, 0, 9, 0, 1), result(near, back, 0, 1, 9, 0)},
        {"the higher sorting order first", result(near, 0, 3, 9, 0, 1), result(near, 0, 2, 1, 9, 0)},
        {"distance before depth", result(near, 0, 0, 1, 0, 1), result(near, 0, 0, 2, 9, 0)},
        {"equal distances: the greater depth", result(near, 0, 0, 1.0000001f, 7, 1), result(near, 0, 0, 1.0f, 3, 0)},
        {"then the smaller index", result(near, 0, 0, 1, 3, 0), result(near, 0, 0, 1, 3, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A negative result ranks the first argument ahead. Both directions are tried, since a
        // sort needs the comparer to be consistent when its arguments are swapped.
        EXPECT_LT(EventSystem::RaycastComparer(c.first, c.second), 0);
        EXPECT_GT(EventSystem::RaycastComparer(c.second, c.first), 0);
    }
    // The layer list is shared through static calls, so the names are taken back for later tests.
    SortingLayer::Define({});
}

} // namespace
} // namespace engine
