/*
 * Drives a scroll view that shows the same items either on a flat wall or along a vertical helix,
 * through laser focus, touch pad input and the view's own calls. The fixture registers an item
 * template, builds the view and supplies a focus trigger; a test calls Init, usually switches to
 * the helix, then steps the host at 60 frames per second and reads item heights, angles, colours
 * and parents. Each item has a place on the helix even while its content hangs on the wall. Input
 * and the time scale are shared engine state, so tests set them explicitly and TearDown restores
 * the clock.
 */
#include "ui/views/helix/InfiniteHelixScrollView.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/templates/Templates.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/time/Time.h"
#include "engine/ui/events/PointerEventData.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/FocusTrigger.h"
#include "sdk/input/tests/support/ScriptedPointer.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/views/helix/HelixScrollItem.h"
#include "foundation/tests/support/VectorExpectations.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;

using testing::ExpectNear;

// A helix view whose item template is the full rig (offset and content anchors, a coloured
// renderer, a tweened button). Its focus trigger is a box 2 m ahead of the laser while Focus(true)
// holds and off to the side otherwise; the touch pad is the domain hand's controller state as a
// provider would write it.
class HelixScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Pointer = std::make_unique<testing::ScriptedPointer>();
        // Made before the view, so that the trigger decides the focus before the view reads it.
        Ref<SceneObject> focus = SceneObject::Create("Focus");
        focus->AddComponent<engine::BoxCollider>();
        m_Trigger = focus->AddComponent<FocusTrigger>();
        // Needs m_Trigger, so it can only follow the creation of the trigger.
        Focus(true);
        // The factory runs for each item the view makes, giving each one its own material; a
        // shared one would let one item's fade change the others.
        engine::Templates::Register("Views/Test/HelixItem", [] {
            Ref<SceneObject> root = SceneObject::Create("Item");
            Ref<HelixScrollItem> item = root->AddComponent<HelixScrollItem>();
            item->m_OffsetAnchor = SceneObject::Create("Offset", root->transform())->transform();
            Ref<SceneObject> content = SceneObject::Create("Content", item->m_OffsetAnchor);
            item->m_ContentAnchor = content->transform();
            Ref<engine::MeshRenderer> renderer = content->AddComponent<engine::MeshRenderer>();
            Ref<engine::Material> material = engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Color"));
            // Deliberately not white: the tests expect the view to replace the template's colour
            // by white with an alpha, which a white template could not show.
            material->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
            renderer->SetSharedMaterial(material);
            item->m_ContentRenderer = renderer;
            item->m_MXButton = SceneObject::Create("Button", content->transform())->AddComponent<MXTweenButton>();
            return root;
        });
        Ref<SceneObject> root = SceneObject::Create("Helix");
        m_View = root->AddComponent<InfiniteHelixScrollView>();
        m_View->m_HelixScrollItemPrefab = "Views/Test/HelixItem";
        m_View->wallRoot = SceneObject::Create("Wall", root->transform())->transform();
        m_View->helixRoot = SceneObject::Create("HelixRoot", root->transform())->transform();
        m_View->m_FocusTrigger = m_Trigger;
    }
    void TearDown() override {
        m_Pointer.reset();
        // One test slows the clock, and the scale would otherwise carry over into the next one.
        engine::Time::SetTimeScale(1.0f);
    }

    // Moving the box only takes effect with the next host step, when the trigger tests the laser
    // again.
    void Focus(bool focused) { m_Trigger->transform()->SetPosition(Vector3(focused ? 0.0f : 5.0f, 0, 2)); }

    // The state stays as written until the next call, so a finger left on the pad keeps acting on
    // later steps. dx is the movement per frame, and a negative one moves items up the helix.
    void Touch(bool touching, float dx) {
        ControllerState& state = ZVInput::States()[ZVInput::GetStateIndex(ZVInput::DomainHand())];
        state.isTouching = touching;
        state.deltaTouch = Vector2(dx, 0.0f);
    }
    void Run(float seconds) {
        // The small margin keeps rounding in the summed time from adding a frame: 0.75 s is meant
        // to be 45 steps, and the sum may end just below 0.75.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) m_Host.Step(kFrame);
    }
    // The helix of `items`, its items flown in and scrolling unlocked.
    void OpenHelix(int items) {
        // The arguments are the item count, the wall's columns and its rows, so this is a full
        // wall of one row.
        m_View->Init(items, items, 1);
        m_View->SwitchDisplayState(DisplayState::Helix, true);
        // Scrolling is unlocked a while after the switch to the helix; input or inertia tried
        // earlier would have no effect.
        Run(0.75f);
        ASSERT_FALSE(m_View->scrollLocked());
    }
    Ref<HelixScrollItem> Item(int index) const { return m_View->GetHelixScrollItem(index); }
    std::vector<std::pair<float, float>> Places() const {
        std::vector<std::pair<float, float>> places;
        // GetHelixScrollItem gives an empty reference past the last index, which ends the loop.
        for (int k = 0; Item(k); ++k) places.emplace_back(Item(k)->CurrentDistance, Item(k)->CurrentAngle);
        return places;
    }
    static float Alpha(const Ref<HelixScrollItem>& item) { return item->m_ContentRenderer->material()->color().a; }

    engine::Host m_Host;
    std::unique_ptr<testing::ScriptedPointer> m_Pointer;
    Ref<FocusTrigger> m_Trigger;
    Ref<InfiniteHelixScrollView> m_View;
};

