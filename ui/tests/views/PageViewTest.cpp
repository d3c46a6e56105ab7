/*
 * Tests a horizontal page view on top of a ScrollRect, together with its dot bar. Pages are 400
 * units wide, so page n rests with the content at x = -400 * n, and most checks read either that
 * position or the selected page. SetUp fills in the fields and activates the view last; tests then
 * add pages through Pages, which also plays a frame. Deleted pages need further frames before the
 * count reflects them.
 */
#include "ui/views/paging/MXPageView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/tests/ui/UIEventTestSupport.h"
#include "engine/ui/controls/ScrollRect.h"
#include "ui/tests/support/PageScrollView.h"
#include "ui/views/paging/MXPageViewBar.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::RectTransform;
using engine::SceneObject;
using engine::Transform;

// A 400 x 300 page view with its dot bar; pages and marks come from the test's templates.
class PageViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A page has to carry a RectTransform, since the view sizes its pages to the viewport. It
        // has no children, which makes a fresh page an empty one for DeleteEmptyPages.
        engine::Templates::Register("Views/Test/Page", [] { return engine::uitest::MakeRect("Page")->sceneObject(); });
        engine::Templates::Register("Views/Test/Mark", [] { return SceneObject::Create("Mark"); });
        Ref<engine::Image> view = testing::AddPageScrollView(m_Ui, m_Content);
        Ref<SceneObject> bar = SceneObject::Create("Bar");
        m_Bar = bar->AddComponent<MXPageViewBar>();
        m_Bar->pageMarkContainer = SceneObject::Create("Marks", bar->transform())->transform();
        m_Bar->pageHighLightedMark = SceneObject::Create("Highlight", bar->transform())->transform();
        m_Bar->pageMarkTemplate = "Views/Test/Mark";
        // The container starts with one mark that the bar has to count as its own: with one page
        // the tests expect one mark, not two.
        SceneObject::Create("Mark", m_Bar->pageMarkContainer);
        m_View = view->sceneObject()->AddComponent<MXPageView>();
        m_View->m_PagePrefab = "Views/Test/Page";
        m_View->m_PageViewBar = m_Bar;
        // Activated last, so that whatever the view does on activation finds its prefab and its
        // bar in place.
        view->sceneObject()->SetActive(true);
    }

    void Pages(int count) {
        // Adds to the pages already there: Pages(1) followed by Pages(3) makes four. A failed
        // ASSERT ends this helper but not the calling test.
        for (int i = 0; i < count; ++i) ASSERT_TRUE(m_View->AddPage());
        m_Ui.Frame({0, 0});
    }
    float ContentX() const { return m_Content->localPosition().x; }

    // Declared first, so the UI outlives the references below when the fixture is destroyed.
    engine::uitest::OverlayUI m_Ui;
    Ref<RectTransform> m_Content;
    Ref<MXPageView> m_View;
    Ref<MXPageViewBar> m_Bar;
};

// The limit is 40 units, a tenth of the page width, and must be exceeded: 40 springs back and 41
// turns. However far the drag goes it turns one page, so -1000 from page 1 ends on page 2. A
// positive offset moves the content right, toward the lower index.
TEST_F(PageViewTest, ADragTurnsOnePageOnlyBeyondTheLimit) {
    Pages(4);
    struct Case {
        float dragged;  // the content's offset from page 1 when the drag ends
        int page;
    };
    for (const Case& c : std::vector<Case>{{40.0f, 1}, {-40.0f, 1}, {41.0f, 0}, {-41.0f, 2}, {-1000.0f, 2}, {900.0f, 0}}) {
        m_View->TurnToPage(1, true);
        // -400 is the rest position of page 1, which the jump above has just selected.
        m_Content->SetLocalPosition(engine::Vector3(-400.0f + c.dragged, 0, 0));
        // Called directly, without pointer events; the view judges the drag by where the content
        // stands now.
        m_View->OnScrollEnd({});
        EXPECT_EQ(m_View->SelectPage(), c.page) << c.dragged;
        m_Ui.host.RunFrames(60);
        EXPECT_NEAR(ContentX(), -400.0f * static_cast<float>(c.page), 0.5f) << c.dragged;
        EXPECT_EQ(m_Bar->currentPageIndex(), c.page);
    }
}

TEST_F(PageViewTest, TurnsAreClampedToThePages) {
    Pages(3);
    m_View->TurnToPage(2, true);
    // Moving left shifts the content left, toward the higher index, so on the last page it must
    // change nothing.
    m_View->MoveLeft();
    EXPECT_EQ(m_View->SelectPage(), 2);
    m_View->TurnToPage(3 + 3, false);
    EXPECT_EQ(m_View->SelectPage(), 2);
    // The last of three pages has index 2, hence -400 * 2 = -800. This is the target set at once;
    // the content itself may still be gliding.
    EXPECT_FLOAT_EQ(m_View->targetHorizontalPosition(), -800.0f);
    m_View->TurnToPage(0, true);
    m_View->MoveRight();
    EXPECT_EQ(m_View->SelectPage(), 0);
    EXPECT_FLOAT_EQ(ContentX(), 0.0f);
}

