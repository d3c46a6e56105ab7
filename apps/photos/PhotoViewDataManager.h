#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "home/shell/features/photo/PhotoViewParts.h"

namespace dirudu {

namespace photo {
class PhotoAlbumView;
}

// The book of the photo application's open album grids (at most 3) and single photos (at most
// 9). A closed grid is hidden and kept for the next album instead of being rebuilt. Main thread.
class PhotoViewDataManager {
public:
    static constexpr int m_ThumbnailMaxCount = 3;
    static constexpr int m_SingleMaxCount = 9;
    // The open windows gather on the main view's slots from these indices on, at these scales.
    static constexpr int ALBUM_SLOT_OFFSET = 3;
    static constexpr int SINGLE_SLOT_OFFSET = 9;
    static constexpr float COLLECT_SCALE = 0.6f;
    static constexpr float ATTACH_SCALE = 0.525f;
    static constexpr float ATTACH_BY_HOME_SCALE = 0.3f;

    static bool IsCanCreateThumbnailView();
    static bool IsCanCreateSingleView();
    // A recycled grid, or none.
    static engine::Ref<PhotoThumbnailListViewBase> GetThumbnailView();
    static void AddPhotoThumbnailListView(const engine::Ref<PhotoThumbnailListViewBase>& view);
    // Hides the grid and keeps it for reuse.
    static void RemovePhotoThumbnailListView(const engine::Ref<PhotoThumbnailListViewBase>& view);
    static void AddPhotoSingleListView(const engine::Ref<PhotoSingleListViewBase>& view);
    static void RemovePhotoSingleListView(const engine::Ref<PhotoSingleListViewBase>& view);
    static void RemoveAllPhotoThumbnailListView();
    static void RemoveAllPhotoSingleListView();
    // Forgets every view, the kept ones included.
    static void ClearDic();
    // The album view the grids attach to when collected.
    static void SetAttachParent(const engine::Ref<engine::Transform>& parent);
    // The windows onto their slots where they are; or onto them under the main view.
    static void CollectPhoto();
    static void CollectAndAttachAll();
    static void CollectAndAttachAllByHome();
    static void DisAttachAll(const engine::Ref<engine::Transform>& parent);

    // The album pages of a tab: the albums in their order, m_AlbumCellViewCount to a page.
    static constexpr int m_AlbumCellViewCount = 10;
    static void AddAlbumItem(photo::PhotoGalleryType type, const std::vector<AlbumInfo>& albumInfos);
    static const std::map<int, std::vector<AlbumInfo>>& AlbumPages(photo::PhotoGalleryType type);
    // The main view's slots for collected windows; the first object of an index stays.
    static void AddAlbumGo(int index, const engine::Ref<engine::SceneObject>& go);
    static void AddSinglePhotoGo(int index, const engine::Ref<engine::SceneObject>& go);
    static engine::Ref<engine::SceneObject> AlbumGo(int index);
    static engine::Ref<engine::SceneObject> SinglePhotoGo(int index);
    static void SetGalleryMainView(const engine::Ref<PhotoGalleryMainViewBase>& view);
    // The main view's transform, whose rotation gathered windows take; none without a main view.
    static engine::Ref<engine::Transform> GalleryViewTrans();
    // The main view's album strip, which a change of the albums rebuilds.
    static void SetAlbumView(const engine::Ref<photo::PhotoAlbumView>& view);
    static engine::Ref<photo::PhotoAlbumView> AlbumView();
    // Whether the strip takes the touch pad's scrolling (not while a window is carried).
    static void SetAlbumViewScrollReceiver(bool isEnable);
    // Closes the windows of the album.
    static void RemovePhotoViewById(int bucketId);
    // After a single window deleted the item at removeIndex: the album's other single windows follow, and
    // the album's and "All Photos"' windows and the album list show the lists again.
    static void RemoveSinglePhotoByOtherView(int bucketId, int removeIndex, int currentIndex);
    // After the album model read the gallery again: the album view and the windows of "All Photos"
    // and of the album show what the model has now.
    static void RefreshPhotos(int bucketId);
    static void RefreshAlbumView();
    static void RefreshPhotoViews(const std::vector<int>& bucketIds);
    // A photo went into the favourites: the open windows of the favourites and of "All Photos"
    // show the album model's lists again.
    static void AddCollection();
    // A photo left the favourites: an emptied favourites album closes its windows, else they and
    // the windows of "All Photos" show the lists again.
    static void CancelCollection(const std::shared_ptr<photo::PhotoInfo>& image);

    static int ThumbnailCount();
    static int SingleCount();
    static int RecycledCount();
};

}  // namespace dirudu