TEST_F(HelixScrollViewTest, AFullWallPutsItemKOnTheKthCellColumnByColumn) {
    m_View->Init(24, 6, 4);
    // 6 columns by 4 rows hold exactly the 24 items, so there is an anchor for every cell.
    ASSERT_EQ(m_View->wallAnchors().size(), 24u);
    struct Case {
        int anchor;
        Vector3 position;
    };
    // Centred across (6 x 0.12 wide), rows 0.2 apart with row 0 at the top.
    for (const Case& c : std::vector<Case>{{0, {-0.36f, 0.6f, 0}}, {1, {-0.36f, 0.4f, 0}}, {3, {-0.36f, 0.0f, 0}},
                                           {4, {-0.24f, 0.6f, 0}}, {23, {0.24f, 0.0f, 0}}}) {
        // The index runs down a column before moving to the next: 23 is column 5, row 3, so x =
        // −0.36 + 5 · 0.12 = 0.24 and y = 0.6 − 3 · 0.2 = 0. Half the width of 0.72 is the offset
        // of the first column, which is why the last one ends at 0.24 and not 0.36.
        const Ref<Transform>& anchor = m_View->wallAnchors()[c.anchor];
        EXPECT_EQ(anchor->name(), "wall_anchor_" + std::to_string(c.anchor));
        EXPECT_EQ(anchor->parent().Get(), m_View->wallRoot.Get());
        ExpectNear(anchor->localPosition(), c.position);
    }
    for (int k : {0, 5, 13, 23}) {
        const Ref<HelixScrollItem> item = Item(k);
        ASSERT_TRUE(item) << k;
        // Each item stands 0.015 higher and 30 degrees further round than the one before, so 12
        // items make a turn of 0.18. Item 13 is at height 0.195 and angle 390 − 360 = 30.
        EXPECT_NEAR(item->CurrentDistance, 0.015f * static_cast<float>(k), 1e-5f);
        EXPECT_NEAR(item->CurrentAngle, static_cast<float>(k * 30 % 360), 1e-3f);
        ExpectNear(item->transform()->localPosition(), Vector3(0, 0.015f * static_cast<float>(k), 0));
        ExpectNear(item->m_OffsetAnchor->localPosition(), Vector3(0, 0, -0.3f));
        // Only the content hangs on the wall; the item's root and offset anchor already hold its
        // place on the helix, 0.3 out from the axis.
        EXPECT_EQ(item->m_ContentAnchor->parent().Get(), m_View->wallAnchors()[k].Get());
        ExpectNear(item->m_ContentAnchor->localPosition(), Vector3());
        EXPECT_EQ(Alpha(item), 1.0f);
    }
    EXPECT_FALSE(Item(24));
    EXPECT_FALSE(Item(-1));
    EXPECT_FALSE(m_View->scrollLocked());
}

