/*
 * Runs the example scene with its hundred blocks and checks the page filling and the deletion by
 * key. The scene is built and stepped until it reports itself filled, then the tests use its own
 * view and controller. Deleting goes through input as a user would do it: the pointer enters a
 * block, then the S key is pressed and released.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/events/PointerEventData.h"
#include "home/icons/pages/ScrolleControllerExample.h"
#include "home/icons/pages/TestGroupItem.h"
#include "home/icons/tests/pages/PagesFixture.h"

namespace dirudu {
namespace {

class PageViewTestSceneTest : public testing::PagesFixture {
protected:
    void SetUp() override {
        PagesFixture::SetUp();
        m_Example = ScrolleControllerExample::BuildScene();
        Controller = m_Example->scrolleViewController;
        View = Controller->scrolleView;
        // The wait is capped at 30 frames, so a scene that does not fill fails the assertion below
        // and does not hang.
        for (int i = 0; i < 30 && !m_Example->isFilled(); ++i) Frames(1, k_Frame);
        ASSERT_TRUE(m_Example->isFilled());
        Settle();
    }
    void Key(engine::KeyCode key) {
        // Press and release each get a frame of their own. Queued into the same frame, the press
        // could go unnoticed.
        engine::Input::QueueKey(key, true);
        Frames(1, k_Frame);
        engine::Input::QueueKey(key, false);
        Frames(1, k_Frame);
        Settle();
    }
    // The pointer over a block of the last page.
    void HoverLastPage() {
        // The last page and its first block are looked up on each call, since the block hovered
        // before may have been deleted.
        PageItem* last = View->GetPage(View->PageCount() - 1);
        ASSERT_FALSE(last->isEmpty());
        engine::PointerEventData data(nullptr);
        // A deleted block leaves an empty reference, so only one that still exists is told that
        // the pointer left.
        if (m_Hovered) m_Hovered->OnPointerExit(data);
        m_Hovered = engine::Ref<TestGroupItem>(static_cast<TestGroupItem*>(last->GroupAt(0)));
        m_Hovered->OnPointerEnter(data);
    }
    engine::Ref<ScrolleControllerExample> m_Example;
    engine::Ref<TestGroupItem> m_Hovered;
};

TEST_F(PageViewTestSceneTest, AHundredBlocksFillThePagesInOrderEachAsFullAsItGets) {
    ASSERT_EQ(m_Example->Blocks().size(), 100u);
    std::vector<GroupBase*> shown;
    for (int p = 0; p < View->PageCount(); ++p) {
        PageItem* page = View->GetPage(p);
        for (GroupBase* group : page->Groups()) shown.push_back(group);
        // No page could take the next page's first block.
        if (p + 1 < View->PageCount()) {
            // Asking each page about the first block of the next one proves that no page was
            // closed too early.
            EXPECT_TRUE(page->isFull(View->GetPage(p + 1)->GroupAt(0)->Width())) << "page " << p;
        }
    }
    ASSERT_EQ(shown.size(), 100u);
    // Compares the objects themselves, so a lost, doubled or swapped block would show.
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], m_Example->Blocks()[i].Get()) << i;
    EXPECT_GT(View->PageCount(), 2);
    const engine::Ref<TestGroupItem> first = m_Example->Blocks().front();
    EXPECT_STREQ(first->FlagText(), "First");
}

TEST_F(PageViewTestSceneTest, KeySEmptiesTheLastPageAndDeletesItUnlessItIsCurrent) {
    // The first pass empties a last page that is not shown, the second one that is.
    for (const bool current : {false, true}) {
        if (current)
            while (View->currentPageIndex() < View->PageCount() - 1) View->MoveToNextPage();
        Settle();
        const int pages = View->PageCount();
        // Stops at one block, so the key press that empties the page stands apart and its effect
        // on the page count can be checked.
        while (View->GetPage(pages - 1)->Count() > 1) {
            HoverLastPage();
            Key(engine::KeyCode::S);
        }
        HoverLastPage();
        Key(engine::KeyCode::S);
        if (current) {
            EXPECT_EQ(View->PageCount(), pages);
            EXPECT_TRUE(View->currentPage()->isEmpty());
        } else {
            EXPECT_EQ(View->PageCount(), pages - 1);
        }
    }
}

}  // namespace
}  // namespace dirudu