TEST_F(PageViewTest, PagesFillTheViewportAndTheOverscrollShrinksWithThem) {
    Pages(1);
    EXPECT_FLOAT_EQ(m_View->ScrollLimitOffset(), 0.2f);
    Pages(3);
    EXPECT_EQ(m_View->TotalPageCount(), 4);
    // The offset is 0.2 divided by the number of pages: 0.2 / 4 = 0.05.
    EXPECT_FLOAT_EQ(m_View->ScrollLimitOffset(), 0.05f);
    const Ref<RectTransform> page = m_View->GetPage(3)->sceneObject()->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(page->rect().width, 400.0f);
    EXPECT_FLOAT_EQ(page->rect().height, 300.0f);
    EXPECT_FALSE(m_View->GetPage(4));
}

TEST_F(PageViewTest, GetOrAddPageAppendsWhenThePageIsMissing) {
    Pages(2);
    // Asking for index 5 with two pages appends a single page and returns it, so its real index is
    // 2; the gap up to 5 is not filled.
    const Ref<Transform> page = m_View->GetOrAddPage(5);
    EXPECT_EQ(m_Content->childCount(), 3);
    EXPECT_EQ(page.Get(), m_View->GetLastPage().Get());
    EXPECT_EQ(m_View->GetOrAddPage(0).Get(), m_Content->GetChild(0).Get());
}

TEST_F(PageViewTest, DeletingEmptyPagesKeepsOnePageAndAddingWorksAfter) {
    Pages(1);
    // The one page is empty too, but the view must keep at least one.
    m_View->DeleteEmptyPages();
    m_Ui.Frame({0, 0});  // destroyed at the end of this frame, counted in the next
    m_Ui.Frame({0, 0});
    EXPECT_EQ(m_View->TotalPageCount(), 1);

    Pages(3);
    m_View->DeleteEmptyPages();
    m_Ui.Frame({0, 0});  // destroyed at the end of this frame, counted in the next
    m_Ui.Frame({0, 0});
    EXPECT_EQ(m_View->TotalPageCount(), 1);
    ASSERT_TRUE(m_View->AddPage());
    EXPECT_EQ(m_View->TotalPageCount(), 2);

    // A child makes page 1 count as filled. Page 0 is still empty and goes, so the page with the
    // icon moves up to index 0.
    SceneObject::Create("Icon", m_View->GetPage(1));
    m_View->DeleteEmptyPages();
    m_Ui.Frame({0, 0});  // destroyed at the end of this frame, counted in the next
    m_Ui.Frame({0, 0});
    ASSERT_EQ(m_View->TotalPageCount(), 1);
    EXPECT_EQ(m_View->GetPage(0)->childCount(), 1);
}

TEST_F(PageViewTest, TheBarShowsOneMarkPerPageAndHidesWithOne) {
    Pages(1);
    EXPECT_EQ(m_Bar->pageMarkContainer->childCount(), 1);
    EXPECT_FALSE(m_Bar->sceneObject()->activeSelf());
    Pages(2);
    // The highlight moves to the new page's mark within this call, before the glide has run.
    m_View->TurnToPage(2, false);
    ASSERT_EQ(m_Bar->pageMarkContainer->childCount(), 3);
    EXPECT_TRUE(m_Bar->sceneObject()->activeSelf());
    const Ref<Transform> highlight = m_Bar->pageHighLightedMark;
    EXPECT_EQ(highlight->parent().Get(), m_Bar->pageMarkContainer->GetChild(2).Get());
    EXPECT_EQ(highlight->localScale(), engine::Vector3(1.2f, 1.2f, 1.2f));
    EXPECT_EQ(m_Bar->pageMarkContainer->GetChild(0)->localScale(), engine::Vector3::one);
    m_Bar->UpdatePageCount(3);  // the count it has: nothing moves
    EXPECT_EQ(highlight->parent().Get(), m_Bar->pageMarkContainer->GetChild(2).Get());
    // The highlight is a child of mark 2 here, and that mark is about to be removed. It must
    // survive the removal, or it could not be moved to mark 0 next.
    m_Bar->UpdatePageCount(1);
    m_Bar->OnCurrentPageChanged(0);  // as the view does once its pages are counted
    EXPECT_EQ(m_Bar->pageMarkContainer->childCount(), 1);
    EXPECT_EQ(highlight->parent().Get(), m_Bar->pageMarkContainer->GetChild(0).Get());
    EXPECT_FALSE(m_Bar->sceneObject()->activeSelf());
}

TEST(PageViewWithoutScrollViewTest, WarnsAndSwitchesItselfOff) {
    engine::Host host;
    // The capture has to exist before the component, which raises its warning while it is being
    // added.
    engine::testing::LogCapture log;
    Ref<MXPageView> view = SceneObject::Create("PageView")->AddComponent<MXPageView>();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "PageView Component Need Activity ScrollRect !"));
    EXPECT_FALSE(view->enabled());
    EXPECT_FALSE(view->AddPage());
}

}  // namespace
}  // namespace dirudu
