/*
 * Tests a closed ring of slots, where column numbers wrap round instead of ending. One test drains
 * the ring through the idle search to pin down its order; the other marks slots through wrapped
 * numbers, casts rays back at slot poses and turns the ring. Both start from the fixture's empty
 * ring of 24 slots, and the marks made early in a test decide what its later checks see.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "home/frame/layout/FrameCircleLayout.h"
#include "home/frame/layout/FrameLayoutTemplates.h"

namespace dirudu {
namespace {

using engine::Vector2Int;

// A ring of 8 columns and 3 rows of radius 2 around the origin.
class FrameCircleLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameLayoutTemplates::Register();
        m_Layout.CreateLayout(engine::SceneObject::Create("Anchor")->transform());
    }
    // Declared before the layout, so the host exists when the layout is built and is destroyed
    // after it.
    engine::Host m_Host;
    FrameCircleLayout m_Layout{FrameCircleLayout::CircleLayoutConfig{2.0f, 8, 3}};
};

TEST_F(FrameCircleLayoutTest, TheSearchFillsTheMiddleRowAllRoundBeforeTheOuterRows) {
    const std::vector<Vector2Int> expected = {
        {0, 0},  {1, 0},  {-1, 0},  {2, 0},  {-2, 0}, {3, 0},  {-3, 0},  {1, 1},  {1, -1}, {-1, 1},
        {-1, -1}, {2, 1}, {2, -1}, {-2, 1}, {-2, -1}, {3, 1}, {3, -1}, {-3, 1}, {-3, -1}};
    std::vector<Vector2Int> found;
    Vector2Int pos;
    // Marking each find busy moves the search on. The cap of 30 ends the loop if the search kept
    // offering slots beyond the 24 there are.
    while (found.size() < 30 && m_Layout.FindIdleSlot({1, 1}, pos)) {
        found.push_back(pos);
        ASSERT_TRUE(m_Layout.SetSlotIdle(pos, false));
    }
    // 19 of the 24 slots are offered: the three of column 4 and the outer two of column 0 are left
    // out.
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(m_Layout.GetSlotIdle({0, 1})) << "column 0's top slot is never offered";
    EXPECT_TRUE(m_Layout.GetSlotIdle({0, -1}));
    EXPECT_TRUE(m_Layout.GetSlotIdle({4, 0})) << "nor is the column opposite it";
    EXPECT_EQ(m_Layout.PlaceHolderRoot()->transform()->childCount(), 24);
}

TEST_F(FrameCircleLayoutTest, ColumnsWrapOnceAndNearestSlotsNameTheArrayColumn) {
    ASSERT_TRUE(m_Layout.SetSlotIdle({-1, 0}, false));
    EXPECT_FALSE(m_Layout.GetSlotIdle({7, 0})) << "-1 is the last column";
    ASSERT_TRUE(m_Layout.SetSlotIdle({8, 1}, false));
    EXPECT_FALSE(m_Layout.GetSlotIdle({0, 1})) << "8 is column 0";
    // One turn of 8 is added or taken, no more: 16 - 8 = 8 and -9 + 8 = -1 are still outside 0 to
    // 7.
    EXPECT_FALSE(m_Layout.SetSlotIdle({16, 0}, false));
    EXPECT_FALSE(m_Layout.SetSlotIdle({-9, 0}, false));
    // The block covers columns 6, 7 and 0 of row -1; the slots marked above lie in rows 0 and 1,
    // so it is still idle.
    EXPECT_TRUE(m_Layout.GetSlotIdle({6, -1}, {3, 1})) << "a block may run across column 0";

    for (const Vector2Int slot : {Vector2Int{0, 0}, Vector2Int{7, 1}, Vector2Int{4, -1}, Vector2Int{5, 0}}) {
        engine::Pose pose;
        ASSERT_TRUE(m_Layout.GetSlotPose(slot, pose));
        Vector2Int nearest{99, 99};
        ASSERT_TRUE(m_Layout.GetNearestSlot(engine::Ray({0, 0, 0}, pose.position), 10, nearest)) << slot.x;
        EXPECT_EQ(nearest, slot);
    }
    engine::Pose centre;
    ASSERT_TRUE(m_Layout.GetCompositSlotPose({7, 0}, {2, 1}, centre));
    EXPECT_NEAR(centre.position.x, 0.0f, 1e-4f) << "between the last column and column 0, on the forward axis";
    EXPECT_NEAR(centre.position.z, 2.0f, 1e-4f);

    EXPECT_TRUE(m_Layout.HorizontalRotate(45.0f, false));
    EXPECT_NEAR(m_Layout.GetRootTransform()->eulerAngles().y, 45.0f, 1e-3f);
    // The ray climbs two for each one outward, so at radius 2 it is already at height 4, above the
    // rows.
    EXPECT_EQ(m_Layout.RaycastBoundary(engine::Ray({0, 0, 0}, {0, 2, 1}), 10), IFrameLayout::BOUNDARY_TOP);
}

}  // namespace
}  // namespace dirudu
