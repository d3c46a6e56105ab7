/*
 * Tests a list that shows many items with a small pool of views, moving a view that leaves one end
 * to the other. The fixture builds a vertical grid with a pool of eight, and its fill action
 * records which data index is handed out. Tests set the content's height and play a frame, so that
 * the scroll rect reports the movement and the list recycles. They then compare the head and tail
 * indices, the order of the views and the recorded fills. After a restart, Quiet has to run first,
 * because early movement is ignored.
 */
#include "ui/views/recycling/ScrollViewOptimizationTool.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "engine/tests/ui/UIEventTestSupport.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "ui/views/recycling/IScrollViewItem.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;

constexpr const char* kItemTemplate = "Tests/RecyclingItem";

// An item view that counts how often it was recycled.
class RecordingItem : public IScrollViewItem {
public:
    const std::string& Name() const override { return m_Name; }
    void SetName(const std::string& name) override { m_Name = name; }
    Ref<RectTransform> rectTransform() override { return GetComponent<RectTransform>(); }
    bool isShow() const override { return sceneObject()->activeSelf(); }
    // Returns what the fill action stored last, so it is -1 for a view that was never filled.
    int DataIndex() const override { return shown; }
    void Recover() override { ++recovered; }
    void Init(ScrollViewOptimizationTool& scrollView) override { list = &scrollView; }

    std::string m_Name;
    int shown = -1;
    int recovered = 0;
    // A borrowed pointer; the item does not own the list.
    ScrollViewOptimizationTool* list = nullptr;
};

// A vertical list of 200 x 100 cells 10 apart with 20 above and below, in a 400 x 300 view, whose
// fill action shows the view and records the index.
class ScrollViewOptimizationToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Templates::Register(kItemTemplate, [] {
            Ref<SceneObject> object = SceneObject::Create("Item");
            // Added to the object before the item, whose rectTransform() looks it up there.
            object->AddComponent<RectTransform>();
            object->AddComponent<RecordingItem>();
            return object;
        });
        Ref<engine::Image> view = m_Ui.AddImage("List", nullptr, {100, 100, 400, 300});
        m_Scroll = view->sceneObject()->AddComponent<engine::ScrollRect>();
        m_Scroll->SetInertia(false);
        m_Content = engine::uitest::MakeRect("Content", view->transform());
        // Anchors and pivot at the top left make the content's y the distance scrolled: at y = 120
        // the top 120 units are out of view.
        m_Content->SetAnchorMin({0, 1});
        m_Content->SetAnchorMax({0, 1});
        m_Content->SetPivot({0, 1});
        m_Scroll->SetContent(m_Content);
        m_Grid = m_Content->sceneObject()->AddComponent<engine::GridLayoutGroup>();
        m_Grid->SetCellSize({200, 100});
        m_Grid->SetSpacing({0, 10});
        m_Grid->SetPadding(engine::RectOffset(30, 0, 20, 20));
        // The grid just supplies cell size, spacing and padding. Left enabled, it would lay out
        // the children itself and compete with the positions the list sets.
        m_Grid->SetEnabled(false);
        m_List = view->sceneObject()->AddComponent<ScrollViewOptimizationTool>();
        m_List->fixedCount = 8;
        m_List->itemPrefab = kItemTemplate;
        m_List->showInfoEvent.Subscribe([this](IScrollViewItem& item, int index) {
            // Shows the view, so a view that is not handed out stays as the list left it, which is
            // how the surplus check below can tell them apart.
            item.sceneObject()->SetActive(true);
            dynamic_cast<RecordingItem&>(item).shown = index;
            m_Filled.push_back(index);
        });
        m_Ui.Frame({0, 0});
    }

    // Puts the content at a height and lets the scroll rect report it.
    void ScrollTo(float y) {
        // Changes the height alone; the frame after it is what carries the movement to the list.
        m_Content->SetAnchoredPosition({m_Content->anchoredPosition().x, y});
        m_Ui.Frame({0, 0});
    }
    void Quiet() {
        // Enough frames to get past the 0.1 s after a restart in which movement recycles nothing.
        for (int i = 0; i < 12; ++i) m_Ui.Frame({0, 0});
    }
    std::vector<RecordingItem*> Views() const {
        std::vector<RecordingItem*> views;
        // The order follows the list's link from head to tail, so front() is the view with the
        // lowest index.
        for (const Ref<IScrollViewItem>& item : m_List->DataLink()) views.push_back(dynamic_cast<RecordingItem*>(item.Get()));
        return views;
    }

    engine::uitest::OverlayUI m_Ui;
    Ref<engine::ScrollRect> m_Scroll;
    Ref<RectTransform> m_Content;
    Ref<engine::GridLayoutGroup> m_Grid;
    Ref<ScrollViewOptimizationTool> m_List;
    std::vector<int> m_Filled;
};

