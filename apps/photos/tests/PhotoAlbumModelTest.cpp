// The album model over a simulated phone whose gallery holds folders A (3 photos) and B (5 photos).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "apps/photos/PhotoViewDataManager.h"
#include "apps/photos/photo/NativeGalleryDataProvider.h"
#include "apps/photos/photo/PhotoFacade.h"
#include "apps/photos/photo/PhotoInfoProxy.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "foundation/tests/support/LogCapture.h"
#include "home/frame/photos/PhotoInfo.h"
#include "mvc/Facade.h"
#include "phone/Phone.h"

namespace dirudu::photo {
namespace {

// Exercises the album model from end to end: image files in a temporary gallery are read by a
// simulated phone, passed through the gallery provider to the proxy, and grouped there into
// albums. Answers arrive over later frames, so tests start a query or report a change and then run
// frames until a condition holds. Open windows are kept in PhotoViewDataManager, whose state is
// static and therefore has to be cleared between tests. RecordingGrid stands in for such a window
// and counts its refreshes. The last test covers that registry without a phone.
std::vector<std::string> Names(const std::vector<AlbumInfo>& albums) {
    std::vector<std::string> names;
    for (const AlbumInfo& album : albums) names.push_back(album.type == PhotoGalleryType::PGT_Location ? album.city : album.bucketDisplayName);
    return names;
}

// A thumbnail window that counts what it is shown.
class RecordingGrid : public PhotoThumbnailListViewBase {
public:
    void SetPos(const engine::Ref<engine::Transform>&, const engine::Vector3&) override {}
    void OnTriggerAutoSelect() override {}
    void SetViewState(bool) override {}
    // Keeps the number of refreshes and the size of the last album shown, so a test can tell a
    // missing refresh from one with unchanged content.
    void UpdateContent(const AlbumInfo& info) override {
        ++updates;
        shown = info.Count();
    }
    void SetCloseAction(std::function<void()>) override {}
    int BucketId() const override { return bucketId; }

