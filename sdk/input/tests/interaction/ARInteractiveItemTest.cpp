/*
 * Tests how ARInteractiveItem turns a laser pointer and a trigger into clicks, long presses,
 * picking up, dropping and delayed down events. The fixture puts an item on a box in front of the
 * right laser and steps time in fixed frames, so press lengths are given as frame counts.
 * Subscribed handlers record clicks and long presses, while a carried item is judged by its
 * selection state. That state also reaches outside the item: carrying turns off the laser and the
 * reticle and sets a static flag.
 */
#include "sdk/input/ARInteractiveItem.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/time/Time.h"
#include "sdk/input/MoveablePhysicsObject.h"
#include "sdk/input/tests/pointer/PointerFixture.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;

// Frames of 10 ms; the right laser points at a box 2 m ahead that carries the item.
class ARInteractiveItemTest : public testing::PointerFixture {
protected:
    static constexpr float k_Frame = 0.01f;

    // Only the right laser stays on, so no other pointer can hover or press the item. The two
    // flags are static and could carry over from an earlier test.
    void SetUp() override {
        PointerFixture::SetUp();
        Rig.gaze->SetEnabled(false);
        Rig.left->SetEnabled(false);
        ARInteractiveItem::forceDeselectOnce = false;
        MoveablePhysicsObject::IsAnyObjectPickedUp = false;
    }
    void TearDown() override {
        MoveablePhysicsObject::IsAnyObjectPickedUp = false;
        PointerFixture::TearDown();
    }

    Ref<ARInteractiveItem> Item(bool movable = false) {
        Ref<SceneObject> box = Box("Item", {0, 0, 2});
        if (movable) box->AddComponent<MoveablePhysicsObject>();
        Ref<ARInteractiveItem> item = box->GetComponent<ARInteractiveItem>();
        // An item already on the box is reused, so a movable box does not end up with two that
        // would both react to the press.
        if (!item) item = box->AddComponent<ARInteractiveItem>();
        item->OnClick.Subscribe([this] { ++Clicks; });
        item->OnLongPress.Subscribe([this] { LongPressAt.push_back(engine::Time::unscaledTime() - m_PressedAt); });
        item->OnDown.Subscribe([this] { m_PressedAt = engine::Time::unscaledTime(); });
        // One frame lets the laser find the new box, so the item is already hovered when a test
        // gets it.
        Step(1);
        return item;
    }
    void Step(int frames) { Frames(frames, k_Frame); }
    // Holds the trigger for a number of frames, then releases it in the next.
    void Press(int frames) {
        Trigger(true);
        Step(frames);
        Trigger(false);
        Step(1);
    }

    int Clicks = 0;
    // Seconds from the latest down event to each long press, one entry per event, so the size
    // tells how often it fired.
    std::vector<float> LongPressAt;

private:
    float m_PressedAt = 0.0f;
};

TEST_F(ARInteractiveItemTest, AClickIsAReleaseWithinHalfASecondAndAHoldPastPointNineALongPress) {
    Ref<ARInteractiveItem> item = Item();
    EXPECT_TRUE(item->IsHovering);
    struct Case {
        int frames;
        int clicks;
        bool longPress;
    };
    // At 10 ms a frame the presses last 0.49, 0.51 and 1 s. The first is inside the click limit of
    // 0.5 s; the second is too long for a click and too short for a long press. The third fires at
    // 0.91 s, in the first frame past 0.9, while the trigger is still held.
    for (const Case& c : std::vector<Case>{{49, 1, false}, {51, 0, false}, {100, 0, true}}) {
        Clicks = 0;
        LongPressAt.clear();
        Press(c.frames);
        EXPECT_EQ(Clicks, c.clicks) << c.frames;
        ASSERT_EQ(LongPressAt.size(), c.longPress ? 1u : 0u) << c.frames;
        if (c.longPress) {
            EXPECT_NEAR(LongPressAt[0], 0.91f, 0.005f);
        }
        Step(100);
    }
}

TEST_F(ARInteractiveItemTest, LeavingWhilePressedDisarmsTheLongPress) {
    Ref<ARInteractiveItem> item = Item();
    Trigger(true);
    Step(10);
    // The laser leaves after 0.1 s with the trigger still held. The 120 frames that follow go well
    // past 0.9 s, so a long press that was still armed would have fired.
    testing::PointerRig::Aim(Rig.right, {5, 0, 0});
    Step(1);
    EXPECT_FALSE(item->IsHovering);
    Step(120);
    Trigger(false);
    Step(1);
    EXPECT_TRUE(LongPressAt.empty());
    EXPECT_EQ(Clicks, 0);
}

