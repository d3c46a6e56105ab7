/*
 * Checks how anchors, pivot, size delta and anchored position combine into a rectangle and a local
 * position. The expected numbers follow one scheme: the anchors pick a region of the parent, the
 * size delta is added to its size, and the anchored position offsets the pivot from its reference
 * point in that region. Later tests change the parent's size or pivot, or the parent itself, and
 * check which of these values stay put and which are derived anew. Corner arrays run from the
 * lower left through upper left and upper right to lower right.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/host/Host.h"
#include "engine/math/Quaternion.h"
#include "engine/tests/ui/UITestSupport.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

using uitest::ExpectRect;
using uitest::ExpectVec;
using uitest::MakeRect;

// The expected rect is x, y, width and height in the child's own space, with its pivot at the
// origin; localPosition is that pivot measured from the parent's pivot.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    engine::Rect rect;
    Vector2 localPosition;
};

// Parent 200 x 100 with a centred pivot: its rectangle spans (-100, -50) to (100, 50).
const AnchorCase kCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 40}, {-25, -20, 50, 40}, {10, 20}},
    {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {30, 20}, {0, 0, 30, 20}, {-95, -45}},
    {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-90, -45, 180, 90}, {0, 0}},
    {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {-100, -30, 200, 30}, {0, 40}},
    {"lower-right corner", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {40, 20}, {-40, 0, 40, 20}, {95, -45}},
    {"partial stretch, top-left pivot", {0.25f, 0.2f}, {0.75f, 0.8f}, {0, 1}, {2, 3}, {10, -20}, {0, -40, 110, 40}, {-48, 33}},
};

// The partial stretch case traced: the anchors cover 0.5 x 200 = 100 by 0.6 x 100 = 60, and the
// size delta makes that 110 x 40. With the pivot at the top left, the rect starts at (0, -40). The
// pivot's reference is the region's top-left corner, (-50, 30), and the anchored position (2, 3)
// moves it to (-48, 33).
TEST(RectTransformTest, AnchorAndPivotArithmetic)
{
    Host host;
    auto parent = MakeRect("Parent", nullptr, {200, 100});
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto child = MakeRect("Child", parent);
        child->SetAnchorMin(c.anchorMin);
        child->SetAnchorMax(c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.sizeDelta);
        child->SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(child->rect(), c.rect);
        ExpectVec(Vector2(child->localPosition().x, child->localPosition().y), c.localPosition);
        ExpectVec(child->anchoredPosition(), c.anchoredPosition);
        // The same state reached through the offsets.
        auto twin = MakeRect("Twin", parent);
        twin->SetAnchorMin(c.anchorMin);
        twin->SetAnchorMax(c.anchorMax);
        twin->SetPivot(c.pivot);
        // Offsets describe edges relative to the anchors, so anchors and pivot are fixed before
        // them. In the centred case the 50 x 40 child at (10, 20) has offsets (-15, 0) and (35,
        // 40), from which the twin has to recover both size and position.
        twin->SetOffsetMin(child->offsetMin());
        twin->SetOffsetMax(child->offsetMax());
        ExpectRect(twin->rect(), c.rect);
        ExpectVec(twin->anchoredPosition(), c.anchoredPosition);
    }
}

TEST(RectTransformTest, ANewChildStartsAtItsAnchorReference)
{
    Host host;
    auto parent = MakeRect("Parent", nullptr, {200, 100});
    // With the pivot in its lower-left corner the parent spans (0, 0) to (200, 100). The child's
    // centred anchors then refer to (100, 50), so a zero anchored position is not a zero local
    // position.
    parent->SetPivot({0, 0});
    auto child = MakeRect("Child", parent);
    ExpectVec(child->anchoredPosition(), {0, 0});
    ExpectVec(Vector2(child->localPosition().x, child->localPosition().y), {100, 50});
    // Stretched without margins it covers the parent exactly.
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    child->SetSizeDelta({0, 0});
    Vector3 corners[4];
    child->GetWorldCorners(corners);
    ExpectVec(corners[0], {0, 0, 0});
    ExpectVec(corners[2], {200, 100, 0});
}

TEST(RectTransformTest, OffsetsAreCornersRelativeToAnchors)
{
    Host host;
    auto parent = MakeRect("Parent", nullptr, {200, 100});
    auto child = MakeRect("Child", parent);
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    child->SetOffsetMin({10, 5});
    child->SetOffsetMax({-30, -15});
    ExpectRect(child->rect(), {-80, -40, 160, 80});
    // The size delta is offsetMax minus offsetMin: -30 - 10 = -40 and -15 - 5 = -20. The region is
    // 200 x 100, which leaves 160 x 80.
    ExpectVec(child->sizeDelta(), {-40, -20});
    // For a centred pivot this is the midpoint of the two offsets: (10 - 30) / 2 = -10 and (5 -
    // 15) / 2 = -5.
    ExpectVec(child->anchoredPosition(), {-10, -5});
}

TEST(RectTransformTest, ChildrenKeepAnchoredPositionsWhenTheParentChanges)
{
    Host host;
    auto parent = MakeRect("Parent", nullptr, {200, 100});
    auto topLeft = MakeRect("TopLeft", parent, {20, 20});
    topLeft->SetAnchorMin({0, 1});
    topLeft->SetAnchorMax({0, 1});
    topLeft->SetAnchoredPosition({10, -10});
    // The size given here acts as a size delta, so once the anchors are stretched a zero size
    // means no margins.
    auto fill = MakeRect("Fill", parent, {0, 0});
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({1, 1});

    parent->SetSizeDelta({400, 300});
    ExpectVec(topLeft->anchoredPosition(), {10, -10});
    // The parent's top-left corner is now at (-200, 150), and the anchored position (10, -10) is
    // added to it.
    ExpectVec(Vector2(topLeft->localPosition().x, topLeft->localPosition().y), {-190, 140});
    ExpectRect(fill->rect(), {-200, -150, 400, 300});

    // Moving the parent's pivot moves its rectangle; anchored children move with it.
    parent->SetPivot({0, 0});
    ExpectVec(Vector2(topLeft->localPosition().x, topLeft->localPosition().y), {10, 290});
    // A rect is relative to its owner's pivot, so the parent's new pivot leaves this one
    // unchanged; only the local position moves, to the centre of (0, 0) to (400, 300).
    ExpectRect(fill->rect(), {-200, -150, 400, 300});
    ExpectVec(Vector2(fill->localPosition().x, fill->localPosition().y), {200, 150});
}

TEST(RectTransformTest, SizeHelpers)
{
    Host host;
    auto parent = MakeRect("Parent", nullptr, {200, 100});
    auto child = MakeRect("Child", parent);
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({0.5f, 1});
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 130);
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 70);
    EXPECT_NEAR(child->rect().width, 130, 1e-4);
    EXPECT_NEAR(child->rect().height, 70, 1e-4);
    // The helper takes a final size and works out the delta. The anchors span 100 on both axes, so
    // 130 needs +30 and 70 needs -30.
    ExpectVec(child->sizeDelta(), {30, -30});

    // 15 below the top edge, 40 high, whatever the pivot.
    child->SetPivot({0.5f, 0.25f});
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 40);
    Vector3 corners[4];
    child->GetLocalCorners(corners);
    // Local corners are relative to the child's pivot; adding the local position brings the
    // upper-left one into the parent's space, where the top edge is at y = 50.
    const float top = child->localPosition().y + corners[1].y;
    EXPECT_NEAR(top, 50 - 15, 1e-4);
    EXPECT_NEAR(child->rect().height, 40, 1e-4);
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5, 60);
    EXPECT_NEAR(child->localPosition().x + child->rect().XMin(), -100 + 5, 1e-4);
    EXPECT_NEAR(child->rect().width, 60, 1e-4);
}

TEST(RectTransformTest, WorldCornersFollowRotationAndScale)
{
    Host host;
    auto rt = MakeRect("Panel", nullptr, {2, 1});
    rt->SetLocalPosition({10, 0, 5});
    rt->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    rt->SetLocalScale({2, 2, 2});
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    // Local x turns into world -z under a positive yaw of 90 degrees.
    ExpectVec(corners[0], {10, -1, 7});
    ExpectVec(corners[1], {10, 1, 7});
    ExpectVec(corners[2], {10, 1, 3});
    ExpectVec(corners[3], {10, -1, 3});
}

// Counts size notifications, so a test can tell a real resize from a mere move.
class DimensionCounter : public Behaviour {
public:
    int count = 0;
    void OnRectTransformDimensionsChange() override { ++count; }
};

TEST(RectTransformTest, ReparentingKeepsTheAnchoredPlacementAndNotifiesSizeChanges)
{
    Host host;
    auto small = MakeRect("Small", nullptr, {100, 100});
    auto big = MakeRect("Big", nullptr, {300, 200});
    big->SetLocalPosition({1000, 0, 0});
    auto item = MakeRect("Item", small, {0, 20});
    item->SetAnchorMin({0, 1});
    item->SetAnchorMax({1, 1});
    item->SetPivot({0, 1});
    item->SetAnchoredPosition({10, -10});
    // Added after the anchors and pivot are set, so the count starts at 0 for the reparenting.
    auto counter = item->sceneObject()->AddComponent<DimensionCounter>();

    // With false the anchored values are kept and the world position changes. The bar spans its
    // parent's width, so it grows from 100 to 300, which is the one notification expected.
    item->transform()->SetParent(big, false);
    ExpectVec(item->anchoredPosition(), {10, -10});
    ExpectRect(item->rect(), {0, -20, 300, 20});
    EXPECT_EQ(counter->count, 1);

    big->SetSizeDelta({300, 250});
    EXPECT_EQ(counter->count, 0 + 1) << "a height change of the parent does not resize a top bar";
    big->SetSizeDelta({320, 250});
    EXPECT_EQ(counter->count, 2);

    // Keeping the world position instead changes the anchored position.
    const Vector3 before = item->position();
    // With true the world position wins. The item's pivot is at x = 1000 - 160 + 10 = 850, and
    // measured from Small's left edge at -50 that is an anchored x of 900.
    item->transform()->SetParent(small, true);
    ExpectVec(item->position(), before);
    EXPECT_NE(item->anchoredPosition().x, 10.0f);
}

} // namespace
} // namespace engine
