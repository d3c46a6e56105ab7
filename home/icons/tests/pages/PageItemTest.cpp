/*
 * Checks how one page measures, places and refuses groups, in degrees on a cylinder rather than in
 * lengths. Test groups are given as half angles and turned into widths, so the expected sums can
 * be done by hand: the full angles plus a 2 degree gap between neighbours. A test appends its
 * groups, then looks at the page's fullness, its layout or its answer to an insert.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "home/icons/tests/pages/PagesFixture.h"

namespace dirudu {
namespace {

using engine::Vector3;

// A width covering the half angle on the radius-20 cylinder.
float WidthOf(float halfDegrees) { return 40.0f * std::tan(halfDegrees * engine::Mathf::Deg2Rad); }

// One page of width 40 (90 degrees) with a 2 degree gap, alone on the cylinder's axis.
class PageItemTest : public testing::PagesFixture {
protected:
    void SetUp() override {
        PagesFixture::SetUp();
        Page = engine::Templates::Instantiate(PageTemplates::PAGE_ITEM)->GetComponent<PageItem>();
        Page->Init(40.0f, 10.0f, 2.0f, nullptr, 20.0f, 0);
    }
    void Put(const std::vector<float>& halves) {
        int i = 0;
        for (float half : halves) Page->InsertToTail(Group(i++, WidthOf(half)));
    }
    engine::Ref<PageItem> Page;
};

TEST_F(PageItemTest, MeasuresFullnessFromTheHalfAnglesOfItsGroups) {
    // A flat width touching the cylinder spans atan(width / 2 / radius) to each side: atan(20 /
    // 20) is 45 degrees.
    EXPECT_NEAR(PageItem::HalfAngle(40.0f, 20.0f), 45.0f, 1e-4f);
    EXPECT_NEAR(Page->maxPageAngle(), 90.0f, 1e-4f);
    struct Case {
        const char* name;
        std::vector<float> halves;
        float probe;  // half angle of the group asked about
        float total;
        bool full;
    };
    // Half angles 10, 5 and 15 make 60 degrees, and two gaps bring the total to 64. A further
    // group needs a gap too: 64 + 2 + 23.8 = 89.8 fits in 90, while 64 + 2 + 24.2 = 90.2 does not.
    const Case cases[] = {
        // An empty page is full only for a group wider than the page less one gap (88 degrees).
        {"empty, just fits", {}, 43.9f, 0.0f, false},
        {"empty, too wide", {}, 44.1f, 0.0f, true},
        {"three groups, room left", {10, 5, 15}, 11.9f, 64.0f, false},
        {"three groups, no room", {10, 5, 15}, 12.1f, 64.0f, true},
    };
    for (const Case& c : cases) {
        while (!Page->isEmpty()) Page->RemoveFromCurrentPage(0);
        Put(c.halves);
        EXPECT_NEAR(Page->totalPageAngle(), c.total, 1e-3f) << c.name;
        EXPECT_EQ(Page->isFull(WidthOf(c.probe)), c.full) << c.name;
    }
}

TEST_F(PageItemTest, LaysGroupsOutCentredOnTheCylinderWithTheirFlagsAndRightAnchor) {
    Put({10, 5, 15});
    engine::Pose anchor;
    Page->OnRightAnchorUpdate.Subscribe([&anchor](const engine::Pose& pose, int) { anchor = pose; });
    Page->Layout();
    Frames(20, k_Frame);
    const Vector3 f(0, 0, 20);
    // The 64 degrees run from -32 to 32, so the centres are -32 + 10 = -22, -12 + 2 + 5 = -5 and 0
    // + 2 + 15 = 17.
    const float angles[] = {-22.0f, -5.0f, 17.0f};
    const std::vector<GroupBase*> groups = Page->Groups();
    for (int i = 0; i < 3; ++i) {
        const Vector3 expected = engine::Quaternion::AngleAxis(angles[i], Vector3::up) * f - f;
        EXPECT_LT(Vector3::Distance(groups[i]->transform()->localPosition(), expected), 1e-3f) << i;
        // Euler angles are expected in the range 0 to 360, so -22 reads as 338.
        EXPECT_NEAR(groups[i]->transform()->localRotation().EulerAngles().y, angles[i] < 0 ? angles[i] + 360 : angles[i], 1e-2f) << i;
    }
    EXPECT_TRUE(groups[0]->IsFirstInPage && !groups[0]->IsLastInPage);
    EXPECT_TRUE(!groups[1]->IsFirstInPage && !groups[1]->IsLastInPage);
    EXPECT_TRUE(!groups[2]->IsFirstInPage && groups[2]->IsLastInPage);
    // The anchor stands half a gap beyond the last group's edge, at 32 + 1 degrees, and at half
    // the page height of 10.
    const Vector3 corner = engine::Quaternion::AngleAxis(33.0f, Vector3::up) * f - f + Vector3(0, 5, 0);
    EXPECT_LT(Vector3::Distance(anchor.position, corner), 1e-3f);

    // Alone on its page a group is first, and not last.
    Page->RemoveFromCurrentPage(2);
    Page->RemoveFromCurrentPage(1);
    Page->Layout();
    EXPECT_TRUE(groups[0]->IsFirstInPage);
    EXPECT_FALSE(groups[0]->IsLastInPage);
}

TEST_F(PageItemTest, AFullPageGivesUpItsLastGroupOrRefusesAnInsertAfterIt) {
    Put({20, 20});  // 82 of 90 degrees: full for one more of 5
    // Position 0 with false puts the new group behind the first one. The former last group is
    // handed back and belongs to no page, which leaves 40 + 2 + 10 = 52 degrees in use.
    GroupBase* pushed = Page->Insert(Group(7, WidthOf(5)), 0, false);
    ASSERT_NE(pushed, nullptr);
    EXPECT_EQ(pushed->Index, 1);
    EXPECT_EQ(pushed->pageIndex, -1);
    EXPECT_EQ(Page->GetIndexInPage(Page->Groups()[1]), 1);
    EXPECT_EQ(Page->Groups()[1]->Index, 7);

    GroupBase* refused = Group(8, WidthOf(20));
    // Behind the last group there is no later one to push out, and 52 + 2 + 40 = 94 exceeds 90, so
    // the insert is refused.
    EXPECT_EQ(Page->Insert(refused, Page->Count() - 1, false), nullptr);
    EXPECT_EQ(Logs->Count(engine::LogType::Error, "Current page is full, Can not insert to index:1"), 1);
    EXPECT_FALSE(Page->HasGroup(refused));
    EXPECT_EQ(refused->pageIndex, -1);
    EXPECT_EQ(Page->Insert(refused, 5, false), nullptr);
    EXPECT_EQ(Logs->Count(engine::LogType::Error, "Can not insert to index:5"), 1);
}

}  // namespace
}  // namespace dirudu