TEST_F(ScrollViewOptimizationToolTest, PlacesThePoolOnTheGridAndMovesTheViewThatLeavesTheTopToTheEnd) {
    m_Scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    m_List->Init(50);
    EXPECT_EQ(m_Filled, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7})) << "the first fill hands out every view once";
    // 50 rows of 110, plus 40 of padding, minus the spacing after the last row: 5500 + 40 - 10 =
    // 5530.
    EXPECT_FLOAT_EQ(m_Content->sizeDelta().y, 5530.0f);
    ASSERT_EQ(Views().size(), 8u);
    for (int k = 0; k < 8; ++k) {
        const Vector2 at = Views()[static_cast<std::size_t>(k)]->rectTransform()->anchoredPosition();
        // The centre of a cell: 20 of padding and half of 100 give 70 for the first, and 110 more
        // for each row below.
        EXPECT_FLOAT_EQ(at.y, -70.0f - 110.0f * static_cast<float>(k)) << k;
        EXPECT_FLOAT_EQ(at.x, 130.0f) << "half a cell and the left padding";
    }
    Quiet();
    struct Step {
        float y;
        int head;
    };
    // Recycling follows the content across the thresholds, both ways.
    for (const Step step : {Step{119.0f, 0}, Step{120.0f, 1}, Step{229.0f, 1}, Step{230.0f, 2}, Step{121.0f, 1}, Step{119.0f, 0}}) {
        ScrollTo(step.y);
        // The head changes when the lower edge of its cell reaches the top of the view. That edge
        // lies at 120 + 110 * index, so 120 drops item 0 and 230 drops item 1; on the way back,
        // 121 brings back item 1 and 119 item 0.
        EXPECT_EQ(m_List->HeadIndex(), step.head) << "at " << step.y;
        EXPECT_EQ(m_List->TailIndex(), step.head + 7);
        EXPECT_EQ(Views().front()->Name(), std::to_string(step.head));
        // A moved view must be placed by its new index, not left where it was.
        EXPECT_FLOAT_EQ(Views().front()->rectTransform()->anchoredPosition().y, -70.0f - 110.0f * static_cast<float>(step.head));
    }
    int recovered = 0;
    for (RecordingItem* view : Views()) recovered += view->recovered;
    EXPECT_EQ(recovered, 4) << "every move between the edges recycles one view";
    // Past the first eight fills, scrolling down hands out the new tails 8 and 9, and scrolling
    // back the returning heads 1 and 0.
    EXPECT_EQ(std::vector<int>(m_Filled.begin() + 8, m_Filled.end()), (std::vector<int>{8, 9, 1, 0}));
}