TEST_F(HelixScrollViewTest, ASparseWallUsesDistinctCellsAndATooSmallOneBuildsNothing) {
    m_View->Init(5, 4, 4);
    // A set drops repeated cells, so five entries at the end prove that no two items share one.
    std::set<std::pair<int, int>> cells;
    for (const Ref<Transform>& anchor : m_View->wallAnchors()) {
        const Vector3 p = anchor->localPosition();
        // Inverts the wall layout for 4 columns and 4 rows: x starts at −0.24 and row 0 is at y =
        // 0.6. An anchor at (−0.12, 0.4) gives column 1, row 1. Rounding to the nearest whole
        // number absorbs float error.
        const int x = static_cast<int>(std::lround((p.x + 0.24f) / 0.12f));
        const int y = 3 - static_cast<int>(std::lround(p.y / 0.2f));
        EXPECT_TRUE(x >= 0 && x < 4 && y >= 0 && y < 4) << p.x << ", " << p.y;
        cells.emplace(x, y);
    }
    EXPECT_EQ(cells.size(), 5u);

    // Has to exist before Init is called, or the error would be logged with nobody capturing it.
    engine::testing::LogCapture log;
    Ref<InfiniteHelixScrollView> tooSmall = SceneObject::Create("Small")->AddComponent<InfiniteHelixScrollView>();
    tooSmall->m_HelixScrollItemPrefab = "Views/Test/HelixItem";
    // Seven items do not fit into 2 · 3 = 6 cells, and Init must stop before making any item or
    // anchor.
    tooSmall->Init(7, 2, 3);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Create map failed! Effective value count exceeds map size !"));
    EXPECT_FALSE(tooSmall->GetHelixScrollItem(0));
    EXPECT_TRUE(tooSmall->wallAnchors().empty());
}

TEST_F(HelixScrollViewTest, TheHelixFadesInOverItsLowestTurnAndOutOverItsHighest) {
    OpenHelix(24);
    // 24 items at 0.015 each. That is two turns, so the lowest and the highest turn meet at 0.18
    // and there is no plain opaque stretch between them.
    EXPECT_NEAR(m_View->maxDistance(), 0.36f, 1e-5f);
    struct Case {
        float distance;
        float alpha;
    };
    // Below 0.18 the alpha is distance / 0.18, above it 1 − (distance − 0.18) / 0.18. For 0.25
    // that is 1 − 0.07 / 0.18 ≈ 0.611; both ends reach 0, which hides the jump of an item that
    // wraps.
    for (const Case& c : std::vector<Case>{{0.0f, 0.0f},
                                           {0.09f, 0.5f},
                                           {0.17f, 0.17f / 0.18f},
                                           {0.25f, 1.0f - 0.07f / 0.18f},
                                           {0.33f, 1.0f - 0.15f / 0.18f},
                                           {0.36f, 0.0f}})
        EXPECT_NEAR(m_View->GetItemAlphaByDistance(c.distance), c.alpha, 1e-4f) << c.distance;
    // Item 6 stands at 0.09, item 22 at 0.33: only the alpha of their colour changes.
    EXPECT_EQ(Item(6)->m_ContentRenderer->material()->color(), engine::Color(1, 1, 1, 0.5f));
    EXPECT_NEAR(Alpha(Item(22)), 0.1667f, 1e-3f);

    m_View->SwitchDisplayState(DisplayState::Wall, true);
    // On the wall the height on the helix no longer counts: the same 0.33 that gave 0.167 is now
    // opaque.
    EXPECT_EQ(m_View->GetItemAlphaByDistance(0.33f), 1.0f);
    // Opaque is plain white.
    EXPECT_EQ(Item(22)->m_ContentRenderer->material()->color(), engine::Color::white);
}

