/*
 * Reads the phone's images and videos in coroutines, sorts them into folder albums and city
 * albums, and publishes both lists to PhotoViewDataManager. The two record lists are kept until
 * OnChange drops them, so queries in between reuse them. Albums share the same record objects, so
 * a photo can sit in its folder, in "All Photos" and in the favourites at once. DoQueryAlbumList
 * rebuilds the folders and favourites, and GetDefaultAlbumList must follow to add "All Photos",
 * sort and publish. Separate maps by bucket id hold the thumbnail rows and the flat positions
 * derived from them. Coroutines check m_Alive after waiting, before they touch members again.
 */
#include "apps/photos/photo/PhotoInfoProxy.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <utility>

#include "apps/photos/PhotoViewDataManager.h"
#include "apps/photos/photo/NativeGalleryContentObserver.h"
#include "apps/photos/photo/NativeGalleryDataProvider.h"
#include "foundation/android/natives/PhoneBound.h"
#include "foundation/dispatch/AndroidRunnableInstruction.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "foundation/text/StringUtility.h"

namespace dirudu::photo {

namespace {

using Records = std::vector<std::shared_ptr<PhotoInfo>>;

// Each record is created as its own type T and stored as a PhotoInfo pointer, which is what lets
// the city query cast an item back to ImageInfo.
template <class T>
Records Shared(std::vector<T> records) {
    Records shared;
    shared.reserve(records.size());
    for (T& record : records) shared.push_back(std::make_shared<T>(std::move(record)));
    return shared;
}

// An exception_ptr can be read only by rethrowing it. It must not be null, which the caller
// ensures by testing task->Exception() first.
std::string Describe(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown failure";
    }
}

// The album the match finds, or else a new one the maker fills, at the list's end.
template <class Matches, class Make>
AlbumInfo& FindOrAddAlbum(std::vector<AlbumInfo>& list, Matches matches, Make make) {
    auto album = std::find_if(list.begin(), list.end(), matches);
    if (album != list.end()) return *album;
    // Growing the vector can move the albums, so the returned reference holds only until the list
    // next changes. Callers append one photo through it and let it go.
    list.push_back(make());
    return list.back();
}

// Compares the pointers, not the ids: a different record object with the same id stays in the
// list.
void RemoveOnce(Records& records, const std::shared_ptr<PhotoInfo>& record) {
    auto found = std::find(records.begin(), records.end(), record);
    if (found != records.end()) records.erase(found);
}

}  // namespace

PhotoInfoProxy::PhotoInfoProxy(std::shared_ptr<NativeGalleryDataProvider> dataProvider)
    : mvc::Proxy(NAME), m_DataProvider(std::move(dataProvider)) {}

// Dropping m_Alive first makes waiting coroutines stop at their next check instead of using a
// destroyed proxy. OnRemove then takes the observer off if nobody has yet; it does nothing the
// second time.
PhotoInfoProxy::~PhotoInfoProxy() {
    m_Alive.reset();
    OnRemove();
}

void PhotoInfoProxy::OnRegister() {
    if (!m_DataProvider) return;
    try {
        m_DataObserver = std::make_unique<NativeGalleryContentObserver>();
        // The listener is set before registration so that a change reported straight away already
        // has somewhere to go.
        m_DataObserver->SetContentObserverListener(this);
        m_DataProvider->RegisterImagesObserver(*m_DataObserver);
        m_DataProvider->RegisterVideosObserver(*m_DataObserver);
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("[PhotoInfoProxy] OnRegister: ") + error.what());
    }
}

void PhotoInfoProxy::OnRemove() {
    if (!m_DataObserver) return;
    // Moving the observer out empties the member first, so a repeated call, such as the one from
    // the destructor, returns at the check above.
    std::unique_ptr<NativeGalleryContentObserver> observer = std::move(m_DataObserver);
    // A phone that has stopped took its observers with it (the proxy can outlive it at exit).
    if (!IsFromRunningPhone(observer->NativeObject())) return;
    try {
        if (m_DataProvider) m_DataProvider->UnregisterObserver(*observer);
        observer->SetContentObserverListener(nullptr);
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("[PhotoInfoProxy] OnRemove: ") + error.what());
    }
}

