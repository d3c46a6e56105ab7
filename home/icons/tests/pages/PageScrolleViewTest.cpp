/*
 * Drives a whole page view and checks how groups spread over its pages as they are filled in,
 * inserted, deleted or resized. A test changes the view directly, through events or through the
 * mediator's notifications, lets the tweens run out with Settle, then compares the group numbers
 * page by page. The same listing checks that each group names the page it is on. Edit mode is
 * shared static state and changes the rules for empty pages, so tests switch it on explicitly. The
 * last test builds its own narrower view.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/events/EventCenter.h"
#include "home/icons/AppIcon.h"
#include "engine/math/Mathf.h"
#include "home/icons/pages/GroupPageMediator.h"
#include "home/icons/pages/PageAreaTrigger.h"
#include "mvc/Facade.h"
#include "home/icons/tests/pages/PagesFixture.h"
#include "engine/ui/RectTransform.h"
#include "ui/views/paging/MXPageViewBar.h"

namespace dirudu {
namespace {

using engine::Vector3;
using Layout = std::vector<std::vector<int>>;

class PageScrolleViewTest : public testing::PagesFixture {
protected:
    void SetUp() override {
        PagesFixture::SetUp();
        MakeView();
    }
    // Looks the group up anew on each call. After an insert or a delete the same position can hold
    // another group, so tests that follow one group keep its pointer instead.
    GroupBase* At(int page, int index) { return View->GetPage(page)->GroupAt(index); }
};

TEST_F(PageScrolleViewTest, FillingOverflowsPageByPageInOrder) {
    // A 0.625 wide group spans 14.25 degrees at radius 2.5 and a page 73.7. Four groups with three
    // gaps take 60 degrees, five with four gaps would take 75.2, so ten groups split into 4, 4 and
    // 2.
    Fill(10);
    EXPECT_EQ(Pages(), (Layout{{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9}}));
    EXPECT_EQ(View->currentPageIndex(), 0);
    // Only the current page is active; the dots count the pages.
    EXPECT_TRUE(View->GetPage(0)->sceneObject()->activeSelf());
    EXPECT_FALSE(View->GetPage(1)->sceneObject()->activeSelf());
    EXPECT_EQ(View->PageViewBar->pageMarkContainer->childCount(), 3);
    // The dots show with more than one page: each a few centimetres, not a veil over the pages.
    ASSERT_TRUE(View->PageViewBar->sceneObject()->activeInHierarchy());
    const float dot = View->PageViewBar->pageMarkContainer->GetChild(0)->lossyScale().x * 30.0f;
    EXPECT_GT(dot, 0.01f);
    EXPECT_LT(dot, 0.05f);
    // Side by side in a row, each its own size: not stacked on one another, nor stretched.
    Settle();
    const engine::Ref<engine::Transform> marks = View->PageViewBar->pageMarkContainer;
    for (int i = 1; i < marks->childCount(); ++i)
        EXPECT_NEAR(engine::Vector3::Distance(marks->GetChild(i)->position(), marks->GetChild(i - 1)->position()), 0.05f, 0.005f)
            << "dots " << i - 1 << " and " << i;
    EXPECT_NEAR(marks->GetChild(0)->GetComponent<engine::RectTransform>()->rect().height * marks->GetChild(0)->lossyScale().y, 0.03f, 0.001f);
    // The midpoint of the first and last dot is the centre of the row, whatever the number of
    // dots.
    const engine::Vector3 middle = (marks->GetChild(0)->position() + marks->GetChild(marks->childCount() - 1)->position()) * 0.5f;
    EXPECT_LT(engine::Vector3::Distance(middle, View->PageViewBar->transform()->position()), 0.005f) << "centred under the pages";
}

TEST_F(PageScrolleViewTest, DeletingPullsGroupsBackAlongThePagesAndDropsAPageItEmpties) {
    Fill(9);
    // Group 4 moves up to fill the first page, group 8 then fills the second, and the third page
    // is left empty and goes away.
    View->Delete(At(0, 1));
    Settle();
    EXPECT_EQ(Pages(), (Layout{{0, 2, 3, 4}, {5, 6, 7, 8}}));
}

TEST_F(PageScrolleViewTest, TheLastGroupOfAPageDeletesItUnlessItIsTheCurrentPage) {
    Fill(5);
    View->Delete(At(1, 0));
    Settle();
    EXPECT_EQ(Pages(), (Layout{{0, 1, 2, 3}}));
    // There is no settling between the deletes, so each one must take its group off the page at
    // once for position 0 to name the next group.
    for (int i = 0; i < 4; ++i) View->Delete(At(0, 0));
    Settle();
    ASSERT_EQ(View->PageCount(), 1);
    EXPECT_TRUE(View->GetPage(0)->isEmpty());
    engine::Ref<engine::SceneObject> background = View->GetPage(0)->m_BackGroundRegion;
    // The empty page shows its background only in edit mode, and switching the mode updates a page
    // that already exists.
    EXPECT_FALSE(background->activeSelf());
    IconGroupMediator::SetIconEditorMode(true);
    EXPECT_TRUE(background->activeSelf());
}

TEST_F(PageScrolleViewTest, AGroupInsertedOnItsOwnPageSwapsWithTheDestination) {
    Fill(4);
    // Groups 0 and 2 trade places and group 1 stays put. Moving 0 along and closing up behind it
    // would have given 1, 2, 0, 3.
    EXPECT_TRUE(View->Insert(0, 2, At(0, 0)));
    EXPECT_EQ(Pages(), (Layout{{2, 1, 0, 3}}));
}

TEST_F(PageScrolleViewTest, RefusalsAreLoggedAndChangeNothing) {
    Fill(4);
    GroupBase* stray = Group(40);
    // The view has one page, so page 5 does not exist and the insert returns false.
    EXPECT_FALSE(View->Insert(5, -1, stray));
    EXPECT_EQ(Logs->Count(engine::LogType::Error, "[PageScrolleView] Can not insert to pageid:5"), 1);
    // Page 0 is both the only page and the current one, so it has to stay.
    View->DeletePage(0);
    EXPECT_EQ(Logs->Count(engine::LogType::Warning, "[PageScrolleView] Can not delete the page:0"), 1);
    View->MoveToLastPage();
    EXPECT_EQ(Logs->Count(engine::LogType::Log, "Can not move to last page:0"), 1);
    // Inserting after the last group of a full page leaves the group unplaced.
    EXPECT_TRUE(View->Insert(0, 3, stray));
    EXPECT_EQ(Logs->Count(engine::LogType::Error, "Current page is full, Can not insert to index:3"), 1);
    EXPECT_EQ(stray->pageIndex, -1);
    EXPECT_EQ(Pages(), (Layout{{0, 1, 2, 3}}));

    const std::size_t slots = View->PoseInViewList().size();
    // An even cache count is rejected before the slots are rebuilt, so the pose list keeps its
    // former size.
    View->cachePageCount = 4;
    View->RerangePage();
    EXPECT_EQ(Logs->Count(engine::LogType::Error, "[PageScrolleView] Cache PageCount can not be even numbers."), 1);
    EXPECT_EQ(View->PoseInViewList().size(), slots);
}

TEST_F(PageScrolleViewTest, WithoutAPageTemplateGroupsStayUnplaced) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Bare");
    // The object is inactive while the component is added, so the template name is already set
    // when the view becomes active.
    object->SetActive(false);
    engine::Ref<PageScrolleView> bare = object->AddComponent<PageScrolleView>();
    bare->PageItemPrefab = "IconPages/NoSuchPage";
    object->SetActive(true);
    const std::vector<GroupBase*> groups = Groups(0, 3);
    bare->FillData(groups);
    bare->InsertToTail(Group(3));
    // Turning pages with no page at all must leave the index at 0 and not step out of range.
    bare->MoveToNextPage();
    Settle();
    EXPECT_EQ(bare->PageCount(), 0);
    EXPECT_EQ(bare->currentPageIndex(), 0);
    for (GroupBase* group : groups) EXPECT_EQ(group->pageIndex, -1);
    // Several of the calls above need a page, so the number of messages is left open and at least
    // one is required.
    EXPECT_GE(Logs->CountStartingWith(engine::LogType::Error, "[PageScrolleView] No page template"), 1);
}

TEST_F(PageScrolleViewTest, DeletingAPageBeforeTheCurrentOneKeepsTheShownPage) {
    Fill(9);
    View->MoveToNextPage();
    View->MoveToNextPage();
    Settle();
    ASSERT_EQ(View->currentPage()->GroupAt(0)->Index, 8);
    // The shown page slides from index 2 to 1 when a page before it goes. The index has to follow,
    // or the view would jump to other groups.
    View->DeletePage(0);
    Settle();
    EXPECT_EQ(View->currentPageIndex(), 1);
    EXPECT_EQ(View->currentPage()->GroupAt(0)->Index, 8);
}

TEST_F(PageScrolleViewTest, LeavingEditModeOnAnEmptyLastPageDeletesItAndShowsThePageBefore) {
    Fill(4);
    IconGroupMediator::SetIconEditorMode(true);
    // The only page is the last one, and in edit mode turning on from it appends an empty page and
    // shows it.
    View->MoveToNextPage();
    Settle();
    ASSERT_EQ(View->PageCount(), 2);
    IconGroupMediator::SetIconEditorMode(false);
    Settle();
    EXPECT_EQ(View->PageCount(), 1);
    EXPECT_EQ(View->currentPageIndex(), 0);
}

TEST_F(PageScrolleViewTest, TheGroupBesideAnInsertStaysStillInEditModeUntilTheDrop) {
    Fill(2);
    IconGroupMediator::SetIconEditorMode(true);
    GroupBase* beside = At(0, 0);
    GroupBase* other = At(0, 1);
    // Both positions are taken before the insert, with the pair centred at about -7.6 and 7.6
    // degrees.
    const Vector3 besideAt = beside->transform()->position();
    const Vector3 otherAt = other->transform()->position();
    // Centring three groups would move the first to about -15.3 degrees. The row is instead held
    // at the group beside the insert, so the other group takes the whole shift of about 15.3
    // degrees.
    View->Insert(beside, Group(9));
    Settle();
    EXPECT_EQ(Pages(), (Layout{{0, 9, 1}}));
    EXPECT_LT(Vector3::Distance(beside->transform()->position(), besideAt), 1e-3f);
    EXPECT_GT(Vector3::Distance(other->transform()->position(), otherAt), 0.1f);

    // Edit mode stays on here, so it is the drop event alone that lets the page centre its groups
    // again.
    EventCenter::Instance()->DispatchEvent(AppIcon::EVENT_DROP_ICON);
    Settle();
    // Centred again: the middle group stands straight ahead.
    EXPECT_NEAR(At(0, 1)->transform()->position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(beside->transform()->position().x, -other->transform()->position().x, 1e-3f);
}

TEST_F(PageScrolleViewTest, AGroupGrowingPastItsPagePushesItsTailOnAndShrinkingPullsItBack) {
    Fill(6);
    GroupBase* grower = At(0, 1);
    // At 1.5 wide the group spans 33.4 degrees. With three others and three gaps the page would
    // need 79.2 of its 73.7, so group 3 moves to the front of the next page; the remaining three
    // take 63.9.
    grower->SetWidth(1.5f);
    // The width is set before the change is raised, so the layout that answers it measures the new
    // size.
    grower->RaiseSizeChanged();
    Settle();
    EXPECT_EQ(Pages(), (Layout{{0, 1, 2}, {3, 4, 5}}));
    grower->SetWidth(k_Width);
    grower->RaiseSizeChanged();
    Settle();
    EXPECT_EQ(Pages(), (Layout{{0, 1, 2, 3}, {4, 5}}));
}

TEST_F(PageScrolleViewTest, TheMediatorPassesTheModelsNotificationsToTheView) {
    Fill(4);
    const char* key = "PageScrolleViewTest";
    std::shared_ptr<mvc::Facade> facade = mvc::Facade::GetInstance(key);
    facade->RegisterMediator(std::make_shared<GroupPageMediator>(View));
    // The body is a pair: the group to insert behind, then the new group. A null first entry puts
    // the new group at the very front.
    facade->SendNotification(GroupPageMediator::EVENT_GROUPPAGE_INSERT, std::vector<GroupBase*>{At(0, 1), Group(10)});
    facade->SendNotification(GroupPageMediator::EVENT_GROUPPAGE_INSERT, std::vector<GroupBase*>{nullptr, Group(11)});
    facade->SendNotification(GroupPageMediator::EVENT_GROUPPAGE_INSERTTOTAIL, Group(12));
    Settle();
    // Group 10 behind 1 pushes 3 to a second page, 11 at the front pushes 2 after it, and 12 joins
    // the tail.
    EXPECT_EQ(Pages(), (Layout{{11, 0, 1, 10}, {2, 3, 12}}));
    facade->SendNotification(GroupPageMediator::EVENT_GROUPPAGE_DELETE, At(0, 0));
    // A body of another kind changes nothing.
    facade->SendNotification(GroupPageMediator::EVENT_GROUPPAGE_DELETE, std::string("G0"));
    Settle();
    EXPECT_EQ(Pages(), (Layout{{0, 1, 10, 2}, {3, 12}}));
    // Two deletions are logged though one took effect: the message is written for the body of the
    // wrong kind as well.
    EXPECT_EQ(Logs->CountStartingWith(engine::LogType::Log, "[GroupPageMediator] EVENT_GROUPPAGE_DELETEITEM"), 2);
    // Cores are kept under their key beyond the test, so this one is removed together with its
    // mediator.
    mvc::Facade::RemoveCore(key);
}

// A page view made narrower before its pages: each page holds what that width has room for, the
// swipe area is as wide, and the masks and turn arrows stand beyond the new ends.
using PageWidthTest = testing::PagesFixture;
TEST_F(PageWidthTest, APageViewMadeNarrowerHoldsFewerGroupsAPageWithItsEdgesAtItsEnds) {
    constexpr float width = 1.5f;
    m_Root = engine::Templates::Instantiate(PageTemplates::PAGE_VIEW);
    // The width has to be set before the first frames and the fill, since the pages are made and
    // filled by it.
    PageTemplates::SetPageWidth(m_Root, width);
    View = m_Root->GetComponentInChildren<PageScrolleView>();
    Controller = m_Root->GetComponentInChildren<ScrolleViewController>();
    Frames(2, k_Frame);
    Fill(5);
    // Two groups of 0.625 m take 29.5 degrees of the page's 33.4, a third would take 44.8.
    EXPECT_EQ(Pages(), (Layout{{0, 1}, {2, 3}, {4}}));
    ASSERT_TRUE(Controller->pageAreaTrigger());
    EXPECT_NEAR(Controller->pageAreaTrigger()->transform()->localScale().x, width, 1e-4f);

    const float half = PageItem::HalfAngle(width, View->radius);
    // Degrees from straight ahead around the cylinder's axis, negative to the left.
    const auto angle = [](const engine::Ref<engine::Transform>& t) {
        const Vector3 at = t->localPosition();
        return std::atan2(at.x, at.z) * engine::Mathf::Rad2Deg;
    };
    // The masks stand half of angleSpace beyond the page's edge and the side areas a quarter, so
    // the arrows come between the page and the mask.
    const struct {
        const char* name;
        float degrees;
    } edges[] = {
        {"MaskLeft", -(half + View->angleSpace / 2.0f)},
        {"MaskRight", half + View->angleSpace / 2.0f},
        {"PageSideArea_Left", -(half + View->angleSpace / 4.0f)},
        {"PageSideArea_Right", half + View->angleSpace / 4.0f},
    };
    for (const auto& edge : edges) {
        const engine::Ref<engine::Transform> t = m_Root->transform()->Find(edge.name);
        ASSERT_TRUE(t) << edge.name;
        EXPECT_NEAR(angle(t), edge.degrees, 0.01f) << edge.name;
    }
}

}  // namespace
}  // namespace dirudu