TEST_F(HelixScrollViewTest, TheTouchPadScrollsOnlyAFocusedUnlockedView) {
    m_View->Init(24, 6, 4);
    m_Host.Step(kFrame);
    // Before the first switch the helix places move under the content, which stays on the wall.
    const Vector3 onWall = Item(3)->m_ContentAnchor->position();
    Touch(true, -0.05f);
    m_Host.Step(kFrame);
    // A touch movement of −0.05 raises items by 0.2 · 0.05 = 0.01, and item 3 started at 3 · 0.015
    // = 0.045.
    EXPECT_NEAR(Item(3)->CurrentDistance, 0.045f + 0.01f, 1e-5f);
    ExpectNear(Item(3)->m_ContentAnchor->position(), onWall);
    Touch(false, 0.0f);
    m_View->SetScrollLock(true);  // also stops the inertia the drag left
    m_Host.Step(kFrame);

    m_View->SwitchDisplayState(DisplayState::Helix, true);
    // Also ends the lock set above: the switch to the helix brings its own unlock, which the
    // focused scroll below relies on.
    Run(0.75f);
    const std::vector<std::pair<float, float>> before = Places();
    Touch(true, -0.05f);
    Focus(false);
    m_Host.Step(kFrame);
    EXPECT_FALSE(m_Trigger->IsFocusing());
    // Compared exactly, since an unfocused view must not touch the places at all, even with the
    // finger still moving.
    EXPECT_EQ(Places(), before);
    EXPECT_FALSE(m_View->isBeingControlling());

    Focus(true);
    m_Host.Step(kFrame);
    EXPECT_TRUE(m_Trigger->IsFocusing());
    EXPECT_TRUE(m_View->isBeingControlling());
    const std::vector<std::pair<float, float>> after = Places();
    for (size_t k = 0; k < after.size(); ++k) {
        // Heights wrap at 0.36: item 23 was at 0.355 after the first scroll and comes round to
        // 0.005.
        EXPECT_NEAR(after[k].first, engine::Mathf::Repeat(before[k].first + 0.01f, 0.36f), 1e-5f) << k;
        // The movement of 0.05 turns items by 10 degrees. DeltaAngle measures the short way, so an
        // item crossing 360 passes too. The wrapped item also turns by just 10, because 24 items
        // make exactly two turns.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(before[k].second, after[k].second), 10.0f, 1e-3f) << k;
    }
    ExpectNear(Item(0)->transform()->localEulerAngles(), Vector3(0, before[0].second + 10.0f, 0), 1e-3f);

    m_View->SetScrollLock(true);
    m_Host.Step(kFrame);
    // Finger and focus are both still on, so the lock alone holds the items.
    EXPECT_EQ(Places(), after);
}

TEST_F(HelixScrollViewTest, InertiaIsClampedAndDecaysToRest) {
    OpenHelix(24);
    // The speed is movement divided by frame time, so 50 · kFrame in one frame gives 50. While the
    // finger is down that speed is reported unclamped.
    Touch(true, 50.0f * kFrame);  // released at 50 touch units per second
    m_Host.Step(kFrame);
    EXPECT_NEAR(m_View->currentScrollSpeed(), 50.0f, 1e-3f);
    Touch(false, 0.0f);
    const float height = Item(12)->CurrentDistance;
    m_Host.Step(kFrame);
    // On the first free frame the speed is cut to 20 and then loses 2 · kFrame of itself: 20 ·
    // 29/30 ≈ 19.33. The same frame moves the items with this reduced speed.
    const float first = 20.0f * (1.0f - 2.0f * kFrame);
    EXPECT_NEAR(m_View->currentScrollSpeed(), first, 1e-4f);
    // The drag brought item 12 from 0.18 to about 0.013; the glide takes off another 0.2 · 19.33 /
    // 60 ≈ 0.064, so it wraps below 0 to about 0.309.
    EXPECT_NEAR(Item(12)->CurrentDistance, engine::Mathf::Repeat(height - 0.2f * first * kFrame, 0.36f), 1e-5f);
    m_Host.Step(kFrame);
    EXPECT_NEAR(m_View->currentScrollSpeed(), first * (1.0f - 2.0f * kFrame), 1e-4f);
    int frames = 0;
    // Multiplying by 29/30 alone would not reach zero soon, so the view must set the speed to
    // exactly 0 at a small threshold. The cap on frames ends the loop if it doesn't.
    while (m_View->currentScrollSpeed() != 0.0f && frames < 2000) {
        EXPECT_GT(m_View->currentScrollSpeed(), 0.0f);
        m_Host.Step(kFrame);
        ++frames;
    }
    EXPECT_EQ(m_View->currentScrollSpeed(), 0.0f);
    EXPECT_GT(frames, 200);  // about 5 s of glide from 20 down to 0.005
    const std::vector<std::pair<float, float>> resting = Places();
    m_Host.Step(kFrame);
    EXPECT_EQ(Places(), resting);
}

