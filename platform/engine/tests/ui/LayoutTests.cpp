/*
 * Builds small UI trees, lays them out and compares the resulting rectangles with hand-computed
 * numbers. The group tests configure everything first, call ForceRebuildLayoutImmediate and then
 * read child positions through PlacementIn, so no frame has to run in between. The last test
 * leaves the work to the host's frames instead, and uses the global rebuild counter to show when
 * layout runs and when it stays idle. Tolerances of 1e-3 absorb float rounding in the divided
 * surplus.
 */
#include <gtest/gtest.h>

#include "engine/host/Host.h"
#include "engine/tests/ui/UITestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"

namespace engine {
namespace {

using uitest::MakeRect;

// Left edge and width of a child in its group's space, y measured down from the group's top.
struct Placed {
    // The member order matters: expected values are written as {x, width, top, height}, the
    // horizontal pair before the vertical one.
    float x, width, top, height;
};

// Expects a direct, unrotated and unscaled child. Its local position is where its pivot lies
// relative to the group's pivot, and each rect is measured around its own pivot, so both rects are
// needed to get from edge to edge. In a 300 wide group with a centred pivot, a 50 wide centred
// child at local x -125 gives -125 - 25 + 150 = 0, flush with the left edge. The vertical part is
// subtracted the other way round because y grows upwards.
Placed PlacementIn(const Ref<RectTransform>& group, const Ref<RectTransform>& child)
{
    const engine::Rect& g = group->rect();
    const engine::Rect& r = child->rect();
    const float left = child->localPosition().x + r.XMin() - g.XMin();
    const float top = g.YMax() - (child->localPosition().y + r.YMax());
    return {left, r.width, top, r.height};
}

struct HorizontalCase {
    const char* name;
    // The flags come in pairs per axis, control then expand, width before height; swapping the
    // middle two would still compile.
    bool controlWidth, expandWidth, controlHeight, expandHeight;
    float groupWidth;
    TextAnchor alignment;
    Placed expected[3];
};

TEST(LayoutGroupTest, HorizontalGroupHonoursControlAndExpandFlags)
{
    // Children: min/preferred/flexible widths (20/50/0), (30/60/1), (10/40/0); spacing 10.
    // Without control the children are 50, 60 and 40 wide and keep that.
    const float third = 130.0f / 3.0f;
    // Preferred widths and two gaps need 50 + 60 + 40 + 20 = 170, so a 300 wide group has 130 to
    // spare. Without expand it all goes to the one flexible child, 60 + 130 = 190; with expand
    // each child counts as flexible and gets a third. At 125 the width lies halfway between the
    // minimum of 80 and the preferred 170, so each child sits halfway between its own two sizes,
    // the first at 20 + 15 = 35. Centred, the 130 is halved into an offset of 65.
    const HorizontalCase cases[] = {
        {"control, flexible child takes the surplus", true, false, true, false, 300, TextAnchor::UpperLeft,
         {{0, 50, 0, 0}, {60, 190, 0, 0}, {260, 40, 0, 0}}},
        {"control, squeezed between min and preferred", true, false, true, false, 125, TextAnchor::UpperLeft,
         {{0, 35, 0, 0}, {45, 45, 0, 0}, {100, 25, 0, 0}}},
        {"control and expand share the surplus", true, true, true, true, 300, TextAnchor::UpperLeft,
         {{0, 50 + third, 0, 100}, {60 + third, 60 + third, 0, 100}, {130 + 2 * third, 40 + third, 0, 100}}},
        {"no control, no expand: packed from the alignment", false, false, false, false, 300, TextAnchor::UpperLeft,
         {{0, 50, 0, 30}, {60, 60, 0, 30}, {130, 40, 0, 30}}},
        {"no control, centred", false, false, false, false, 300, TextAnchor::MiddleCenter,
         {{65, 50, 35, 30}, {125, 60, 35, 30}, {195, 40, 35, 30}}},
        {"no control, expand spreads the cells", false, true, false, false, 300, TextAnchor::UpperLeft,
         {{0, 50, 0, 30}, {60 + third, 60, 0, 30}, {130 + 2 * third, 40, 0, 30}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Host host;
        auto group = MakeRect("Group", nullptr, {c.groupWidth, 100});
        auto layout = group->sceneObject()->AddComponent<HorizontalLayoutGroup>();
        layout->SetSpacing(10);
        layout->SetChildControlWidth(c.controlWidth);
        layout->SetChildForceExpandWidth(c.expandWidth);
        layout->SetChildControlHeight(c.controlHeight);
        layout->SetChildForceExpandHeight(c.expandHeight);
        layout->SetChildAlignment(c.alignment);
        const float sizes[3][3] = {{20, 50, 0}, {30, 60, 1}, {10, 40, 0}};
        Ref<RectTransform> children[3];
        for (int i = 0; i < 3; ++i) {
            // The rectangle starts at the preferred width and 30 high, which is what the cases
            // without control keep. The layout elements set no height, so controlled height
            // without expand collapses to 0, and with expand it fills the group's 100.
            children[i] = MakeRect("Child", group, {sizes[i][1], 30});
            auto element = children[i]->sceneObject()->AddComponent<LayoutElement>();
            element->SetMinWidth(sizes[i][0]);
            element->SetPreferredWidth(sizes[i][1]);
            element->SetFlexibleWidth(sizes[i][2]);
        }
        // Runs only after all children and flags are in place, because the positions below are
        // read straight away without a frame in between.
        LayoutRebuilder::ForceRebuildLayoutImmediate(group);
        for (int i = 0; i < 3; ++i) {
            const Placed p = PlacementIn(group, children[i]);
            EXPECT_NEAR(p.x, c.expected[i].x, 1e-3) << "child " << i;
            EXPECT_NEAR(p.width, c.expected[i].width, 1e-3) << "child " << i;
            EXPECT_NEAR(p.top, c.expected[i].top, 1e-3) << "child " << i;
            EXPECT_NEAR(p.height, c.expected[i].height, 1e-3) << "child " << i;
        }
        // The group reports the children's sums (with spacing) as its own sizes.
        if (c.controlWidth) {
            // Minimum 20 + 30 + 10 plus two gaps of 10 is 80, and preferred 50 + 60 + 40 plus 20
            // is 170. The group's own width plays no part, so the squeezed 125 case reports the
            // same sums.
            EXPECT_NEAR(LayoutUtility::GetMinWidth(group), 80, 1e-3);
            EXPECT_NEAR(LayoutUtility::GetPreferredWidth(group), 170, 1e-3);
        }
    }
}

TEST(LayoutGroupTest, VerticalGroupPadsSkipsIgnoredAndInactiveChildrenAndCanReverse)
{
    Host host;
    auto group = MakeRect("Group", nullptr, {100, 400});
    auto layout = group->sceneObject()->AddComponent<VerticalLayoutGroup>();
    layout->SetPadding(RectOffset(5, 5, 10, 0));
    layout->SetSpacing(4);
    // With expand on, the items would share the spare height of the 400 high group and the exact
    // tops below would not hold.
    layout->SetChildForceExpandHeight(false);
    Ref<RectTransform> items[4];
    for (int i = 0; i < 4; ++i) {
        items[i] = MakeRect("Item", group);
        // Heights are 20, 30, 40 and 50, all different, so a wrongly counted item shows up in the
        // sums.
        items[i]->sceneObject()->AddComponent<LayoutElement>()->SetPreferredHeight(20.0f + 10.0f * static_cast<float>(i));
    }
    items[1]->sceneObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    items[2]->sceneObject()->SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    Placed p0 = PlacementIn(group, items[0]);
    Placed p3 = PlacementIn(group, items[3]);
    EXPECT_NEAR(p0.top, 10, 1e-3);
    EXPECT_NEAR(p0.height, 20, 1e-3);
    EXPECT_NEAR(p0.x, 5, 1e-3);
    // The width is the group's 100 less 5 of padding on either side.
    EXPECT_NEAR(p0.width, 90, 1e-3);
    // Top padding 10, the first item's 20 and one gap of 4. Items 1 and 2 leave neither height nor
    // spacing behind; a leftover gap would give 38 or more.
    EXPECT_NEAR(p3.top, 34, 1e-3);
    EXPECT_NEAR(p3.height, 50, 1e-3);
    EXPECT_NEAR(LayoutUtility::GetPreferredHeight(group), 10 + 20 + 4 + 50, 1e-3);

    layout->SetReverseArrangement(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_NEAR(PlacementIn(group, items[3]).top, 10, 1e-3);
    // Reversed, the last item comes first: 10 + 50 + 4 = 64. The skipped items still take no room.
    EXPECT_NEAR(PlacementIn(group, items[0]).top, 64, 1e-3);
}

TEST(LayoutGroupTest, GridFillsCellsFromTheStartCorner)
{
    Host host;
    auto group = MakeRect("Grid", nullptr, {340, 400});
    auto grid = group->sceneObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 5});
    std::vector<Ref<RectTransform>> cells;
    for (int i = 0; i < 7; ++i)
        cells.push_back(MakeRect("Cell", group, {1, 1}));
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    // Three columns fit into 340: (340 + 10) / 110.
    auto at = [&](int i) { return PlacementIn(group, cells[static_cast<std::size_t>(i)]); };
    EXPECT_NEAR(at(0).x, 0, 1e-3);
    // Column pitch is 100 + 10, so the third column starts at 220 and ends at 320; a fourth would
    // need 430. Index 3 therefore wraps to the second row, one pitch of 50 + 5 down.
    EXPECT_NEAR(at(2).x, 220, 1e-3);
    EXPECT_NEAR(at(3).x, 0, 1e-3);
    EXPECT_NEAR(at(3).top, 55, 1e-3);
    EXPECT_NEAR(at(6).top, 110, 1e-3);
    // The cells were created 1 x 1, so a width of 100 shows that the grid imposes its cell size.
    EXPECT_NEAR(at(6).width, 100, 1e-3);
    // Seven cells in three columns make three rows, with no spacing after the last one: 160.
    EXPECT_NEAR(LayoutUtility::GetPreferredHeight(group), 3 * 55 - 5, 1e-3);

    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    grid->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    grid->SetChildAlignment(TextAnchor::UpperRight);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    // Two columns against the right edge, filled from the right.
    EXPECT_NEAR(at(0).x, 340 - 100, 1e-3);
    EXPECT_NEAR(at(1).x, 340 - 210, 1e-3);
    // With two columns, index 6 falls into the fourth row, alone, three pitches of 55 down.
    EXPECT_NEAR(at(6).top, 3 * 55, 1e-3);
    EXPECT_NEAR(LayoutUtility::GetPreferredWidth(group), 210, 1e-3);
}

TEST(LayoutGroupTest, ContentSizeFitterFollowsTextAndQuietFramesDoNoLayoutWork)
{
    Host host;
    auto canvasRect = MakeRect("Canvas", nullptr, {400, 400});
    canvasRect->sceneObject()->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    auto column = MakeRect("Column", canvasRect, {200, 0});
    // With the pivot on the top edge the column grows downwards when the fitter changes its
    // height, which starts at 0.
    column->SetPivot({0.5f, 1.0f});
    auto layout = column->sceneObject()->AddComponent<VerticalLayoutGroup>();
    layout->SetChildForceExpandHeight(false);
    column->sceneObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto label = MakeRect("Label", column);
    auto text = label->sceneObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("one");
    host.RunFrames(2);
    const float oneLine = column->rect().height;
    EXPECT_GT(oneLine, 20.0f);

    // The counter is shared by everything in the process, so only differences from a saved value
    // mean anything.
    const long long before = CanvasUpdateRegistry::layoutRebuildCount();
    host.RunFrames(3);
    EXPECT_EQ(CanvasUpdateRegistry::layoutRebuildCount(), before) << "nothing changed, nothing rebuilt";

    text->SetText("one\ntwo");
    host.RunFrames(1);
    // One frame is enough for the change to travel from the text through the vertical group to the
    // fitter. Two lines are twice one line, as neither padding nor spacing is set.
    EXPECT_NEAR(column->rect().height, 2 * oneLine, 1e-3);
    EXPECT_GT(CanvasUpdateRegistry::layoutRebuildCount(), before);
    const long long after = CanvasUpdateRegistry::layoutRebuildCount();
    host.RunFrames(3);
    // One trailing rebuild after the resize is tolerated; the count taken after these frames must
    // then stay exactly constant.
    EXPECT_LE(CanvasUpdateRegistry::layoutRebuildCount(), after + 1) << "settles within a frame";
    const long long settled = CanvasUpdateRegistry::layoutRebuildCount();
    host.RunFrames(3);
    EXPECT_EQ(CanvasUpdateRegistry::layoutRebuildCount(), settled);
}

} // namespace
} // namespace engine
