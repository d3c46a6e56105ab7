#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "apps/media/LiveWindowViews.h"
#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/vod/CategoryFilmItemRoot.h"
#include "apps/media/vod/CategoryFilmItemView.h"
#include "apps/media/vod/CategroyFilmItemsHandle.h"
#include "apps/media/vod/VodProgramCategoryItem.h"
#include "apps/media/vod/VodWindowView.h"
#include "apps/media/windows/HandleViews.h"
#include "apps/media/windows/LiveProgramMainView.h"
#include "apps/media/windows/LiveWindowViewManager.h"
#include "apps/media/windows/TVCategoryItem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/tests/net/NetTestServer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/persistence/DataPersistence.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/shell/tests/features/FeatureFixture.h"
#include "mvc/Facade.h"
#include "sdk/core/controller/ControllerButton.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/providers/EditorControllerProvider.h"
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

std::vector<VodInfoItem> Films(int count, const std::string& prefix = "f") {
    std::vector<VodInfoItem> films;
    for (int i = 0; i < count; ++i) films.push_back(Film(prefix + std::to_string(i), "Film " + std::to_string(i)));
    return films;
}

TEST(VodProgramCategoryItemTest, ButtonsFadeTowardsTheBarEndsAndNeverLeaveZeroToOne) {
    struct Case {
        float distance, alpha;
    };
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
        LiveFacade::GetInstance()->RegisterProxy(m_Proxy);
        DataPersistence::Set<std::string>(LiveInfoProxy::VodHistoryInfoKey, "");
        VodViewManager::CurrentVodChannelType = VodChannelType::CONtv;
        LiveInfoProxy::CategroryPageNumDic.clear();
        // The service asks for the names when it is made: its answer comes before the names set here.
        ASSERT_TRUE(engine::nettest::RunFramesUntil(*Host, [this] {
            return !m_Proxy->VodClassficationDic.empty() || LogCount(LiveInfoProxy::ClassificationTag) > 0;
        }));
        // A category address known: the view asks for the names no more.
        m_Proxy->CategroryUriDic.emplace("known", "Trends");
        m_Proxy->VodClassficationDic[VodChannelType::CONtv] = {"Trends", "Action", "Comedy"};
        m_Proxy->VodClassficationDic[VodChannelType::Bloody] = {"Trends", "Horror"};
        LiveWindowViewManager::CreateMainView();
        ASSERT_TRUE(VodViewManager::LiveMainView());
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
    Ref<CategoryFilmItemRoot> FirstRow(const Ref<CategroyFilmItemsHandle>& handle) const {
        for (const Ref<IScrollViewItem>& row : handle->m_Tool->DataLink())
            if (row->DataIndex() == 0) return Ref<CategoryFilmItemRoot>(dynamic_cast<CategoryFilmItemRoot*>(row.Get()));
        return nullptr;
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 100.0f + 0.5f), 0.01f); }

    std::shared_ptr<LiveInfoProxy> m_Proxy;
    Ref<LiveProgramMainView> m_View;
    Ref<TVCategoryItem> m_Bar;
};

TEST_F(VodCategoryTest, ChoosingAChannelBuildsItsBarPressesTrendsAndAPressChoosesOneCategory) {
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
    EXPECT_EQ(m_Bar->m_TrandHandle->MaxIndex, 2);

    Answer(VodChannelType::CONtv, "Action", 5, 5);
    action->OnClickBtn();
    EXPECT_TRUE(action->m_BtnView->IsSelected());
    EXPECT_FALSE(trends->m_BtnView->IsSelected());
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
    EXPECT_EQ(grid->MaxIndex, 3);
    EXPECT_EQ(grid->m_Tool->TotalCount(), 3);
    // Ten films: the last row holds two, and the page was short, so there is no page 2.
    const Ref<CategoryFilmItemRoot> row = FirstRow(grid);
    ASSERT_TRUE(row);
    grid->ShowInfo(*row, 2);
    EXPECT_TRUE(row->sceneObject()->activeSelf());
    EXPECT_TRUE(row->m_ItemList[1]->sceneObject()->activeSelf());
    EXPECT_FALSE(row->m_ItemList[2]->sceneObject()->activeSelf());
    EXPECT_FALSE(m_Proxy->VodCategoryQueryDic[VodChannelType::CONtv]["Action"].contains(2));
    grid->ShowInfo(*row, 3);
    EXPECT_FALSE(row->sceneObject()->activeSelf()) << "past the loaded films";

    Answer(VodChannelType::CONtv, "Comedy", 400, 100);
    grid->OnShowInit(VodChannelType::CONtv, "Comedy", 1, 100);
    EXPECT_EQ(grid->MaxIndex, 100);
    grid->ShowInfo(*row, 15);
    EXPECT_FALSE(m_Proxy->VodCategoryQueryDic[VodChannelType::CONtv]["Comedy"].contains(2));
    grid->ShowInfo(*row, 16);
    EXPECT_TRUE(m_Proxy->VodCategoryQueryDic[VodChannelType::CONtv]["Comedy"].contains(2)) << "page 2 asked at row 16";
}

