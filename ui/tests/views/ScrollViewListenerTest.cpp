/*
 * Tests a listener that makes a ScrollRect stop at whole pages, working in normalized positions
 * where 0 is the first page and 1 the last. SetUp wires the scroll view while it is inactive and
 * activates it at the end, then plays one frame. Tests move it by pageTo, by direct drag calls or
 * by simulated pointer frames, and compare the position, the dots and the recorded page changes.
 */
#include "ui/views/paging/ScrollViewListener.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/tests/ui/UIEventTestSupport.h"
#include "engine/ui/controls/ScrollRect.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;

// A 300 x 100 view at screen (100, 100) over three pages, with one dot per page.
class ScrollViewListenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ref<engine::Image> view = m_Ui.AddImage("ScrollView", nullptr, {100, 100, 300, 100});
        // Kept inactive while it is wired, so that the listener starts with its content, dots and
        // subscription in place.
        view->sceneObject()->SetActive(false);
        m_Scroll = view->sceneObject()->AddComponent<engine::ScrollRect>();
        m_Content = engine::uitest::MakeRect("Content", view->transform());
        m_Content->SetAnchorMin({0, 0.5f});
        m_Content->SetAnchorMax({0, 0.5f});
        m_Content->SetPivot({0, 0.5f});
        m_Content->sceneObject()->AddComponent<engine::Image>();
        m_Scroll->SetContent(m_Content);
        m_Scroll->SetVertical(false);
        // Without inertia, and clamped to its ends, the view stands where the pointer has taken
        // it, which lets the tests work out positions from pixels.
        m_Scroll->SetInertia(false);
        m_Scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
        m_Listener = view->sceneObject()->AddComponent<ScrollViewListener>();
        m_Listener->content = m_Content;
        // The number of dots is the number of pages: three dots over a view 300 wide go with the
        // content width of 900 that the first test expects.
        for (int i = 0; i < 3; ++i) m_Listener->DotObjList.push_back(SceneObject::Create("Dot"));
        // Subscribed before activation, so a change raised while the view opens on its middle page
        // would be recorded; the tests expect none.
        m_Listener->OnPageChanged.Subscribe([this](int page) { m_Changes.push_back(page); });
        view->sceneObject()->SetActive(true);
        m_Ui.Frame({0, 0});
    }

    std::vector<bool> Dots() const {
        std::vector<bool> shown;
        for (const auto& dot : m_Listener->DotObjList) shown.push_back(dot->activeSelf());
        return shown;
    }

    engine::uitest::OverlayUI m_Ui;
    Ref<engine::ScrollRect> m_Scroll;
    Ref<RectTransform> m_Content;
    Ref<ScrollViewListener> m_Listener;
    std::vector<int> m_Changes;
};

TEST_F(ScrollViewListenerTest, OpensOnTheMiddleOfThreeEqualPages) {
    EXPECT_FLOAT_EQ(m_Content->rect().width, 900.0f);
    // Page i stands at i / (3 - 1), which gives 0, 0.5 and 1.
    EXPECT_EQ(m_Listener->posList(), (std::vector<float>{0.0f, 0.5f, 1.0f}));
    for (int frame = 0; frame < 10; ++frame) m_Ui.Frame({0, 0});
    EXPECT_NEAR(m_Scroll->horizontalNormalizedPosition(), 0.5f, 1e-4);
}

TEST_F(ScrollViewListenerTest, PageToJumpsAndRaisesAChangeOnce) {
    // One past the last page, then a negative index: both are ignored and raise nothing.
    m_Listener->pageTo(3);
    m_Listener->pageTo(-1);
    EXPECT_TRUE(m_Changes.empty());
    m_Listener->pageTo(2);
    m_Listener->pageTo(2);
    EXPECT_EQ(m_Changes, std::vector<int>{2});
    // The dots switch within the call, whereas the scroll position is read after a frame.
    EXPECT_EQ(Dots(), (std::vector<bool>{false, false, true}));
    m_Ui.Frame({0, 0});
    EXPECT_NEAR(m_Scroll->horizontalNormalizedPosition(), 1.0f, 1e-4);
}

TEST_F(ScrollViewListenerTest, DragEndTargetsThePageNearestToWhereTheDragHeads) {
    struct Case {
        float from, to, sensitivity;
        int page;
    };
    const std::vector<Case> cases = {
        {0.2f, 0.3f, 0.0f, 1}, {0.2f, 0.3f, 1.0f, 1}, {0.5f, 0.7f, 0.0f, 1}, {0.5f, 0.6f, 2.0f, 2},
        {0.9f, 1.0f, 5.0f, 2}, {0.5f, 0.25f, 0.0f, 0},  // an equal distance takes the first page
        {0.4f, 0.2f, 1.0f, 0},
    };
    engine::PointerEventData event(m_Ui.eventSystem);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " x" << c.sensitivity);
        m_Listener->sensitivity = c.sensitivity;
        m_Scroll->SetHorizontalNormalizedPosition(c.from);
        // The start has to be reported while the view stands at from, because the heading is
        // measured from there.
        m_Listener->OnBeginDrag(event);
        m_Scroll->SetHorizontalNormalizedPosition(c.to);
        m_Listener->OnEndDrag(event);
        EXPECT_FLOAT_EQ(m_Listener->targethorizontal(), m_Listener->posList()[static_cast<std::size_t>(c.page)]);
        EXPECT_EQ(m_Listener->currentPageIndex(), c.page);
    }
}

TEST_F(ScrollViewListenerTest, ADragIsNotOverriddenAndItsEndTurnsThePage) {
    m_Listener->pageTo(1);
    // Drops whatever pageTo raised, leaving just the changes made by the drag.
    m_Changes.clear();
    // The first 20 px step starts the drag; the next 180 px to the left on a 600 px run take the
    // view from 0.5 to 0.8, nearer the last page.
    m_Ui.Frame({250, 150}, true);
    for (float x = 230; x >= 50; x -= 20) m_Ui.Frame({x, 150});
    EXPECT_NEAR(m_Scroll->horizontalNormalizedPosition(), 0.8f, 1e-3);
    // The view is already nearer the last page, but no change may be raised while the pointer is
    // down.
    EXPECT_TRUE(m_Changes.empty());
    m_Ui.Frame({50, 150}, false, true);
    EXPECT_EQ(m_Changes, std::vector<int>{2});
    EXPECT_EQ(Dots(), (std::vector<bool>{false, false, true}));
    // Time for the glide from 0.8 to 1, which must not raise the change a second time.
    for (int frame = 0; frame < 120; ++frame) m_Ui.Frame({50, 150});
    EXPECT_NEAR(m_Scroll->horizontalNormalizedPosition(), 1.0f, 1e-4);
    EXPECT_EQ(m_Changes, std::vector<int>{2});
}

}  // namespace
}  // namespace dirudu
