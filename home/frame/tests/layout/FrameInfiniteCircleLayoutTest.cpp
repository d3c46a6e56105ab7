/*
 * Tests a curved wall whose canvas of columns can grow, shrink and scroll behind a fixed 270
 * degree window, the drawer. Horizontal places are canvas metres: the drawer's centre moves along
 * the canvas, and a point's angle on the circle follows from its distance to that centre. Rotation
 * amounts turn into canvas metres at 0.04 each, with a positive amount lowering the centre.
 * Placeholders, spring-back and removals are checked after stepping the host, since they settle in
 * its frames. A fresh wall has ten columns on each side and nine rows, numbered -4 to 4.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "foundation/tests/support/LogCapture.h"
#include "home/frame/layout/FrameInfiniteCircleLayout.h"
#include "home/frame/tests/layout/LayoutFixture.h"

namespace dirudu {
namespace {

using engine::Vector2Int;
using testing::HomeWall;

// The distance from one slot to the next: a slot of 0.172 plus a gap of 0.07938. Nine rows
// therefore span 9 * 0.172 + 8 * 0.07938 = 2.18304, the cylinder height expected below.
constexpr float kPitch = 0.25138f;

class FrameInfiniteCircleLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The capture starts before the wall is built, so messages from building it are caught as
        // well.
        m_Log = std::make_unique<testing::LogCapture>();
        m_Wall = HomeWall::Make();
    }
    void TearDown() override {
        m_Log.reset();
    }
    FrameInfiniteCircleLayout& Layout() { return *m_Wall.layout; }
    // Steps the host once by the given time, so a single call can cover a whole stretch of an
    // animation.
    void Frame(float seconds = 1.0f / 60.0f) { m_Host.Step(seconds); }
    // A frame object under the root, attached to a block.
    engine::Ref<engine::SceneObject> Place(const Vector2Int& pos, const Vector2Int& size = {1, 1}) {
        engine::Ref<engine::SceneObject> frame = engine::SceneObject::Create("Frame", Layout().GetRootTransform());
        // EXPECT rather than ASSERT, because a fatal gtest assertion can stand only in a function
        // that returns void.
        EXPECT_TRUE(Layout().AttachChild(frame->transform(), pos, size));
        Layout().SetSlotIdle(pos, size, false);
        return frame;
    }
    // The placeholders alive under "FrameViewHolder", and how many of them are shown.
    std::pair<int, int> PlaceHolders() const {
        int alive = 0, shown = 0;
        for (engine::Transform* holder : m_Wall.layout->PlaceHolderRoot()->transform()->children()) {
            // An object already marked for destruction can still be listed as a child, so it is
            // left out of both counts.
            if (holder->sceneObject()->isBeingDestroyed()) continue;
            ++alive;
            // activeSelf is asked rather than the state in the hierarchy, so the count stays
            // meaningful while the holder above is switched off.
            shown += holder->sceneObject()->activeSelf() ? 1 : 0;
        }
        return {alive, shown};
    }

    engine::Host m_Host;
    std::unique_ptr<testing::LogCapture> m_Log;
    HomeWall m_Wall;
};

TEST_F(FrameInfiniteCircleLayoutTest, TheHomeWallHasItsDerivedSizes) {
    // The circle is 2 * pi * 3 = 18.8496 around, and the drawer takes 270 / 360 of it, 14.1372.
    EXPECT_NEAR(Layout().CircleLength(), 18.849556f, 1e-4f);
    EXPECT_NEAR(Layout().DrawerLength(), 14.137166f, 1e-4f);
    EXPECT_NEAR(Layout().CylinderHeight(), 2.18304f, 1e-5f);
    EXPECT_NEAR(Layout().LeftBorder(), 10 * kPitch, 1e-4f);
    EXPECT_EQ(Layout().GetRootTransform()->sceneObject()->name(), "CircleLayout_Root");
    EXPECT_EQ(Layout().GetRootTransform()->parent().Get(), m_Wall.anchor->transform().Get());
    EXPECT_FALSE(Layout().PlaceHolderRoot()->activeSelf()) << "placeholders only show in edit mode";
    const Cylinder& cylinder = Layout().CylinderCollider();
    // The collider is far taller than the 2.18 of the rows, so a ray passing above or below them
    // still hits it and can be reported as crossing the top or bottom.
    EXPECT_NEAR(cylinder.p0.y, -50.0f, 1e-4f);
    EXPECT_NEAR(cylinder.p1.y, 50.0f, 1e-4f);
    EXPECT_FLOAT_EQ(cylinder.radius, 3.0f);
}

TEST_F(FrameInfiniteCircleLayoutTest, TheSearchFillsTheMiddleRowsOutwardRightBeforeLeft) {
    // Column 0 is filled first, middle row before upper before lower. Columns 1 and -1 then share
    // a round: their middle slots come first, then the outer rows of the right one, then those of
    // the left.
    const std::vector<Vector2Int> order = {{0, 0}, {0, 1},  {0, -1}, {1, 0},  {-1, 0},
                                           {1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {2, 0}};
    for (const Vector2Int& expected : order) {
        Vector2Int found{99, 99};
        ASSERT_TRUE(Layout().FindIdleSlot({1, 1}, found));
        EXPECT_EQ(found, expected);
        ASSERT_TRUE(Layout().SetSlotIdle(found, false));
    }

    struct SizeCase {
        Vector2Int size;
        bool found;
        Vector2Int at;
    };
    // A block is named by its lowest, leftmost slot, so three rows centred on the middle start at
    // row -1. Four rows are not found even on an empty wall of nine, and a size of zero finds
    // nothing.
    const SizeCase sizes[] = {{{2, 2}, true, {0, 0}}, {{1, 3}, true, {0, -1}}, {{1, 4}, false, {}},
                              {{1, 0}, false, {}},    {{0, 1}, false, {}}};
    for (const SizeCase& c : sizes) {
        // A wall of its own for each size, because the slots marked above would shift the result.
        auto wall = HomeWall::Make();
        Vector2Int found{99, 99};
        EXPECT_EQ(wall.layout->FindIdleSlot(c.size, found), c.found) << c.size.x << "x" << c.size.y;
        if (c.found) {
            EXPECT_EQ(found, c.at) << c.size.x << "x" << c.size.y;
        }
    }
}

TEST_F(FrameInfiniteCircleLayoutTest, BlocksRunAcrossTheCentreButNotPastTheLastRowOrColumn) {
    // The halves meet without a gap: the left one counts from -1 downward and the right one from 0
    // upward, so two columns from -1 are -1 and 0.
    ASSERT_TRUE(Layout().SetSlotIdle({-1, 0}, {2, 1}, false));
    EXPECT_FALSE(Layout().GetSlotIdle({-1, 0})) << "the first left column";
    EXPECT_FALSE(Layout().GetSlotIdle({0, 0})) << "the first right column";
    EXPECT_TRUE(Layout().GetSlotIdle({1, 0}));
    EXPECT_TRUE(Layout().GetSlotIdle({-2, 0}));

    struct BlockCase {
        Vector2Int pos, size;
        bool idle;
    };
    // Valid rows are -4 to 4 and columns -10 to 9, so nine rows from -4 just fit while two rows
    // from 4 would need row 5. With the largest int as position, adding the size would overflow,
    // and the answer must still be a plain no.
    const BlockCase blocks[] = {
        {{3, 4}, {1, 1}, true},   {{3, 4}, {1, 2}, false},  {{3, -4}, {1, 9}, true}, {{3, -5}, {1, 1}, false},
        {{9, 0}, {1, 1}, true},   {{9, 0}, {2, 1}, false},  {{-10, 0}, {1, 1}, true}, {{-11, 0}, {2, 1}, false},
        {{2147483647, 2147483647}, {2, 2}, false}, {{-2147483647 - 1, 0}, {1, 1}, false},
    };
    for (const BlockCase& c : blocks)
        EXPECT_EQ(Layout().GetSlotIdle(c.pos, c.size), c.idle) << c.pos.x << "," << c.pos.y << " " << c.size.x << "x" << c.size.y;

    // The block spans columns 8, 9 and 10 and rows 0 and 1. The call reports failure for column
    // 10, yet the four slots that exist stay marked, so a false result does not mean that nothing
    // changed.
    EXPECT_FALSE(Layout().SetSlotIdle({8, 0}, {3, 2}, false)) << "column 10 does not exist";
    for (const Vector2Int& set : {Vector2Int{8, 0}, Vector2Int{8, 1}, Vector2Int{9, 0}, Vector2Int{9, 1}})
        EXPECT_FALSE(Layout().GetSlotIdle(set)) << set.x << "," << set.y << " stays set";
    EXPECT_FALSE(Layout().SetSlotIdle({0, 5}, false));
    EXPECT_FALSE(Layout().GetSlotIdle({0, 5}));
}

TEST_F(FrameInfiniteCircleLayoutTest, TheWallKeepsThreeSpareColumnsAtEachEndWithTheirPlaceholders) {
    EXPECT_EQ(Layout().LeftColumnCount(), 10);
    EXPECT_EQ(Layout().RightColumnCount(), 10);
    EXPECT_EQ(PlaceHolders().first, 20 * 9);

    // Turned on before the trimming, so the number shown can be compared with the number alive.
    Layout().ShowPlaceHolders(true);
    Layout().KeepBestLayout();
    EXPECT_EQ(Layout().LeftColumnCount(), 3);
    EXPECT_EQ(Layout().RightColumnCount(), 3);
    EXPECT_NEAR(Layout().RightBorder(), 3 * kPitch, 1e-5f);
    // The removed columns' placeholders are counted after a frame has passed.
    Frame();
    EXPECT_EQ(PlaceHolders(), std::make_pair(6 * 9, 6 * 9)) << "removed columns take their placeholders along";

    Place({2, 0});
    Layout().KeepBestLayout();
    // The frame stands in column 2, so columns 0 to 2 are kept and three spare ones follow: six on
    // the right, while the empty left half keeps its three.
    EXPECT_EQ(Layout().RightColumnCount(), 6) << "columns 3, 4 and 5 are spare beyond the frame";
    EXPECT_EQ(Layout().LeftColumnCount(), 3);
    Frame();
    EXPECT_EQ(PlaceHolders(), std::make_pair(9 * 9, 9 * 9)) << "a column added again shows one per slot";

    // The new columns go to the shorter half: left had 3 and right 6, so left becomes 5.
    ASSERT_TRUE(Layout().HorizontalExpand(2));
    EXPECT_EQ(Layout().LeftColumnCount(), 5) << "the right half was not the smaller one";
    Layout().ShowPlaceHolders(false);
    EXPECT_FALSE(Layout().PlaceHolderRoot()->activeSelf());

    auto extended = HomeWall::Make();
    // The left extent is given as a negative number, so -12 asks for twelve columns.
    extended.layout->SetHorizontalExtend(-12, 14);
    EXPECT_EQ(extended.layout->LeftColumnCount(), 12);
    EXPECT_EQ(extended.layout->RightColumnCount(), 14);
    // The lowest int has no positive counterpart in an int, so turning it into a column count must
    // not overflow; the half stops at its maximum instead.
    extended.layout->SetHorizontalExtend(-2147483647 - 1, 0);
    EXPECT_EQ(extended.layout->LeftColumnCount(), FrameInfiniteCircleLayout::MAX_HALF_COLUMNS) << "growth is bounded";
    EXPECT_FALSE(extended.layout->HorizontalExpand(2147483647));
}

TEST_F(FrameInfiniteCircleLayoutTest, TheDrawerHidesWhatLiesBeyond135DegreesUntilItIsScrolledIntoView) {
    Layout().SetHorizontalExtend(0, 40);
    engine::Ref<engine::SceneObject> ahead = Place({0, 0});
    // The centre of column 35 lies 35.5 * 0.25138 = 8.92 m along the canvas, about 170 degrees
    // round and past the drawer's edge at 135.
    engine::Ref<engine::SceneObject> far = Place({35, 1});
    // A dragged frame, kept active wherever it is held.
    engine::Ref<engine::SceneObject> held = engine::SceneObject::Create("Held", Layout().GetRootTransform());
    engine::Pose behind;
    // One metre past the drawer's right edge. The true lets a pose outside the drawer be asked
    // for.
    ASSERT_TRUE(Layout().GetPose({Layout().DrawerLength() / 2.0f + 1.0f, 0.0f}, true, behind));
    // The true keeps the object active outside the drawer, where an ordinary frame such as the one
    // in column 35 is switched off.
    Layout().AttachChild(held->transform(), behind, true);
    Frame();
    EXPECT_TRUE(ahead->activeSelf());
    EXPECT_FALSE(far->activeSelf()) << "column 35 is about 170 degrees to the right";
    EXPECT_TRUE(held->activeSelf());

    // Slot (0, 0) stands just right of straight ahead, 3 m away, facing outward.
    const float theta = (0.07938f / 2.0f + 0.172f / 2.0f) * 360.0f / 18.849556f * engine::Mathf::Deg2Rad;
    EXPECT_NEAR(ahead->transform()->localPosition().x, 3.0f * std::sin(theta), 1e-4f);
    EXPECT_NEAR(ahead->transform()->localPosition().z, 3.0f * std::cos(theta), 1e-4f);
    // The sum comes to 0.086 + 1.00552 - 1.09152 = 0, so the middle row lies level with the root.
    EXPECT_NEAR(ahead->transform()->localPosition().y, 0.172f / 2.0f + 4 * kPitch - 2.18304f / 2.0f, 1e-4f);
    EXPECT_NEAR(engine::Vector3::Angle(ahead->transform()->forward(), ahead->transform()->localPosition()), 0.0f, 0.1f);
    // The values stay inside the drawer's half length of 7.07, because the false passed below
    // refuses anything beyond it.
    for (const float x : {-7.0f, -3.3f, 0.1f, 2.0f, 6.9f}) {
        engine::Pose pose;
        ASSERT_TRUE(Layout().GetPose({x, 0.5f}, false, pose));
        const engine::Vector3 out(pose.position.x, 0.0f, pose.position.z);
        EXPECT_NEAR(engine::Vector3::Angle(pose.Forward(), out), 0.0f, 0.05f) << x << ": facing outward";
        EXPECT_NEAR(engine::Vector3::Angle(pose.Up(), engine::Vector3::up), 0.0f, 0.05f) << x << ": upright";
        EXPECT_NEAR(engine::Vector3::SignedAngle(engine::Vector3::forward, out, engine::Vector3::up),
                    x * 360.0f / 18.849556f, 0.01f) << x << ": a canvas metre is 19.1 degrees";
    }

    // With the centre at 2 m, column 35 is 6.92 m away, about 132 degrees, and comes inside the
    // 135 degree edge. Column 0 is now 1.87 m to the left and stays in view.
    EXPECT_TRUE(Layout().HorizontalRotate(-50.0f, false)) << "2 m of canvas to the right";
    EXPECT_NEAR(Layout().DrawerCenter(), 2.0f, 1e-4f);
    Frame();
    EXPECT_TRUE(far->activeSelf());
    EXPECT_TRUE(ahead->activeSelf());
    EXPECT_TRUE(held->activeSelf());
    EXPECT_GT(engine::Vector3::Distance(held->transform()->localPosition(), behind.position), 1.0f)
        << "the held frame moves with the canvas";
}

TEST_F(FrameInfiniteCircleLayoutTest, ScrollingPastABorderReportsItAndSpringsBackInHalfASecond) {
    const float left = Layout().LeftBorder();
    // The true lets the centre pass the border; the false that comes back reports that it did, not
    // that the turn was refused.
    EXPECT_FALSE(Layout().HorizontalRotate(100.0f, true));
    EXPECT_NEAR(Layout().DrawerCenter(), -4.0f, 1e-4f) << "a drag may pass the border";
    Layout().SpringBack();
    // Half of the spring's 0.5 s. A quartic ease-out has 0.5 to the fourth, 1/16, of the way left:
    // of the 1.486 m past the border about 0.093 remains, just under the 0.1 allowed.
    Frame(0.25f);
    EXPECT_LT(Layout().DrawerCenter(), -left);
    EXPECT_GT(Layout().DrawerCenter(), -left - 0.1f) << "quartic ease-out: most of the way at half time";
    Frame(0.25f);
    EXPECT_NEAR(Layout().DrawerCenter(), -left, 1e-4f);

    Layout().Recenter();
    EXPECT_FALSE(Layout().HorizontalRotate(std::nanf(""), true));
    EXPECT_FLOAT_EQ(Layout().DrawerCenter(), 0.0f) << "a broken amount is refused";
    // Unclamped, -300 would put the centre at 12 m; it stops at the right border of about 2.51 m.
    EXPECT_FALSE(Layout().HorizontalRotate(-300.0f, false));
    EXPECT_NEAR(Layout().DrawerCenter(), Layout().RightBorder(), 1e-5f) << "without the flag it stops at the border";
    Layout().SpringBack();
    Frame(0.5f);
    EXPECT_NEAR(Layout().DrawerCenter(), Layout().RightBorder(), 1e-5f) << "inside the borders nothing springs";
}

TEST_F(FrameInfiniteCircleLayoutTest, MovingTheVisibleRegionStaysWithinTheBorders) {
    Layout().SetHorizontalExtend(-10, 40);
    const float left = Layout().LeftBorder(), right = Layout().RightBorder();
    struct MoveCase {
        float center, x, expected;
    };
    // The borders lie at about -2.51 and 10.06 and the drawer reaches 7.07 to each side. From 6
    // its left edge is at -1.07, so 10 units move it 0.4 to 5.6. From 4 the edge is at -3.07, past
    // the canvas end, so nothing moves.
    const MoveCase cases[] = {
        {6.0f, 10.0f, 5.6f},       // the drawer's left edge is inside the canvas
        {4.0f, 10.0f, 4.0f},       // the drawer's left edge already shows the canvas end
        {6.0f, 300.0f, -left},     // not past the left end
        {0.0f, -10.0f, 0.4f},      // to the right
        {0.0f, -1000.0f, right},   // not past the right end
        {3.0f, -10.0f, 3.0f},      // the drawer's right edge already shows the canvas end
        {1.0f, std::nanf(""), 1.0f},
    };
    for (const MoveCase& c : cases) {
        Layout().Recenter();
        // Turns the wanted centre into a rotation amount at 0.04 m a unit: 6 m needs -150. The
        // true keeps a border from altering the starting point.
        Layout().HorizontalRotate(-c.center / 0.04f, true);
        Layout().MoveVisibleRegion(c.x);
        EXPECT_NEAR(Layout().DrawerCenter(), c.expected, 1e-4f) << c.center << " by " << c.x;
    }
}

TEST_F(FrameInfiniteCircleLayoutTest, RaysFindTheNearestSlotBusyOrNotAndTheBoundariesTheyPass) {
    for (const Vector2Int slot : {Vector2Int{0, 0}, Vector2Int{2, 1}, Vector2Int{-1, 0}, Vector2Int{-3, -4}, Vector2Int{9, 4}}) {
        engine::Pose pose;
        ASSERT_TRUE(Layout().GetSlotPose(slot, pose));
        // Marked busy first, to show that the ray lookup does not depend on a slot being idle.
        Layout().SetSlotIdle(slot, false);
        Vector2Int nearest{99, 99};
        // The aim is 0.05 off the slot's centre on two axes, still within its half size of 0.086.
        ASSERT_TRUE(Layout().GetNearestSlot(engine::Ray({0, 0, 0}, pose.position + engine::Vector3(0.05f, 0.05f, 0)), 10, nearest))
            << slot.x << "," << slot.y;
        EXPECT_EQ(nearest, slot);
    }
    Vector2Int untouched{99, 99};
    // A height of 1.5 is above the rows, which end at 1.09, and the circle at radius 3 lies beyond
    // a limit of 2.5. Neither failure may touch the result.
    EXPECT_FALSE(Layout().GetNearestSlot(HomeWall::FromCentre(0, 1.5f), 10, untouched)) << "above the rows";
    EXPECT_FALSE(Layout().GetNearestSlot(HomeWall::FromCentre(0), 2.5f, untouched)) << "beyond the distance";
    EXPECT_EQ(untouched, Vector2Int(99, 99));

    struct BoundaryCase {
        float degrees, height;
        unsigned flags;
    };
    // The flags are bits: 1 left, 2 right, 4 top, 8 bottom, so -140 degrees at 1.5 gives 1 + 4 =
    // 5. The sides are those of the drawer at 135 degrees, not the canvas ends: 130 degrees sets
    // no side bit although the ten columns end near 48.
    const BoundaryCase boundaries[] = {{0, 0, 0},    {0, 1.5f, 4},   {0, -1.5f, 8},    {140, 0, 2},
                                       {-140, 0, 1}, {-140, 1.5f, 5}, {130, -1.5f, 8}, {170, 0, 2}, {-170, 0, 1}};
    for (const BoundaryCase& c : boundaries)
        EXPECT_EQ(Layout().RaycastBoundary(HomeWall::FromCentre(c.degrees, c.height), 10), c.flags)
            << c.degrees << " degrees at " << c.height;
    EXPECT_EQ(Layout().RaycastBoundary(HomeWall::FromCentre(140), 2.0f), 0u) << "a miss";

    engine::Pose pose;
    EXPECT_FALSE(Layout().Raycast(HomeWall::FromCentre(140), 10, false, pose)) << "outside the drawer";
    EXPECT_TRUE(Layout().Raycast(HomeWall::FromCentre(140), 10, true, pose));
    ASSERT_TRUE(Layout().Raycast(HomeWall::FromCentre(-30, 0.5f), 10, false, pose));
    EXPECT_NEAR(pose.position.x, -3.0f * 0.5f, 1e-3f);
    EXPECT_NEAR(pose.position.y, 0.5f, 1e-4f);
}

TEST_F(FrameInfiniteCircleLayoutTest, TheWallIsInSightWithin36DegreesFromInsideTheCircle) {
    struct SightCase {
        engine::Vector3 origin;
        float degrees;
        bool visible;
    };
    // Only the heading counts, not the pitch: with the downward -0.3 the ray at -35 is about 38
    // degrees off the forward axis, yet it passes. The eye must stand within the circle of radius
    // 3 seen from above, so z = -3.5 fails while a height of 5 does not matter.
    const SightCase cases[] = {{{0, 0, 0}, 0, true},     {{0, 1.6f, 0}, 30, true}, {{0, 0, 0}, -35, true},
                               {{0, 0, 0}, 40, false},   {{0, 0, 0}, 180, false},  {{0, 0, -3.5f}, 0, false},
                               {{0, 5, -2.9f}, 0, true}};
    for (const SightCase& c : cases) {
        const float rad = c.degrees * engine::Mathf::Deg2Rad;
        const engine::Ray eye(c.origin, engine::Vector3(std::sin(rad), -0.3f, std::cos(rad)));
        EXPECT_EQ(Layout().CheckVisiable(eye, 36), c.visible) << c.degrees << " from z " << c.origin.z;
    }
    // Puts the centre at 8 m, so the canvas origin lies farther off than the drawer's half length
    // of 7.07.
    Layout().HorizontalRotate(-200, true);
    EXPECT_FALSE(Layout().CheckVisiable(engine::Ray({0, 0, 0}, {0, 0, 1}), 36)) << "the canvas origin is out of the drawer";
}

TEST_F(FrameInfiniteCircleLayoutTest, TheWallMovesWithItsAnchorAndMissingBlocksAreRefusedWithALog) {
    // The anchor itself is moved, and the wall follows as its child. A ray from the world origin
    // then has nothing within 10.
    Layout().UpdateTransform({0, 0, 10000}, engine::Quaternion::identity);
    EXPECT_NEAR(m_Wall.anchor->transform()->position().z, 10000.0f, 1e-2f);
    engine::Pose pose;
    EXPECT_FALSE(Layout().Raycast(HomeWall::FromCentre(0), 10, false, pose)) << "the cylinder went along";
    Layout().UpdateTransform({0, 0, 0}, engine::Quaternion::Euler(0, 90, 0));
    // After a quarter turn the world's x axis is the wall's forward. The pose that comes back is
    // relative to the wall, so its x is near 0, not 3.
    EXPECT_TRUE(Layout().Raycast(engine::Ray({0, 0, 0}, {1, 0, 0}), 10, false, pose));
    EXPECT_NEAR(pose.position.x, 0.0f, 1e-3f) << "straight ahead of the turned wall";

    engine::Ref<engine::SceneObject> frame = engine::SceneObject::Create("Frame", Layout().GetRootTransform());
    EXPECT_FALSE(Layout().AttachChild(frame->transform(), {9, 0}, {2, 1}));
    EXPECT_EQ(m_Log->Count(engine::LogType::Warning, "[FrameInfiniteCircleLayout] Attach Child Failed: (9, 0), (2, 1)"), 1);
    // Two rows from row 4 would need row 5, so the block is refused with an error in the log.
    EXPECT_FALSE(Layout().GetCompositSlotPose({0, 4}, {1, 2}, pose));
    EXPECT_EQ(m_Log->Count(engine::LogType::Error, "[GetCompositSlotPose] out of range."), 1);
    ASSERT_TRUE(Layout().GetCompositSlotPose({-1, 0}, {2, 1}, pose));
    EXPECT_NEAR(pose.position.x, 0.0f, 1e-5f) << "the block across the centre is centred on the forward axis";

    Layout().RemoveChild(frame->transform());
    // RemoveChild also destroys the object; once the frame has passed, the reference tests as
    // empty.
    Frame();
    EXPECT_FALSE(frame);
}

}  // namespace
}  // namespace dirudu
