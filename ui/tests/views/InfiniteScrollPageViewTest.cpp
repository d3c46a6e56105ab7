/*
 * Drives a looping carousel through an engine host, frame by frame, and reads back its scroll
 * distance d, its target page and the placement of its pages. SetUp wires the view, its anchors
 * and the bar. A test then calls Init to build the pages, moves the view by a turn, a drag or the
 * timer, and steps the host until the result shows. The page changes that the view raises along
 * the way gather in m_Pages. Distances are in pages and may leave the range of page indices while
 * the view crosses the seam between last and first.
 */
#include "ui/views/paging/InfiniteScrollPageView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/templates/Templates.h"
#include "ui/views/paging/MXPageViewBar.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;

// A carousel whose anchors stand at x = -2 … 2 with scales 0.2, 0.6, 1, 0.6, 0.2, and a dot bar.
class InfiniteScrollPageViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The two names are the ones given to pagePrefab and pageMarkTemplate below; a name that
        // differs would leave the view or the bar without its template.
        engine::Templates::Register("Views/Test/CarouselPage", [] { return SceneObject::Create("Page"); });
        engine::Templates::Register("Views/Test/Dot", [] { return SceneObject::Create("Dot"); });
        Ref<SceneObject> root = SceneObject::Create("Carousel");
        m_View = root->AddComponent<InfiniteScrollPageView>();
        m_View->pagesContainter = SceneObject::Create("Pages", root->transform())->transform();
        m_View->pagePrefab = "Views/Test/CarouselPage";
        // Pointers to the view's own fields, so that the loop assigns the anchors inside the view
        // and not copies of the references.
        Ref<Transform>* anchors[] = {&m_View->m_Anchor_0, &m_View->m_Anchor_1, &m_View->m_Anchor_2,
                                     &m_View->m_Anchor_3, &m_View->m_Anchor_4};
        const float scales[] = {0.2f, 0.6f, 1.0f, 0.6f, 0.2f};
        for (int k = 0; k < 5; ++k) {
            *anchors[k] = SceneObject::Create("Anchor", root->transform())->transform();
            (*anchors[k])->SetLocalPosition(Vector3(static_cast<float>(k - 2), 0, 0));
            (*anchors[k])->SetLocalScale(Vector3::one * scales[k]);
        }
        Ref<SceneObject> bar = SceneObject::Create("Bar", root->transform());
        m_Bar = bar->AddComponent<MXPageViewBar>();
        m_Bar->pageMarkContainer = SceneObject::Create("Dots", bar->transform())->transform();
        m_Bar->pageHighLightedMark = SceneObject::Create("Highlight", bar->transform())->transform();
        m_Bar->pageMarkTemplate = "Views/Test/Dot";
        m_View->pageViewBar = m_Bar;
        // Keeps the changes in the order they are raised, so a test can compare the whole sequence
        // and notice a page that was merely passed through.
        m_View->OnPage.Subscribe([this](int index) { m_Pages.push_back(index); });
        // On only where a test is about the automatic turn, so that no turn runs into the others.
        m_View->autoNextPage = false;
    }

    void Init(int pages) {
        m_View->Init(pages);
        // One frame lets the view place its pages before a test looks at them.
        m_Host.Step(kFrame);
    }
    void Run(float seconds) {
        // Adding kFrame over and over gathers rounding error. The margin of 1e-4 stops a sum that
        // lands just short of the end from costing an extra frame, so 5 s stay at about 300 steps.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) m_Host.Step(kFrame);
    }
    // A drag from the front of page 0 that leaves the scroll position at d, then its end.
    void DragTo(float d) {
        // The default direction reads y and ignores x, and a factor of 1 leaves the delta
        // unscaled. As d starts at 0, it becomes the value passed in.
        m_View->ChangeCurrentScrollPosition(Vector2(0, d), 1.0f);
        m_Host.Step(kFrame);
        // Clearing the flag is what ends the drag; from then on the view settles toward its target
        // page.
        m_View->IsTouchScrolling = false;
    }
    // Plays the settle out and the first frame at rest.
    void Settle() { Run(5.0f); }
    Ref<Transform> Page(int index) const { return m_View->GetPage(index); }

    // Declared first, so it is built before the references below and destroyed after them.
    engine::Host m_Host;
    Ref<InfiniteScrollPageView> m_View;
    Ref<MXPageViewBar> m_Bar;
    std::vector<int> m_Pages;
};

