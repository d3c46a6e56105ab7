/*
 * Checks where DynamicLayout places children and which row offset it reports, and how
 * FixedWidthTargetLayout derives a width from another rect. The fixture supplies a 400 by 50
 * container whose layout appends each reported offset to a list. The tests build rects under it
 * and call SetLayout themselves, running no frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "apps/share/ui/DynamicLayout.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/ui/RectTransform.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;

Ref<engine::RectTransform> Rect(const char* name, const Ref<engine::Transform>& parent, const Vector2& size) {
    Ref<engine::RectTransform> rect = SceneObject::Create(name, parent)->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
}

class ShareLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Container = Rect("Rows", nullptr, {400, 50});
        m_Layout = m_Container->sceneObject()->AddComponent<DynamicLayout>();
        m_Layout->reLayoutAction = [this](float offset) { m_Reported.push_back(offset); };
    }
    // Declared first, so the host is built before the refs below and destroyed after them.
    engine::Host m_Host;
    Ref<engine::RectTransform> m_Container;
    Ref<DynamicLayout> m_Layout;
    std::vector<float> m_Reported;
};

// Positions count from the container's centre, so the first child sits at -200, 25. The next
// visible one starts at -200 + 150 + 10 = -40. The last would start at 110 and end at 260, past
// the right edge at 200, so it wraps to y = 25 - 50 - 10 = -35.
TEST_F(ShareLayoutTest, ChildrenFlowIntoRowsAndTheLastRowsMoveIsReported) {
    std::vector<Ref<engine::RectTransform>> children;
    for (const char* name : {"a", "hidden", "b", "c"}) children.push_back(Rect(name, m_Container->transform(), {150, 50}));
    // Deactivated before the first pass, so it must take no room in the row.
    children[1]->sceneObject()->SetActive(false);
    m_Layout->SetLayout();
    EXPECT_EQ(children[0]->anchoredPosition(), Vector2(-200, 25));
    EXPECT_EQ(children[2]->anchoredPosition(), Vector2(-40, 25));
    EXPECT_EQ(children[3]->anchoredPosition(), Vector2(-200, -35));
    EXPECT_EQ(children[3]->anchorMin(), Vector2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(m_Layout->OffsetWidth, -35);
    EXPECT_EQ(m_Reported, std::vector<float>{-35});

    m_Layout->SetLayout();
    EXPECT_EQ(m_Reported.size(), 1u) << "an unchanged last row is not reported again";
    children[3]->sceneObject()->SetActive(false);
    m_Layout->SetLayout();
    // With the wrapped child hidden, the last row is the first one again, at 25. The extra
    // parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(m_Reported, (std::vector<float>{-35, 25}));
}

TEST_F(ShareLayoutTest, AFollowerTakesTheFollowedWidthPlusItsMarginInARow) {
    Ref<engine::RectTransform> label = Rect("Label", nullptr, {120, 30});
    Ref<engine::RectTransform> chip = Rect("Chip", m_Container->transform(), {60, 50});
    Ref<engine::RectTransform> face = Rect("Face", chip->transform(), {60, 40});
    Ref<FixedWidthTargetLayout> follower = chip->sceneObject()->AddComponent<FixedWidthTargetLayout>();
    follower->m_FollowTarget = label;
    follower->m_ControlTarget = {face};
    follower->SetLayout();
    // 120 from the label plus a margin of 10, which the test leaves at its default.
    EXPECT_FLOAT_EQ(face->sizeDelta().x, 130);
    EXPECT_FLOAT_EQ(face->sizeDelta().y, 40) << "the height stays unless asked";
    EXPECT_FLOAT_EQ(follower->GroupSizeWidth, 130);

    // The row counts the follower's width, not the chip's own 60.
    Ref<engine::RectTransform> next = Rect("Next", m_Container->transform(), {50, 50});
    m_Layout->SetLayout();
    // -200 + 130 + 10 = -60; a width of 60 would have given -130.
    EXPECT_EQ(next->anchoredPosition(), Vector2(-60, 25));

    follower->SetEnabled(false);
    EXPECT_EQ(chip->sizeDelta(), Vector2(200, 60));
}

}  // namespace
}  // namespace dirudu