// Both lists are dropped before the query starts, because QueryImageList skips a list it already
// holds. The URI is kept in m_ChangeStr until the new albums are ready and its folder can be
// looked up. The callback may use the proxy because DoQueryAlbumList calls it after finding
// m_Alive still held.
void PhotoInfoProxy::OnChange(bool selfChange, const std::string& uri) {
    (void)selfChange;
    ZVLogger::Info(StringUtility::Format("[PhotoInfoProxy] OnChange: uri = {0}", {uri}));
    m_ChangeStr = uri;
    m_ImageList.reset();
    m_VideoList.reset();
    AsyncCoroutineRunner::Run(DoQueryAlbumList([this](const std::vector<AlbumInfo>&) { OnQueryAlbumListComplete(); }));
}

// The rebuilt list has no "All Photos" yet, so it is completed and published before the changed
// item's folder is refreshed. The URI is tried as an image first and as a video only if that finds
// nothing.
void PhotoInfoProxy::OnQueryAlbumListComplete() {
    GetDefaultAlbumList(nullptr);
    if (!m_DataProvider || m_ChangeStr.empty()) return;
    std::optional<int> bucketId;
    try {
        if (std::optional<ImageInfo> image = m_DataProvider->GetImageInfo<ImageInfo>(m_ChangeStr))
            bucketId = image->BucketId;
        else if (std::optional<VideoInfo> video = m_DataProvider->GetVideoInfo<VideoInfo>(m_ChangeStr))
            bucketId = video->BucketId;
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("[PhotoInfoProxy] OnQueryAlbumListComplete: ") + error.what());
    }
    // A deleted item is not known any more: the republished list is all there is to show.
    if (bucketId) PhotoViewDataManager::RefreshPhotos(*bucketId);
}

// Fills whichever of the two lists is missing. A failed read leaves its list unset, so the next
// query tries again, whereas a gallery with no items gives a set but empty list that is not read
// again. When both are present, nothing is awaited.
engine::Routine PhotoInfoProxy::QueryImageList() {
    const std::weak_ptr<bool> alive = m_Alive;
    std::shared_ptr<NativeGalleryDataProvider> provider = m_DataProvider;
    // The images, then the videos, each read on the phone's side unless already at hand.
    using Read = Records (*)(NativeGalleryDataProvider&);
    const std::pair<std::optional<Records>*, Read> lists[] = {
        {&m_ImageList, [](NativeGalleryDataProvider& gallery) { return Shared(gallery.GetImageInfos<ImageInfo>()); }},
        {&m_VideoList, [](NativeGalleryDataProvider& gallery) { return Shared(gallery.GetVideoInfos<VideoInfo>()); }}};
    for (const auto& [list, read] : lists) {
        if (*list) continue;
        // The task holds its own share of the provider and no pointer to the proxy, so the read
        // can finish after the proxy is gone. A missing provider is reported as a failed task
        // rather than followed as null.
        auto task = std::make_shared<AndroidRunnableInstruction<Records>>([provider, read] {
            if (!provider) throw std::runtime_error("no gallery");
            return read(*provider);
        });
        task->Start();
        co_await task;
        // list points at a member of the proxy, so this check has to come before the result is
        // written through it.
        if (alive.expired()) co_return;
        if (task->Exception())
            ZVLogger::Error(StringUtility::Format("[PhotoInfoProxy] QueryImageList: {0}", {Describe(task->Exception())}));
        else
            *list = task->Result();
    }
    ZVLogger::Info(StringUtility::Format("[PhotoInfoProxy] QueryImageList: number of images {0}--number of videos {1}",
                                         {m_ImageList ? static_cast<int>(m_ImageList->size()) : 0,
                                          m_VideoList ? static_cast<int>(m_VideoList->size()) : 0}));
}

