/*
 * Checks where two masonry layout groups put their cells and how large they report the content to
 * be. The tests build a small scene under an engine host, add cells where placement matters, and
 * then force a rebuild or run one frame. Expected positions count from the group's top left corner
 * with y going down, so PlacementIn converts engine coordinates before the comparison. The
 * expected numbers include a spacing of 10 after each cell, which is why a total comes out one
 * spacing below the furthest end.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "framework/layout/HorizontalMasonryLayoutGroup.h"
#include "framework/layout/MasonryLayoutGroup.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::RectTransform;

Ref<RectTransform> MakeRect(const std::string& name, const Ref<engine::Transform>& parent, engine::Vector2 size) {
    auto obj = engine::SceneObject::Create(name, parent);
    auto rt = obj->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    return rt;
}

// The size goes in twice, as the rect's own size and as the preferred size on a LayoutElement. The
// group may still resize the cell: the horizontal test adds cells 90 high that end up 100 high.
Ref<RectTransform> AddCell(const Ref<RectTransform>& group, float width, float height) {
    auto cell = MakeRect("Cell", group, {width, height});
    auto element = cell->sceneObject()->AddComponent<engine::LayoutElement>();
    element->SetPreferredWidth(width);
    element->SetPreferredHeight(height);
    return cell;
}

struct Placed {
    float x, width, top, height;
};

// Expects child to sit directly under group, because localPosition is relative to the parent.
// Engine y grows upwards, so top is the distance from the group's upper edge down to the child's:
// with g.YMax() at 200 and the child's edge at 160 it is 40.
Placed PlacementIn(const Ref<RectTransform>& group, const Ref<RectTransform>& child) {
    const engine::Rect& g = group->rect();
    const engine::Rect& r = child->rect();
    return {child->localPosition().x + r.XMin() - g.XMin(), r.width, g.YMax() - (child->localPosition().y + r.YMax()),
            r.height};
}

TEST(MasonryLayoutGroupTest, CellsGoToTheHighestColumnEndAndTheTotalCoversTheTallestColumn) {
    engine::Host host;
    auto parent = MakeRect("Parent", nullptr, {1000, 1000});
    auto group = MakeRect("Group", parent, {400, 400});
    auto layout = group->sceneObject()->AddComponent<MasonryLayoutGroup>();
    // The expected x values 0, 110 and 220 need three columns, so the count must not follow the
    // parent's width of 1000 here.
    layout->autoAdjustParentWidth = false;
    int changes = 0;
    layout->onLayoutChangedDelegate.push_back([&] { ++changes; });
    const float heights[] = {50, 80, 30, 40, 10};
    std::vector<Ref<RectTransform>> cells;
    for (float h : heights) cells.push_back(AddCell(group, 100, h));
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    // After three cells the columns end at 60, 90 and 40, so the fourth cell goes to column 2 at
    // top 40 and moves that end to 90.
    const Placed expected[] = {{0, 100, 0, 50}, {110, 100, 0, 80}, {220, 100, 0, 30}, {220, 100, 40, 40},
                               // columns end at 60, 90, 90: column 0
                               {0, 100, 60, 10}};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Placed p = PlacementIn(group, cells[i]);
        EXPECT_NEAR(p.x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(p.width, expected[i].width, 1e-3) << i;
        EXPECT_NEAR(p.top, expected[i].top, 1e-3) << i;
        EXPECT_NEAR(p.height, expected[i].height, 1e-3) << i;
    }
    // The last cell ends at 70, but column 1 and 2 reach 80.
    EXPECT_FLOAT_EQ(layout->LayoutTotalHeight(), 80.0f);
    EXPECT_GE(changes, 1);
    // The parent starts 1000 high, so reading 80 afterwards shows that the total height was
    // applied to it.
    layout->ResetParentSize();
    EXPECT_FLOAT_EQ(parent->rect().height, 80.0f);
}

TEST(MasonryLayoutGroupTest, EqualEndsTakeTheLeftmostColumnAndZeroColumnsBecomeOne) {
    engine::Host host;
    auto parent = MakeRect("Parent", nullptr, {1000, 1000});
    auto group = MakeRect("Group", parent, {400, 400});
    auto layout = group->sceneObject()->AddComponent<MasonryLayoutGroup>();
    layout->autoAdjustParentWidth = false;
    auto a = AddCell(group, 100, 20);
    auto b = AddCell(group, 100, 20);
    auto c = AddCell(group, 100, 20);
    auto d = AddCell(group, 100, 20);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    // The first three cells leave all three columns ending at 30, and the tie goes to column 0.
    EXPECT_NEAR(PlacementIn(group, d).x, 0, 1e-3);
    EXPECT_NEAR(PlacementIn(group, d).top, 30, 1e-3);

    // The rebuild writes the corrected count back into the field. In one column the cells start at
    // 0, 30, 60 and 90, the last end is 120, and taking off one spacing gives 110.
    layout->FixedColumnCount = 0;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_EQ(layout->FixedColumnCount, 1);
    EXPECT_NEAR(PlacementIn(group, c).top, 60, 1e-3);
    EXPECT_FLOAT_EQ(layout->LayoutTotalHeight(), 110.0f);
    (void)a;
    (void)b;
}

TEST(MasonryLayoutGroupTest, ColumnCountFollowsTheParentWidthEachFrame) {
    struct Case {
        float parentWidth;
        int columns;
    };
    // The counts agree with (width + 10) / 110 rounded down, but at least 1. For 320 that is 330 /
    // 110 = 3, for 211 it is 221 / 110, so 2, and for 10 it would be 0 and becomes 1.
    const Case cases[] = {{320, 3}, {90, 1}, {10, 1}, {1000, 9}, {211, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parentWidth);
        engine::Host host;
        auto parent = MakeRect("Parent", nullptr, {c.parentWidth, 100});
        auto group = MakeRect("Group", parent, {c.parentWidth, 100});
        auto layout = group->sceneObject()->AddComponent<MasonryLayoutGroup>();
        // No case expects 5, so a count that is never updated fails in all of them.
        layout->FixedColumnCount = 5;
        host.RunFrames(1);
        EXPECT_EQ(layout->FixedColumnCount, c.columns);
    }
}

TEST(MasonryLayoutGroupTest, NoCellsRaiseNoChange) {
    engine::Host host;
    auto group = MakeRect("Group", nullptr, {400, 400});
    auto layout = group->sceneObject()->AddComponent<MasonryLayoutGroup>();
    int changes = 0;
    layout->onLayoutChangedDelegate.push_back([&] { ++changes; });
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_EQ(changes, 0);
    EXPECT_FLOAT_EQ(layout->LayoutTotalHeight(), 0.0f);
}

TEST(HorizontalMasonryLayoutGroupTest, CellsAlternateRowsAndTallCellsSpanBoth) {
    engine::Host host;
    auto group = MakeRect("Group", nullptr, {0, 210});
    auto layout = group->sceneObject()->AddComponent<HorizontalMasonryLayoutGroup>();
    int changes = 0;
    layout->onLayoutChangedDelegate.push_back([&] { ++changes; });
    auto a = AddCell(group, 50, 90);
    auto b = AddCell(group, 60, 90);
    auto c = AddCell(group, 40, 90);   // upper row ends at 60, lower at 70
    auto d = AddCell(group, 30, 110);  // 110 is the limit: spans both rows
    auto e = AddCell(group, 20, 109);  // just below the limit: one row, the lower one
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    // Each row is (210 - 10) / 2 = 100 high. The spanning cell moves both row ends on by 30 + 10,
    // the lower from 70 to 110 and the upper from 110 to 150, so the last cell starts at 110 in
    // the lower row.
    const Placed expected[] = {{0, 50, 0, 100},   {0, 60, 110, 100}, {60, 40, 0, 100},
                               {70, 30, 110, 210}, {110, 20, 110, 100}};
    const Ref<RectTransform> cells[] = {a, b, c, d, e};
    for (int i = 0; i < 5; ++i) {
        const Placed p = PlacementIn(group, cells[i]);
        EXPECT_NEAR(p.x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(p.width, expected[i].width, 1e-3) << i;
        EXPECT_NEAR(p.top, expected[i].top, 1e-3) << i;
        EXPECT_NEAR(p.height, expected[i].height, 1e-3) << i;
    }
    // The upper row ends at 110 + 40 after the span: its end less one spacing.
    EXPECT_NEAR(group->rect().width, 140, 1e-3);
    EXPECT_GE(changes, 1);
}

}  // namespace
}  // namespace dirudu
