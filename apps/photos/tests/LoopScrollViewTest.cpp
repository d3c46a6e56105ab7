// A loop scroll view over a 220 x 300 viewport whose grid has two columns of 100 x 100 cells, 10 apart.
#include "apps/photos/photo/LoopScrollView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/GridLayoutGroup.h"

namespace dirudu::photo {
namespace {

using engine::Ref;

// Checks that a small, fixed set of children can stand in for a long list by being moved in whole
// loop lengths and refilled. The fixture builds a vertical scroll rect with a grid as its content,
// and each test hands the root to a LoopScrollView. InitContentSize asks the delegate to create
// the children, and the view has it refill them as they take over other items. A child remembers
// the last index it was filled with, which is what the tests compare with its position.
struct Child : LoopScrollItem {
    explicit Child(Ref<engine::SceneObject> object) : object(std::move(object)) {}
    Ref<engine::Transform> transform() const override { return object->transform(); }
    Ref<engine::SceneObject> object;
    int shown = -1;
};

// Makes plain children and records what each is filled with.
class Delegate : public LoopScrollViewDelegate {
public:
    // The cast relies on CreateItem below being the source of the view's items.
    void ReloadItem(LoopScrollView&, LoopScrollItem& item, int index) override {
        static_cast<Child&>(item).shown = index;
        ++reloads;
    }
    // Children are appended to the view's list, which shares ownership of them; the delegate keeps
    // no reference of its own.
    void CreateItem(LoopScrollView&, const Ref<engine::Transform>& parent, int count, LoopScrollItems& ownerList) override {
        for (int i = 0; i < count; ++i) {
            Ref<engine::SceneObject> object = engine::SceneObject::Create("Child" + std::to_string(i), parent);
            object->AddComponent<engine::RectTransform>();
            ownerList.push_back(std::make_shared<Child>(object));
        }
    }
    void CleanItem(LoopScrollView&, LoopScrollItems& itemList) override { cleaned = itemList.size(); }

    int reloads = 0;
    std::size_t cleaned = 0;
};

class LoopScrollViewTest : public ::testing::Test {
protected:
    // The hierarchy has to be complete before a LoopScrollView is built, because a test passes it
    // nothing but the root. Horizontal movement is switched off since the view accepts one
    // direction.
    void SetUp() override {
        m_Root = engine::SceneObject::Create("Scroll");
        m_Root->AddComponent<engine::RectTransform>()->SetSizeDelta({220, 300});
        m_Scroll = m_Root->AddComponent<engine::ScrollRect>();
        m_Scroll->SetHorizontal(false);
        Ref<engine::SceneObject> gridObject = engine::SceneObject::Create("Grid", m_Root->transform());
        gridObject->AddComponent<engine::RectTransform>();
        m_Grid = gridObject->AddComponent<engine::GridLayoutGroup>();
        m_Grid->SetCellSize({100, 100});
        m_Grid->SetSpacing({10, 10});
        m_Grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
        m_Grid->SetConstraintCount(2);
        m_Scroll->SetContent(gridObject->GetComponent<engine::RectTransform>());
    }
    // The pointers are borrowed from the view's list, so they may be used only while that list
    // still holds the children.
    std::vector<const Child*> Children(const LoopScrollView& view) const {
        std::vector<const Child*> children;
        for (const auto& item : view.ChildList()) children.push_back(static_cast<const Child*>(item.get()));
        return children;
    }

    engine::Host m_Host;
    Ref<engine::SceneObject> m_Root;
    Ref<engine::ScrollRect> m_Scroll;
    Ref<engine::GridLayoutGroup> m_Grid;
    Delegate m_Delegate;
};

TEST_F(LoopScrollViewTest, FewerItemsThanFitTakeTheViewportAndHideTheSurplusChildren) {
    LoopScrollView view(m_Root);
    view.InitContentSize(3, &m_Delegate, false);
    // Three rows are in sight (310 / 110 rounded up), and two spare: five rows of two.
    ASSERT_EQ(view.ChildList().size(), 10u);
    // Three items need two rows, 2 * 110 - 10 = 210, which is less than the viewport's 300, so 300
    // is used.
    EXPECT_FLOAT_EQ(view.m_GridLayoutRectTransform->sizeDelta().y, 300.0f) << "the content is at least the viewport";
    // The loop length: five rows of 100 + 10.
    EXPECT_FLOAT_EQ(view.extents, 550.0f);
    int shown = 0;
    for (const Child* child : Children(view)) {
        if (child->object->activeSelf()) {
            ++shown;
            EXPECT_LT(child->shown, 3);
        }
    }
    EXPECT_EQ(shown, 3);
    // The index comes from the position alone, row * 2 + column = 1 * 2 + 1, so it can name an
    // item past the end of the data; with three items, index 3 does not exist.
    EXPECT_EQ(view.GetDataIndex(view.ChildList()[3]->transform()->localPosition()), 3) << "row 1, column 1";
}

TEST_F(LoopScrollViewTest, AFastScrollMovesAChildByWholeLoopLengthsAndRefillsIt) {
    LoopScrollView view(m_Root);
    view.InitContentSize(100, &m_Delegate, false);
    // 100 items in two columns give 50 rows, and the last has no gap below it.
    EXPECT_FLOAT_EQ(view.m_GridLayoutRectTransform->sizeDelta().y, 110.0f * 50 - 10);
    const Child* first = Children(view)[0];
    const float before = first->transform()->localPosition().y;
    // The content moves up by 3.2 loop lengths in one step.
    engine::Vector3 grid = view.m_GridLayoutRectTransform->localPosition();
    grid.y += 3.2f * view.extents;
    view.m_GridLayoutRectTransform->SetLocalPosition(grid);
    // The grid was moved directly, so the drag handler is called by hand to make the view catch
    // up.
    view.OnDragHandle({});
    const float moved = first->transform()->localPosition().y - before;
    EXPECT_NEAR(std::fmod(std::fabs(moved), view.extents), 0.0f, 0.01f) << moved;
    // 3.2 loops is a shift of 1760, but a child moves by whole loops, here three: 3 * 550 = 1650
    // down. That is 15 rows of 110, and 15 rows of two make the index 30 checked next.
    EXPECT_NEAR(moved, -3.0f * view.extents, 0.01f);
    EXPECT_EQ(first->shown, 30) << "refilled with the item of its new row";
    // Every child is back within half a loop of the viewport's centre, each showing a distinct item.
    std::map<int, int> items;
    // Ten different keys for ten children mean that no item is shown twice and none of the shown
    // values collide.
    for (const Child* child : Children(view)) ++items[child->shown];
    EXPECT_EQ(items.size(), 10u);

    view.MoveToIndex(0);
    EXPECT_EQ(first->shown, 0);
    // Comes last because the child pointer taken above is borrowed from the list this empties. The
    // delegate is handed the ten children before they are gone.
    view.CleanContent();
    EXPECT_EQ(m_Delegate.cleaned, 10u);
    EXPECT_TRUE(view.ChildList().empty());
}

TEST_F(LoopScrollViewTest, AScrollViewThatMovesBothWaysIsReported) {
    // Has to exist before the view, whose constructor is what logs the error.
    engine::testing::LogCapture log;
    m_Scroll->SetHorizontal(true);
    LoopScrollView view(m_Root);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, LoopScrollView::CONFIGURATION_ERROR));
}

}  // namespace
}  // namespace dirudu::photo