void PhotoInfoProxy::QueryAlbumList(AlbumsCallback callback) { AsyncCoroutineRunner::Run(DoQueryAlbumList(std::move(callback))); }

// The callback receives DefaultAlbumList itself, with favourites but without "All Photos".
// Rebuilding invalidates pointers to albums obtained earlier through GetDefaultAlbumInfo or
// GetAllPhotosAlbum.
engine::Routine PhotoInfoProxy::DoQueryAlbumList(AlbumsCallback callback) {
    const std::weak_ptr<bool> alive = m_Alive;
    co_await QueryImageList();
    if (alive.expired()) co_return;
    // Cleared only after the wait: from here to the callback nothing suspends, so no other code on
    // this thread sees a half-built list.
    DefaultAlbumList.clear();
    if (m_ImageList) {
        for (const std::shared_ptr<PhotoInfo>& image : *m_ImageList) {
            image->PhotoType = PhotoType::Image;
            AddImageToAlbum(DefaultAlbumList, image);
        }
    } else {
        ZVLogger::Error("[PhotoInfoProxy] DoQueryAlbumList: m_ImageList is null");
    }
    if (m_VideoList) {
        for (const std::shared_ptr<PhotoInfo>& video : *m_VideoList) {
            video->PhotoType = PhotoType::Video;
            AddImageToAlbum(DefaultAlbumList, video);
        }
    } else {
        ZVLogger::Error("[PhotoInfoProxy] DoQueryAlbumList: m_VideoList is null");
    }
    // Needs the folders complete, with images and videos: it looks the favourites up in them and
    // takes a bucket id above theirs.
    RestoreCollection();
    ZVLogger::Info(StringUtility::Format("[PhotoInfoProxy] QueryAlbumList: number of albums {0}",
                                         {static_cast<int>(DefaultAlbumList.size())}));
    if (callback) callback(DefaultAlbumList);
}

void PhotoInfoProxy::QueryAlbum(int bucketId, AlbumCallback callback) {
    AsyncCoroutineRunner::Run(DoQueryAlbum(bucketId, std::move(callback)));
}

// Collects one folder straight from the record lists without touching DefaultAlbumList, images
// first and then videos, unsorted. The first match supplies the name. The callback gets null when
// no item has the bucket id; otherwise the pointer is to a local of this coroutine and is good
// only during the call.
engine::Routine PhotoInfoProxy::DoQueryAlbum(int bucketId, AlbumCallback callback) {
    const std::weak_ptr<bool> alive = m_Alive;
    co_await QueryImageList();
    if (alive.expired()) co_return;
    std::optional<AlbumInfo> album;
    for (const auto* list : {&m_ImageList, &m_VideoList}) {
        if (!*list) continue;
        for (const std::shared_ptr<PhotoInfo>& item : **list) {
            if (item->BucketId != bucketId) continue;
            if (!album) {
                album.emplace();
                album->bucketId = bucketId;
                album->bucketDisplayName = item->BucketDisplayName;
            }
            album->photoInfos.push_back(item);
        }
    }
    if (callback) callback(album ? &*album : nullptr);
}

void PhotoInfoProxy::QuerySameAddressImageGroupList(AlbumsCallback callback) {
    AsyncCoroutineRunner::Run(DoQuerySameAddressImageGroupList(std::move(callback)));
}

