/*
 * Tests the window that shows one photo or video at a time: first its static rules for fitting,
 * paging and rotating, then the window over a simulated gallery, and last its video screens. A
 * window test opens an album first, which sets the thumbnail window and bucket id that opening a
 * single window relies on. Work done on the phone's threads is awaited by syncing the phone and
 * running frames until a condition holds. Opened windows are registered in PhotoViewDataManager,
 * through which a delete or an emptied album in one window reaches the others.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "apps/photos/PhotoRegistrations.h"
#include "apps/photos/PhotoViewDataManager.h"
#include "apps/photos/tests/support/PhotoFeatureFixture.h"
#include "apps/photos/photo/PhotoFacade.h"
#include "apps/photos/photo/PhotoInfoProxy.h"
#include "apps/photos/photo/PhotoSingleListView.h"
#include "apps/photos/photo/PhotoTextureLoader.h"
#include "apps/photos/photo/PhotoTextureSimpleRefCache.h"
#include "apps/photos/photo/PhotoThumbnailListView.h"
#include "apps/photos/photo/VideoScreen.h"
#include "apps/photos/player/VideoPlayerBase.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/android/natives/NativeActivity.h"
#include "foundation/android/natives/NativeContentResolver.h"
#include "framework/modules/ModuleManager.h"
#include "framework/time/TimeUtility.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/shell/features/photo/PhotoModule.h"
#include "home/shell/features/photo/PhotoViews.h"
#include "phone/Phone.h"
#include "phone/media/MediaStore.h"
#include "sdk/input/laser/LaserRaycastTarget.h"

#include <DiruduSourceDir.h>

namespace dirudu::photo {
namespace {

using engine::Ref;
namespace fs = std::filesystem;

// A player that records what the screen asks of it; its media is known once Ready() ran.
class RecordingPlayer : public VideoPlayerBase {
public:
    void Load(const std::string& uri) override { loaded.push_back(uri); }
    void Play() override { playing = true; }
    void Pause() override { playing = false; }
    void Stop() override { playing = false; }
    // Records the request without moving the position, so a test sets position itself when it
    // wants the screen to show another time.
    void SeekTo(float positionMs) override { seeks.push_back(positionMs); }
    float GetDuration() const override { return duration; }
    float GetCurrentPosition() const override { return position; }
    bool IsPlaying() const override { return playing; }
    void Ready() {
        // Set before the event fires, because listeners may ask for the length while they handle
        // it. 200,000 ms make the slider sums easy: a quarter is 50,000.
        duration = 200000.0f;
        OnVideoReady.Invoke();
    }

    std::vector<std::string> loaded;
    std::vector<float> seeks;
    bool playing = false;
    // Stays negative until Ready(), the sign that the media's length is not known yet.
    float duration = -1.0f;
    float position = 0.0f;
};

TEST(PhotoSingleListViewRulesTest, FitsPicturesIntoTheBox) {
    // The box is 960 x 470. For 1920 x 1080 the factors are 960 / 1920 = 0.5 and 470 / 1080 =
    // 0.435; the smaller one wins and gives 835.56 x 470. A picture that already fits, such as 640
    // x 360, is not enlarged.
    const struct {
        float width, height, fittedWidth, fittedHeight;
    } cases[] = {
        {800, 400, 800, 400},          {1920, 1080, 835.5556f, 470}, {3000, 1000, 960, 320},
        {400, 800, 235, 470},          {640, 360, 640, 360},         {960, 470, 960, 470},
    };
    for (const auto& c : cases) {
        float w = 0, h = 0;
        VideoScreen::FitSize(c.width, c.height, 960, 470, w, h);
        // A tolerance is needed because the expected 835.5556 is itself rounded.
        EXPECT_NEAR(w, c.fittedWidth, 0.01f) << c.width << " x " << c.height;
        EXPECT_NEAR(h, c.fittedHeight, 0.01f) << c.width << " x " << c.height;
    }
}

TEST(PhotoSingleListViewRulesTest, ChoosesTheNextItemAfterARemoval) {
    const struct {
        // Both indices count positions before the removal. Removing item 0 of 5 gives 1, and that
        // item becomes number 0 once the list has closed up.
        int current, count;
        bool rightMove;
        int next;
    } cases[] = {
        {0, 5, false, 1}, {0, 5, true, 1},  // the first: the one after it
        {4, 5, false, 3},                   // the last: the one before it
        {2, 5, true, 1},                    // a middle one after a move to a lower position
        {2, 5, false, 3},                   // a middle one otherwise
    };
    for (const auto& c : cases)
        EXPECT_EQ(PhotoSingleListView::NextIndexAfterRemoval(c.current, c.count, c.rightMove), c.next)
            << c.current << " of " << c.count;
}

TEST(PhotoSingleListViewRulesTest, RotatesPixelsCounterClockwiseAndSwapsTheSize) {
    // 3 x 2, rows from the bottom: red channel = x, green = y.
    std::vector<engine::Color> source;
    // Rows are the outer loop, so pixel (x, y) lies at index y * 3 + x, the layout that
    // RotatePixels is given with width 3.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) source.emplace_back(static_cast<float>(x), static_cast<float>(y), 0.0f, 1.0f);
    const std::vector<engine::Color> rotated = PhotoSingleListView::RotatePixels(source, 3, 2);
    ASSERT_EQ(rotated.size(), 6u);
    // Now 2 wide and 3 high: (x = j, y = i) shows the source's (x = i, y = 1 - j).
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            // The result is two pixels wide, hence i * 2 + j. For i = 2 and j = 0 this is index 4,
            // which must hold the source's pixel (2, 1): red 2, green 1.
            const engine::Color& pixel = rotated[static_cast<std::size_t>(i) * 2 + j];
            EXPECT_EQ(pixel.r, static_cast<float>(i)) << j << "," << i;
            EXPECT_EQ(pixel.g, static_cast<float>(1 - j)) << j << "," << i;
        }
}

TEST(PhotoSingleListViewRulesTest, TheNearestPageWinsAndTiesGoToTheFirst) {
    // 0.6 is 0.1 away from page 2 and 0.15 from page 3. 0.125 lies exactly between pages 0 and 1,
    // and floats hold these values without rounding, so it is a true tie.
    const std::vector<float> pages = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    EXPECT_EQ(PhotoSingleListView::NearestPage(pages, 0.6f), 2);
    EXPECT_EQ(PhotoSingleListView::NearestPage(pages, 0.125f), 0);
    EXPECT_EQ(PhotoSingleListView::NearestPage(pages, 1.0f), 4);
}

class PhotoSingleListViewTest : public testing::PhotoFeatureFixture {
protected:
    PhotoSingleListViewTest() : PhotoFeatureFixture("single-window-") {}
    void TearDown() override {
        // The single windows close first and get 20 frames to do so, then the thumbnail window
        // they were created under is destroyed, and the phone closes last, after the photo feature
        // is torn down.
        PhotoViewDataManager::RemoveAllPhotoSingleListView();
        Step(20);
        // Null when a test ended before OpenAlbum had created the window.
        if (m_Window) engine::Object::DestroyImmediate(m_Window->sceneObject());
        TearDownPhotos();
        ClosePhone();
    }
    static std::shared_ptr<PhotoInfoProxy> Model() {
        return PhotoFacade::GetInstance()->RetrieveProxy<PhotoInfoProxy>(PhotoInfoProxy::NAME);
    }
    // Lets the phone's threads finish their work, then runs a frame, until the condition holds. The
    // player decodes in real time on its own thread, so the limit is a generous minute, not frames.
    template <class Condition>
    bool Until(Condition condition) {
        // Uses the steady clock, so a change of the system time cannot shorten or stretch the
        // limit.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // The condition is asked before the first sync, so one that already holds runs no frame.
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            if (!m_Phone->Sync()) return false;
            Step(1);
        }
        // Asked once more, so a condition met by the last frame before the deadline still counts.
        return condition();
    }
    // The phone's album of that name, its thumbnail window open.
    const AlbumInfo* OpenAlbum(const std::string& name) {
        bool answered = false;
        // The albums arrive through a callback after the phone's query, so the list is not read
        // until the flag is set.
        Model()->QueryAlbumList([&](const std::vector<AlbumInfo>&) { answered = true; });
        if (!Until([&] { return answered; })) return nullptr;
        // Called without a callback: the list is read from the model directly after it.
        Model()->GetDefaultAlbumList(nullptr);
        for (const AlbumInfo& album : Model()->DefaultAlbumList) {
            if (album.bucketDisplayName != name) continue;
            m_Window = PhotoThumbnailListView::Create(nullptr, nullptr);
            m_Window->UpdateContent(album);
            PhotoViewDataManager::AddPhotoThumbnailListView(m_Window);
            m_BucketId = album.bucketId;
            // The album belongs to the model, not to the caller. After a change that makes the
            // model read the gallery again, ask for it anew instead of keeping this pointer.
            return Model()->GetDefaultAlbumInfo(album.bucketId);
        }
        // No album has that name; the tests check for null before they go on.
        return nullptr;
    }
    // Needs OpenAlbum first, for both the parent window and the bucket id. The item must come from
    // that album.
    Ref<PhotoSingleListView> OpenSingle(const std::shared_ptr<PhotoInfo>& item) {
        Ref<PhotoSingleListView> view = PhotoSingleListView::CreatePhotoSingleListView(m_Window->transform(), m_Window->transform());
        EXPECT_TRUE(view);
        // EXPECT_TRUE records the failure but does not leave the function, so null is caught here
        // before it is used.
        if (!view) return view;
        view->UpdateContent(m_BucketId, item);
        // Without registration the window would not follow a delete made in another one, nor be
        // closed by RemoveAllPhotoSingleListView.
        PhotoViewDataManager::AddPhotoSingleListView(view);
        return view;
    }
    int Pins(const std::string& uri) {
        auto* cache = dynamic_cast<PhotoTextureSimpleRefCache*>(
            PhotoFacade::GetInstance()->GetPhotoTextureLoader()->GetTextureCache(PhotoTextureLoader::CACHE_LRU_ORIGINAL_REFCOUNT));
        // -1 keeps a missing cache apart from a picture that has no pins.
        return cache ? cache->GetUriCount(uri) : -1;
    }
    // Lets the window settle on its page.
    void Settle() { Step(30); }

    Ref<PhotoThumbnailListView> m_Window;
    // Set by OpenAlbum; the value 0 has no meaning before that.
    int m_BucketId = 0;
};

TEST_F(PhotoSingleListViewTest, ArrowsStopAtBothEndsAndADragMovesOnePageAtMost) {
    const AlbumInfo* album = OpenAlbum("Travel");
    ASSERT_NE(album, nullptr);
    ASSERT_EQ(album->Count(), 3);
    Ref<PhotoSingleListView> view = OpenSingle(album->photoInfos[0]);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetImageIndex(), 0);
    EXPECT_FALSE(view->IsLeftShown());
    EXPECT_TRUE(view->IsRightShown());
    // Three pages spread evenly over the scroll range: page p rests at p / 2.
    EXPECT_EQ(view->PosList(), (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(view->Title(), "IMG" + view->CurrentImageInfo()->DisplayName) << "the bar names the item shown";

    // A drag all the way across moves one page.
    view->m_ScrollRect->SetHorizontalNormalizedPosition(1.0f);
    view->OnEndDrag();
    EXPECT_EQ(view->GetImageIndex(), 1);
    EXPECT_FLOAT_EQ(view->TargetPosition(), 0.5f);
    // The index changes at the release, while the scroll position needs frames to travel to its
    // target.
    Settle();
    EXPECT_FALSE(view->IsSettling());
    EXPECT_NEAR(view->m_ScrollRect->horizontalNormalizedPosition(), 0.5f, 0.01f);

    view->SetRightPreview();
    EXPECT_EQ(view->GetImageIndex(), 2);
    EXPECT_EQ(view->Title(), "IMG" + album->photoInfos[2]->DisplayName);
    EXPECT_TRUE(view->IsLeftShown());
    EXPECT_FALSE(view->IsRightShown());
    // Already on the last page, so the index must stay where it is and not wrap round to 0.
    view->SetRightPreview();
    EXPECT_EQ(view->GetImageIndex(), 2) << "no page past the last";
    // The three slots hold the current page and its neighbours, page p in slot p mod 3.
    EXPECT_EQ(view->SlotImageInfo(2), album->photoInfos[2]);
    EXPECT_EQ(view->SlotImageInfo(1), album->photoInfos[1]);
    // The slot is placed by its page number, not its slot number, so a reused slot moves to where
    // its new page lies. Here page 2 puts it at two slot widths.
    EXPECT_FLOAT_EQ(view->m_Rects[2]->anchoredPosition().x, 2 * PhotoSingleListView::SLOT_WIDTH);
    EXPECT_FLOAT_EQ(view->m_Rects[2]->anchoredPosition().y, PhotoSingleListView::SLOT_Y);
    Settle();
    // From page 2 the three calls lead to 1, to 0, and then nowhere.
    view->SetLeftPreview();
    view->SetLeftPreview();
    view->SetLeftPreview();
    EXPECT_EQ(view->GetImageIndex(), 0) << "no page before the first";
}

TEST_F(PhotoSingleListViewTest, ASinglePageShowsNoArrowsSettlesBackAndItsDeleteClosesTheWindow) {
    const AlbumInfo* album = OpenAlbum("Travel");
    ASSERT_NE(album, nullptr);
    // An album of one: "All Photos"-like lists are cut down to the first item.
    std::vector<std::shared_ptr<PhotoInfo>> one = {album->photoInfos[0]};
    // Replaces the album's items in the model, so that the window and its delete work on a list of
    // one.
    Model()->ImageInfoDic[m_BucketId] = {{0, one}};
    Ref<PhotoSingleListView> view = PhotoSingleListView::CreatePhotoSingleListView(m_Window->transform(), m_Window->transform());
    ASSERT_TRUE(view);
    PhotoViewDataManager::AddPhotoSingleListView(view);
    view->UpdateContent(m_BucketId, one[0]);
    // Lays out a single page; the arrows are then worked out again from that count.
    view->InitByCount(1, view->GetImageIndex());
    view->SetBtnState();
    EXPECT_FALSE(view->IsLeftShown());
    EXPECT_FALSE(view->IsRightShown());
    // With one page there is nothing to turn to, so a drag to 0.8 has to travel back to 0.
    view->m_ScrollRect->SetHorizontalNormalizedPosition(0.8f);
    view->OnEndDrag();
    EXPECT_EQ(view->GetImageIndex(), 0);
    Settle();
    EXPECT_NEAR(view->m_ScrollRect->horizontalNormalizedPosition(), 0.0f, 0.01f);

    // No neighbour is left to move to, so the window closes instead of showing an empty page.
    view->DelectedPhoto();
    EXPECT_EQ(PhotoViewDataManager::SingleCount(), 0) << "the album's windows close";
}

TEST_F(PhotoSingleListViewTest, DeletingRemovesThePhotoFromThePhoneForGoodAndTheOtherWindowFollows) {
    const AlbumInfo* album = OpenAlbum("Travel");
    ASSERT_NE(album, nullptr);
    // Shared pointers are taken before the delete, because the album's list changes with it and
    // the indices shift.
    const std::shared_ptr<PhotoInfo> doomed = album->photoInfos[1];
    const std::shared_ptr<PhotoInfo> after = album->photoInfos[2];
    const fs::path copy = doomed->Data;
    // The file of the same name in the source tree, from which the check below tells the phone's
    // own copy apart.
    const fs::path seed = fs::path(DIRUDU_SOURCE_DIR) / "data" / "phone" / "gallery" / "Travel" / copy.filename();
    ASSERT_TRUE(fs::is_regular_file(copy));
    ASSERT_TRUE(fs::is_regular_file(seed));
    // Fatal on purpose: were both paths the same, the delete further down would remove a file of
    // the source tree.
    ASSERT_NE(copy.lexically_normal(), seed.lexically_normal()) << "the store lists the phone's own copy";

    Ref<PhotoSingleListView> deleting = OpenSingle(doomed);
    // A second window on the same item, which receives no call of its own and has to follow
    // through the registry.
    Ref<PhotoSingleListView> other = OpenSingle(doomed);
    deleting->InfoHandle().OnDelete();
    // Item 1 of 3 is a middle one and no paging came before, so the rule picks index 2, which is
    // now page 1 of 2.
    EXPECT_EQ(deleting->CurrentImageInfo(), after) << "the middle item gives way to the one after it";
    EXPECT_EQ(other->CurrentImageInfo(), after) << "a window on the deleted item moves with the deleting one";
    EXPECT_EQ(deleting->PageCount(), 2);
    EXPECT_EQ(other->PageCount(), 2);

    // Asks the phone's store itself and not the model, so a photo merely hidden from the windows
    // would still be found.
    const auto listed = [&] {
        for (const phone::MediaRecord& record : phone::ListMedia(*m_Phone, false))
            if (fs::path(record.data).filename() == copy.filename()) return true;
        return false;
    };
    EXPECT_FALSE(listed());
    EXPECT_FALSE(fs::exists(copy)) << "the phone's copy goes with its row";
    EXPECT_TRUE(fs::is_regular_file(seed)) << "the embedded gallery is never touched";

    // The store's change notice reads the gallery again: the photo stays gone.
    ASSERT_TRUE(Until([&] {
        // Fetched again in each pass, since a new reading of the gallery can replace the albums;
        // null counts as not there yet.
        const AlbumInfo* travel = Model()->GetDefaultAlbumInfo(m_BucketId);
        return travel && travel->Count() == 2;
    }));
    for (const std::shared_ptr<PhotoInfo>& item : Model()->GetDefaultAlbumInfo(m_BucketId)->photoInfos)
        EXPECT_NE(item->DisplayName, doomed->DisplayName);
}

TEST_F(PhotoSingleListViewTest, ADeleteThePhoneRefusesKeepsTheItem) {
    const AlbumInfo* album = OpenAlbum("Travel");
    ASSERT_NE(album, nullptr);
    const std::shared_ptr<PhotoInfo> item = album->photoInfos[1];
    Ref<PhotoSingleListView> view = OpenSingle(item);
    // Gone from the store behind the window's back: its delete finds no row.
    ASSERT_EQ(NativeActivity::GetContentResolver().Delete(item->Uri(), std::nullopt, std::nullopt), 1);
    view->InfoHandle().OnDelete();
    // The window must go by the phone's answer. Dropping the page regardless would hide an item
    // whose delete had failed.
    EXPECT_EQ(view->PageCount(), 3) << "nothing was deleted, so nothing leaves the window";
    EXPECT_EQ(view->CurrentImageInfo(), item);
}

TEST_F(PhotoSingleListViewTest, PagingFastLeavesAnotherWindowsPinAndClosingGivesEveryPinBack) {
    const AlbumInfo* album = OpenAlbum("Camera");
    ASSERT_NE(album, nullptr);
    std::vector<std::string> uris;
    for (const auto& entry : album->photoInfos) uris.push_back(entry->Uri());
    // A photo with three more items after it.
    int k = 0;
    while (k + 3 < album->Count() && album->photoInfos[static_cast<std::size_t>(k)]->PhotoType != PhotoType::Image) ++k;
    // The search also stops when fewer than three items follow, so this check tells a photo found
    // from a list used up.
    ASSERT_LT(k + 3, album->Count());
    const std::string picture = uris[static_cast<std::size_t>(k)];
    // Page k lives in this slot until page k + 3 takes it over, which is why three more items are
    // needed.
    const int slot = k % 3;

    // Both windows start loading the picture; B pages on before its load ends, so its slot takes
    // another item while the picture's pin was never B's.
    Ref<PhotoSingleListView> a = OpenSingle(album->photoInfos[static_cast<std::size_t>(k)]);
    Ref<PhotoSingleListView> b = OpenSingle(album->photoInfos[static_cast<std::size_t>(k)]);
    // Two steps bring B to page k + 2, whose neighbours are k + 1 and k + 3. Page k + 3 falls into
    // the slot of page k, so the picture B asked for no longer belongs there.
    b->SetRightPreview();
    b->SetRightPreview();
    ASSERT_NE(b->SlotImageInfo(slot), album->photoInfos[static_cast<std::size_t>(k)]);
    ASSERT_TRUE(Until([&] { return a->SlotPin(slot) == picture; }));
    ASSERT_TRUE(m_Phone->Sync());
    // Gives B's late load time to arrive. A pin taken for it now would raise the count to 2 and
    // have no slot to give it back.
    Step(60);
    EXPECT_EQ(Pins(picture), 1) << "only A holds the picture";
    EXPECT_NE(b->SlotPin(slot), picture);

    PhotoViewDataManager::RemoveAllPhotoSingleListView();
    // Checks the whole album and not just the picture, because neighbouring pages and the pages B
    // passed may have been pinned too.
    for (const std::string& uri : uris) EXPECT_EQ(Pins(uri), 0) << uri;
}

TEST_F(PhotoSingleListViewTest, TheFavouriteMarkFollowsTheCollectionAndEmptyingItClosesItsWindows) {
    const AlbumInfo* album = OpenAlbum("Travel");
    ASSERT_NE(album, nullptr);
    Ref<PhotoSingleListView> view = OpenSingle(album->photoInfos[0]);
    // The call is a toggle. The first favourite brings the collection album into being, and the
    // same call further down takes it away again.
    view->InfoHandle().OnInfoCollect();
    EXPECT_TRUE(view->InfoHandle().m_IsCollection);
    EXPECT_TRUE(view->InfoHandle().m_CollectionIcon->activeSelf());
    ASSERT_TRUE(Model()->IsHaveCollectionAlbum());

    // A window of the favourites, on its only item.
    int collection = -1;
    for (const AlbumInfo& entry : Model()->DefaultAlbumList)
        if (entry.isCollection) collection = entry.bucketId;
    ASSERT_GE(collection, 0);
    Ref<PhotoThumbnailListView> favourites = PhotoThumbnailListView::Create(nullptr, nullptr);
    favourites->UpdateContent(*Model()->GetDefaultAlbumInfo(collection));
    PhotoViewDataManager::AddPhotoThumbnailListView(favourites);
    Ref<PhotoSingleListView> single = PhotoSingleListView::CreatePhotoSingleListView(favourites->transform(), favourites->transform());
    single->UpdateContent(collection, Model()->GetDefaultAlbumInfo(collection)->photoInfos[0]);
    PhotoViewDataManager::AddPhotoSingleListView(single);
    EXPECT_TRUE(single->IsCollection());
    // One window on the Travel album and one on the favourites, so the count shows which of them
    // closes later.
    ASSERT_EQ(PhotoViewDataManager::SingleCount(), 2);

    view->InfoHandle().OnInfoCollect();
    EXPECT_FALSE(view->InfoHandle().m_CollectionIcon->activeSelf());
    EXPECT_EQ(PhotoViewDataManager::SingleCount(), 1) << "the emptied favourites close their windows";
    // The registry drops the window at once, but the window itself needs frames to shrink, so it
    // is checked after them.
    Step(40);
    EXPECT_FALSE(single) << "the closed window shrank away";
}

TEST_F(PhotoSingleListViewTest, RotatingTurnsTheSharedPictureAndRefitsIt) {
    const AlbumInfo* album = OpenAlbum("Travel");
    ASSERT_NE(album, nullptr);
    Ref<PhotoSingleListView> view = OpenSingle(album->photoInfos[0]);
    // A pin on slot 0 shows that the picture has arrived; before that there is no loaded texture
    // to rotate.
    ASSERT_TRUE(Until([&] { return !view->SlotPin(0).empty(); }));
    const Ref<engine::RawImage> image = view->m_RawImages[0];
    const Ref<engine::Texture> texture = image->texture();
    ASSERT_TRUE(texture);
    const int width = texture->width(), height = texture->height();
    // With equal sides the swap of width and height could not be seen.
    ASSERT_NE(width, height);
    view->InfoHandle().OnRotate();
    EXPECT_EQ(image->texture(), texture) << "the cached texture itself turns";
    EXPECT_EQ(texture->width(), height);
    EXPECT_EQ(texture->height(), width);
    float w = 0, h = 0;
    // The sides are passed in swapped order, since the picture must be fitted by its size after
    // the turn.
    VideoScreen::FitSize(static_cast<float>(height), static_cast<float>(width), 960, 470, w, h);
    EXPECT_FLOAT_EQ(image->rectTransform()->sizeDelta().x, w);
    EXPECT_FLOAT_EQ(image->rectTransform()->sizeDelta().y, h);
}

// Takes over the whole fixture; the separate name just groups the video tests.
class VideoScreenTest : public PhotoSingleListViewTest {};

TEST_F(VideoScreenTest, ShowsTheFirstPictureWhenReadyAndSeeksOnlyOnceTheMediaIsKnown) {
    const AlbumInfo* album = OpenAlbum("Travel");
    ASSERT_NE(album, nullptr);
    Ref<PhotoSingleListView> view = OpenSingle(album->photoInfos[0]);
    const Ref<VideoScreen> screen = view->m_VideoScreens[0];
    auto player = std::make_shared<RecordingPlayer>();
    // The recording player takes the place of a real one, so seeks, length and position are
    // exactly what the test sets.
    screen->SetVideoPlayer(player);
    Step(1);

    // The length is still -1, so a seek to half of it would ask for a negative position.
    screen->m_Slider->SetValue(0.5f);
    EXPECT_TRUE(player->seeks.empty()) << "no seek before the media's length is known";

    // The screen answers with one short seek that brings up a first picture and stays paused. The
    // laser target names what a click would do next, hence Play.
    player->Ready();
    ASSERT_EQ(player->seeks.size(), 1u);
    EXPECT_FLOAT_EQ(player->seeks[0], VideoScreen::READY_SEEK_MS);
    EXPECT_FALSE(player->playing);
    EXPECT_EQ(screen->Laser()->targetType, LaserRaycastTarget::TargetTypeEnum::Play);

    screen->m_Slider->SetValue(0.25f);
    ASSERT_EQ(player->seeks.size(), 2u);
    // A quarter of 200,000 ms.
    EXPECT_FLOAT_EQ(player->seeks[1], 50000.0f);

    // 75,000 ms are 75 seconds, shown as 01:15, and 75,000 / 200,000 puts the slider at 0.375.
    player->position = 75000.0f;
    Step(1);
    EXPECT_EQ(screen->m_TextTime->text(), "01:15");
    EXPECT_FLOAT_EQ(screen->m_Slider->value(), 0.375f);
    // The frame moves the slider to follow the player. If that counted as a user's move, playback
    // would keep seeking to its own position.
    EXPECT_EQ(player->seeks.size(), 2u) << "the frame's slider update does not seek";

    screen->OnClick();
    EXPECT_TRUE(player->playing);
    EXPECT_EQ(screen->Laser()->targetType, LaserRaycastTarget::TargetTypeEnum::Pause);
}

TEST_F(VideoScreenTest, TheWindowOpenedOnAVideoPlaysItWhenFirstPlaced) {
    const AlbumInfo* album = OpenAlbum("Camera");
    ASSERT_NE(album, nullptr);
    std::shared_ptr<PhotoInfo> video;
    for (const auto& item : album->photoInfos)
        if (item->PhotoType == PhotoType::Video) video = item;
    // The loop runs through the whole album, so with several videos the last one is used.
    ASSERT_TRUE(video);
    Ref<PhotoSingleListView> view = OpenSingle(video);
    const int slot = view->GetImageIndex() % 3;
    const Ref<VideoScreen> screen = view->m_VideoScreens[static_cast<std::size_t>(slot)];
    ASSERT_TRUE(screen->VideoPlayer());
    // Sets the state of a window not yet placed for the first time, on which the start of playback
    // in DeSelected depends.
    view->m_IsFirstSelected = true;
    Step(1);
    // Placed once the file is open and its first picture shows.
    ASSERT_TRUE(Until([&] { return screen->GetDuration() > 0.0f; }));
    // The file is open, but playing must wait until the window has been placed.
    EXPECT_FALSE(screen->GetPlayState());
    Step(1);
    EXPECT_TRUE(screen->m_RawImage->texture()) << "the screen shows the player's picture";
    const engine::Vector2 size = screen->m_RawImage->rectTransform()->sizeDelta();
    // The size matches the video's own because it lies within the fitting box, where nothing is
    // enlarged.
    EXPECT_FLOAT_EQ(size.x, static_cast<float>(screen->VideoPlayer()->GetVideoWidth())) << "a small video keeps its size";
    EXPECT_FLOAT_EQ(size.y, static_cast<float>(screen->VideoPlayer()->GetVideoHeight()));
    // The user lets go of the window. On this first placing that starts the video and turns the
    // laser target to Pause.
    view->DeSelected();
    EXPECT_TRUE(screen->GetPlayState());
    EXPECT_EQ(view->m_Lasers[static_cast<std::size_t>(slot)]->targetType, LaserRaycastTarget::TargetTypeEnum::Pause);
    ASSERT_TRUE(Until([&] { return screen->GetCurrentPosition() > 200.0f; })) << "the video plays";
    // The label shows whole seconds, so a position a little past 200 ms still reads 00:00.
    EXPECT_EQ(screen->m_TextTime->text(), "00:00");
}

}  // namespace
}  // namespace dirudu::photo