// d = 4.3 (settling from 5 toward page 4) and d = -0.7 (dragged back from page 0) place the pages
// alike: page 4 at 0.6 of the way from anchor 2 to anchor 3, page 0 at 0.6 of the way from anchor 0
// to anchor 1, the rest hidden.
void ExpectPageFourInFrontOfPageZero(const InfiniteScrollPageView& view) {
    // Both values are d minus the page index, taken around the loop of five. For d = 4.3 page 4
    // gives 0.3 and page 0 gives 4.3 - 5 = -0.7; for d = -0.7 page 4 gives -4.7 + 5 = 0.3 and page
    // 0 gives -0.7.
    EXPECT_NEAR(view.GetPageValByIndex(4), 0.3f, 1e-5f);
    EXPECT_NEAR(view.GetPageValByIndex(0), -0.7f, 1e-5f);
    const Ref<Transform> four = view.GetPage(4);
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(four->sceneObject()->activeSelf());
    // The x found here is twice the page's value: 0.3 stands at 0.6, and -0.7 stands at -1.4.
    EXPECT_NEAR(four->localPosition().x, 0.6f, 1e-4f);
    EXPECT_NEAR(four->localScale().x, 1.0f - 0.4f * 0.6f, 1e-4f);
    const Ref<Transform> zero = view.GetPage(0);
    ASSERT_TRUE(zero->sceneObject()->activeSelf());
    EXPECT_NEAR(zero->localPosition().x, -2.0f + 0.6f, 1e-4f);
    EXPECT_NEAR(zero->localScale().x, 0.2f + 0.4f * 0.6f, 1e-4f);
    for (int hidden : {1, 2, 3}) EXPECT_FALSE(view.GetPage(hidden)->sceneObject()->activeSelf()) << hidden;
    // 4.3 rounds to 4, while -0.7 rounds to -1, which wraps to 4 as well.
    EXPECT_EQ(view.CurrentPageIndex(), 4);
}

TEST_F(InfiniteScrollPageViewTest, TheFirstPageFollowsTheLastWhileSettling) {
    Init(5);
    m_View->TurnToPreviousPage();  // d = 5, target 4
    // The blend is the step's seconds times 4: 0.175 * 4 = 0.7, hence 5 - 0.7 = 4.3.
    m_Host.Step(0.175f);           // d = Lerp(5, 4, 0.7)
    m_Host.Step(0.0f);             // the pages follow one frame late; d stays
    EXPECT_NEAR(m_View->CurrentScrollDistance(), 4.3f, 1e-5f);
    ExpectPageFourInFrontOfPageZero(*m_View);
}

TEST_F(InfiniteScrollPageViewTest, TheLastPagePrecedesTheFirstWhileDragged) {
    Init(5);
    // The x of 5 must have no effect, since the view scrolls by y here.
    m_View->ChangeCurrentScrollPosition(Vector2(5.0f, -0.7f), 1.0f);
    m_Host.Step(kFrame);
    EXPECT_NEAR(m_View->CurrentScrollDistance(), -0.7f, 1e-5f);
    ExpectPageFourInFrontOfPageZero(*m_View);
}

// Halves round upward before the wrap, as floor(d + 0.5) does: -0.5 gives 0 but -0.6 gives -1,
// which is page 4, and 4.5 gives 5, which is page 0.
TEST_F(InfiniteScrollPageViewTest, ScrollPositionsRoundToTheNearestPageAndWrap) {
    Init(5);
    struct Case {
        float distance;
        int page;
    };
    for (const Case& c : std::vector<Case>{
             {-1.0f, 4}, {-0.6f, 4}, {-0.5f, 0}, {0.49f, 0}, {0.5f, 1}, {3.2f, 3}, {4.4f, 4}, {4.5f, 0}, {5.0f, 0}})
        EXPECT_EQ(m_View->ConvertScrollDistanceToPageIndex(c.distance), c.page) << c.distance;
}

