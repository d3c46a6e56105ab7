/*
 * Checks how the input module turns raycaster hits and the trigger into pointer events: the order
 * of hits, clicks, drags, registration of raycasters and updates of the selected object. Boxes
 * carry recorders that append entries such as "Box.Down" to one log. A test moves the right laser
 * or holds the trigger, runs frames and looks for entries in that log. Since events are sent while
 * a frame is processed, a change takes effect only after the next call of Frames.
 */
#include "sdk/input/pointer/ZVInputModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/tests/ui/UIEventTestSupport.h"
#include "engine/ui/events/EventSystem.h"
#include "sdk/input/pointer/ZVPointerEventData.h"
#include "sdk/input/tests/pointer/PointerFixture.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using engine::uitest::DragRecorder;
using engine::uitest::EventRecorder;

// A raycaster with its own sort and render priorities, counting its rays.
class CountingRaycaster : public ZVPointerRaycaster {
public:
    // Both priorities start at INT_MIN, the lowest value, so two raycasters left as they are tie
    // on these keys.
    int sortOrder = INT_MIN;
    int renderOrder = INT_MIN;
    int rays = 0;
    int sortOrderPriority() const override { return sortOrder; }
    int renderOrderPriority() const override { return renderOrder; }
    // Counts the call and then casts as usual, so hits and events stay the same as with a plain
    // raycaster.
    void Raycast() override {
        ++rays;
        ZVPointerRaycaster::Raycast();
    }
    using ZVPointerRaycaster::Raycast;
};

class ZVInputModuleTest : public testing::PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        // Leaves one active pointer, so that no other raycaster adds entries to the log.
        Rig.gaze->SetEnabled(false);
        Rig.left->SetEnabled(false);
    }

    // A box that records pointer events; a draggable one hangs below a "Panel" that records drags.
    Ref<SceneObject> Target(const char* name, const Vector3& position, bool draggable = false) {
        Ref<SceneObject> box = Box(name, position);
        box->AddComponent<EventRecorder>()->log = &Log;
        if (draggable) {
            // The box takes presses and its parent takes drags. With two different handlers a test
            // can see the pressed box released when the panel's drag begins.
            Ref<SceneObject> panel = SceneObject::Create("Panel");
            panel->AddComponent<DragRecorder>()->log = &Log;
            box->transform()->SetParent(panel->transform(), true);
        }
        return box;
    }
    bool Logged(const std::string& entry) const { return std::find(Log.begin(), Log.end(), entry) != Log.end(); }
    long Count(const std::string& entry) const { return std::count(Log.begin(), Log.end(), entry); }

    // The recorders keep a pointer to this vector, so tests clear it in place between rounds.
    std::vector<std::string> Log;
};

TEST_F(ZVInputModuleTest, ComparerOrdersByEveryKeyInTurn) {
    Ref<CountingRaycaster> a = SceneObject::Create("A")->AddComponent<CountingRaycaster>();
    Ref<CountingRaycaster> b = SceneObject::Create("B")->AddComponent<CountingRaycaster>();
    // One side of a comparison. With the defaults all keys tie, so a row names only the keys it is
    // about.
    struct Side {
        float cameraDepth = 0;
        int sortOrder = INT_MIN, renderOrder = INT_MIN;
        int sortingOrder = 0;
        float distance = 1;
        int depth = 0;
        float index = 0;
    };
    struct Case {
        const char* key;
        Side first, second;
    };
    // In the first four rows the winner lies at 5 and the loser at 1, so it would lose if the
    // tested key were skipped. In the distance row the nearer hit wins over a depth of 9.
    // Distances of 1 and 1.0000001 count as equal, which lets depth 3 beat 2 in the next row.
    const std::vector<Case> cases = {
        {"camera depth", {.cameraDepth = 2, .distance = 5}, {.cameraDepth = 1}},
        {"sort-order priority", {.sortOrder = 3, .distance = 5}, {.sortOrder = 1}},
        {"render-order priority", {.renderOrder = 3, .distance = 5}, {.renderOrder = 1}},
        {"sorting order", {.sortingOrder = 2, .distance = 5}, {.sortingOrder = 1}},
        {"distance", {.distance = 1, .depth = 0}, {.distance = 2, .depth = 9}},
        {"approximate distance, then depth", {.distance = 1.0000001f, .depth = 3}, {.distance = 1.0f, .depth = 2}},
        {"index", {.distance = 1.0f, .index = 0}, {.distance = 1.0000001f, .index = 1}},
    };
    for (const Case& c : cases) {
        // Camera depth and the two priorities belong to the raycaster, not to the result, so each
        // side needs a raycaster of its own to set them on.
        auto result = [&](const Ref<CountingRaycaster>& module, const Side& side) {
            module->eventCamera()->SetDepth(side.cameraDepth);
            module->sortOrder = side.sortOrder;
            module->renderOrder = side.renderOrder;
            engine::RaycastResult r;
            r.gameObject = module->sceneObject();
            r.module = module;
            r.sortingOrder = side.sortingOrder;
            r.distance = side.distance;
            r.depth = side.depth;
            r.index = side.index;
            return r;
        };
        const engine::RaycastResult first = result(a, c.first);
        const engine::RaycastResult second = result(b, c.second);
        // Negative means that the first argument comes first. Comparing both ways round catches a
        // key that is handled on one side only.
        EXPECT_LT(ZVInputModule::RaycastComparer(first, second), 0) << c.key;
        EXPECT_GT(ZVInputModule::RaycastComparer(second, first), 0) << c.key;
    }
    engine::RaycastResult same;
    same.module = a;
    // A result must tie with itself, as a sort needs from its comparison.
    EXPECT_EQ(ZVInputModule::RaycastComparer(same, same), 0);
}

