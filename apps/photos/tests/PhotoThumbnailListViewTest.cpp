// The album window over the photo module of a simulated phone: its rows, scroll bar, date label,
// cells and their thumbnail pins.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "apps/photos/PhotoRegistrations.h"
#include "apps/photos/PhotoViewDataManager.h"
#include "apps/photos/tests/support/PhotoFeatureFixture.h"
#include "apps/photos/photo/NativeGalleryDataProvider.h"
#include "apps/photos/photo/PhotoFacade.h"
#include "apps/photos/photo/PhotoSingleListView.h"
#include "apps/photos/photo/PhotoInfoProxy.h"
#include "apps/photos/photo/PhotoTextureLoader.h"
#include "apps/photos/photo/PhotoTextureSimpleRefCache.h"
#include "apps/photos/photo/PhotoThumbnailListCellView.h"
#include "apps/photos/photo/PhotoThumbnailListView.h"
#include "apps/photos/photo/PhotoViewHover.h"
#include "apps/photos/photo/UnLimitItem.h"
#include "apps/photos/photo/example/PhotoListView.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector4.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Scrollbar.h"
#include "framework/modules/ModuleManager.h"
#include "framework/time/DateTime.h"
#include "framework/time/TimeUtility.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/MessageDialog_Common.h"
#include "home/shell/features/photo/PhotoModule.h"
#include "home/shell/features/photo/PhotoViews.h"
#include "mvc/Facade.h"
#include "phone/Phone.h"

namespace dirudu::photo {
namespace {

using engine::Ref;
using Window = PhotoThumbnailListView;

class PhotoThumbnailListViewTest : public testing::PhotoFeatureFixture {
protected:
    PhotoThumbnailListViewTest() : PhotoFeatureFixture("thumbnail-window-") {}
    void TearDown() override {
        if (m_Window) engine::Object::DestroyImmediate(m_Window->sceneObject());
        for (const Ref<engine::SceneObject>& single : m_Singles)
            if (single) engine::Object::DestroyImmediate(single);
        TearDownPhotos();
        ClosePhone();
    }
    static std::shared_ptr<PhotoInfoProxy> Model() {
        return PhotoFacade::GetInstance()->RetrieveProxy<PhotoInfoProxy>(PhotoInfoProxy::NAME);
    }
    // An album of count pictures of one size, a day apart, the newest first.
    static AlbumInfo Album(int count, int width = 400, int height = 300, int bucketId = 7) {
        AlbumInfo album;
        album.type = PhotoGalleryType::PGT_Album;
        album.bucketId = bucketId;
        album.bucketDisplayName = "Trip";
        for (int i = 0; i < count; ++i) {
            auto image = std::make_shared<ImageInfo>();
            image->Id = i + 1;
            image->SetWidth(width);
            image->SetHeight(height);
            image->DateAdded = 1780000000 - i * 86400;
            album.photoInfos.push_back(image);
        }
        return album;
    }
    Ref<Window> Show(const AlbumInfo& album) {
        m_Window = Window::Create(nullptr, nullptr);
        EXPECT_TRUE(m_Window);
        if (m_Window) m_Window->UpdateContent(album);
        return m_Window;
    }
    void ScrollContentTo(float y) {
        Ref<engine::RectTransform> content = m_Window->m_LayoutGroup->rectTransform();
        content->SetAnchoredPosition({content->anchoredPosition().x, y});
        m_Window->OnScroll({});
    }
    // Frames while the phone decodes, until the condition holds.
    template <class Condition>
    bool Until(Condition condition) {
        for (int frame = 0; frame < 200 && !condition(); ++frame) {
            if (!m_Phone->Sync()) return false;
            Step(1);
        }
        return condition();
    }
    PhotoTextureSimpleRefCache* Pins() {
        return dynamic_cast<PhotoTextureSimpleRefCache*>(PhotoFacade::GetInstance()->GetPhotoTextureLoader()->GetTextureCache(
            PhotoTextureLoader::CACHE_LRU_THUMBNAIL_REFCOUNT));
    }