TEST_F(HelixScrollViewTest, TheWrappedItemContinuesTheSpiralAtItsNewEnd) {
    // Ten items make 300 degrees, so the spiral's angle differs from the wrapped item's own.
    OpenHelix(10);
    m_View->ChangeScrollPosition(0.1f);  // up by 0.02 and 20 degrees: item 9 passes the top
    // Ten items span 0.15. Item 9 goes from 0.135 to 0.155 and re-enters at 0.005, below item 0.
    EXPECT_NEAR(Item(9)->CurrentDistance, 0.155f - 0.15f, 1e-5f);
    EXPECT_NEAR(Item(0)->CurrentAngle, 20.0f, 1e-3f);
    // Its own angle would be 270 + 20 = 290, which does not fit below item 0. It takes item 0's
    // angle less one step instead, and the stored value may be negative.
    EXPECT_NEAR(Item(9)->CurrentAngle, 20.0f - 30.0f, 1e-3f);
    // The transform still has 290, because it was posed before the angle was corrected.
    EXPECT_NEAR(Item(9)->transform()->localEulerAngles().y, 290.0f, 1e-2f);
    m_View->ChangeScrollPosition(0.0f);  // the corrected angle shows from the next pose
    EXPECT_NEAR(Item(9)->transform()->localEulerAngles().y, 350.0f, 1e-2f);

    m_View->ChangeScrollPosition(-0.05f);  // down by 0.01 and 10 degrees: item 9 goes back to the top
    EXPECT_NEAR(Item(9)->CurrentDistance, 0.15f - 0.005f, 1e-5f);
    // Item 8 went from 240 to 260 and back to 250. Item 9 returns above it and so takes 250 + 30 =
    // 280.
    EXPECT_NEAR(Item(8)->CurrentAngle, 250.0f, 1e-3f);
    EXPECT_NEAR(Item(9)->CurrentAngle, 280.0f, 1e-3f);
}

TEST_F(HelixScrollViewTest, AnglesAndHeightsAreWrappedIntoRange) {
    OpenHelix(24);
    struct Case {
        float distance, angle;
        float wrappedDistance, wrappedAngle;
    };
    // Distances repeat every 0.36 and angles every 360: −725 + 3 · 360 = 355 and 1085 − 3 · 360 =
    // 5.
    for (const Case& c : std::vector<Case>{{0.1f, -725.0f, 0.1f, 355.0f},
                                           {-0.01f, 360.0f, 0.35f, 0.0f},
                                           {0.37f, 1085.0f, 0.01f, 5.0f},
                                           {0.2f, -1e20f, 0.2f, 0.0f}}) {
        const Ref<HelixScrollItem> item = Item(3);
        item->CurrentDistance = c.distance;
        item->CurrentAngle = c.angle;
        m_View->ApplyItemParams(item);
        EXPECT_NEAR(item->CurrentDistance, c.wrappedDistance, 1e-5f) << c.angle;
        EXPECT_GE(item->CurrentAngle, 0.0f) << c.angle;
        EXPECT_LT(item->CurrentAngle, 360.0f) << c.angle;
        // Neighbouring floats near 1e20 lie far more than 360 apart, so the remainder carries no
        // meaning there; that case is only checked for the range 0 to 360.
        if (c.angle > -1e10f) {
            EXPECT_NEAR(item->CurrentAngle, c.wrappedAngle, 1e-3f) << c.angle;
        }
        ExpectNear(item->transform()->localPosition(), Vector3(0, item->CurrentDistance, 0));
    }
    EXPECT_NEAR(Item(3)->transform()->localEulerAngles().y, Item(3)->CurrentAngle, 1e-2f);
    // An empty reference must be accepted; the check is that the call returns.
    m_View->ApplyItemParams({});
}