// Groups images by city; videos take no part. An image without a position or an address is left
// out. Coordinates and city are written into the shared records, so the folder albums see them
// too. Without a provider or images, an empty list is still published and handed to the callback.
engine::Routine PhotoInfoProxy::DoQuerySameAddressImageGroupList(AlbumsCallback callback) {
    const std::weak_ptr<bool> alive = m_Alive;
    co_await QueryImageList();
    if (alive.expired()) co_return;
    LocationAlbumList.clear();
    if (m_ImageList && m_DataProvider) {
        for (const std::shared_ptr<PhotoInfo>& item : *m_ImageList) {
            auto* image = dynamic_cast<ImageInfo*>(item.get());
            if (!image) continue;
            // Caught per image, so one failed lookup costs that image its place and the rest are
            // still grouped.
            try {
                std::array<float, 2> position{};
                if (!m_DataProvider->GetLatLong(image->Uri(), position)) continue;
                image->Latitude = position[0];
                image->Longitude = position[1];
                // A position the phone knows no address of has no city to group by.
                std::optional<NativeAddress> address = m_DataProvider->GetAddress(position[0], position[1], "en-US");
                if (!address) continue;
                image->City = address->GetLocality();
                AddImageToGroup(LocationAlbumList, item);
            } catch (const std::exception& error) {
                ZVLogger::Error(std::string("[PhotoInfoProxy] QuerySameAddressImageGroupList: ") + error.what());
            }
        }
    }
    // The album strip finds a city album's cell page in the registry, as it does a folder's.
    PhotoViewDataManager::AddAlbumItem(PhotoGalleryType::PGT_Location, LocationAlbumList);
    if (callback) callback(LocationAlbumList);
}

// Completes, sorts and publishes the folder list, then returns the live member. With null it just
// refreshes. A given photo is appended to an "All Photos" that already exists, without a check for
// duplicates; when that album is first built here, it takes its content from the folders alone.
std::vector<AlbumInfo>& PhotoInfoProxy::GetDefaultAlbumList(const std::shared_ptr<PhotoInfo>& image) {
    AddDefaultAlbumToAllPhotos(image);
    SortDefaultAlbumList();
    PhotoViewDataManager::AddAlbumItem(PhotoGalleryType::PGT_Album, DefaultAlbumList);
    return DefaultAlbumList;
}

// Like the other album lookups, returns a pointer into the vector, which is no longer reliable
// once the list is sorted, grows or is rebuilt.
AlbumInfo* PhotoInfoProxy::GetAllPhotosAlbum() {
    for (AlbumInfo& album : DefaultAlbumList)
        if (album.isAllPhotos) return &album;
    return nullptr;
}

AlbumInfo* PhotoInfoProxy::GetDefaultAlbumInfo(int bucketId) {
    for (AlbumInfo& album : DefaultAlbumList)
        if (album.bucketId == bucketId) return &album;
    return nullptr;
}

void PhotoInfoProxy::AddDefaultAlbumToAllPhotos(const std::shared_ptr<PhotoInfo>& image) {
    if (AlbumInfo* all = GetAllPhotosAlbum()) {
        if (image) all->photoInfos.push_back(image);
        return;
    }
    // With folders of 3 and 2 photos and one favourite, the new album gets 5 entries, not 6.
    AlbumInfo all;
    all.type = PhotoGalleryType::PGT_Album;
    all.bucketId = ALL_PHOTOS_BUCKET_ID;
    all.isAllPhotos = true;
    all.bucketDisplayName = ALL_PHOTOS_NAME;
    // The favourites are folder items already: each photo is in "All Photos" once.
    for (const AlbumInfo& album : DefaultAlbumList)
        if (!album.isCollection) all.photoInfos.insert(all.photoInfos.end(), album.photoInfos.begin(), album.photoInfos.end());
    DefaultAlbumList.push_back(std::move(all));
}

// The sort is stable, so albums of equal count keep their order: "All Photos", added last, stays
// behind a folder with the same count.
void PhotoInfoProxy::SortAlbumByCount() {
    std::stable_sort(DefaultAlbumList.begin(), DefaultAlbumList.end(),
                     [](const AlbumInfo& a, const AlbumInfo& b) { return a.Count() > b.Count(); });
}

// Albums go by count, largest first, and photos inside them by DateAdded, newest first. The photos
// are dereferenced, so an album must hold no null records.
void PhotoInfoProxy::SortDefaultAlbumList() {
    SortAlbumByCount();
    for (AlbumInfo& album : DefaultAlbumList)
        std::stable_sort(album.photoInfos.begin(), album.photoInfos.end(),
                         [](const auto& a, const auto& b) { return a->DateAdded > b->DateAdded; });
}