TEST_F(ARInteractiveItemTest, AClickPicksAMovableItemUpAndATapDropsIt) {
    Ref<ARInteractiveItem> item = Item(true);
    ASSERT_TRUE(item->IsMoveable());
    Press(2);
    ASSERT_TRUE(item->IsBeingSelected()) << "picked up in the frame of the release";
    EXPECT_EQ(item->SelectingRaycaster(), Rig.right);
    EXPECT_FALSE(Rig.right->enabled());
    EXPECT_FALSE(ZVInput::ReticleVisualActive());
    EXPECT_TRUE(MoveablePhysicsObject::IsAnyObjectPickedUp);

    Step(2);
    // The same trigger now serves to drop, but only as a short tap: holding for 1 s keeps the
    // item, and the 0.2 s press lets it go.
    Press(100);  // a 1 s press
    EXPECT_TRUE(item->IsBeingSelected());
    Press(20);  // a 0.2 s tap
    EXPECT_FALSE(item->IsBeingSelected());
    EXPECT_TRUE(Rig.right->enabled());
    EXPECT_TRUE(ZVInput::ReticleVisualActive());
    EXPECT_FALSE(MoveablePhysicsObject::IsAnyObjectPickedUp);
}

TEST_F(ARInteractiveItemTest, WhatDropsACarriedItemAndWhatDoesNot) {
    struct Case {
        const char* what;
        bool allowDrop;
        bool swipe;
        ControllerButton button;
        bool drops;
    };
    const std::vector<Case> cases = {
        {"a tap", true, false, ControllerButton::TRIGGER, true},
        {"a swipe on the phone's pad", true, true, ControllerButton::TRIGGER, false},
        {"HOME", true, false, ControllerButton::HOME, true},
        {"a tap, dropping forbidden", false, false, ControllerButton::TRIGGER, false},
        {"HOME, dropping forbidden", false, false, ControllerButton::HOME, false},
    };
    Ref<ARInteractiveItem> item = Item(true);
    for (const Case& c : cases) {
        // Some rows leave the item carried, so each round first allows dropping and lets go, then
        // puts laser and box back and picks the item up anew. IsAllowDrop is changed only after
        // the pick-up, so that it affects the drop alone.
        testing::PointerRig::Aim(Rig.right, {0, 0, 0});
        item->transform()->SetPosition({0, 0, 2});
        item->IsAllowDrop = true;
        item->Deselected();
        Step(3);
        Press(2);
        ASSERT_TRUE(item->IsBeingSelected()) << c.what;
        item->IsAllowDrop = c.allowDrop;
        Step(2);
        Scripted->Held[0] = c.button;
        Scripted->Touching[0] = c.swipe;
        Scripted->Touch[0] = {0, 0};
        // The button is held for 10 frames, 0.1 s, which is short enough for a tap. A swipe moves
        // the finger by 0.2 halfway through, and that movement alone keeps the same press from
        // dropping the item.
        Step(5);
        if (c.swipe) Scripted->Touch[0] = {0, 0.2f};
        Step(5);
        Scripted->Held[0] = NoButton;
        Scripted->Touching[0] = false;
        Step(1);
        EXPECT_EQ(!item->IsBeingSelected(), c.drops) << c.what;
    }
}

TEST_F(ARInteractiveItemTest, GazeModeNeverPicksUp) {
    Ref<ARInteractiveItem> item = Item(true);
    Rig.right->SetEnabled(false);
    Rig.gaze->SetEnabled(true);
    ZVInput::SetRaycastMode(RaycastModeEnum::Gaze);
    Step(2);
    // In gaze mode the click still reaches its subscribers, but neither it nor TriggerAutoSelect
    // picks the item up. Back in laser mode the same call selects at once, without a frame in
    // between.
    Press(2);
    EXPECT_EQ(Clicks, 1);
    EXPECT_FALSE(item->IsBeingSelected());
    item->TriggerAutoSelect();
    EXPECT_FALSE(item->IsBeingSelected());
    ZVInput::SetRaycastMode(RaycastModeEnum::Laser);
    Rig.right->SetEnabled(true);
    item->TriggerAutoSelect();
    EXPECT_EQ(item->SelectingRaycaster(), Rig.right);
}

TEST_F(ARInteractiveItemTest, ASafeDownRunsOnceTheFingerStayedStillLongEnough) {
    Ref<ARInteractiveItem> item = Item();
    Scripted->Touching[0] = true;
    Scripted->Touch[0] = {0.2f, 0.2f};
    Step(1);
    std::vector<std::pair<int, float>> calls;
    float started = 0.0f;
    // The start time is shared by reference, so a delay is measured from the latest add; the
    // number is captured by value because the parameter is gone when the event runs.
    auto add = [&](int which) {
        started = engine::Time::time();
        item->AddSafeDownEvent([&, which] { calls.emplace_back(which, engine::Time::time() - started); });
    };
    add(1);
    Step(10);
    // The first event has waited just 0.1 s of the 0.15 s it needs. Adding the second replaces it
    // and starts the wait again, so the second alone runs, 0.15 s after its own add, give or take
    // a frame.
    add(2);
    Step(30);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, 2);
    EXPECT_NEAR(calls[0].second, 0.15f, 0.011f);

    calls.clear();
    add(3);
    Step(5);
    // The finger moves after 0.05 s, before the wait is over. The 30 frames after it would be
    // enough for a fresh wait, so an empty list shows that the slide cancels the event and does
    // not merely delay it.
    Scripted->Touch[0] = {0.25f, 0.2f};  // a slide of 0.05
    Step(30);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace dirudu
