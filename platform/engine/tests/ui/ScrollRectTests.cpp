/*
 * Drives a scroll view through simulated pointer frames and direct setters, then reads the
 * content's anchored position. The fixture builds the same vertical list for each test and runs
 * one frame before handing over. Since the content hangs from the viewport's top, its anchored y
 * is the distance scrolled: 0 at the top and 400 at the bottom. Spring-back, gliding and change
 * events advance with frames, so the tests step them one by one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tests/ui/UIEventTestSupport.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"

namespace engine {
namespace {

using uitest::MakeRect;
using uitest::OverlayUI;

// A vertical list: a 200 x 200 viewport at screen (100, 100) and a 200 x 600 content hanging
// from its top edge.
struct ScrollRectTest : ::testing::Test {
    // Declared before ui so that it is destroyed after it: the listener added in SetUp writes into
    // this vector through the captured this.
    std::vector<Vector2> changes;
    OverlayUI ui;
    Ref<ScrollRect> scroll;
    Ref<RectTransform> viewport, content;

    void SetUp() override
    {
        auto view = ui.AddImage("ScrollView", nullptr, {100, 100, 200, 200});
        scroll = view->sceneObject()->AddComponent<ScrollRect>();
        viewport = MakeRect("Viewport", view->transform());
        viewport->SetAnchorMin({0, 0});
        viewport->SetAnchorMax({1, 1});
        viewport->SetSizeDelta({0, 0});
        viewport->sceneObject()->AddComponent<RectMask2D>();
        // Width 0 is a margin, as the content is stretched across the viewport's 200; only the
        // height of 600 is absolute.
        content = MakeRect("Content", viewport, {0, 600});
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        content->sceneObject()->AddComponent<Image>();
        scroll->SetContent(content);
        scroll->SetViewport(viewport);
        scroll->SetHorizontal(false);
        scroll->onValueChanged().AddListener([this](Vector2 v) { changes.push_back(v); });
        // The pointer at (1000, 1000) is far outside the view, so such frames pass time without
        // touching it.
        ui.Frame({1000, 1000});
    }
};

TEST_F(ScrollRectTest, NormalisedPositionMapsTheHiddenLengthToZeroOne)
{
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4);
    scroll->SetVerticalNormalizedPosition(0.0f);
    // The hidden length is 600 - 200 = 400 and position 1 is the top, so y = (1 - position) * 400:
    // 0 gives 400 and 0.25 gives 300.
    EXPECT_NEAR(content->anchoredPosition().y, 400.0f, 1e-3);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->anchoredPosition().y, 300.0f, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4);
    EXPECT_EQ(scroll->velocity(), Vector2());
    // A vertical-only view never moves sideways.
    scroll->SetNormalizedPosition({0.7f, 1.0f});
    EXPECT_NEAR(content->anchoredPosition().x, 0.0f, 1e-4);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3);
    // The change is reported once, in the next late update.
    changes.clear();
    scroll->SetVerticalNormalizedPosition(0.5f);
    ui.Frame({1000, 1000});
    // ASSERT rather than EXPECT, because changes[0] is read next and must exist.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].y, 0.5f, 1e-4);
    ui.Frame({1000, 1000});
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackInsideTheView)
{
    // Pulled 60 below its top limit.
    content->SetAnchoredPosition({0, -60});
    float previous = -60.0f;
    for (int frame = 0; frame < 6; ++frame) {
        ui.Frame({1000, 1000});
        const float y = content->anchoredPosition().y;
        EXPECT_GT(y, previous) << "moves back every frame";
        EXPECT_LE(y, 0.0f) << "and does not overshoot";
        previous = y;
    }
    for (int frame = 0; frame < 60; ++frame)
        ui.Frame({1000, 1000});
    // The spring approaches its limit gradually, hence the wider tolerance, but the velocity must
    // end at exactly zero.
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.05f);
    EXPECT_EQ(scroll->velocity(), Vector2());
    // Clamped content is put back at once instead.
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    content->SetAnchoredPosition({0, 500});
    ui.Frame({1000, 1000});
    // The lower limit is the hidden length of 400, so the extra 100 is gone after a single frame.
    EXPECT_NEAR(content->anchoredPosition().y, 400.0f, 1e-3);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentRubberBandsAtTheEdgeAndGlidesAfterRelease)
{
    // The drag begins where the pointer passed the threshold and follows it from there.
    ui.Frame({200, 150}, true);
    // This frame crosses the drag threshold and becomes the origin: the 50 moved since the press
    // are not applied, and only the step from 200 to 250 counts.
    ui.Frame({200, 200});
    ui.Frame({200, 250});
    EXPECT_NEAR(content->anchoredPosition().y, 50.0f, 1e-3);
    // Past the top the content follows less than the pointer.
    ui.Frame({200, 250});
    ui.Frame({200, 150});
    ui.Frame({200, 50});
    EXPECT_LT(content->anchoredPosition().y, 0.0f);
    // The pointer ends 150 below the drag's origin, where the content was at 0. Content tied
    // rigidly to it would be at -150, so staying above -100 proves the resistance. The pointer has
    // also left the view by then, and the drag goes on.
    EXPECT_GT(content->anchoredPosition().y, -100.0f);
    ui.Frame({200, 50}, false, true);
    for (int frame = 0; frame < 60; ++frame)
        ui.Frame({200, 50});
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.05f);

    // A quick flick keeps gliding after the release and slows down.
    ui.Frame({200, 150}, true);
    ui.Frame({200, 170});
    ui.Frame({200, 190});
    ui.Frame({200, 210}, false, true);
    // Position and speed are taken before the next frame, since that frame both moves the content
    // and reduces the velocity.
    const float released = content->anchoredPosition().y;
    const float speed = scroll->velocity().y;
    EXPECT_GT(speed, 0.0f);
    ui.Frame({200, 210});
    EXPECT_GT(content->anchoredPosition().y, released);
    EXPECT_LT(scroll->velocity().y, speed);
}

TEST_F(ScrollRectTest, TheScrollbarFollowsAndDrivesThePosition)
{
    auto barRect = MakeRect("Bar", scroll->transform(), {20, 200});
    auto handle = MakeRect("Handle", barRect);
    auto bar = barRect->sceneObject()->AddComponent<Scrollbar>();
    bar->SetHandleRect(handle);
    // Value 1 has to be at the upper end to agree with the scroll view, whose position 1 is the
    // top.
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    scroll->SetVerticalScrollbar(bar);
    ui.Frame({1000, 1000});
    // The handle's share is the visible part of the content, 200 of 600.
    EXPECT_NEAR(bar->size(), 200.0f / 600.0f, 1e-4);
    EXPECT_NEAR(bar->value(), 1.0f, 1e-4);
    bar->SetValue(0.0f);
    // No frame runs after SetValue, so the bar has to move the content directly.
    EXPECT_NEAR(content->anchoredPosition().y, 400.0f, 1e-3);
    // The handle is placed by its anchors: at value 0 it covers the lowest third of the bar, from
    // 0 to its size.
    EXPECT_NEAR(handle->anchorMin().y, 0.0f, 1e-4);
    EXPECT_NEAR(handle->anchorMax().y, 200.0f / 600.0f, 1e-4);
}

} // namespace
} // namespace engine