TEST_F(HelixScrollViewTest, SwitchingMovesTheContentsAndUnlocksOnlyAnInterruptedHelix) {
    m_View->Init(12, 4, 3);
    m_Host.Step(kFrame);
    m_View->SwitchDisplayState(DisplayState::Wall, false);  // the state it has: nothing changes
    EXPECT_FALSE(m_View->scrollLocked());

    // A slowed clock does not hold the unlock: it waits on real time.
    engine::Time::SetTimeScale(0.25f);
    m_View->SwitchDisplayState(DisplayState::Helix, false);
    EXPECT_EQ(m_View->CurrentDisplayState(), DisplayState::Helix);
    // The content changes parent at once and then travels to its new anchor, so the parent tells
    // the target, not the arrival.
    EXPECT_EQ(Item(4)->m_ContentAnchor->parent().Get(), Item(4)->m_OffsetAnchor.Get());
    // At a quarter speed these 0.3 s of real time advance the scaled clock by only 0.075 s.
    Run(0.3f);
    EXPECT_GT(Item(4)->m_ContentAnchor->localPosition().Magnitude(), 1e-3f);  // still flying in
    engine::Time::SetTimeScale(1.0f);
    Run(0.45f);
    // 0.75 s of real time have passed but only 0.525 s of scaled time, so an unlock on the scaled
    // clock would not be due yet.
    EXPECT_FALSE(m_View->scrollLocked());
    // Gives the flight, which lags behind because of the slow start, the time to finish.
    Run(0.2f);
    ExpectNear(Item(4)->m_ContentAnchor->localPosition(), Vector3());
    ExpectNear(Item(4)->m_ContentAnchor->position(), Item(4)->m_OffsetAnchor->position());

    m_View->SwitchDisplayState(DisplayState::Wall, false);
    EXPECT_TRUE(m_View->scrollLocked());
    Run(0.8f);
    EXPECT_EQ(Item(4)->m_ContentAnchor->parent().Get(), m_View->wallAnchors()[4].Get());
    ExpectNear(Item(4)->m_ContentAnchor->position(), m_View->wallAnchors()[4]->position());

    // Back to the wall before the helix unlocked: the wall stays locked.
    m_View->SwitchDisplayState(DisplayState::Helix, false);
    Run(0.3f);
    m_View->SwitchDisplayState(DisplayState::Wall, true);
    // Runs well past the moment at which the abandoned helix would have unlocked, so a pending
    // unlock that was not cancelled would show here.
    Run(2.0f);
    EXPECT_TRUE(m_View->scrollLocked());
    ExpectNear(Item(4)->m_ContentAnchor->position(), m_View->wallAnchors()[4]->position());
}

TEST_F(HelixScrollViewTest, AHoveredItemGrowsAndReportsItsHoverAndClicks) {
    m_View->Init(3, 3, 1);
    m_Host.Step(kFrame);
    int hovers = 0;
    int clicks = 0;
    Item(1)->OnItemHover.Subscribe([&] { ++hovers; });
    Item(1)->OnItemClick.Subscribe([&] { ++clicks; });
    const Ref<MXTweenButton> button = Item(1)->m_MXButton;
    button->Hover();
    // Long enough for the scale tween to end; the check wants its final value of 1.2.
    Run(0.25f);
    EXPECT_EQ(hovers, 1);
    ExpectNear(button->transform()->localScale(), Vector3::one * 1.2f);

    // The pointer's press and click on the button; a press held past the click interval is none.
    engine::PointerEventData data{Ref<engine::EventSystem>()};
    button->OnPointerDown(data);
    m_Host.Step(kFrame);
    button->OnPointerUp(data);
    // The click follows the release, in the order an event system sends them; the button weighs
    // the time since the press here.
    button->OnPointerClick(data);
    EXPECT_EQ(clicks, 1);
    button->OnPointerDown(data);
    // The hold of 0.6 s is past the click interval, so the counter must stay at 1 even though the
    // same three events arrive.
    Run(0.6f);
    button->OnPointerUp(data);
    button->OnPointerClick(data);
    EXPECT_EQ(clicks, 1);

    button->Out();
    Run(0.25f);
    ExpectNear(button->transform()->localScale(), Vector3::one);
}

}  // namespace
}  // namespace dirudu