    Ref<Window> m_Window;
    std::vector<Ref<engine::SceneObject>> m_Singles;
};

TEST_F(PhotoThumbnailListViewTest, TheBarHidesForAnAlbumThatFitsAndKeepsAVisibleHandleForALongOne) {
    struct Case {
        int count;
        bool shown;
    };
    for (const Case& c : {Case{3, false}, Case{5000, true}}) {
        Ref<Window> window = Show(Album(c.count));
        ASSERT_TRUE(window);
        EXPECT_EQ(window->m_ScrollBar->sceneObject()->activeSelf(), c.shown) << c.count;
        if (c.shown) {
            EXPECT_FLOAT_EQ(window->m_ScrollBar->size(), Window::MIN_HANDLE_SIZE);
        }
        EXPECT_EQ(window->Title(), "Photos-Trip");
        EXPECT_GT(window->ThumbnailCount(), 0);
        EXPECT_LE(window->ThumbnailCount(), std::min(c.count, 40)) << "cells only for the rows in sight";
        const std::shared_ptr<Window::JustifiedLayoutAdapter>& adapter = window->Adapter();
        EXPECT_EQ(adapter->GetItemInfo(-1), nullptr);
        EXPECT_EQ(adapter->GetItemInfo(adapter->Size()), nullptr);
        EXPECT_NE(adapter->GetItemInfo(adapter->Size() - 1), nullptr);
        engine::Object::DestroyImmediate(window->sceneObject());
    }
}

TEST_F(PhotoThumbnailListViewTest, AVideoCellShowsItsDurationWithHoursFromAnHourOn) {
    EXPECT_EQ(PhotoThumbnailListCellView::FormatDuration(5000), "00:05");
    EXPECT_EQ(PhotoThumbnailListCellView::FormatDuration(3599000), "59:59");
    EXPECT_EQ(PhotoThumbnailListCellView::FormatDuration(3600000), "01:00:00");

    AlbumInfo album = Album(1);
    auto video = std::make_shared<VideoInfo>();
    video->SetWidth(1920);
    video->SetHeight(1080);
    video->Duration = 65000;
    album.photoInfos.push_back(video);
    Ref<Window> window = Show(album);
    const std::vector<Ref<PhotoThumbnailListCellView>> cells = window->VisibleCells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_FALSE(cells[0]->m_VideoDuration->sceneObject()->activeSelf()) << "a picture has no duration";
    EXPECT_TRUE(cells[1]->m_VideoDuration->sceneObject()->activeSelf());
    EXPECT_EQ(cells[1]->m_VideoDuration->text(), "01:05");
    EXPECT_EQ(cells[1]->m_VideoDurationHover->text(), "01:05");
}

TEST_F(PhotoThumbnailListViewTest, WithNineSinglePhotosOpenAClickTellsTheLimitOnceWhileItIsShown) {
    Ref<Window> window = Show(Album(4));
    const Ref<PhotoThumbnailListCellView> cell = window->VisibleCells().front();
    const auto click = [&] {
        cell->OnHover();
        cell->OnClick();
    };
    click();
    Ref<DialogContainer> dialogs = DialogContainer::Instance();
    EXPECT_FALSE(dialogs->current()) << "below the limit nothing is refused";
    EXPECT_FALSE(cell->IsHover()) << "the click lets the cell down";
    ASSERT_EQ(PhotoViewDataManager::SingleCount(), 1) << "the click opened its window";

    // Up to the limit exactly: the click's own window and eight more.
    while (PhotoViewDataManager::SingleCount() < PhotoViewDataManager::m_SingleMaxCount) {
        EXPECT_TRUE(PhotoViewDataManager::IsCanCreateSingleView());
        m_Singles.push_back(engine::SceneObject::Create("Single"));
        PhotoViewDataManager::AddPhotoSingleListView(m_Singles.back()->AddComponent<PhotoSingleListView>());
    }
    EXPECT_FALSE(PhotoViewDataManager::IsCanCreateSingleView());
    click();
    click();
    EXPECT_EQ(PhotoViewDataManager::SingleCount(), PhotoViewDataManager::m_SingleMaxCount) << "no further window";
    ASSERT_TRUE(dialogs->current());
    EXPECT_EQ(dialogs->pendingCount(), 0u);
    const Ref<MessageDialog_Common> shown = dialogs->current().As<MessageDialog_Common>();
    ASSERT_TRUE(shown);
    EXPECT_NE(shown->MessageText().find('9'), std::string::npos) << shown->MessageText();
    EXPECT_FLOAT_EQ(shown->m_AliveTimeout, 3.0f);
    dialogs->CloseDialog(shown->id);
    click();
    EXPECT_TRUE(dialogs->current()) << "once it has gone the limit is told again";
    dialogs->CloseDialog(dialogs->current()->id);
}

TEST_F(PhotoThumbnailListViewTest, DraggingTheBarMovesTheRowsAndTheDateWhileTheLayoutLeavesTheHeldBarAlone) {
    Ref<Window> window = Show(Album(400));
    Step(1);  // the first frame labels the top
    const std::string top = window->m_TimeText->text();
    EXPECT_EQ(top, Window::DateText(1780000000));

    window->SetScrollbarDown(true);
    window->m_ScrollBar->SetValue(0.5f);
    const Ref<engine::RectTransform> content = window->m_LayoutGroup->rectTransform();
    EXPECT_GT(content->anchoredPosition().y, 1000.0f);
    EXPECT_FLOAT_EQ(window->ScrollBarValue(), 0.5f);
    window->OnScroll({});
    const JustifiedLayoutGroup& layout = *window->m_LayoutGroup;
    ASSERT_LT(layout.RowSlideStart(), layout.RowSlideEnd());
    const int first = layout.Rows()[static_cast<std::size_t>(layout.RowSlideStart())]->ItemStartIndex;
    EXPECT_GT(first, 100) << "the rows in sight are those half way down";
    EXPECT_NE(window->m_TimeText->text(), top);
    EXPECT_FLOAT_EQ(window->m_ScrollBar->value(), 0.5f) << "not moved back while held";

    window->SetScrollbarDown(false);
    ScrollContentTo(0.0f);
    EXPECT_FLOAT_EQ(window->m_ScrollBar->value(), 0.0f) << "released, the bar follows the rows";
}

TEST_F(PhotoThumbnailListViewTest, AReloadAfterRemovalsKeepsTheRelativeScrollPosition) {
    AlbumInfo album = Album(300, 400, 300, 4242);
    Model()->DefaultAlbumList.push_back(album);
    Ref<Window> window = Show(album);
    window->OnChangeScrollBar(0.5f);
    window->OnScroll({});
    AlbumInfo* kept = Model()->GetDefaultAlbumInfo(4242);
    ASSERT_NE(kept, nullptr);
    kept->photoInfos.resize(150);
    window->RemovePhotoInThumbnailView();
    window->OnScroll({});  // as the scroll view reports the content's move
    EXPECT_EQ(window->Adapter()->Size(), 150);
    const JustifiedLayoutGroup& layout = *window->m_LayoutGroup;
    ASSERT_LT(layout.RowSlideStart(), layout.RowSlideEnd());
    const int first = layout.Rows()[static_cast<std::size_t>(layout.RowSlideStart())]->ItemStartIndex;
    EXPECT_GT(first, 40);
    EXPECT_LT(first, 110) << "about half way down the shorter album";

    // The registry reloads an album's windows after a gallery change the same way.
    PhotoViewDataManager::AddPhotoThumbnailListView(window);
    window->OnChangeScrollBar(0.5f);
    kept->photoInfos.resize(100);
    PhotoViewDataManager::RefreshPhotoViews({4242});
    window->OnScroll({});
    EXPECT_EQ(window->Adapter()->Size(), 100);
    EXPECT_NEAR(window->ScrollBarValue(), 0.5f, 0.05f);
    std::size_t mapped = 0;
    for (const auto& [row, items] : Model()->GetImageInfosInThumViewDic(4242)) mapped += items.size();
    EXPECT_EQ(mapped, 100u) << "the row map is built anew";
    ASSERT_LT(layout.RowSlideStart(), layout.RowSlideEnd());
    const int again = layout.Rows()[static_cast<std::size_t>(layout.RowSlideStart())]->ItemStartIndex;
    EXPECT_GT(again, 25);
    EXPECT_LT(again, 75);

    window->RefreshThumbnailView();
    AlbumInfo other = Album(5, 400, 300, 99);
    window->UpdateContent(other);
    window->RemovePhotoInThumbnailView();
    EXPECT_EQ(window->Adapter()->Size(), 5) << "an album the model lacks leaves the window as it is";
}

TEST_F(PhotoThumbnailListViewTest, ScrollingAnAlbumThroughAndClosingItLeavesNoThumbnailPinned) {
    const std::vector<ImageInfo> images = PhotoFacade::GetInstance()->GetGalleryDataProvider()->GetImageInfos<ImageInfo>();
    ASSERT_FALSE(images.empty());
    AlbumInfo album;
    album.type = PhotoGalleryType::PGT_Album;
    album.bucketId = 5;
    album.bucketDisplayName = "Many";
    std::set<std::string> uris;
    for (int i = 0; i < 300; ++i) {
        album.photoInfos.push_back(std::make_shared<ImageInfo>(images[static_cast<std::size_t>(i) % images.size()]));
        uris.insert(album.photoInfos.back()->Uri());
    }
    Ref<Window> window = Show(album);
    const auto pinned = [&] {
        int total = 0;
        for (const std::string& uri : uris) total += Pins()->GetUriCount(uri);
        return total;
    };
    ASSERT_TRUE(Until([&] { return pinned() > 0; })) << "the cells in sight pin their thumbnails";
    for (float y = 0.0f; y < window->m_LayoutGroup->LayoutTotalHeight(); y += 400.0f) {
        ScrollContentTo(y);
        ASSERT_TRUE(m_Phone->Sync());
        Step(1);
    }
    EXPECT_GT(window->PooledCellCount(), 0u);
    EXPECT_LE(pinned(), window->ThumbnailCount()) << "pooled cells hold no pin";
    window->SetViewState(false);
    EXPECT_EQ(pinned(), 0) << "a closed window keeps nothing out of eviction";
    window->SetViewState(true);
    ASSERT_TRUE(Until([&] { return pinned() > 0; }));
    engine::Object::DestroyImmediate(window->sceneObject());
    EXPECT_EQ(pinned(), 0) << "nor does a destroyed one";
}

TEST_F(PhotoThumbnailListViewTest, TheDateLabelShowsTheDayInTheLocalTimeZone) {
    const char* saved = std::getenv("TZ");
    const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;
    setenv("TZ", "CET-1", 1);  // UTC+1 all year
    struct Case {
        int hour, minute, day;
    };
    std::vector<std::string> shown, expected;
    // 23:30 UTC is already the next day here; 16:30 UTC is not yet, though it would be at UTC+8.
    for (const Case& c : {Case{23, 30, 2}, Case{16, 30, 1}}) {
        const std::int64_t at =
            TimeUtility::ConvertDateTimeToUnixTime(DateTime(2026, 7, 1, c.hour, c.minute, 0, 0, DateTimeKind::Utc));
        AlbumInfo album = Album(1);
        album.photoInfos[0]->DateAdded = static_cast<std::int32_t>(at);
        Ref<Window> window = Show(album);
        Step(1);
        shown.push_back(window->m_TimeText->text());
        expected.push_back(DateTime(2026, 7, c.day).ToString("d"));
        engine::Object::DestroyImmediate(window->sceneObject());
    }
    if (previous)
        setenv("TZ", previous->c_str(), 1);
    else
        unsetenv("TZ");
    EXPECT_EQ(shown, expected);
}

TEST_F(PhotoThumbnailListViewTest, GatheredWindowsGlideOntoTheirSlotAndFollowItInTheTheatre) {
    Ref<Window> window = Show(Album(2));
    Step(1);
    window->m_ARInteractiveItem->Deselected();  // opened, the window rides the laser until dropped
    Ref<engine::SceneObject> slot = engine::SceneObject::Create("Slot");
    slot->transform()->SetPosition(engine::Vector3(1, 0.5f, 2));
    window->SetCollectPosAndRotation(slot->transform(), 0.6f);
    EXPECT_TRUE(window->transform()->localScale() == engine::Vector3::one * 0.6f);
    ASSERT_TRUE(window->IsCollect());
    Step(2);
    EXPECT_GT((window->transform()->position() - slot->transform()->position()).Magnitude(), 0.01f) << "gliding, not jumping";
    Step(200);
    EXPECT_FALSE(window->IsCollect()) << "stopped on arrival";
    EXPECT_LT((window->transform()->position() - slot->transform()->position()).Magnitude(), 0.002f);

    Ref<engine::SceneObject> main = engine::SceneObject::Create("Main");
    window->SetCollectPosAndRotation(main->transform(), slot->transform(), 0.3f);
    EXPECT_TRUE(window->transform()->parent() == main->transform());
    slot->transform()->SetPosition(engine::Vector3(-1, 0, 3));
    Step(1);
    EXPECT_LT((window->transform()->position() - slot->transform()->position()).Magnitude(), 1e-4f) << "follows each frame";
    window->SetDisCollect(nullptr);
    slot->transform()->SetPosition(engine::Vector3(0, 0, 5));
    Step(1);
    EXPECT_GT((window->transform()->position() - slot->transform()->position()).Magnitude(), 1.0f);
    engine::Object::DestroyImmediate(slot);
    engine::Object::DestroyImmediate(main);
}

TEST_F(PhotoThumbnailListViewTest, PointedPartsGrowAndAPointedCellLiftsItsCopyTowardsTheWearer) {
    Ref<Window> window = Show(Album(3));
    window->transform()->SetPosition(engine::Vector3(0.3f, 0, 2));
    const Ref<PhotoThumbnailListCellView> cell = window->VisibleCells().front();
    const Ref<engine::Transform> icon = cell->m_Icon->transform();
    const Ref<engine::Camera> camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    const float distance = (camera->transform()->position() - icon->position()).Magnitude();
    ASSERT_GT(distance, 1.0f);
    cell->OnHover();
    EXPECT_TRUE(icon->sceneObject()->activeSelf());
    Step(70);
    EXPECT_NEAR(icon->localPosition().z, -2.0f * distance, 1e-3f);
    EXPECT_NEAR(icon->localScale().x, 1.05f, 1e-4f);
    cell->OnOut();
    EXPECT_FALSE(icon->sceneObject()->activeSelf());
    Step(70);
    EXPECT_NEAR(icon->localPosition().z, 0.0f, 1e-4f) << "played back";

    // Scale factors of the scroll bar's handle and of a photo element over hover, press and release.
    Ref<engine::SceneObject> handle = engine::SceneObject::Create("Handle");
    Ref<PhotoThumbnailScrollbarView> bar = handle->AddComponent<PhotoThumbnailScrollbarView>();
    bar->OnHover();
    Step(30);
    EXPECT_NEAR(handle->transform()->localScale().x, 1.3f, 1e-4f);
    bar->OnOut();
    Step(30);
    EXPECT_NEAR(handle->transform()->localScale().x, 1.0f, 1e-4f);

    Ref<engine::SceneObject> element = engine::SceneObject::Create("Element");
    Ref<PhotoViewHover> hover = element->AddComponent<PhotoViewHover>();
    std::vector<float> scales;
    for (const auto& act : std::vector<std::function<void()>>{[&] { hover->OnHover(); }, [&] { hover->ClickDown(); },
                                                             [&] { hover->ClickUp(); }, [&] { hover->OnOut(); }}) {
        act();
        Step(30);
        scales.push_back(element->transform()->localScale().x);
    }
    ASSERT_EQ(scales.size(), 4u);
    EXPECT_NEAR(scales[0], 1.1f, 1e-4f);
    EXPECT_NEAR(scales[1], 0.99f, 1e-4f) << "the press shrinks the scale it finds";
    EXPECT_NEAR(scales[2], 1.1f, 1e-4f);
    EXPECT_NEAR(scales[3], 1.0f, 1e-4f);
    engine::Object::DestroyImmediate(handle);
    engine::Object::DestroyImmediate(element);
}

TEST_F(PhotoThumbnailListViewTest, TheExampleListShowsThePhonesImagesInRowsUnderItsFadeBand) {
    example::PhotoListView::BuildScene();
    Ref<engine::SceneObject> root = engine::SceneObject::Find("PhotoListExample");
    ASSERT_TRUE(root);
    Ref<example::PhotoListView> list = root->GetComponent<example::PhotoListView>();
    ASSERT_TRUE(list);
    Step(2);
    EXPECT_EQ(LogCount("[TestScrollView] Start: image infos count 9"), 1u);
    ASSERT_FALSE(list->m_LayoutGroup->Rows().empty());
    const auto shown = [&] {
        const JustifiedLayoutGroup::Row& row = *list->m_LayoutGroup->Rows().front();
        return !row.IsEmpty() && static_cast<const example::PhotoListItemView*>(row.m_Views.front())->HasPicture();
    };
    EXPECT_TRUE(Until(shown)) << "the first row's pictures load through the example's own loader";
    EXPECT_TRUE(example::PhotoListView::TextureLoader()->GetTextureCache(example::PhotoListView::CACHE));
    EXPECT_TRUE(list->m_Scrollbar->sceneObject()->activeSelf()) << "never hidden";

    // The band is the viewport's left and right edge in the canvas's units.
    Ref<engine::RawImage> fade = root->transform()->Find("Fade")->sceneObject()->GetComponent<engine::RawImage>();
    const engine::Vector4 band = fade->material()->GetVector(example::PhotoMask::FADE_MASK_RECT);
    EXPECT_NEAR(band.x, -420.0f, 0.01f);
    EXPECT_NEAR(band.y, 380.0f, 0.01f);
    EXPECT_FLOAT_EQ(band.z, 0.0f);
    engine::Object::DestroyImmediate(root);
}

}  // namespace
}  // namespace dirudu::photo