// Gives an id above those of the albums passed in, "All Photos" aside, and at least 0. For ids -5,
// 7 and 3 it skips -5, goes to 8 at 7 and stays at 8 for 3. An empty list, or one with negative
// ids only, gives 0.
int PhotoInfoProxy::GetBucketId(const std::vector<AlbumInfo>& infos) {
    int bucketId = 0;
    for (const AlbumInfo& album : infos)
        if (!album.isAllPhotos && album.bucketId >= bucketId) bucketId = album.bucketId + 1;
    return bucketId;
}

// The bucket id alone decides the album, so images and videos of one folder end up together; the
// first item added names it.
void PhotoInfoProxy::AddImageToAlbum(std::vector<AlbumInfo>& list, const std::shared_ptr<PhotoInfo>& image) {
    AlbumInfo& album = FindOrAddAlbum(
        list, [&](const AlbumInfo& info) { return info.bucketId == image->BucketId; },
        [&] {
            AlbumInfo made;
            made.type = PhotoGalleryType::PGT_Album;
            made.bucketId = image->BucketId;
            made.bucketDisplayName = image->BucketDisplayName;
            return made;
        });
    album.photoInfos.push_back(image);
}

void PhotoInfoProxy::AddImageToGroup(std::vector<AlbumInfo>& list, const std::shared_ptr<PhotoInfo>& image) const {
    AlbumInfo& album = FindOrAddAlbum(
        list, [&](const AlbumInfo& info) { return info.city == image->City; },
        [&] {
            AlbumInfo made;
            made.type = PhotoGalleryType::PGT_Location;
            made.city = image->City;
            // list.size() is read before the new album is added. With 4 albums in DefaultAlbumList
            // and 2 cities so far, the third city gets the offset plus 6. The ids stay distinct
            // within one query but can differ in the next, as the folder count changes.
            made.cityId = m_LocationCityIdOffSet + static_cast<int>(list.size()) + static_cast<int>(DefaultAlbumList.size());
            return made;
        });
    album.photoInfos.push_back(image);
}

AlbumInfo* PhotoInfoProxy::CollectionAlbum() {
    for (AlbumInfo& album : DefaultAlbumList)
        if (album.isCollection) return &album;
    return nullptr;
}

const AlbumInfo* PhotoInfoProxy::CollectionAlbum() const {
    for (const AlbumInfo& album : DefaultAlbumList)
        if (album.isCollection) return &album;
    return nullptr;
}

// Records a favourite in three places: the album's photos, its ids by original folder, and
// m_CollectedIds, which outlives a rebuild of the list. No duplicate check is made here;
// IsInCollection tells whether the photo is already in.
void PhotoInfoProxy::AddDefaultAlbumToCollection(const std::shared_ptr<PhotoInfo>& image) {
    if (!image) return;
    if (AlbumInfo* collection = CollectionAlbum()) {
        collection->photoInfos.push_back(image);
        collection->collectionPreIdDic[image->BucketId].push_back(image->Id);
    } else {
        AlbumInfo made;
        made.type = PhotoGalleryType::PGT_Album;
        // Taken before the album joins the list, so the id lies above the folders' own and lookups
        // by bucket id can tell the favourites apart.
        made.bucketId = GetBucketId(DefaultAlbumList);
        made.isCollection = true;
        made.bucketDisplayName = COLLECTION_NAME;
        made.photoInfos.push_back(image);
        made.collectionPreIdDic[image->BucketId].push_back(image->Id);
        DefaultAlbumList.push_back(std::move(made));
    }
    m_CollectedIds.emplace_back(image->BucketId, image->Id);
    // "All Photos" holds the photo through its folder already.
    GetDefaultAlbumList(nullptr);
}