TEST_F(InfiniteScrollPageViewTest, ADragBackFromTheFirstPageSettlesOnTheLast) {
    Init(5);
    DragTo(-0.6f);
    EXPECT_EQ(m_View->targetPageIndex(), 4);
    m_Host.Step(0.0f);  // the first settling frame wraps without gliding
    // -0.6 + 5 = 4.4 shows the same picture but lies 0.4 from the target. Without the wrap the
    // view would glide from -0.6 to 4, through all the pages between.
    EXPECT_NEAR(m_View->CurrentScrollDistance(), 4.4f, 1e-5f);
    Settle();
    // Compared exactly: at rest the distance must be the page number itself, not a value close to
    // it.
    EXPECT_EQ(m_View->CurrentScrollDistance(), 4.0f);
    EXPECT_EQ(m_Pages, std::vector<int>{4});
    EXPECT_EQ(m_Bar->currentPageIndex(), 4);
    EXPECT_EQ(m_Bar->pageMarkContainer->childCount(), 5);
    EXPECT_TRUE(Page(4)->sceneObject()->activeSelf());
    EXPECT_NEAR(Page(4)->localPosition().x, 0.0f, 1e-4f);
}

TEST_F(InfiniteScrollPageViewTest, TurningPastEitherEndGlidesOnePageOnward) {
    Init(5);
    // From page 0 the distance jumps to 5, which looks the same as 0, so the glide to page 4 runs
    // down over a single page.
    m_View->TurnToPreviousPage();
    EXPECT_EQ(m_View->targetPageIndex(), 4);
    EXPECT_EQ(m_View->CurrentScrollDistance(), 5.0f);
    m_Host.Step(kFrame);
    EXPECT_GT(m_View->CurrentScrollDistance(), 4.0f);
    EXPECT_LT(m_View->CurrentScrollDistance(), 5.0f);
    Settle();
    EXPECT_EQ(m_View->CurrentScrollDistance(), 4.0f);

    // The mirror case: at page 4 the distance becomes 4 - 5 = -1 and the glide runs up to 0.
    m_View->TurnToNextPage();
    EXPECT_EQ(m_View->targetPageIndex(), 0);
    EXPECT_EQ(m_View->CurrentScrollDistance(), -1.0f);
    m_Host.Step(kFrame);
    EXPECT_GT(m_View->CurrentScrollDistance(), -1.0f);
    EXPECT_LT(m_View->CurrentScrollDistance(), 0.0f);
    Settle();
    EXPECT_EQ(m_View->CurrentScrollDistance(), 0.0f);
    // Each turn shows one page change, not a run through the pages between.
    EXPECT_EQ(m_Pages, (std::vector<int>{4, 0}));

    // Two turns with no frame between them both count, because the second starts from the target
    // of the first: 0, 1, 2.
    m_View->TurnToNextPage();
    m_View->TurnToNextPage();
    Settle();
    EXPECT_EQ(m_View->CurrentPageIndex(), 2);
}

TEST_F(InfiniteScrollPageViewTest, TheAutomaticTurnWaitsForRestAndSkipsWhileFocused) {
    m_View->autoNextPage = true;
    Init(4);
    EXPECT_TRUE(m_View->isInvokingNextPage());
    // The turn is due after about 4 s at rest: 3.9 s must fall short of it, and the 0.2 s that
    // follow must pass it.
    Run(3.9f);
    EXPECT_EQ(m_View->targetPageIndex(), 0);
    Run(0.2f);
    EXPECT_EQ(m_View->targetPageIndex(), 1);
    m_Host.Step(kFrame);
    EXPECT_FALSE(m_View->isInvokingNextPage());  // disarmed while it moves
    Settle();
    EXPECT_EQ(m_View->CurrentPageIndex(), 1);
    EXPECT_TRUE(m_View->isInvokingNextPage());  // armed again at rest

    m_View->IsFocusing = true;
    // Long enough for the timer to come round twice, so the unchanged target shows that a focused
    // view lets those turns go by.
    Run(9.0f);
    EXPECT_EQ(m_View->targetPageIndex(), 1);
    m_View->IsFocusing = false;
    // One whole interval meets the next firing, wherever in its cycle the timer stood when the
    // focus ended.
    Run(4.0f);
    EXPECT_EQ(m_View->targetPageIndex(), 2);
}

TEST_F(InfiniteScrollPageViewTest, ASinglePageNeverMoves) {
    m_View->autoNextPage = true;
    Init(1);
    m_View->TurnToNextPage();
    m_View->TurnToPreviousPage();
    // The scaled delta is 0.4 * 3 = 1.2, more than a page, yet a single page has to drop it.
    m_View->ChangeCurrentScrollPosition(Vector2(0, 0.4f), 3.0f);
    m_View->IsTouchScrolling = false;
    Run(9.0f);  // the automatic turn fires twice
    EXPECT_EQ(m_View->CurrentScrollDistance(), 0.0f);
    EXPECT_EQ(m_View->targetPageIndex(), 0);
    EXPECT_TRUE(m_Pages.empty());
    EXPECT_TRUE(Page(0)->sceneObject()->activeSelf());
}