TEST_F(ZVInputModuleTest, ClickNeedsPressAndReleaseOnTheSameHandlerWhateverTheLength) {
    Target("Box", {0, 0, 2});
    for (int held : {1, 120}) {
        // Each round starts from an empty log, so the single click counted below belongs to that
        // round.
        Log.clear();
        Frames(1);
        Trigger(true);
        Frames(held);
        Trigger(false);
        Frames(1);
        EXPECT_TRUE(Logged("Box.Down")) << held;
        EXPECT_TRUE(Logged("Box.Up")) << held;
        EXPECT_EQ(Count("Box.Click"), 1) << held;
    }
    EXPECT_EQ(Rig.right->HoverEventData()->clickCount, 2) << "the second press came 3 frames after the first";
    // The count depends on the time from press to press. The previous press was held for 120
    // frames, so this one starts again at 1 although it follows the release closely.
    Trigger(true);
    Frames(1);
    EXPECT_EQ(Rig.right->HoverEventData()->clickCount, 1) << "two seconds after the last press";
}

TEST_F(ZVInputModuleTest, MovingOffThePressedObjectReleasesWithoutAClick) {
    Target("A", {0, 0, 2});
    Target("B", {3, 0, 2});
    Frames(1);
    // Hovering for one frame logs the enter and nothing else.
    EXPECT_EQ(Log, (std::vector<std::string>{"A.Enter"}));
    Trigger(true);
    Frames(1);
    // The laser's event data is read again after later frames through this one pointer, so its
    // fields show the current state.
    ZVPointerEventData* hover = Rig.right->HoverEventData();
    EXPECT_EQ(hover->pressEnter->name(), "A");
    testing::PointerRig::Aim(Rig.right, {3, 0, 0});
    Frames(1);
    EXPECT_EQ(hover->pressEnter->name(), "B") << "press-enter follows the laser";
    Trigger(false);
    Frames(1);
    // The release goes to the object that was pressed, not to the one now under the laser. As the
    // two differ, neither gets a click.
    EXPECT_TRUE(Logged("A.Up"));
    EXPECT_FALSE(Logged("A.Click"));
    EXPECT_FALSE(Logged("B.Click"));
    EXPECT_TRUE(Logged("B.Enter"));
    EXPECT_FALSE(hover->pressEnter);
}

TEST_F(ZVInputModuleTest, DragStartsOnlyPastTheThresholdOfTheCarriedHitPoint) {
    // The hit lies 1.5 m ahead: a turn of 0.8 degrees carries it 0.021 m.
    struct Case {
        const char* what;
        Vector3 position;
        Vector3 euler;
        bool starts;
    };
    // The rows close in on the threshold from both sides. At 1.5 m a turn of 0.5 degrees moves the
    // hit by about 0.013 and starts nothing, while 0.8 degrees, about 0.021, starts a drag. The
    // laser itself does not move in the turns, so the hit point must be what is measured.
    const std::vector<Case> cases = {
        {"a shift of 0.01", {0.01f, 0, 0}, {}, false},
        {"a shift of 0.025", {0.025f, 0, 0}, {}, true},
        {"a turn in place", {}, {0, 0.8f, 0}, true},
        {"a smaller turn", {}, {0, 0.5f, 0}, false},
    };
    Target("Box", {0, 0, 2}, true);
    for (const Case& c : cases) {
        // Undoes the previous row's move. The frame is run before the log is cleared, so its
        // events do not count.
        testing::PointerRig::Aim(Rig.right, {0, 0, 0});
        Frames(1);
        Log.clear();
        Trigger(true);
        Frames(1);
        // Sent on the press itself, before any movement, and so expected in all rows.
        EXPECT_TRUE(Logged("Panel.InitDrag")) << c.what;
        Rig.right->transform()->SetPositionAndRotation(c.position, engine::Quaternion::Euler(c.euler));
        Frames(1);
        EXPECT_EQ(Logged("Panel.BeginDrag"), c.starts) << c.what;
        EXPECT_EQ(Logged("Panel.Drag"), c.starts) << c.what;
        EXPECT_EQ(Logged("Box.Up"), c.starts) << c.what << ": a started drag releases the pressed object";
        if (c.starts) {
            // Taken after the drag has begun, since the first moving frame sends a drag of its
            // own.
            const long drags = Count("Panel.Drag");
            Frames(3);
            EXPECT_EQ(Count("Panel.Drag"), drags) << c.what << ": motionless frames send no drag";
        }
        // Ends either way: a started drag gives EndDrag and Drop, while a press that stayed below
        // the threshold gives the click.
        Trigger(false);
        Frames(1);
        EXPECT_EQ(Logged("Panel.EndDrag"), c.starts) << c.what;
        EXPECT_EQ(Logged("Panel.Drop"), c.starts) << c.what;
        EXPECT_EQ(Logged("Box.Click"), !c.starts) << c.what << ": a drag cancels the click";
    }
}