TEST_F(VodCategoryTest, TrendsKeepsItsPlaceForTheSameChannelAndStartsLowerForANewOne) {
    const Ref<CategroyFilmItemsHandle> trends = m_Bar->m_TrandHandle;
    trends->sceneObject()->SetActive(true);
    Answer(VodChannelType::CONtv, "", 40, 40);
    Answer(VodChannelType::Bloody, "", 40, 40);
    trends->OnShowInit(VodChannelType::CONtv, "", 1, 100);
    ASSERT_TRUE(trends->m_Tool->IsInited());
    trends->m_Content->SetAnchoredPosition({0, 300});
    trends->OnShowInit(VodChannelType::CONtv, "", 1, 100);
    EXPECT_FLOAT_EQ(trends->m_Content->anchoredPosition().y, 300);
    VodViewManager::CurrentVodChannelType = VodChannelType::Bloody;
    trends->OnShowInit(VodChannelType::Bloody, "", 1, 100);
    EXPECT_FLOAT_EQ(trends->m_Content->anchoredPosition().y, CategroyFilmItemsHandle::kNewTypeTop);
}

TEST_F(VodCategoryTest, APosterOpensItsFilmUnlessItIsAPlaceholderOrTheTouchPadMoved) {
    const Ref<CategroyFilmItemsHandle> grid = m_Bar->m_Handle;
    grid->sceneObject()->SetActive(true);
    Answer(VodChannelType::CONtv, "Action", 4, 4);
    grid->OnShowInit(VodChannelType::CONtv, "Action", 1, 100);
    Step(1);
    // A slot of a page still loading.
    m_Proxy->VodCategoryListDic[VodChannelType::CONtv]["Action"][1] = VodInfoItem{};
    const Ref<CategoryFilmItemRoot> row = FirstRow(grid);
    ASSERT_TRUE(row);
    grid->ShowInfo(*row, 0);
    const Ref<CategoryFilmItemView> placeholder = row->m_ItemList[1];
    const Ref<CategoryFilmItemView> film = row->m_ItemList[0];
    placeholder->OnClick();
    EXPECT_FALSE(VodViewManager::VodView()) << "a placeholder opens nothing";

    // A press during which the touch pad moved more than 0.08 is a drag.
    EditorControllerProvider::SetControllerIsTouching(true);
    EditorControllerProvider::SetControllerTouchPoint(0, 0);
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
    EditorControllerProvider::SetControllerTouchPoint(0.15f, 0);
    Step(2);
    EXPECT_FALSE(film->TouchMoved()) << "0.05 is no drag";
    EditorControllerProvider::SetControllerButtonState(ControllerButton::TRIGGER, 0);
    EditorControllerProvider::SetControllerIsTouching(false);
    Step(2);
    film->OnClick();
    ASSERT_TRUE(VodViewManager::VodView());
    EXPECT_EQ(VodViewManager::VodView()->Item().id, "Action0");
    EXPECT_FALSE(m_View->sceneObject()->activeSelf()) << "the main view hides";
}

TEST_F(VodCategoryTest, ALatePictureForAFilmThePosterNoLongerShowsIsDropped) {
    engine::nettest::TestServer server;
    auto png = [](int side) {
        const auto bytes = engine::Object::New<engine::Texture2D>(side, side)->EncodeToPNG();
        return std::string(bytes.begin(), bytes.end());
    };
    const std::string small = png(4), large = png(8);
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    server.server().Get("/slow.png", [&](const httplib::Request&, httplib::Response& response) {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::seconds(10), [&] { return released; });
        response.set_content(small, "image/png");
    });
    server.server().Get("/fast.png", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(large, "image/png");
    });
    server.Start();
    const Ref<CategroyFilmItemsHandle> grid = m_Bar->m_Handle;
    grid->sceneObject()->SetActive(true);
    Answer(VodChannelType::CONtv, "Action", 4, 4);
    grid->OnShowInit(VodChannelType::CONtv, "Action", 1, 100);
    Step(1);
    const Ref<CategoryFilmItemRoot> row = FirstRow(grid);
    ASSERT_TRUE(row);
    const Ref<CategoryFilmItemView> poster = row->m_ItemList[0];
    VodInfoItem slow = Film("slow", "Slow"), fast = Film("fast", "Fast");
    slow.image = server.Url("/slow.png");
    fast.image = server.Url("/fast.png");
    poster->SetItem(slow);
    Step(2);
    poster->SetItem(fast);
    auto shownSide = [&] {
        const Ref<engine::Sprite>& sprite = poster->m_Icon->sprite();
        return sprite && sprite->texture() ? sprite->texture()->width() : 0;
    };
    ASSERT_TRUE(engine::nettest::RunFramesUntil(*Host, [&] { return shownSide() == 8; }));
    {
        std::lock_guard lock(mutex);
        released = true;
    }
    changed.notify_all();
    Step(30);
    EXPECT_EQ(shownSide(), 8) << "the earlier film's picture came too late to be shown";
    server.Stop();
}

}  // namespace
}  // namespace dirudu
