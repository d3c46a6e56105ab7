/*
 * Runs the media centre's film views frame by frame and checks the channel bar, the poster grids,
 * the featured strip and the detail card. Films are put straight into the proxy's caches, a view
 * method is called to show them, and Step or Seconds lets frames pass before the view's state is
 * read. SetUp has to register the proxy and set the classification names before it makes the main
 * view, which builds its bar from them. TearDown deletes the views before it removes the data
 * service's core. The current channel and the page numbers are static, so both ends of a test
 * reset them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apps/media/LiveWindowViews.h"
#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/vod/CategoryFilmItemRoot.h"
#include "apps/media/vod/CategoryFilmItemView.h"
#include "apps/media/vod/CategroyFilmItemsHandle.h"
#include "apps/media/vod/PublicityDetailView.h"
#include "apps/media/vod/PublicityView.h"
#include "apps/media/vod/QueryHandleView.h"
#include "apps/media/vod/VodProgramCategoryItem.h"
#include "apps/media/vod/VodWindowView.h"
#include "apps/media/windows/HandleViews.h"
#include "apps/media/windows/LiveProgramMainView.h"
#include "apps/media/windows/LiveWindowViewManager.h"
#include "apps/media/windows/TVCategoryItem.h"
#include "apps/media/tests/support/HeldPictureServer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/tests/net/NetTestServer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/Text.h"
#include "framework/persistence/DataPersistence.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/shell/tests/features/FeatureFixture.h"
#include "mvc/Facade.h"
#include "sdk/core/controller/ControllerButton.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/providers/EditorControllerProvider.h"
#include "ui/views/paging/InfiniteScrollPageView.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"

namespace dirudu {
namespace {

using engine::Ref;

VodInfoItem Film(const std::string& id, const std::string& name) {
    VodInfoItem item;
    item.id = id;
    item.channelType = "CONtv";
    item.videoName = name;
    return item;
}

// The prefix goes into the id only: Films(2, "b") has the ids b0 and b1 but the names "Film 0" and
// "Film 1".
std::vector<VodInfoItem> Films(int count, const std::string& prefix = "f") {
    std::vector<VodInfoItem> films;
    for (int i = 0; i < count; ++i) films.push_back(Film(prefix + std::to_string(i), "Film " + std::to_string(i)));
    return films;
}

TEST(VodProgramCategoryItemTest, ButtonsFadeTowardsTheBarEndsAndNeverLeaveZeroToOne) {
    struct Case {
        float distance, alpha;
    };
    // A button is fully opaque at 1100, half faded at 1270 and gone at 1430. The far distance
    // checks the clamp: a line that kept falling would give a negative alpha there.
    const Case cases[] = {{0, 1}, {1100, 1}, {1270, 0.5f}, {1430, 0}, {1600, 0}, {100000, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(VodProgramCategoryItem::CategoryAlpha(c.distance), c.alpha, 1e-4f) << "distance " << c.distance;
}

// The media centre's main view on the TV-show tab, the data service registered; the service's
// caches are filled as its answers would fill them.
class VodCategoryTest : public testing::FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        DialogTemplates::Register();
        Ref<engine::SceneObject> input = engine::SceneObject::Create("ZVInput");
        input->AddComponent<ZVInput>();
        // The input picks its own provider when it starts: the emulated one after that.
        Step(1);
        ZVInput::SwitchControllerProvider(ControllerProviderType::Of<EditorControllerProvider>());
        m_Proxy = std::make_shared<LiveInfoProxy>();
        // The main view works on the registered data service, so the registration comes before
        // CreateMainView below.
        LiveFacade::GetInstance()->RegisterProxy(m_Proxy);
        DataPersistence::Set<std::string>(LiveInfoProxy::VodHistoryInfoKey, "");
        VodViewManager::CurrentVodChannelType = VodChannelType::CONtv;
        LiveInfoProxy::CategroryPageNumDic.clear();
        // The service asks for the names when it is made: its answer comes before the names set here.
        ASSERT_TRUE(engine::nettest::RunFramesUntil(*Host, [this] {
            // Either outcome ends the wait, names or a logged failure. An answer that came later
            // could overwrite the names set below.
            return !m_Proxy->VodClassficationDic.empty() || LogCount(LiveInfoProxy::ClassificationTag) > 0;
        }));
        // A category address known: the view asks for the names no more.
        m_Proxy->CategroryUriDic.emplace("known", "Trends");
        m_Proxy->VodClassficationDic[VodChannelType::CONtv] = {"Trends", "Action", "Comedy"};
        m_Proxy->VodClassficationDic[VodChannelType::Bloody] = {"Trends", "Horror"};
        LiveWindowViewManager::CreateMainView();
        ASSERT_TRUE(VodViewManager::LiveMainView());
        // Gives the new views frames in which to start before the tests reach into their members.
        Step(2);
        m_View = VodViewManager::LiveMainView();
        m_Bar = m_View->m_TVCategoryItem;
        ASSERT_TRUE(m_Bar);
    }
    void TearDown() override {
        EditorControllerProvider::ResetInputs();
        VodViewManager::DeleteVodWindowView();
        LiveWindowViewManager::DeleteAllView();
        LiveWindowViewManager::DestroyParentOffSetObj();
        // The deleted objects get a frame to go away while the data service and the input are
        // still there.
        Step(1);
        VodViewManager::CurrentClickTVType = ClickTVType::Max;
        VodViewManager::CurrentVodChannelType = VodChannelType::CONtv;
        LiveInfoProxy::CategroryPageNumDic.clear();
        FeatureFixture::TearDown();
        mvc::Facade::RemoveCore(LiveFacade::NAME);
        ZVInput::Reset();
    }
    // Page 1 of a category as answered: the first films of `total`.
    void Answer(VodChannelType type, const std::string& classification, int total, int listed) {
        VodQueryByCategoryRoot page;
        page.success = true;
        page.data = QueryByCategoryData{total, Films(listed, classification)};
        m_Proxy->VodCategoryQueryDic[type][classification][1] = page;
        m_Proxy->VodCategoryListDic[type][classification] = page.data->data;
        LiveInfoProxy::CategroryPageNumDic[classification] = 1;
    }
    std::vector<std::string> ButtonNames() const {
        std::vector<std::string> names;
        for (const auto& [name, button] : m_Bar->Items()) names.push_back(button->BtnName());
        return names;
    }
    // Looks for the row that holds data index 0 instead of taking the first one, as the tool
    // reuses rows and their order in the list says nothing about their data. Null if no row holds
    // it, so callers assert the result.
    Ref<CategoryFilmItemRoot> FirstRow(const Ref<CategroyFilmItemsHandle>& handle) const {
        for (const Ref<IScrollViewItem>& row : handle->m_Tool->DataLink())
            if (row->DataIndex() == 0) return Ref<CategoryFilmItemRoot>(dynamic_cast<CategoryFilmItemRoot*>(row.Get()));
        return nullptr;
    }
    // The category grid shown with a first page of four "Action" films after the given frames,
    // and its first row.
    Ref<CategoryFilmItemRoot> ShowFourFilms(int frames) {
        const Ref<CategroyFilmItemsHandle> grid = m_Bar->m_Handle;
        grid->sceneObject()->SetActive(true);
        Answer(VodChannelType::CONtv, "Action", 4, 4);
        grid->OnShowInit(VodChannelType::CONtv, "Action", 1, 100);
        Step(frames);
        return FirstRow(grid);
    }
    // Runs frames of 0.01 s, so 0.42 s is 42 frames. Adding 0.5 rounds to the nearest count;
    // without it a float product just below 42 would be cut to 41.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 100.0f + 0.5f), 0.01f); }
    // Shows a film whose picture the server holds back, then one whose picture comes at once: the
    // held picture, let go last, must not replace the later film's on icon.
    void ExpectLatePictureDropped(const std::function<void(const VodInfoItem&)>& show, const Ref<engine::Image>& icon) {
        testing::HeldPictureServer server("/fast.png");
        VodInfoItem slow = Film("slow", "Slow"), fast = Film("fast", "Fast");
        slow.image = server.Url("/slow.png");
        fast.image = server.Url("/fast.png");
        show(slow);
        // Lets the first film's request go out before the poster is given the second film.
        Step(2);
        show(fast);
        auto shownSide = [&] {
            const Ref<engine::Sprite>& sprite = icon->sprite();
            return sprite && sprite->texture() ? sprite->texture()->width() : 0;
        };
        // The pictures are told apart by texture width, 8 being the later film's. The held one is
        // released only once this is on the icon, so it is certain to arrive last.
        ASSERT_TRUE(engine::nettest::RunFramesUntil(*Host, [&] { return shownSide() == 8; }));
        server.Release();
        // These frames give the held picture time to arrive. Checked at once, the width would be 8
        // even if the late picture were about to replace it.
        Step(30);
        EXPECT_EQ(shownSide(), 8) << "the earlier film's picture came too late to be shown";
        server.Stop();
    }

    std::shared_ptr<LiveInfoProxy> m_Proxy;
    Ref<LiveProgramMainView> m_View;
    Ref<TVCategoryItem> m_Bar;
};

TEST_F(VodCategoryTest, ChoosingAChannelBuildsItsBarPressesTrendsAndAPressChoosesOneCategory) {
    // The empty classification stands for all films of the channel, which is what the Trends grid
    // asks for.
    Answer(VodChannelType::CONtv, "", 8, 8);
    m_View->OnClickContvBtn();
    EXPECT_EQ(m_Bar->Items().size(), 3u);
    const Ref<VodProgramCategoryItem> trends = m_Bar->Items().at("Trends");
    const Ref<VodProgramCategoryItem> action = m_Bar->Items().at("Action");
    EXPECT_TRUE(trends->m_BtnView->IsSelected());
    EXPECT_FALSE(action->m_BtnView->IsSelected());
    EXPECT_TRUE(m_Bar->m_TrandHandle->sceneObject()->activeSelf());
    EXPECT_FALSE(m_Bar->m_Handle->sceneObject()->activeSelf());
    EXPECT_TRUE(m_View->m_ProgramRoot->activeSelf());
    // Trends shows every film of the channel: its grid asks with no classification.
    Seconds(0.3f);
    EXPECT_EQ(m_Bar->m_TrandHandle->Category().Classification, "");
    // Eight films at four to a row.
    EXPECT_EQ(m_Bar->m_TrandHandle->MaxIndex, 2);

    Answer(VodChannelType::CONtv, "Action", 5, 5);
    action->OnClickBtn();
    EXPECT_TRUE(action->m_BtnView->IsSelected());
    EXPECT_FALSE(trends->m_BtnView->IsSelected());
    // The featured part belongs to Trends alone, so choosing another category hides it and swaps
    // the two grids.
    EXPECT_FALSE(m_View->m_ProgramRoot->activeSelf());
    EXPECT_TRUE(m_Bar->m_Handle->sceneObject()->activeSelf());
    EXPECT_FALSE(m_Bar->m_TrandHandle->sceneObject()->activeSelf());
    Seconds(0.3f);
    EXPECT_EQ(m_Bar->m_Handle->Category().Classification, "Action");
    EXPECT_EQ(m_Bar->m_Handle->MaxIndex, 2) << "five films make two rows";

    // The other channel's bar replaces this one's buttons.
    m_View->OnClickBloodyBtn();
    EXPECT_EQ(m_Bar->Items().size(), 2u);
    EXPECT_FALSE(m_Bar->Items().contains("Action"));
    EXPECT_EQ(m_Bar->Items().at("Horror")->ChannelType(), VodChannelType::Bloody);
}

TEST_F(VodCategoryTest, TheGridRowsMatchTheTotalAndPagingAsksOnlyWhileEveryPageCameFull) {
    const Ref<CategroyFilmItemsHandle> grid = m_Bar->m_Handle;
    grid->sceneObject()->SetActive(true);
    Answer(VodChannelType::CONtv, "Action", 10, 10);
    grid->OnShowInit(VodChannelType::CONtv, "Action", 1, 100);
    // Ten films at four to a row round up to three rows.
    EXPECT_EQ(grid->MaxIndex, 3);
    EXPECT_EQ(grid->m_Tool->TotalCount(), 3);
    // Ten films: the last row holds two, and the page was short, so there is no page 2.
    const Ref<CategoryFilmItemRoot> row = FirstRow(grid);
    ASSERT_TRUE(row);
    // The first row stands at the top of the grid, inside it.
    engine::Vector3 area[4], first[4];
    // Of the four corners, index 0 is used as the bottom edge and index 1 as the top. The row's
    // top must lie within the upper tenth of the grid and its bottom above the grid's.
    grid->sceneObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(area);
    row->rectTransform()->GetWorldCorners(first);
    EXPECT_LE(first[1].y, area[1].y + 1e-4f);
    EXPECT_GT(first[0].y, area[0].y) << "row " << first[0].y << " .. " << first[1].y << ", grid " << area[0].y << " .. " << area[1].y;
    EXPECT_GT(first[1].y, area[1].y - (area[1].y - area[0].y) * 0.1f);
    // Row 2 covers films 8 to 11, of which only 8 and 9 exist: its first two items show and the
    // third hides. Row 3 would begin at film 12, so the whole row hides.
    grid->ShowInfo(*row, 2);
    EXPECT_TRUE(row->sceneObject()->activeSelf());
    EXPECT_TRUE(row->m_ItemList[1]->sceneObject()->activeSelf());
    EXPECT_FALSE(row->m_ItemList[2]->sceneObject()->activeSelf());
    EXPECT_FALSE(m_Proxy->VodCategoryQueryDic[VodChannelType::CONtv]["Action"].contains(2));
    grid->ShowInfo(*row, 3);
    EXPECT_FALSE(row->sceneObject()->activeSelf()) << "past the loaded films";

    Answer(VodChannelType::CONtv, "Comedy", 400, 100);
    grid->OnShowInit(VodChannelType::CONtv, "Comedy", 1, 100);
    // The rows follow the total of 400 films, not the 100 that are loaded, so the grid has its
    // full length from the start.
    EXPECT_EQ(grid->MaxIndex, 100);
    // The numbers fit ten rows of lookahead: row 15 needs (15 + 10) * 4 = 100 films, all loaded,
    // and row 16 needs 104, which calls for page 2.
    grid->ShowInfo(*row, 15);
    EXPECT_FALSE(m_Proxy->VodCategoryQueryDic[VodChannelType::CONtv]["Comedy"].contains(2));
    grid->ShowInfo(*row, 16);
    // The record for page 2 exists as soon as the page is asked for, so no answer is awaited here.
    EXPECT_TRUE(m_Proxy->VodCategoryQueryDic[VodChannelType::CONtv]["Comedy"].contains(2)) << "page 2 asked at row 16";
}

TEST_F(VodCategoryTest, TrendsKeepsItsPlaceForTheSameChannelAndStartsLowerForANewOne) {
    const Ref<CategroyFilmItemsHandle> trends = m_Bar->m_TrandHandle;
    trends->sceneObject()->SetActive(true);
    Answer(VodChannelType::CONtv, "", 40, 40);
    Answer(VodChannelType::Bloody, "", 40, 40);
    trends->OnShowInit(VodChannelType::CONtv, "", 1, 100);
    ASSERT_TRUE(trends->m_Tool->IsInited());
    // Stands for a user who has scrolled. Showing the same channel again must leave the content at
    // 300, while a new channel moves it to kNewTypeTop.
    trends->m_Content->SetAnchoredPosition({0, 300});
    trends->OnShowInit(VodChannelType::CONtv, "", 1, 100);
    EXPECT_FLOAT_EQ(trends->m_Content->anchoredPosition().y, 300);
    VodViewManager::CurrentVodChannelType = VodChannelType::Bloody;
    trends->OnShowInit(VodChannelType::Bloody, "", 1, 100);
    EXPECT_FLOAT_EQ(trends->m_Content->anchoredPosition().y, CategroyFilmItemsHandle::kNewTypeTop);
}

TEST_F(VodCategoryTest, APosterOpensItsFilmUnlessItIsAPlaceholderOrTheTouchPadMoved) {
    const Ref<CategroyFilmItemsHandle> grid = m_Bar->m_Handle;
    const Ref<CategoryFilmItemRoot> row = ShowFourFilms(1);
    // A slot of a page still loading.
    m_Proxy->VodCategoryListDic[VodChannelType::CONtv]["Action"][1] = VodInfoItem{};
    ASSERT_TRUE(row);
    // Draws the row again from the changed list, so that its second poster takes over the empty
    // film.
    grid->ShowInfo(*row, 0);
    const Ref<CategoryFilmItemView> placeholder = row->m_ItemList[1];
    const Ref<CategoryFilmItemView> film = row->m_ItemList[0];
    placeholder->OnClick();
    EXPECT_FALSE(VodViewManager::VodView()) << "a placeholder opens nothing";

    // A press during which the touch pad moved more than 0.08 is a drag.
    EditorControllerProvider::SetControllerIsTouching(true);
    EditorControllerProvider::SetControllerTouchPoint(0, 0);
    // The pad is touched at 0 before the trigger goes down, so the press starts there and the move
    // to 0.1 exceeds the limit of 0.08.
    EditorControllerProvider::SetControllerButtonState(ControllerButton::TRIGGER, 1);
    Step(2);
    EditorControllerProvider::SetControllerTouchPoint(0.1f, 0);
    Step(2);
    EXPECT_TRUE(film->TouchMoved());
    film->OnClick();
    EXPECT_FALSE(VodViewManager::VodView());
    EditorControllerProvider::SetControllerButtonState(ControllerButton::TRIGGER, 0);
    Step(2);

    EditorControllerProvider::SetControllerButtonState(ControllerButton::TRIGGER, 1);
    Step(2);
    // The pad was at 0.1 when this press began, so the move counts as 0.05. Measured from 0 it
    // would be 0.15 and wrongly a drag.
    EditorControllerProvider::SetControllerTouchPoint(0.15f, 0);
    Step(2);
    EXPECT_FALSE(film->TouchMoved()) << "0.05 is no drag";
    EditorControllerProvider::SetControllerButtonState(ControllerButton::TRIGGER, 0);
    EditorControllerProvider::SetControllerIsTouching(false);
    Step(2);
    film->OnClick();
    ASSERT_TRUE(VodViewManager::VodView());
    EXPECT_EQ(VodViewManager::VodView()->Item().id, "Action0");
    // Opening the film hides the main view but does not delete it.
    EXPECT_FALSE(m_View->sceneObject()->activeSelf()) << "the main view hides";
}

TEST_F(VodCategoryTest, ALatePictureForAFilmThePosterNoLongerShowsIsDropped) {
    const Ref<CategoryFilmItemRoot> row = ShowFourFilms(1);
    ASSERT_TRUE(row);
    const Ref<CategoryFilmItemView> poster = row->m_ItemList[0];
    ExpectLatePictureDropped([&](const VodInfoItem& film) { poster->SetItem(film); }, poster->m_Icon);
}

// The strip takes the channel's featured films in order, as many as it has items; a shorter list
// leaves the other items as they were.
TEST_F(VodCategoryTest, FeaturedFilmsFillTheStripInOrderAndAShorterListLeavesTheRest) {
    const Ref<PublicityView> strip = m_View->m_PublicityView;
    ASSERT_TRUE(strip);
    // The strip makes its items only once its part of the view is active and frames have passed,
    // so this has to come before Items is used.
    m_Bar->m_TrandHandle->sceneObject()->SetActive(true);
    Step(2);
    ASSERT_EQ(strip->Items().size(), 3u);
    const auto shown = [&] {
        std::vector<std::string> ids;
        for (const Ref<PublicityItem>& item : strip->Items()) ids.push_back(item->InfoItem() ? item->InfoItem()->id : "");
        return ids;
    };
    // Five films for three items: f3 and f4 have no place.
    m_Proxy->VodTrendsDic[VodChannelType::CONtv].data = Films(5);
    m_View->OnTrendsClick(VodChannelType::CONtv);
    EXPECT_EQ(shown(), (std::vector<std::string>{"f0", "f1", "f2"}));
    m_Proxy->VodTrendsDic[VodChannelType::Bloody].data = Films(2, "b");
    m_View->OnTrendsClick(VodChannelType::Bloody);
    // Two films overwrite the first two items, and the third still shows f2 from the other
    // channel.
    EXPECT_EQ(shown(), (std::vector<std::string>{"b0", "b1", "f2"}));
    m_View->OnTrendsClick(VodChannelType::CONtv);
    EXPECT_EQ(strip->Items()[0]->m_NameStr->text(), "Film 0");
    EXPECT_EQ(strip->Items()[0]->BgIconUrl(), "") << "no pictures for these films";
}

// A channel set before the strip exists fills it when it is made.
TEST_F(VodCategoryTest, AChannelSetBeforeTheStripIsMadeFillsItAtCreation) {
    m_Proxy->VodTrendsDic[VodChannelType::Bloody].data = Films(3, "b");
    Ref<engine::SceneObject> object = engine::SceneObject::Create("Strip");
    Ref<engine::SceneObject> container = engine::SceneObject::Create("Pages", object->transform());
    Ref<InfiniteScrollPageView> pages = object->AddComponent<InfiniteScrollPageView>();
    pages->pagesContainter = container->transform();
    pages->pagePrefab = "Prefab/PublicityPage";
    Ref<PublicityView> strip = object->AddComponent<PublicityView>();
    strip->scrollPageView = pages;
    strip->m_ItemObj = "Prefab/PublicityItem";
    // Called before the strip has had a frame to start, so there are no items to fill yet. The
    // channel has to be remembered until they are made.
    strip->SetType(VodChannelType::Bloody);
    EXPECT_TRUE(strip->Items().empty());
    Step(2);
    ASSERT_EQ(strip->Items().size(), 3u);
    ASSERT_TRUE(strip->Items()[2]->InfoItem());
    EXPECT_EQ(strip->Items()[2]->InfoItem()->id, "b2");
    // This strip is not part of the main view, so TearDown would not delete it.
    engine::Object::Destroy(object);
}

// Short hovers on a featured film add up to the 0.9 s dwell that opens the card, which makes the
// search panel step back; the card closes 1.5 s after the laser left, unless another film's dwell
// opened it again meanwhile.
TEST_F(VodCategoryTest, AFeaturedDwellAddsUpToOpenTheCardWhichClosesOneAndAHalfSecondsAfterLeave) {
    const Ref<PublicityView> strip = m_View->m_PublicityView;
    m_Bar->m_TrandHandle->sceneObject()->SetActive(true);
    Step(2);
    m_Proxy->VodTrendsDic[VodChannelType::CONtv].data = Films(3);
    m_View->OnTrendsClick(VodChannelType::CONtv);
    const Ref<PublicityItem> first = strip->Items()[0], second = strip->Items()[1];
    const Ref<PublicityDetailView> card = first->m_PubDetailView;
    ASSERT_TRUE(card);
    card->sceneObject()->SetActive(true);
    Step(1);
    const Ref<engine::Transform> panel = m_View->m_QueryHandleView->transform();
    // Kept to measure the panel's step back as a difference, and to check later that it returns to
    // the same place.
    const float panelZ = panel->localPosition().z;
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, 0.0f);

    first->OnHover();
    Seconds(0.5f);
    first->OnOut();
    Seconds(0.2f);
    EXPECT_FALSE(card->IsShow());
    first->OnHover();
    // The leave in between does not clear the time already gathered: 0.5 s and 0.42 s make 0.92 s,
    // just past the 0.9 s needed.
    Seconds(0.42f);
    ASSERT_TRUE(card->IsShow()) << "0.5 s and 0.42 s make the dwell";
    EXPECT_TRUE(card->IsIdenticalId(Film("f0", "")));
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, 1.0f);
    EXPECT_NEAR(panel->localPosition().z, panelZ + QueryHandleView::RoomDistance, 1e-3f) << "the search panel made room";

    first->OnOut();
    // IsShow turns false at the leave, while the card stays at full scale until its delay is over.
    // The two have to be checked separately.
    EXPECT_FALSE(card->IsShow());
    Seconds(1.3f);
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, 1.0f) << "still up 1.3 s after leave";
    // 1.3 s and 0.5 s make 1.8 s, past the 1.5 s delay with time left for the card to shrink.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, 0.0f);
    EXPECT_NEAR(panel->localPosition().z, panelZ, 1e-3f);

    // Open again, leave, and let the second film's own dwell take the card before it closes.
    first->OnHover();
    Seconds(0.95f);
    ASSERT_TRUE(card->IsShow());
    first->OnOut();
    second->OnHover();
    // The second film's dwell is complete 0.95 s after the first was left, before the 1.5 s are
    // up.
    Seconds(0.95f);
    EXPECT_TRUE(card->IsShow());
    EXPECT_TRUE(card->IsIdenticalId(Film("f1", "")));
    // Now 1.95 s have passed since the first film was left. The close that was due at 1.5 s must
    // not take effect, as the card belongs to another film by then.
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, 1.0f) << "the second film keeps it open";
}

// The card fills the lines the film has, shows at most three screenshots, and its screenshot
// slots change places every 2 s, the one coming to the front place drawn behind the others.
TEST_F(VodCategoryTest, TheCardShowsTheFilmsLinesAndUpToThreeScreenshotsThatChangePlaces) {
    const Ref<PublicityDetailView> card = m_View->m_PublicityView->m_PubDetailView;
    card->sceneObject()->SetActive(true);
    Step(1);
    VodInfoItem film = Film("f0", "Star Harbour");
    // Genres are written with a capital on each word and three spaces between them.
    film.genres = {"comedy", "science fiction"};
    // 7500 seconds are 2 hours (7200) and 5 minutes (300).
    film.videoDurationSecond = 7500;
    film.rating = {{"MPAA", "PG"}, {"BBFC", "12"}};
    // One screenshot more than the card has slots, so the last finds no place.
    for (int i = 0; i < 4; ++i) film.screenshot.push_back({"http://127.0.0.1:1/shot" + std::to_string(i) + ".png", i});
    card->RefreshDetailInfo(film);
    EXPECT_EQ(card->m_FilmCategoryText->text(), "Comedy   Science Fiction");
    EXPECT_EQ(card->m_FilmDurationText->text(), "<color=\"A7A7A7\">2h 5m </color>");
    EXPECT_FALSE(card->m_FilmDirectoryText->sceneObject()->activeSelf());
    EXPECT_TRUE(card->m_FilmRatingObjSecond->activeSelf());
    EXPECT_FALSE(card->m_VerticalIcon->sceneObject()->activeSelf()) << "no 1080 picture: the film's image instead";
    const Ref<engine::Image> shots[] = {card->m_PosterIcon0, card->m_PosterIcon1, card->m_PosterIcon2};
    for (const Ref<engine::Image>& shot : shots) EXPECT_TRUE(shot->sceneObject()->activeSelf());

    VodInfoItem plain = Film("f1", "Plain");
    plain.screenshot = {{"http://127.0.0.1:1/one.png", 0}};
    // The same card is filled again with less, so whatever the new film lacks has to be hidden or
    // the earlier film's screenshots and ratings would stay up.
    card->RefreshDetailInfo(plain);
    EXPECT_TRUE(shots[0]->sceneObject()->activeSelf());
    EXPECT_FALSE(shots[1]->sceneObject()->activeSelf());
    EXPECT_FALSE(shots[2]->sceneObject()->activeSelf());
    EXPECT_FALSE(card->m_FilmRatingObjFirst->activeSelf()) << "a film without ratings hides both boxes";
    EXPECT_FALSE(card->m_FilmRatingObjSecond->activeSelf());

    const std::vector<Ref<PosterHandle>>& slots = card->m_PosterHandleList;
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0]->Index(), 0);
    EXPECT_EQ(slots[2]->Index(), 2);
    Seconds(1.9f);
    EXPECT_EQ(slots[0]->Index(), 0) << "not before 2 s";
    // 1.9 s and 0.15 s pass the 2 s mark once. Each slot moves up one place and the last wraps
    // round: 0 becomes 1, 2 becomes 0.
    Seconds(0.15f);
    EXPECT_EQ(slots[0]->Index(), 1);
    EXPECT_EQ(slots[2]->Index(), 0);
    EXPECT_EQ(slots[2]->transform()->GetSiblingIndex(), 0) << "the slot going to the front place is drawn first";
    // Each frame closes the distance by a share, so the travel takes a few seconds to settle.
    Seconds(3.5f);
    for (const Ref<PosterHandle>& slot : slots) EXPECT_FALSE(slot->IsCanMove());
    // The slot approaches its place by shares of the distance, so the check allows a small
    // remainder.
    EXPECT_LT(engine::Vector3::Distance(slots[2]->transform()->localPosition(), slots[2]->m_PosterPosList[0]->localPosition()), 1e-4f);
}

// A category poster's dwell opens the card with its film, its leave closes it; a placeholder has none.
TEST_F(VodCategoryTest, APostersDwellOpensTheCardAndAPlaceholderOpensNothing) {
    const Ref<CategoryFilmItemRoot> row = ShowFourFilms(1);
    ASSERT_TRUE(row);
    const Ref<CategoryFilmItemView> poster = row->m_ItemList[0];
    const Ref<PublicityDetailView> card = poster->m_PubDetailView;
    ASSERT_TRUE(card);
    // The empty id makes this a placeholder, although it has a name.
    poster->SetItem(Film("", "Film Name"));
    poster->OnHover();
    // Longer than the 0.9 s dwell, so a film with an id would have opened the card by now.
    Seconds(1.2f);
    EXPECT_FALSE(card->IsShow()) << "a placeholder";
    poster->OnOut();
    poster->SetItem(Film("Action0", "Film 0"));
    poster->OnHover();
    Seconds(0.5f);
    poster->OnOut();
    // Hovering again at once goes on from the 0.5 s already gathered, and 0.42 s more completes
    // the dwell, as on the featured strip.
    poster->OnHover();
    Seconds(0.42f);
    ASSERT_TRUE(card->IsShow());
    EXPECT_TRUE(card->IsIdenticalId(Film("Action0", "")));
    poster->OnOut();
    EXPECT_FALSE(card->IsShow());
}

// A featured item drops the picture of a film it no longer shows.
TEST_F(VodCategoryTest, AFeaturedItemDropsTheLatePictureOfAFilmItNoLongerShows) {
    const Ref<PublicityView> strip = m_View->m_PublicityView;
    m_Bar->m_TrandHandle->sceneObject()->SetActive(true);
    Step(2);
    const Ref<PublicityItem> item = strip->Items()[0];
    ExpectLatePictureDropped([&](const VodInfoItem& film) { item->Refresh(film, {}); }, item->m_Icon);
}

// The trends list's bar is one row's share long, never below 0.1; it and the list move each
// other, and the strip above the rows follows the content.
TEST_F(VodCategoryTest, TheTrendsBarSizesToTheRowsAndMovesWithTheListAndTheStripFollowsTheContent) {
    const Ref<CategroyFilmItemsHandle> trends = m_Bar->m_TrandHandle;
    trends->sceneObject()->SetActive(true);
    ASSERT_TRUE(trends->m_Scrollbar);
    Answer(VodChannelType::CONtv, "", 8, 8);
    trends->OnShowInit(VodChannelType::CONtv, "", 1, 100);
    // Eight films make two rows, and one row's share is 1 / 2.
    EXPECT_FLOAT_EQ(trends->m_Scrollbar->size(), 0.5f);
    Answer(VodChannelType::CONtv, "", 80, 80);
    trends->OnShowInit(VodChannelType::CONtv, "", 1, 100);
    // Eighty films make 20 rows, whose share of 1 / 20 = 0.05 is raised to the lower limit of 0.1.
    EXPECT_FLOAT_EQ(trends->m_Scrollbar->size(), 0.1f) << "20 rows";
    Step(2);
    const Ref<engine::ScrollRect> scroll = trends->m_Tool->sceneObject()->GetComponent<engine::ScrollRect>();
    trends->m_Scrollbar->SetValue(0.3f);
    // Bar and list count in opposite directions, so each is one minus the other: 0.3 on the bar is
    // 0.7 on the list, and 0.25 on the list is 0.75 on the bar.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.7f, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    Step(1);
    EXPECT_NEAR(trends->m_Scrollbar->value(), 0.75f, 1e-3f);
    // The strip is not moved by the scrolling itself. Its height is the content's plus a fixed
    // offset, checked here after the list has moved.
    EXPECT_NEAR(trends->m_ProgramTrans->position().y, trends->m_Content->position().y + trends->m_ProgramOffsetY, 1e-4f);
}

// The older featured item travels from marker 0 over marker 1 to marker 2 and then runs its action
// once, unhovered; at place 0 it stands at marker 0 at once, and place 2 ends at marker 4 silently.
TEST_F(VodCategoryTest, AnOlderFeaturedItemTravelsOverItsTwoMarkersAndReportsItsRestAtPlaceOne) {
    Ref<engine::SceneObject> object = engine::SceneObject::Create("Old");
    Ref<PublicityItemOld> item = object->AddComponent<PublicityItemOld>();
    for (int i = 0; i < 5; ++i) {
        Ref<engine::SceneObject> marker = engine::SceneObject::Create("Marker" + std::to_string(i));
        // The markers stand at x = 0, 100, 200, 300 and 400, so a position divided by 100 gives
        // the marker reached.
        marker->transform()->SetLocalPosition(engine::Vector3(100.0f * static_cast<float>(i), 0, 0));
        item->m_PosTransList.push_back(marker->transform());
    }
    Step(1);  // it starts with its move flag cleared
    std::vector<bool> calls;
    item->SetInitPos(0, [&](bool isMove) { calls.push_back(isMove); });
    EXPECT_FLOAT_EQ(object->transform()->localPosition().x, 0.0f);
    item->SetIndex(1);
    float nearest = 1e9f;
    // Keeps the closest approach to marker 1 at x = 100, since the item does not stop there for
    // good. The limit of 600 frames, 6 s, turns an item that never rests into a failure below
    // instead of an endless loop.
    for (int frame = 0; frame < 600 && item->IsMoving(); ++frame) {
        Frames(1, 0.01f);
        nearest = std::min(nearest, std::abs(object->transform()->localPosition().x - 100.0f));
    }
    EXPECT_FALSE(item->IsMoving());
    EXPECT_LT(nearest, 0.02f) << "it passes marker 1";
    EXPECT_FLOAT_EQ(object->transform()->localPosition().x, 200.0f);
    EXPECT_EQ(calls, std::vector<bool>{true});
    // With three places, index 3 wraps round to place 0, where the item stands at once without
    // travelling.
    item->SetIndex(3);
    EXPECT_FLOAT_EQ(object->transform()->localPosition().x, 0.0f) << "place 0";
    item->SetIndex(2);
    for (int frame = 0; frame < 600 && item->IsMoving(); ++frame) Frames(1, 0.01f);
    EXPECT_FLOAT_EQ(object->transform()->localPosition().x, 400.0f);
    // Only the rest at place 1 ran the action. Neither the jump to place 0 nor the arrival at
    // marker 4 added a call.
    EXPECT_EQ(calls.size(), 1u);
}

// An address that cannot be downloaded at all asks nothing and logs the panel's own error.
TEST_F(VodCategoryTest, APictureAddressThatCannotBeAskedLogsThePanelsError) {
    // The featured strip must be active for its items to exist: the film is given to Items().at(0)
    // below, which would throw on an empty strip.
    m_Bar->m_TrandHandle->sceneObject()->SetActive(true);
    const Ref<CategoryFilmItemRoot> row = ShowFourFilms(2);
    VodInfoItem film = Film("bad", "Bad");
    film.image = "not an address";
    film.recommendPicUrl = "not an address";
    film.recommendedPositionPic1080.url = "not an address";
    film.screenshot = {{"not an address", 0}};
    ASSERT_TRUE(row);
    row->m_ItemList[0]->SetItem(film);
    const Ref<PublicityItem> item = m_View->m_PublicityView->Items().at(0);
    item->Refresh(film, {});
    item->m_PubDetailView->RefreshDetailInfo(film);
    for (const char* error : {"CategoryFilmItemView, DownloadImages is error!", "PublicityItem, RequestBgTexture is error!",
                              "PublicityItem, RequestTexture is error!", "PublicityDetailView, RequestVerticalTexture is error!",
                              "PublicityDetailView, RequestPoster0Texture is error!"})
        EXPECT_EQ(LogCount(error), 1u) << error;
}

}  // namespace
}  // namespace dirudu