// At y = 400 the lower edges 120, 230 and 340 have passed, which asks for head 3 and tail 10. With
// ten items a clamped list stops at tail 9 and so at head 2, while an unrestricted one goes on and
// shows 10 modulo 10, item 0. Above the top, index -1 wraps to item 9.
TEST_F(ScrollViewOptimizationToolTest, AClampedListStopsAtItsEndsAndAnUnrestrictedOneRepeatsTheData) {
    struct Case {
        engine::ScrollRect::MovementType movement;
        float y;
        int head;
        int lastShown;  // the data index the moved view shows, -1 when nothing moved
    };
    const Case cases[] = {
        {engine::ScrollRect::MovementType::Clamped, 400.0f, 2, 9},        // tail stops at the last item
        {engine::ScrollRect::MovementType::Unrestricted, 400.0f, 3, 0},   // index 10 is item 0 again
        {engine::ScrollRect::MovementType::Unrestricted, -50.0f, -1, 9},  // above item 0 comes the last
    };
    for (const Case& c : cases) {
        m_Scroll->SetMovementType(c.movement);
        m_Content->SetAnchoredPosition({0, 0});
        m_List->Init(10);
        Quiet();
        // Forgets the first fill, so that the last entry belongs to a view moved by the scroll.
        m_Filled.clear();
        ScrollTo(c.y);
        // Ends any movement still left in the scroll rect before the next case sets its own
        // position.
        m_Scroll->StopMovement();
        EXPECT_EQ(m_List->HeadIndex(), c.head) << static_cast<int>(c.movement) << " at " << c.y;
        // Fatal, because back() must not be called on an empty vector.
        ASSERT_FALSE(m_Filled.empty());
        EXPECT_EQ(m_Filled.back(), c.lastShown);
    }
}

TEST_F(ScrollViewOptimizationToolTest, FewerItemsThanViewsHideTheSurplusAndEventsRightAfterReInitAreDropped) {
    m_Scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    m_List->Init(3);
    m_Filled.clear();
    m_List->ReInit(3);
    std::vector<bool> shown;
    // Three items leave five of the eight views without data, and these must be hidden, not merely
    // left unfilled.
    for (RecordingItem* view : Views()) shown.push_back(view->isShow());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false, false, false, false}));
    EXPECT_EQ(m_Filled, (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(m_Content->sizeDelta().y, 3 * 110.0f + 40.0f - 10.0f);
    // Within 0.1 s of the restart the content's movement recycles nothing.
    m_List->ReInit(50);
    ScrollTo(300.0f);
    EXPECT_EQ(m_List->HeadIndex(), 0);
    Quiet();
    // Waiting alone does not catch up with the dropped movement; the content has to move again, if
    // only by one unit. At 301 the edges 120 and 230 have passed but 340 has not, so the head goes
    // straight from 0 to 2.
    ScrollTo(301.0f);
    EXPECT_EQ(m_List->HeadIndex(), 2);
}

// The content's height at the press is compared with its height at the release, in either
// direction, and a difference of exactly 10 still counts as a click.
TEST_F(ScrollViewOptimizationToolTest, APressThatMovesTheContentMoreThanTenUnitsIsADrag) {
    m_Scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    m_List->Init(50);
    Quiet();
    engine::PointerEventData press(m_Ui.eventSystem);
    struct Case {
        float moved;
        bool drag;
    };
    for (const Case c : {Case{10.0f, false}, Case{-10.0f, false}, Case{10.5f, true}, Case{-10.5f, true}}) {
        ScrollTo(100.0f);
        m_List->OnPointerDown(press);
        // A new press clears the flag; the last case relies on this, as the one before it ended as
        // a drag.
        EXPECT_FALSE(m_List->IsDrap());
        ScrollTo(100.0f + c.moved);
        m_List->OnPointerUp(press);
        EXPECT_EQ(m_List->IsDrap(), c.drag) << c.moved;
    }
    // A laser drag counts while it lasts, and a new press starts clean.
    m_List->OnBeginDrag(press);
    EXPECT_TRUE(m_List->IsDrap());
    m_List->OnEndDrag(press);
    m_List->OnPointerDown(press);
    EXPECT_FALSE(m_List->IsDrap());
}

}  // namespace
}  // namespace dirudu
