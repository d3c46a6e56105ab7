#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/photos/photo/IGalleryContentObserverListener.h"
#include "engine/routine/Routine.h"
#include "home/shell/features/photo/AlbumInfo.h"
#include "mvc/Proxy.h"

namespace dirudu::photo {

class NativeGalleryContentObserver;
class NativeGalleryDataProvider;

// The photo window's album model: the gallery's images and videos, read once on the Android background
// task and kept until the phone reports a change, grouped into folder albums, "All Photos", the
// favourites ("Collection") and city albums, with the row and position maps of the open windows.
// Main thread.
class PhotoInfoProxy : public mvc::Proxy, public IGalleryContentObserverListener {
public:
    static constexpr const char* NAME = "PhotoInfoProxy";
    static constexpr int ALL_PHOTOS_BUCKET_ID = 100000;
    static constexpr const char* ALL_PHOTOS_NAME = "All Photos";
    static constexpr const char* COLLECTION_NAME = "Collection";

    using AlbumsCallback = std::function<void(const std::vector<AlbumInfo>& albums)>;
    using AlbumCallback = std::function<void(const AlbumInfo* album)>;
    using Rows = std::map<int, std::vector<std::shared_ptr<PhotoInfo>>>;

    explicit PhotoInfoProxy(std::shared_ptr<NativeGalleryDataProvider> dataProvider);
    ~PhotoInfoProxy() override;

    // Starts and stops watching the gallery for changes.
    void OnRegister() override;
    void OnRemove() override;
    // Re-reads the gallery, republishes the albums and refreshes the changed item's album windows.
    void OnChange(bool selfChange, const std::string& uri) override;

    // The folder albums, fresh from the (kept) gallery lists; the favourites are put back.
    void QueryAlbumList(AlbumsCallback callback);
    // One folder's items, or none.
    void QueryAlbum(int bucketId, AlbumCallback callback);
    // The city albums of the located images that have an address.
    void QuerySameAddressImageGroupList(AlbumsCallback callback);

    // "All Photos" made when missing (the image, when given, added to it), everything sorted and handed
    // to the window registry.
    std::vector<AlbumInfo>& GetDefaultAlbumList(const std::shared_ptr<PhotoInfo>& image);
    std::vector<AlbumInfo>& GetLocationAlbumList() { return LocationAlbumList; }
    AlbumInfo* GetAllPhotosAlbum();
    AlbumInfo* GetDefaultAlbumInfo(int bucketId);

    // Favourites: they last for the run, over gallery changes.
    void AddDefaultAlbumToCollection(const std::shared_ptr<PhotoInfo>& image);
    void CancelCollection(const std::shared_ptr<PhotoInfo>& image);
    bool IsInCollection(const PhotoInfo& image) const;
    bool IsHaveCollection(PhotoGalleryType type) const;
    bool IsHaveCollectionAlbum() const;
    bool IsCollectionAlbum(int buckedId) const;

    // The album's rows as its thumbnail window laid them out; made empty on first request.
    Rows& GetImageInfosInThumViewDic(int buckedId);
    void SetImageIndexInSingleView(int bucketId);
    void SetImageIndexInSingleViews(const std::vector<int>& ids);
    // The position of the item (by id, else by display name), -1 when none.
    int GetIndexInImageInfoDic(int bucketId, const PhotoInfo& info) const;
    int GetIndexInImageInfoDicByName(int bucketId, const PhotoInfo& info) const;
    void ClearImageInfoDicByBucketId(int bucketId);
    // Takes a deleted item out of every album; the keys of the albums it left.
    std::vector<int> RemoveImageInfoInSingleView(int buckedId, int index);
    std::vector<int> RemoveImageInfoInThumbnailViewDic(const std::shared_ptr<PhotoInfo>& info);

    void SortDefaultAlbumList();
    void SortAlbumByCount();
    // One above the largest key but "All Photos"'s, at least 0.
    static int GetBucketId(const std::vector<AlbumInfo>& infos);
    static void AddImageToAlbum(std::vector<AlbumInfo>& list, const std::shared_ptr<PhotoInfo>& image);
    void AddImageToGroup(std::vector<AlbumInfo>& list, const std::shared_ptr<PhotoInfo>& image) const;
    void AddDefaultAlbumToAllPhotos(const std::shared_ptr<PhotoInfo>& image);

    const std::string& ChangeUri() const { return m_ChangeStr; }
    bool HasQueriedLists() const { return m_ImageList.has_value() && m_VideoList.has_value(); }

    std::map<int, Rows> ImageInfoDic;
    std::map<int, std::map<int, std::shared_ptr<PhotoInfo>>> ImageInfoIndexInSingleViewDic;
    std::vector<AlbumInfo> LocationAlbumList;
    std::vector<AlbumInfo> DefaultAlbumList;

private:
    engine::Routine QueryImageList();
    engine::Routine DoQueryAlbumList(AlbumsCallback callback);
    engine::Routine DoQueryAlbum(int bucketId, AlbumCallback callback);
    engine::Routine DoQuerySameAddressImageGroupList(AlbumsCallback callback);
    void OnQueryAlbumListComplete();
    // The favourites of the run, rebuilt over the new records by id.
    void RestoreCollection();
    AlbumInfo* CollectionAlbum();
    const AlbumInfo* CollectionAlbum() const;

    std::shared_ptr<NativeGalleryDataProvider> m_DataProvider;
    std::unique_ptr<NativeGalleryContentObserver> m_DataObserver;
    std::optional<std::vector<std::shared_ptr<PhotoInfo>>> m_ImageList;
    std::optional<std::vector<std::shared_ptr<PhotoInfo>>> m_VideoList;
    int m_LocationCityIdOffSet = 1000;
    std::string m_ChangeStr;
    // (folder, id) of each favourite, in the order collected.
    std::vector<std::pair<int, int>> m_CollectedIds;
    // Lets a query still on its way after the proxy went away end quietly.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace dirudu::photo