TEST_F(ZVInputModuleTest, EachRegistrationIsProcessedAndRemovalProcessesTheFrameFirst) {
    Ref<CountingRaycaster> counting = SceneObject::Create("Counting")->AddComponent<CountingRaycaster>();
    Frames(1);
    // Adding the component has already registered it once. The list keeps duplicates, so this
    // makes two entries and two rays a frame.
    ZVInputModule::AddRaycaster(counting);
    ASSERT_EQ(std::count(ZVInputModule::Raycasters().begin(), ZVInputModule::Raycasters().end(), counting), 2);
    counting->rays = 0;
    Frames(1);
    EXPECT_EQ(counting->rays, 2);

    // Removed before the module's turn in the frame: the frame is processed first, once.
    Ref<CountingRaycaster> other = SceneObject::Create("Other")->AddComponent<CountingRaycaster>();
    Frames(1);
    counting->rays = other->rays = 0;
    auto remove = [counting] { ZVInputModule::RemoveRaycaster(counting); };
    // Kept in a variable because the same handler is needed again to unsubscribe.
    ZVEvent<>::Handler handler(remove);
    ZVInput::OnControllerStatesUpdated += handler;
    Frames(1);
    ZVInput::OnControllerStatesUpdated -= handler;
    // Both entries were still cast before the removal took effect. Had the module's own turn
    // processed the frame again, other would stand at 2 instead of 1.
    EXPECT_EQ(counting->rays, 2);
    EXPECT_EQ(other->rays, 1);
    // A removal takes away one registration, not all those of the raycaster.
    EXPECT_EQ(std::count(ZVInputModule::Raycasters().begin(), ZVInputModule::Raycasters().end(), counting), 1);
    Frames(1);
    // This counter was not reset, so 2 means one ray in the frame of the removal and one in this
    // frame.
    EXPECT_EQ(other->rays, 2);
}

TEST_F(ZVInputModuleTest, TheInstanceLivesOnTheEventSystemAndOneIsMadeWhenMissing) {
    // The test creates no module itself; asking for the instance is enough to get one.
    Ref<ZVInputModule> module = ZVInputModule::Instance();
    ASSERT_TRUE(module);
    EXPECT_EQ(module->sceneObject()->name(), "[EventSystem]");
    EXPECT_TRUE(module->GetComponent<engine::EventSystem>());
    EXPECT_TRUE(ZVInputModule::Active());
}

// The selected object (a text field reading the keyboard's typing) gets its update every frame.
class SelectedUpdates : public engine::UIBehaviour, public engine::IUpdateSelectedHandler {
public:
    void OnUpdateSelected(engine::BaseEventData&) override { ++count; }
    int count = 0;
};

TEST_F(ZVInputModuleTest, TheSelectedObjectIsUpdatedEachFrame) {
    Ref<ZVInputModule> module = ZVInputModule::Instance();
    ASSERT_TRUE(module);
    Ref<SelectedUpdates> field = SceneObject::Create("Field")->AddComponent<SelectedUpdates>();
    Frames(2);
    // A handler that is not selected gets no updates, so the count below starts from zero.
    EXPECT_EQ(field->count, 0);
    module->GetComponent<engine::EventSystem>()->SetSelectedGameObject(field->sceneObject());
    Frames(3);
    // One update a frame, even though nothing is pressed or pointed at.
    EXPECT_EQ(field->count, 3);
}

}  // namespace
}  // namespace dirudu