// Undoes the three records of a favourite. The favourites album itself stays in the list even when
// its last photo goes; the next rebuild no longer creates it.
void PhotoInfoProxy::CancelCollection(const std::shared_ptr<PhotoInfo>& image) {
    if (!image) return;
    for (AlbumInfo& album : DefaultAlbumList) {
        if (!album.isCollection) continue;
        auto ids = album.collectionPreIdDic.find(image->BucketId);
        if (ids != album.collectionPreIdDic.end()) std::erase(ids->second, image->Id);
        RemoveOnce(album.photoInfos, image);
    }
    // Without this, RestoreCollection would bring the favourite back at the next rebuild.
    std::erase(m_CollectedIds, std::pair{image->BucketId, image->Id});
    SortDefaultAlbumList();
    PhotoViewDataManager::AddAlbumItem(PhotoGalleryType::PGT_Album, DefaultAlbumList);
}

// Rebuilds the favourites from the remembered pairs of bucket id and photo id, in the order they
// were added, using the newly read records. The album's bucket id is worked out anew, so it can
// change from one rebuild to the next.
void PhotoInfoProxy::RestoreCollection() {
    if (m_CollectedIds.empty()) return;
    AlbumInfo collection;
    collection.type = PhotoGalleryType::PGT_Album;
    collection.bucketId = GetBucketId(DefaultAlbumList);
    collection.isCollection = true;
    collection.bucketDisplayName = COLLECTION_NAME;
    std::vector<std::pair<int, int>> kept;
    // If (7, 10) and (7, 11) are remembered and folder 7 now holds only photo 10, the album gets
    // photo 10 and kept ends as (7, 10).
    for (const auto& [bucketId, id] : m_CollectedIds) {
        for (const AlbumInfo& album : DefaultAlbumList) {
            if (album.bucketId != bucketId) continue;
            auto found = std::find_if(album.photoInfos.begin(), album.photoInfos.end(),
                                      [id = id](const auto& item) { return item->Id == id; });
            if (found == album.photoInfos.end()) break;
            collection.photoInfos.push_back(*found);
            collection.collectionPreIdDic[bucketId].push_back(id);
            kept.emplace_back(bucketId, id);
            break;
        }
    }
    // A favourite the gallery lost is gone for good.
    m_CollectedIds = std::move(kept);
    if (!collection.photoInfos.empty()) DefaultAlbumList.push_back(std::move(collection));
}

// Compares bucket id and photo id rather than the record object, so a record from an earlier query
// is recognised too.
bool PhotoInfoProxy::IsInCollection(const PhotoInfo& image) const {
    const AlbumInfo* collection = CollectionAlbum();
    if (!collection) return false;
    auto ids = collection->collectionPreIdDic.find(image.BucketId);
    return ids != collection->collectionPreIdDic.end() &&
           std::find(ids->second.begin(), ids->second.end(), image.Id) != ids->second.end();
}

bool PhotoInfoProxy::IsHaveCollection(PhotoGalleryType type) const {
    return type == PhotoGalleryType::PGT_Album && IsHaveCollectionAlbum();
}

bool PhotoInfoProxy::IsHaveCollectionAlbum() const { return CollectionAlbum() != nullptr; }

bool PhotoInfoProxy::IsCollectionAlbum(int buckedId) const {
    const AlbumInfo* collection = CollectionAlbum();
    return collection && collection->bucketId == buckedId;
}

// Creates an empty entry for an unknown bucket, which the caller fills through the reference. The
// reference ends when ClearImageInfoDicByBucketId erases the bucket.
PhotoInfoProxy::Rows& PhotoInfoProxy::GetImageInfosInThumViewDic(int buckedId) { return ImageInfoDic[buckedId]; }

// Flattens the thumbnail rows into one running index for the single view: rows of 3 and 2 items
// take positions 0 to 2 and 3 to 4. Must be called again after the rows change. A bucket without
// rows keeps the positions it had.
void PhotoInfoProxy::SetImageIndexInSingleView(int bucketId) {
    auto rows = ImageInfoDic.find(bucketId);
    if (rows == ImageInfoDic.end()) return;
    std::map<int, std::shared_ptr<PhotoInfo>>& positions = ImageInfoIndexInSingleViewDic[bucketId];
    positions.clear();
    int index = 0;
    for (const auto& [row, items] : rows->second)
        for (const std::shared_ptr<PhotoInfo>& item : items) positions[index++] = item;
}