namespace dirudu::photo {
namespace {

class PhotoThumbnailFixedRowsTest : public PhotoThumbnailListViewTest {
protected:
    void SetUp() override {
        PhotoThumbnailListView::m_IsJustified = false;
        PhotoThumbnailListViewTest::SetUp();
    }
    void TearDown() override {
        PhotoThumbnailListViewTest::TearDown();
        PhotoThumbnailListView::m_IsJustified = true;
    }
};

TEST_F(PhotoThumbnailFixedRowsTest, WithTheSwitchOffTheAlbumShowsInRecycledFixedRows) {
    // 400 x 300 pictures are 200 wide at the row's 150: a row closes at five (1025 with their gaps),
    // scaled down to the row's 910.
    Ref<Window> window = Show(Album(60));
    LoopScrollView* loop = window->GetLoopScrollView();
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(window->m_LayoutGroup, nullptr) << "no justified layout in this mode";
    // 960 high: seven rows of 155 in sight and two spare, whatever the album's length.
    EXPECT_EQ(loop->ChildList().size(), 9u);
    EXPECT_EQ(loop->m_MaxCount, 12);
    const auto* row = dynamic_cast<const UnLimitItem*>(loop->ChildList()[0].get());
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->objs.size(), 5u);
    EXPECT_NEAR(row->objs[0]->m_RectTrans->sizeDelta().x, 200.0f * (910.0f - 25.0f) / (1025.0f - 25.0f), 0.01f);
    EXPECT_TRUE(row->objs[0]->GetImageInfo());
    EXPECT_EQ(row->objs[0]->GetImageInfo()->Id, 1);

    window->OnCloseUI();
    EXPECT_TRUE(window->UnLimitItems().empty()) << "closing gives every row back";
}

}  // namespace
}  // namespace dirudu::photo