TEST_F(InfiniteScrollPageViewTest, TouchScrollingFollowsTheDirectionAndTheExternalAction) {
    Init(5);
    m_View->scrollDirection = InfiniteScrollPageView::ScrollDirection::Horizontal;
    // Horizontal scrolling reads x and ignores the 9 in y: 0.25 * 3 = 0.75, whose nearest page is
    // 1.
    m_View->ChangeCurrentScrollPosition(Vector2(0.25f, 9.0f), 3.0f);
    EXPECT_NEAR(m_View->CurrentScrollDistance(), 0.75f, 1e-5f);
    EXPECT_EQ(m_View->targetPageIndex(), 1);
    m_View->ChangeCurrentScrollPosition(Vector2(4.0f, 0.0f), 1.0f);  // stays in [-1, pages - 1)
    // 0.75 + 4 = 4.75 lies beyond the upper end, so a loop of 5 is taken off, which leaves -0.25.
    // That rounds to page 0.
    EXPECT_NEAR(m_View->CurrentScrollDistance(), -0.25f, 1e-5f);
    EXPECT_EQ(m_View->targetPageIndex(), 0);

    std::vector<Vector2> offered;
    bool consume = true;
    // The action sees a delta before the view does, and returning true keeps the view from
    // scrolling by it. Since consume is captured by reference, flipping it below changes the
    // answer without setting the action again.
    m_View->SetExternalScrollDelegate(nullptr, [&](Vector2 delta) {
        offered.push_back(delta);
        return consume;
    }, nullptr);
    m_View->IsTouchScrolling = false;
    m_View->ChangeCurrentScrollPosition(Vector2(0.5f, 0.0f), 1.0f);
    EXPECT_NEAR(m_View->CurrentScrollDistance(), -0.25f, 1e-5f);
    // A consumed delta still marks the view as being dragged, although the distance stays.
    EXPECT_TRUE(m_View->IsTouchScrolling);
    consume = false;
    m_View->ChangeCurrentScrollPosition(Vector2(0.5f, 0.0f), 1.0f);
    // Now the view takes the delta: -0.25 + 0.5 = 0.25.
    EXPECT_NEAR(m_View->CurrentScrollDistance(), 0.25f, 1e-5f);
    EXPECT_EQ(offered, (std::vector<Vector2>{Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f)}));
    // No turn while a finger drags.
    m_View->TurnToNextPage();
    EXPECT_EQ(m_View->targetPageIndex(), 0);
}

TEST_F(InfiniteScrollPageViewTest, PagesAreBuiltOnceAndLookedUpInRange) {
    EXPECT_FALSE(m_View->GetPage(0));
    Init(3);
    // A second Init must not add pages or change the count, even when it asks for more.
    m_View->Init(6);
    // Fatal on a mismatch, because the loop below dereferences pages 0 to 2.
    ASSERT_EQ(m_View->TotalPageCount(), 3);
    EXPECT_EQ(m_View->pagesContainter->childCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Page(i)->name(), "page_" + std::to_string(i));
    EXPECT_FALSE(m_View->GetPage(-1));
    EXPECT_FALSE(m_View->GetPage(3));
    EXPECT_TRUE(Page(0)->sceneObject()->activeSelf());
    // At rest on page 0, page 1 is a whole page away and therefore hidden.
    EXPECT_FALSE(Page(1)->sceneObject()->activeSelf());
}

TEST_F(InfiniteScrollPageViewTest, AForbiddenViewIsFrozen) {
    Init(3);
    // The turn is requested before scrolling is forbidden. It has to be held back rather than
    // lost, so the view reaches page 1 once the ban is lifted.
    m_View->TurnToNextPage();
    m_View->SetForbidScroll(true);
    Run(2.0f);
    EXPECT_EQ(m_View->CurrentScrollDistance(), 0.0f);
    m_View->SetForbidScroll(false);
    Settle();
    EXPECT_EQ(m_View->CurrentPageIndex(), 1);
}

}  // namespace
}  // namespace dirudu