void PhotoInfoProxy::SetImageIndexInSingleViews(const std::vector<int>& ids) {
    for (int id : ids) SetImageIndexInSingleView(id);
}

// Searches the positions built by SetImageIndexInSingleView, so the result is -1 until that has
// run for the bucket. Ids are tried over the whole bucket before names.
int PhotoInfoProxy::GetIndexInImageInfoDic(int bucketId, const PhotoInfo& info) const {
    auto positions = ImageInfoIndexInSingleViewDic.find(bucketId);
    if (positions == ImageInfoIndexInSingleViewDic.end()) return -1;
    // Two files of one name in "All Photos" are told apart by their ids; the name serves an item
    // whose id changed.
    for (const auto& [index, item] : positions->second)
        if (item && item->Id == info.Id) return index;
    return GetIndexInImageInfoDicByName(bucketId, info);
}

int PhotoInfoProxy::GetIndexInImageInfoDicByName(int bucketId, const PhotoInfo& info) const {
    auto positions = ImageInfoIndexInSingleViewDic.find(bucketId);
    if (positions == ImageInfoIndexInSingleViewDic.end()) return -1;
    // The map runs in index order, so of several items with the same name the lowest position is
    // returned.
    for (const auto& [index, item] : positions->second)
        if (item && item->DisplayName == info.DisplayName) return index;
    return -1;
}

// Rows and positions are dropped together, so no index is left pointing at items whose rows are
// gone.
void PhotoInfoProxy::ClearImageInfoDicByBucketId(int bucketId) {
    ImageInfoDic.erase(bucketId);
    ImageInfoIndexInSingleViewDic.erase(bucketId);
}

// Turns a single-view position into its record and removes that from the albums. An unknown bucket
// or index gives an empty result. The rows and positions are left as they were, so indexes shift
// only once they are set again.
std::vector<int> PhotoInfoProxy::RemoveImageInfoInSingleView(int buckedId, int index) {
    auto positions = ImageInfoIndexInSingleViewDic.find(buckedId);
    if (positions == ImageInfoIndexInSingleViewDic.end()) return {};
    auto item = positions->second.find(index);
    if (item == positions->second.end()) return {};
    return RemoveImageInfoInThumbnailViewDic(item->second);
}

// Returns the bucket ids touched, "All Photos" first, then the photo's own folder id for each
// other album that lists it. A favourite from folder 7 therefore yields 7 twice. Nothing is
// published here, and m_CollectedIds is left for RestoreCollection to prune.
std::vector<int> PhotoInfoProxy::RemoveImageInfoInThumbnailViewDic(const std::shared_ptr<PhotoInfo>& info) {
    std::vector<int> result;
    if (!info) return result;
    bool sameKey = false;
    if (AlbumInfo* all = GetAllPhotosAlbum()) {
        auto found = std::find_if(all->photoInfos.begin(), all->photoInfos.end(),
                                  [&](const auto& item) { return item->Id == info->Id; });
        if (found != all->photoInfos.end()) {
            sameKey = all->bucketId == info->BucketId;
            RemoveOnce(all->photoInfos, info);
            result.push_back(all->bucketId);
        }
    }
    for (AlbumInfo& album : DefaultAlbumList) {
        if (album.isAllPhotos) continue;
        auto found = std::find_if(album.photoInfos.begin(), album.photoInfos.end(), [&](const auto& item) {
            return sameKey ? item->Id == info->Id : item->BucketId == info->BucketId && item->Id == info->Id;
        });
        if (found == album.photoInfos.end()) continue;
        // Read before the removal, because erasing from the vector invalidates found.
        const int key = (*found)->BucketId;
        RemoveOnce(album.photoInfos, info);
        result.push_back(key);
    }
    // Removal changes the counts but not the date order inside the albums, so sorting the albums
    // is enough.
    SortAlbumByCount();
    return result;
}

}  // namespace dirudu::photo