    int bucketId = 0;
    int updates = 0;
    int shown = 0;
};

// The bucket id is set before the window is registered, so the registry does not see it with the
// default id 0.
engine::Ref<RecordingGrid> OpenGrid(int bucketId) {
    engine::Ref<RecordingGrid> grid = engine::SceneObject::Create("Grid")->AddComponent<RecordingGrid>();
    grid->bucketId = bucketId;
    PhotoViewDataManager::AddPhotoThumbnailListView(grid);
    return grid;
}

class PhotoAlbumModelTest : public ::testing::Test {
protected:
    // Order matters: the files and their positions are on disk before the phone starts on that
    // folder, and the phone runs before the provider and the proxy are made. The random folder
    // name keeps runs from sharing a gallery.
    void SetUp() override {
        std::random_device random;
        m_Folder = std::filesystem::temp_directory_path() / ("photo-albums-" + std::to_string(random()));
        const std::filesystem::path seed = phone::DefaultAssetsFolder() / "gallery" / "Travel" / "IMG_20260610_101500.jpg";
        // Newest last in A, first in B; the file names give the dates.
        for (const char* name : {"IMG_20260101_080000.jpg", "IMG_20260103_080000.jpg", "IMG_20260102_080000.jpg"})
            Copy(seed, "A", name);
        for (const char* name : {"IMG_20260301_080000.jpg", "IMG_20260201_080000.jpg", "IMG_20260202_080000.jpg",
                                 "IMG_20260203_080000.jpg", "IMG_20260204_080000.jpg"})
            Copy(seed, "B", name);
        // Two in Paris, one in the sea, one nowhere near a city of the phone's table.
        std::ofstream(m_Folder / "gallery" / "positions.json") << R"({
            "A/IMG_20260101_080000.jpg": {"latitude": 48.8584, "longitude": 2.2945},
            "B/IMG_20260201_080000.jpg": {"latitude": 48.8606, "longitude": 2.3376},
            "B/IMG_20260202_080000.jpg": {"latitude": 0.0, "longitude": -30.0}
        })";
        phone::PhoneOptions options;
        options.dataFolder = m_Folder;
        m_Phone = std::make_unique<phone::Phone>(options);
        // A static hook, so it outlives the fixture unless TearDown sets it back to null.
        PhotoInfo::SetCollectionUriSource([](PhotoType type) {
            return type == PhotoType::Video ? NativeGalleryDataProvider::VEDIO_EXTERNAL_CONTENT_URI()
                                            : NativeGalleryDataProvider::IMAGES_EXTERNAL_CONTENT_URI();
        });
        m_Provider = std::make_shared<NativeGalleryDataProvider>();
        m_Proxy = std::make_shared<PhotoInfoProxy>(m_Provider);
        // Registered where the window registry finds it; registering starts the observation.
        PhotoFacade::GetInstance()->RegisterProxy(m_Proxy);
    }
    // Undone from the top down: the facade's core goes first and the fixture lets go of the proxy,
    // then the registry is cleared, and the phone stops before its data folder is deleted.
    void TearDown() override {
        mvc::Facade::RemoveCore(PhotoFacade::NAME);
        m_Proxy = nullptr;
        PhotoViewDataManager::ClearDic();
        PhotoInfo::SetCollectionUriSource(nullptr);
        m_Phone.reset();
        // The error code overload keeps a failed delete from throwing out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }
    // The copies of the seed image have the same content, so photos differ by folder and file
    // name. A failing copy throws and so fails the test in SetUp.
    void Copy(const std::filesystem::path& seed, const std::string& folder, const std::string& name) {
        std::filesystem::create_directories(m_Folder / "gallery" / folder);
        std::filesystem::copy_file(seed, m_Folder / "gallery" / folder / name);
    }
    // Frames until the predicate holds; the phone's work is awaited, not timed.
    bool RunUntil(const std::function<bool()>& done) {
        // The condition is tested before a frame is run, so one that already holds costs nothing.
        // After 100 frames, or as soon as the phone's Sync fails, the wait ends.
        for (int frame = 0; frame < 100 && !done(); ++frame) {
            if (!m_Phone->Sync()) return false;
            m_Host.RunFrames(1);
        }
        return done();
    }
    // The callback only marks the answer; the list returned is a copy taken from the proxy
    // afterwards. Later changes to the model do not show in it. Tests that need the live list read
    // DefaultAlbumList instead.
    std::vector<AlbumInfo> QueryAlbums() {
        bool answered = false;
        m_Proxy->QueryAlbumList([&](const std::vector<AlbumInfo>&) { answered = true; });
        EXPECT_TRUE(RunUntil([&] { return answered; }));
        return m_Proxy->GetDefaultAlbumList(nullptr);
    }
    // Returns the very object the album holds, so changing it changes the model. An unknown album
    // gives null, while an index past its end throws.
    std::shared_ptr<PhotoInfo> Item(const std::string& album, int index) {
        for (AlbumInfo& info : m_Proxy->DefaultAlbumList)
            if (info.bucketDisplayName == album) return info.photoInfos.at(static_cast<std::size_t>(index));
        return nullptr;
    }
    // Uses a screenshot from the default assets as content, read in binary mode so that the PNG
    // bytes are passed on unaltered.
    void Insert(const std::string& name, const std::string& folder) {
        std::ifstream in(phone::DefaultAssetsFolder() / "gallery" / "Screenshots" / "Screenshot_20260702_093000.png",
                         std::ios::binary);
        m_Provider->InsertImage({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, name, folder);
    }

    engine::Host m_Host;
    dirudu::testing::LogCapture m_Log;
    std::filesystem::path m_Folder;
    std::unique_ptr<phone::Phone> m_Phone;
    std::shared_ptr<NativeGalleryDataProvider> m_Provider;
    std::shared_ptr<PhotoInfoProxy> m_Proxy;
};

TEST_F(PhotoAlbumModelTest, AllPhotosComesFirstThenTheFoldersByCountEachNewestFirst) {
    std::vector<AlbumInfo> albums = QueryAlbums();
    EXPECT_EQ(Names(albums), (std::vector<std::string>{"All Photos", "B", "A"}));
    // The 3 photos of A and the 5 of B. The newest overall is B's from March, the newest of A is
    // the one of 3 January.
    ASSERT_EQ(albums[0].Count(), 8);
    EXPECT_TRUE(albums[0].isAllPhotos);
    EXPECT_EQ(albums[0].bucketId, 100000);
    EXPECT_EQ(albums[0].photoInfos.front()->DisplayName, "IMG_20260301_080000.jpg");
    EXPECT_EQ(albums[2].photoInfos.front()->DisplayName, "IMG_20260103_080000.jpg");
    // Compares neighbours, with equal dates allowed. Albums with one item or none pass without a
    // comparison.
    for (const AlbumInfo& album : albums)
        for (std::size_t i = 1; i < album.photoInfos.size(); ++i)
            EXPECT_GE(album.photoInfos[i - 1]->DateAdded, album.photoInfos[i]->DateAdded) << album.bucketDisplayName;
    EXPECT_EQ(albums[1].ToString(), "bucketId = " + std::to_string(albums[1].bucketId) + ", bucketDisplayName = B, size = 5");
    EXPECT_EQ(m_Proxy->GetDefaultAlbumList(nullptr)[0].Count(), 8) << "a second publish does not duplicate";
    EXPECT_EQ(QueryAlbums()[0].Count(), 8) << "nor a second query";
    // One line per query: the two QueryAlbums calls make two, and the GetDefaultAlbumList call
    // between them adds none.
    EXPECT_EQ(m_Log.Count(engine::LogType::Log, "[PhotoInfoProxy] QueryImageList: number of images 8--number of videos 0"), 2);
    EXPECT_FALSE(m_Proxy->IsCollectionAlbum(0));
    EXPECT_FALSE(m_Proxy->IsCollectionAlbum(albums[1].bucketId));
    EXPECT_FALSE(m_Proxy->IsHaveCollection(PhotoGalleryType::PGT_Album));
}

TEST_F(PhotoAlbumModelTest, FavouritesGetTheirAlbumKeepAllPhotosAsItIsAndSurviveAGalleryChange) {
    QueryAlbums();
    const std::shared_ptr<PhotoInfo> favourite = Item("A", 0);
    // The larger of the two folder albums' ids; All Photos is left out of it. The favourites album
    // is expected to get the next number.
    const int largest = std::max(m_Proxy->GetDefaultAlbumInfo(Item("A", 0)->BucketId)->bucketId,
                                 m_Proxy->GetDefaultAlbumInfo(Item("B", 0)->BucketId)->bucketId);
    m_Proxy->AddDefaultAlbumToCollection(favourite);
    // Points into the proxy's own list, so it is used only until the insert below has that list
    // rebuilt.
    AlbumInfo* collection = nullptr;
    for (AlbumInfo& album : m_Proxy->DefaultAlbumList)
        if (album.isCollection) collection = &album;
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(collection->bucketDisplayName, "Collection");
    EXPECT_EQ(collection->bucketId, largest + 1);
    // The favourites album remembers, per original bucket, the ids of the photos taken from it;
    // the photo itself keeps the BucketId of folder A.
    EXPECT_EQ(collection->collectionPreIdDic.at(favourite->BucketId), std::vector<int>{favourite->Id});
    EXPECT_TRUE(m_Proxy->IsCollectionAlbum(largest + 1));
    EXPECT_TRUE(m_Proxy->IsInCollection(*favourite));
    EXPECT_EQ(m_Proxy->GetAllPhotosAlbum()->Count(), 8) << "the favourite is in All Photos once";

    // A photo added through the phone: the lists are read again and the favourite is still one.
    Insert("Shot_1.png", "A");
    // The null test comes first so that the wait also copes with a moment at which there is no All
    // Photos album. The count goes from 8 to 9.
    ASSERT_TRUE(RunUntil([&] { return m_Proxy->GetAllPhotosAlbum() && m_Proxy->GetAllPhotosAlbum()->Count() == 9; }));
    EXPECT_TRUE(m_Proxy->IsInCollection(*favourite));
    EXPECT_TRUE(m_Proxy->IsHaveCollectionAlbum());
    // A now has 4 photos and stays behind B with 5; the favourites come after the folders.
    EXPECT_EQ(Names(m_Proxy->DefaultAlbumList), (std::vector<std::string>{"All Photos", "B", "A", "Collection"}));

    m_Proxy->CancelCollection(Item("Collection", 0));
    EXPECT_EQ(m_Proxy->GetAllPhotosAlbum()->Count(), 9) << "cancelling takes it from the favourites only";
    ASSERT_NE(m_Proxy->GetDefaultAlbumInfo(largest + 1), nullptr) << "the emptied favourites album stays";
    EXPECT_EQ(m_Proxy->GetDefaultAlbumInfo(largest + 1)->Count(), 0);
    EXPECT_FALSE(m_Proxy->IsInCollection(*favourite));
}

TEST_F(PhotoAlbumModelTest, RemovingTheLastFavouriteClosesOnlyTheFavouritesWindows) {
    QueryAlbums();
    // Two favourites are needed: removing the first must leave the window open, removing the
    // second must close it.
    const std::shared_ptr<PhotoInfo> favourite = Item("A", 0);
    m_Proxy->AddDefaultAlbumToCollection(favourite);
    m_Proxy->AddDefaultAlbumToCollection(Item("B", 0));
    int collection = 0;
    for (const AlbumInfo& album : m_Proxy->DefaultAlbumList)
        if (album.isCollection) collection = album.bucketId;
    engine::Ref<RecordingGrid> favourites = OpenGrid(collection);
    engine::Ref<RecordingGrid> all = OpenGrid(m_Proxy->GetAllPhotosAlbum()->bucketId);
    engine::Ref<RecordingGrid> a = OpenGrid(favourite->BucketId);
    // Refreshes the windows of the favourites and of All Photos, one time each; the window on
    // folder A gets nothing although one of the favourites lies there.
    PhotoViewDataManager::AddCollection();
    EXPECT_EQ(favourites->shown, 2);
    EXPECT_EQ(all->updates, 1);
    EXPECT_EQ(a->updates, 0) << "a folder's window is not the favourites'";

    // The model is changed first and the windows are told second, since they show what the model
    // then holds.
    m_Proxy->CancelCollection(Item("Collection", 0));
    PhotoViewDataManager::CancelCollection(favourite);
    EXPECT_EQ(favourites->shown, 1) << "one favourite left: the window shows it";
    EXPECT_EQ(PhotoViewDataManager::ThumbnailCount(), 3);
    m_Proxy->CancelCollection(Item("Collection", 0));
    PhotoViewDataManager::CancelCollection(favourite);
    // From three windows to two: those of All Photos and of folder A remain registered.
    EXPECT_EQ(PhotoViewDataManager::ThumbnailCount(), 2) << "the emptied favourites close their window";
    EXPECT_TRUE(a && all);
}

TEST_F(PhotoAlbumModelTest, CityAlbumsGroupLocatedPhotosThatHaveAnAddress) {
    QueryAlbums();
    std::vector<AlbumInfo> cities;
    bool answered = false;
    // The albums are copied out inside the callback, and the flag is set after that, so the wait
    // cannot end before the result is there.
    m_Proxy->QuerySameAddressImageGroupList([&](const std::vector<AlbumInfo>& albums) {
        cities = albums;
        answered = true;
    });
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    ASSERT_EQ(Names(cities), std::vector<std::string>{"Paris"}) << "the one in the sea has no address";
    // One photo from A and one from B share the city, so a city album crosses folder borders. The
    // photos without a position are left out too.
    EXPECT_EQ(cities[0].Count(), 2);
    EXPECT_EQ(cities[0].cityId, 1000 + 0 + 3);
    // The tolerance of 0.001 still tells the two Paris photos apart, 48.8584 and 48.8606, so this
    // also fixes that the photo from A comes first. The cast is needed because the latitude is
    // read through ImageInfo, while the list holds PhotoInfo.
    EXPECT_NEAR(std::dynamic_pointer_cast<ImageInfo>(cities[0].photoInfos[0])->Latitude, 48.8584f, 1e-3);
    EXPECT_EQ(cities[0].ToString(), "city = Paris, size = 2");
}

TEST_F(PhotoAlbumModelTest, PositionsPreferTheIdAndFallBackToTheName) {
    QueryAlbums();
    const int all = PhotoInfoProxy::ALL_PHOTOS_BUCKET_ID;
    // Two files of one name in two folders.
    std::shared_ptr<PhotoInfo> a = Item("A", 0), b = Item("B", 0);
    // With equal names, a lookup by name cannot tell the two photos apart, and only the id leads
    // to the right one.
    b->DisplayName = a->DisplayName;
    // Replaces the thumbnail pages of All Photos by a single page 0 with b at position 0 and a at
    // position 1. The call below derives the position map from these pages, so it has to follow.
    m_Proxy->GetImageInfosInThumViewDic(all) = {{0, {b, a}}};
    m_Proxy->SetImageIndexInSingleView(all);
    EXPECT_EQ(m_Proxy->GetIndexInImageInfoDic(all, *a), 1);
    // A copy, so that the changed id and name do not reach the photo in the model.
    PhotoInfo renamed = *a;
    renamed.Id = 12345;
    // The name matches both entries, and the answer is the first of them, position 0.
    EXPECT_EQ(m_Proxy->GetIndexInImageInfoDic(all, renamed), 0) << "by name when the id is unknown";
    renamed.DisplayName = "other.jpg";
    EXPECT_EQ(m_Proxy->GetIndexInImageInfoDic(all, renamed), -1);
    EXPECT_EQ(m_Proxy->GetIndexInImageInfoDic(7, *a), -1) << "no position map";

    // Position 1 is photo a. The result lists the albums it was taken from, All Photos and its own
    // folder, which explains the count of 7 in place of 8 below.
    EXPECT_EQ(m_Proxy->RemoveImageInfoInSingleView(all, 1), (std::vector<int>{all, a->BucketId}));
    EXPECT_EQ(m_Proxy->GetAllPhotosAlbum()->Count(), 7);
    m_Proxy->ClearImageInfoDicByBucketId(all);
    // Photo b was at position 0 a moment ago; once the bucket's maps are cleared, it is not found
    // by id or by name.
    EXPECT_EQ(m_Proxy->GetIndexInImageInfoDic(all, *b), -1);
}

TEST_F(PhotoAlbumModelTest, AGalleryChangeRefreshesTheWindowsOfTheChangedItemsAlbumOnly) {
    QueryAlbums();
    const std::shared_ptr<PhotoInfo> changed = Item("A", 1);
    engine::Ref<RecordingGrid> a = OpenGrid(changed->BucketId);
    engine::Ref<RecordingGrid> b = OpenGrid(Item("B", 0)->BucketId);
    engine::Ref<RecordingGrid> all = OpenGrid(PhotoInfoProxy::ALL_PHOTOS_BUCKET_ID);
    // Counts finished rebuilds by their log line. The 2 in that line stands for folders A and B,
    // so All Photos is not part of it.
    const auto rebuilt = [&] { return m_Log.Count(engine::LogType::Log, "[PhotoInfoProxy] QueryAlbumList: number of albums 2"); };
    ASSERT_EQ(rebuilt(), 1);

    m_Proxy->OnChange(true, changed->Uri());
    // Waits for the refresh as well as for the rebuild, because the windows may be told in a later
    // frame.
    ASSERT_TRUE(RunUntil([&] { return rebuilt() == 2 && a->updates == 1; }));
    // Still 3 photos: the change was reported, but nothing was added or removed.
    EXPECT_EQ(a->shown, 3);
    EXPECT_EQ(b->updates, 0);
    EXPECT_EQ(all->updates, 1);
    EXPECT_EQ(m_Proxy->ChangeUri(), changed->Uri());
    EXPECT_EQ(m_Log.Count(engine::LogType::Log, "[PhotoInfoProxy] OnChange: uri = " + changed->Uri()), 1);

    // Extending the uri by digits names an item that is not in the gallery. The albums are rebuilt
    // all the same.
    m_Proxy->OnChange(true, changed->Uri() + "999");
    ASSERT_TRUE(RunUntil([&] { return rebuilt() == 3; }));
    // Two more frames give an unwanted refresh time to show up before the counts are checked.
    m_Host.RunFrames(2);
    EXPECT_EQ(a->updates, 1) << "an item the gallery does not know refreshes nothing";
    EXPECT_EQ(all->updates, 1);

    // Two changes in one frame: two rebuilds, the second over the first.
    m_Proxy->OnChange(true, changed->Uri());
    m_Proxy->OnChange(true, changed->Uri());
    // Both reports count: rebuilds go from 3 to 5 and refreshes of A's window from 1 to 3. The
    // total of 8 below shows that the overlapping rebuilds did not add the photos twice.
    ASSERT_TRUE(RunUntil([&] { return rebuilt() == 5 && a->updates == 3; }));
    EXPECT_EQ(m_Proxy->GetAllPhotosAlbum()->Count(), 8);
    EXPECT_EQ(Names(m_Proxy->DefaultAlbumList), (std::vector<std::string>{"All Photos", "B", "A"}));
}

TEST(PhotoViewDataManagerTest, AlbumsArePagedByTenAndSlotsKeepTheirFirstObject) {
    // No fixture here, so the test supplies the host for the scene objects it creates.
    engine::Host host;
    // The pages are the run's: an earlier test may have paged the location albums.
    PhotoViewDataManager::AddAlbumItem(PhotoGalleryType::PGT_Location, {});
    // Returns the number of albums on each page in page order. A new call replaces the pages of
    // the one before: 11 after 10 gives 10 and 1, not 21 albums.
    const auto pages = [](int count) {
        std::vector<AlbumInfo> albums(static_cast<std::size_t>(count));
        PhotoViewDataManager::AddAlbumItem(PhotoGalleryType::PGT_Album, albums);
        std::vector<std::size_t> sizes;
        for (const auto& [page, onPage] : PhotoViewDataManager::AlbumPages(PhotoGalleryType::PGT_Album)) sizes.push_back(onPage.size());
        return sizes;
    };
    EXPECT_EQ(pages(0), std::vector<std::size_t>{});
    EXPECT_EQ(pages(10), std::vector<std::size_t>{10});
    EXPECT_EQ(pages(11), (std::vector<std::size_t>{10, 1}));
    EXPECT_EQ(pages(23), (std::vector<std::size_t>{10, 10, 3}));
    EXPECT_TRUE(PhotoViewDataManager::AlbumPages(PhotoGalleryType::PGT_Location).empty());

    engine::Ref<engine::SceneObject> first = engine::SceneObject::Create("Album3");
    PhotoViewDataManager::AddAlbumGo(3, first);
    // Slot 3 is taken, so the second object is ignored. The slots for single photos are a separate
    // table, in which 3 is still free.
    PhotoViewDataManager::AddAlbumGo(3, engine::SceneObject::Create("Other"));
    EXPECT_TRUE(PhotoViewDataManager::AlbumGo(3) == first);
    EXPECT_FALSE(PhotoViewDataManager::SinglePhotoGo(3));

    // Two windows share bucket 2 on purpose, for the removal by id further down. The counts assume
    // that no window is registered when the test begins.
    engine::Ref<RecordingGrid> grids[] = {OpenGrid(1), OpenGrid(2), OpenGrid(2)};
    // With three windows open no further one may be created; after the removals below leave one,
    // it is allowed again.
    EXPECT_FALSE(PhotoViewDataManager::IsCanCreateThumbnailView());
    // Null is accepted and removes nothing.
    PhotoViewDataManager::RemovePhotoThumbnailListView(nullptr);
    EXPECT_EQ(PhotoViewDataManager::ThumbnailCount(), 3);
    PhotoViewDataManager::RemovePhotoViewById(2);
    EXPECT_EQ(PhotoViewDataManager::ThumbnailCount(), 1) << "both windows of the album closed";
    PhotoViewDataManager::RemovePhotoThumbnailListView(grids[1]);
    EXPECT_EQ(PhotoViewDataManager::ThumbnailCount(), 1) << "a second removal does nothing";
    EXPECT_TRUE(PhotoViewDataManager::IsCanCreateThumbnailView());
    PhotoViewDataManager::ClearDic();
    EXPECT_FALSE(PhotoViewDataManager::AlbumGo(3));
}

}  // namespace
}  // namespace dirudu::photo
