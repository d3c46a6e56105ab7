/*
 * Tests two selection helpers: a box whose eight corner markers are placed on the vertices of a
 * bound box collider, and a row of toggles whose highlight edge follows the pointer. The tests
 * build small scenes by hand, wiring the objects while inactive and then switching them on. Time
 * passes through explicit host steps, so fades are measured in simulated seconds. Pointer events
 * are delivered by calling the handlers directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/events/PointerEventData.h"
#include "ui/selection/RowToggleGroupUI.h"
#include "ui/selection/SelectBoxUI.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;

// Compares by component with a tolerance, because vertices that went through a rotation and a
// scale carry float rounding. The label and index tell which corner failed.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what, int index) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what << " " << index;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what << " " << index;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what << " " << index;
}

// Fixture for the box. The host is declared before the log capture, so it is created first and
// destroyed last.
class SelectBoxTest : public ::testing::Test {
protected:
    // A box with eight corner objects; sprites on them when asked.
    Ref<SelectBoxUI> Box(bool withSprites) {
        const Ref<engine::SceneObject> object = engine::SceneObject::Create("SelectBox");
        // The object stays inactive until its corners and sprites are filled in, so the box
        // becomes active with complete fields.
        object->SetActive(false);
        const Ref<SelectBoxUI> box = object->AddComponent<SelectBoxUI>();
        for (int i = 0; i < 8; ++i) {
            // The corners are children of the box, so they travel with it when the box is parented
            // to a collider.
            const Ref<engine::SceneObject> corner = engine::SceneObject::Create("Corner", object->transform());
            box->corners[static_cast<std::size_t>(i)] = corner->transform();
            if (withSprites) box->spriteRenders.push_back(corner->AddComponent<engine::SpriteRenderer>());
        }
        object->SetActive(true);
        return box;
    }
    Ref<engine::BoxCollider> Collider() {
        const Ref<engine::SceneObject> object = engine::SceneObject::Create("Window");
        // The collider spans x 9 to 11, y 0 to 2 and z -2 to 2: the object at x 10 plus the centre
        // at y 1, give or take half the size.
        object->transform()->SetPosition({10.0f, 0.0f, 0.0f});
        const Ref<engine::BoxCollider> collider = object->AddComponent<engine::BoxCollider>();
        collider->SetCenter({0.0f, 1.0f, 0.0f});
        collider->SetSize({2.0f, 2.0f, 4.0f});
        return collider;
    }
    void Run(float seconds) {
        // The 1e-4 margin keeps float drift in t from adding a step: 0.3 seconds gives six steps
        // of 0.05, not seven.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) m_Host.Step(0.05f);
    }
    // Needs a box made with sprites, since front() on an empty vector is undefined. The first
    // sprite stands for all eight.
    static float Alpha(const Ref<SelectBoxUI>& box) { return box->spriteRenders.front()->color().a; }

    engine::Host m_Host;
    engine::testing::LogCapture m_Log;
};

TEST_F(SelectBoxTest, TheMarkersSitOnTheVerticesInTheirFixedOrder) {
    const Ref<SelectBoxUI> box = Box(false);
    const Ref<engine::BoxCollider> collider = Collider();
    box->BindCollider(collider, true);
    // The bottom four come first and then the top four, both starting at +x +z and going round
    // through -x +z, -x -z and +x -z.
    const std::vector<Vector3> expected = {{11, 0, 2}, {9, 0, 2}, {9, 0, -2}, {11, 0, -2},
                                           {11, 2, 2}, {9, 2, 2}, {9, 2, -2}, {11, 2, -2}};
    const auto vertices = box->GetBoxColliderVertexPositions();
    for (int i = 0; i < 8; ++i) ExpectNear(vertices[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)], "vertex", i);

    // Turned and scaled, the markers still land on the vertices.
    collider->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 30.0f));
    collider->transform()->SetLocalScale({1.0f, 2.0f, 0.5f});
    box->UpdateCorners();
    // After the turn the markers are compared with the box's own vertex calculation, which the
    // literal numbers above have already confirmed for the unturned case.
    const auto turned = box->GetBoxColliderVertexPositions();
    for (int i = 0; i < 8; ++i)
        ExpectNear(box->corners[static_cast<std::size_t>(i)]->position(), turned[static_cast<std::size_t>(i)], "corner", i);
    // Binding makes the box a child of the collider's transform.
    EXPECT_EQ(box->transform()->parent(), collider->transform());
}

TEST_F(SelectBoxTest, MarkersKeepTheOldVerticesUntilRefitted) {
    const Ref<SelectBoxUI> box = Box(false);
    const Ref<engine::BoxCollider> collider = Collider();
    box->BindCollider(collider, true);
    // Doubling the x size moves the +x face from 11 to 12, but a size change does not reach the
    // markers until UpdateCorners runs.
    collider->SetSize({4.0f, 2.0f, 4.0f});
    ExpectNear(box->corners[0]->position(), {11, 0, 2}, "before", 0);
    box->UpdateCorners();
    ExpectNear(box->corners[0]->position(), {12, 0, 2}, "after", 0);
}

TEST_F(SelectBoxTest, BindingNothingIsRefusedAndUnbindingLeavesTheBoxInPlace) {
    const Ref<SelectBoxUI> box = Box(false);
    // Visibility is asked for here, yet a refused binding must leave the box hidden and without a
    // parent.
    box->BindCollider(nullptr, true);
    EXPECT_TRUE(m_Log.Contains(engine::LogType::Error, "[SelectBoxUI] box collider is null !!"));
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(box->transform()->parent());

    const Ref<engine::BoxCollider> collider = Collider();
    box->BindCollider(collider, true);
    ASSERT_TRUE(box->corners[3]->sceneObject()->activeSelf()) << "without sprites shown at once";
    // The bound box moves along with its new parent. The position is read after this move, so
    // unbinding has to keep the world position and not fall back to the one from before.
    collider->transform()->SetPosition({0.0f, 5.0f, 0.0f});
    const Vector3 where = box->transform()->position();
    box->UnbindCollider();
    EXPECT_FALSE(box->transform()->parent());
    EXPECT_EQ(box->transform()->position(), where);
    EXPECT_FALSE(box->corners[3]->sceneObject()->activeSelf());
    EXPECT_FALSE(box->boundCollider());
}

TEST_F(SelectBoxTest, SpritesFadeInSlowlyAndOutQuicklyFromWhereTheyStand) {
    const Ref<SelectBoxUI> box = Box(true);
    box->BindCollider(Collider(), false);
    // Longer than the 0.3 second fade-out, so the alpha is certain to have settled at zero before
    // the fade-in is measured.
    Run(0.35f);
    ASSERT_FLOAT_EQ(Alpha(box), 0.0f);
    EXPECT_TRUE(box->corners[0]->sceneObject()->activeSelf()) << "with sprites the corners stay on";

    box->SetVisible(true);
    // Half of the 0.6 second fade-in. The bounds are wide so that the test does not depend on the
    // shape of the fade curve.
    Run(0.3f);
    const float halfWay = Alpha(box);
    EXPECT_GT(halfWay, 0.2f);
    EXPECT_LT(halfWay, 0.95f);
    box->SetVisible(false);
    // One short step tells where the fade-out begins: a restart from full alpha would end above
    // halfWay, a jump to zero would fall below 80 percent of it.
    m_Host.Step(0.01f);
    EXPECT_LE(Alpha(box), halfWay);
    EXPECT_GT(Alpha(box), halfWay * 0.8f) << "the fade-out starts from the current alpha";
    Run(0.3f);
    EXPECT_FLOAT_EQ(Alpha(box), 0.0f) << "0.3 s to hide";
    for (const auto& sprite : box->spriteRenders) EXPECT_FLOAT_EQ(sprite->color().a, 0.0f);

    box->SetVisible(true);
    // Stops just short of 0.6 seconds, then the next 0.1 passes it, which brackets the duration
    // from both sides.
    Run(0.55f);
    EXPECT_LT(Alpha(box), 1.0f);
    Run(0.1f);
    EXPECT_FLOAT_EQ(Alpha(box), 1.0f) << "0.6 s to show";
}

class RowToggleGroupTest : public ::testing::Test {
protected:
    // The differing x positions let a test tell from the edge's position which toggle it sits on.
    Ref<engine::Toggle> AddToggle(const Ref<engine::Transform>& row, float x, bool active = true) {
        const Ref<engine::SceneObject> object = engine::SceneObject::Create("Tab", row);
        object->AddComponent<engine::RectTransform>();
        object->transform()->SetPosition({x, 0.5f, 0.0f});
        object->SetActive(active);
        return object->AddComponent<engine::Toggle>();
    }
    static void Enter(const Ref<engine::SceneObject>& object, engine::PointerEventData& data) {
        // Goes through whatever event triggers the object holds. AddToggle attaches none itself,
        // and an object without one is passed over silently.
        for (const Ref<engine::EventTrigger>& trigger : object->GetComponents<engine::EventTrigger>())
            trigger->OnPointerEnter(data);
    }

    engine::Host m_Host;
};

TEST_F(RowToggleGroupTest, TheEdgeFollowsTheHoveredToggleWhileThePointerIsInTheRow) {
    const Ref<engine::SceneObject> rowObject = engine::SceneObject::Create("Row");
    rowObject->SetActive(false);
    rowObject->AddComponent<engine::RectTransform>();
    const Ref<engine::Toggle> first = AddToggle(rowObject->transform(), 1.0f);
    const Ref<engine::Toggle> hidden = AddToggle(rowObject->transform(), 2.0f, false);
    const Ref<engine::Toggle> third = AddToggle(rowObject->transform(), 3.0f);
    const Ref<engine::SceneObject> edge = engine::SceneObject::Create("Edge");
    const Ref<RowToggleGroupUI> row = rowObject->AddComponent<RowToggleGroupUI>();
    row->m_HighLightEdge = edge->transform();
    rowObject->SetActive(true);
    ASSERT_EQ(row->toggles().size(), 2u) << "only the toggles active at creation";
    EXPECT_FALSE(edge->activeSelf());

    int entered = 0, left = 0;
    std::vector<Ref<engine::Toggle>> hovered;
    row->OnHoverIn.Subscribe([&] { ++entered; });
    row->OnHoverOut.Subscribe([&] { ++left; });
    row->OnHoverToggle.Subscribe([&](Ref<engine::Toggle> toggle) { hovered.push_back(toggle); });
    engine::PointerEventData data(nullptr);
    row->OnPointerEnter(data);
    EXPECT_TRUE(row->IsHovering);
    EXPECT_TRUE(edge->activeSelf());
    Enter(first->sceneObject(), data);
    // Switched on after the row gathered its toggles, so hovering it must not be reported although
    // it is now visible.
    hidden->sceneObject()->SetActive(true);
    Enter(hidden->sceneObject(), data);
    Enter(third->sceneObject(), data);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(hovered, (std::vector<Ref<engine::Toggle>>{first, third}));
    // The edge rests on the last toggle reported, the third one at x 3.
    EXPECT_EQ(edge->transform()->position(), (Vector3{3.0f, 0.5f, 0.0f}));
    row->OnPointerExit(data);
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(row->IsHovering);
    EXPECT_FALSE(edge->activeSelf());
}

}  // namespace
}  // namespace dirudu
