/*
 * Keeps track of the photo application's open windows and carries changes of the album model over
 * to them. All state sits in one static book that every method reaches through TheBook, which
 * first drops views that no longer exist. Opening and closing move a grid between the open list
 * and the recycled queue, while single windows are closed for good. The refresh methods read the
 * album model through the photo facade, pick the open windows concerned by bucket id and have them
 * show its lists again. The collecting methods place windows on numbered slots by their position
 * in the open lists.
 */
#include "apps/photos/PhotoViewDataManager.h"

#include <algorithm>

#include "apps/photos/photo/PhotoAlbumView.h"
#include "apps/photos/photo/PhotoFacade.h"
#include "apps/photos/photo/PhotoInfoProxy.h"
#include "apps/photos/photo/PhotoSingleListView.h"
#include "apps/photos/photo/PhotoThumbnailListView.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace dirudu {

namespace {

// The order of thumbnails and singles is the order of opening, and it decides which slot a window
// gets when collected. A grid is meant to be in either thumbnails or recycled, not both.
// albumPages maps a tab to its page numbers and each page to its albums; albumGos and
// singlePhotoGos map a slot index to its scene object.
struct Book {
    std::vector<engine::Ref<PhotoThumbnailListViewBase>> thumbnails;
    std::vector<engine::Ref<PhotoSingleListViewBase>> singles;
    std::deque<engine::Ref<PhotoThumbnailListViewBase>> recycled;
    engine::Ref<engine::Transform> attachParent;
    std::map<photo::PhotoGalleryType, std::map<int, std::vector<AlbumInfo>>> albumPages;
    std::map<int, engine::Ref<engine::SceneObject>> albumGos;
    std::map<int, engine::Ref<engine::SceneObject>> singlePhotoGos;
    engine::Ref<PhotoGalleryMainViewBase> mainView;
    engine::Ref<photo::PhotoAlbumView> albumView;
};

// An album window shows the model's items again where it was scrolled to; another view is shown the
// album anew.
void Reload(const engine::Ref<PhotoThumbnailListViewBase>& view, const AlbumInfo& album) {
    // The album argument is used only in the other branch; an album window reloads from its own
    // GetImageInfos. A null view must be ruled out by the caller, since the other branch calls
    // through it.
    if (auto* window = dynamic_cast<photo::PhotoThumbnailListView*>(view.Get())) {
        window->RemovePhotoInThumbnailView();
        window->GetDatas(window->GetImageInfos());
    } else {
        view->UpdateContent(album);
    }
}

// Null while there is no facade, so every caller checks the result before using the model.
std::shared_ptr<photo::PhotoInfoProxy> AlbumModel() {
    std::shared_ptr<photo::PhotoFacade> facade = photo::PhotoFacade::GetInstance();
    return facade ? facade->RetrieveProxy<photo::PhotoInfoProxy>(photo::PhotoInfoProxy::NAME) : nullptr;
}

// The book is made on first use and lives until the program ends. Because each call may erase dead
// entries, a loop over one of its lists must not call anything that comes back here; loops that do
// so run over a copy. The slot maps are not pruned, so their users check the object themselves.
Book& TheBook() {
    static Book s_Book;
    std::erase_if(s_Book.thumbnails, [](const auto& view) { return !view; });
    std::erase_if(s_Book.singles, [](const auto& view) { return !view; });
    std::erase_if(s_Book.recycled, [](const auto& view) { return !view; });
    return s_Book;
}

}  // namespace

bool PhotoViewDataManager::IsCanCreateThumbnailView() {
    // Only live windows count, since TheBook has just pruned the list. Adding a view does not
    // check the limit, so this has to be asked before a window is opened.
    return static_cast<int>(TheBook().thumbnails.size()) < m_ThumbnailMaxCount;
}

bool PhotoViewDataManager::IsCanCreateSingleView() { return static_cast<int>(TheBook().singles.size()) < m_SingleMaxCount; }

// Hands out the grid that has been waiting longest. It leaves the queue without entering the open
// list and is still hidden, so the caller has to fill it, show it and add it again through
// AddPhotoThumbnailListView.
engine::Ref<PhotoThumbnailListViewBase> PhotoViewDataManager::GetThumbnailView() {
    Book& book = TheBook();
    if (book.recycled.empty()) return {};
    engine::Ref<PhotoThumbnailListViewBase> view = book.recycled.front();
    book.recycled.pop_front();
    return view;
}

void PhotoViewDataManager::AddPhotoThumbnailListView(const engine::Ref<PhotoThumbnailListViewBase>& view) {
    Book& book = TheBook();
    // An empty reference or a view already listed is ignored, so a window never takes two places
    // towards the limit or two slots.
    if (view && std::find(book.thumbnails.begin(), book.thumbnails.end(), view) == book.thumbnails.end())
        book.thumbnails.push_back(view);
}

void PhotoViewDataManager::RemovePhotoThumbnailListView(const engine::Ref<PhotoThumbnailListViewBase>& view) {
    Book& book = TheBook();
    const auto it = std::find(book.thumbnails.begin(), book.thumbnails.end(), view);
    // A grid that is not open is left alone. A second removal therefore cannot queue the same grid
    // twice, which would later hand it out for two albums.
    if (!view || it == book.thumbnails.end()) return;
    // Erasing shifts the list, and view is a reference: callers must pass one held outside the
    // book's own vector, as the loops over copies do.
    book.thumbnails.erase(it);
    view->SetViewState(false);
    book.recycled.push_back(view);
}

void PhotoViewDataManager::AddPhotoSingleListView(const engine::Ref<PhotoSingleListViewBase>& view) {
    Book& book = TheBook();
    if (view && std::find(book.singles.begin(), book.singles.end(), view) == book.singles.end()) book.singles.push_back(view);
}

void PhotoViewDataManager::RemovePhotoSingleListView(const engine::Ref<PhotoSingleListViewBase>& view) {
    Book& book = TheBook();
    const auto it = std::find(book.singles.begin(), book.singles.end(), view);
    if (!view || it == book.singles.end()) return;
    // The entry goes before the window is closed, so a call back into this method during CloseUI
    // finds nothing and returns. Unlike grids, single windows are not kept for reuse.
    book.singles.erase(it);
    view->CloseUI();
}

void PhotoViewDataManager::RemoveAllPhotoThumbnailListView() {
    // A copy, because each removal erases from the book's list while this loop is running. It also
    // keeps the reference passed on valid throughout.
    const std::vector<engine::Ref<PhotoThumbnailListViewBase>> open = TheBook().thumbnails;
    for (const auto& view : open) RemovePhotoThumbnailListView(view);
}

void PhotoViewDataManager::RemoveAllPhotoSingleListView() {
    const std::vector<engine::Ref<PhotoSingleListViewBase>> open = TheBook().singles;
    for (const auto& view : open) RemovePhotoSingleListView(view);
}

// Drops references only: no window is hidden or closed here. The album pages, the attach parent,
// the main view and the album strip stay as they are.
void PhotoViewDataManager::ClearDic() {
    Book& book = TheBook();
    book.thumbnails.clear();
    book.singles.clear();
    book.recycled.clear();
    book.albumGos.clear();
    book.singlePhotoGos.clear();
}

void PhotoViewDataManager::AddAlbumItem(photo::PhotoGalleryType type, const std::vector<AlbumInfo>& albumInfos) {
    // The pages are built aside and then replace the tab's old ones as a whole, so a shorter list
    // leaves no stale page behind. With 10 to a page, 23 albums give pages 0 and 1 with 10 each
    // and page 2 with 3; an empty list gives no pages.
    std::map<int, std::vector<AlbumInfo>> pages;
    for (std::size_t i = 0; i < albumInfos.size(); ++i)
        pages[static_cast<int>(i) / m_AlbumCellViewCount].push_back(albumInfos[i]);
    TheBook().albumPages[type] = std::move(pages);
}

const std::map<int, std::vector<AlbumInfo>>& PhotoViewDataManager::AlbumPages(photo::PhotoGalleryType type) {
    // A tab that was never filled gets an empty entry here, so the returned reference is valid for
    // any type. The next AddAlbumItem for that tab replaces the contents behind it.
    return TheBook().albumPages[type];
}

void PhotoViewDataManager::AddAlbumGo(int index, const engine::Ref<engine::SceneObject>& go) {
    // An index already present keeps its object, even a destroyed one. The slots of a newly built
    // main view are taken only after ClearDic has emptied the map.
    TheBook().albumGos.try_emplace(index, go);
}

void PhotoViewDataManager::AddSinglePhotoGo(int index, const engine::Ref<engine::SceneObject>& go) {
    TheBook().singlePhotoGos.try_emplace(index, go);
}

engine::Ref<engine::SceneObject> PhotoViewDataManager::AlbumGo(int index) {
    const Book& book = TheBook();
    // Looked up with find because operator[] would leave an empty entry under an unknown index,
    // and that entry would then make AddAlbumGo ignore the real slot.
    auto found = book.albumGos.find(index);
    return found == book.albumGos.end() ? engine::Ref<engine::SceneObject>() : found->second;
}

engine::Ref<engine::SceneObject> PhotoViewDataManager::SinglePhotoGo(int index) {
    const Book& book = TheBook();
    auto found = book.singlePhotoGos.find(index);
    return found == book.singlePhotoGos.end() ? engine::Ref<engine::SceneObject>() : found->second;
}

void PhotoViewDataManager::SetGalleryMainView(const engine::Ref<PhotoGalleryMainViewBase>& view) { TheBook().mainView = view; }

engine::Ref<engine::Transform> PhotoViewDataManager::GalleryViewTrans() {
    const engine::Ref<PhotoGalleryMainViewBase>& view = TheBook().mainView;
    return view ? view->transform() : engine::Ref<engine::Transform>();
}

void PhotoViewDataManager::RemovePhotoViewById(int bucketId) {
    // Both lists are copied before their loops, as the removals change the originals. Single
    // windows are closed, while grids are hidden and go to the recycled queue.
    const std::vector<engine::Ref<PhotoSingleListViewBase>> singles = TheBook().singles;
    for (const auto& view : singles)
        if (view && view->IsIdenticalBucketId(bucketId)) RemovePhotoSingleListView(view);
    const std::vector<engine::Ref<PhotoThumbnailListViewBase>> open = TheBook().thumbnails;
    for (const auto& view : open)
        if (view && view->BucketId() == bucketId) RemovePhotoThumbnailListView(view);
}

namespace {

// The open single windows of the album that are single photo list views.
std::vector<engine::Ref<photo::PhotoSingleListView>> SinglesOf(int bucketId) {
    // The result holds its own references, so callers may close windows while walking through it.
    // Views of another type, and empty ones, fail the cast and are left out.
    std::vector<engine::Ref<photo::PhotoSingleListView>> views;
    for (const auto& view : TheBook().singles)
        if (auto* single = dynamic_cast<photo::PhotoSingleListView*>(view.Get()); single && single->IsIdenticalBucketId(bucketId))
            views.emplace_back(single);
    return views;
}

// Every single window's favourite mark follows the album model.
void RefreshSingleBars() {
    const std::vector<engine::Ref<PhotoSingleListViewBase>> open = TheBook().singles;
    for (const auto& view : open)
        if (auto* single = dynamic_cast<photo::PhotoSingleListView*>(view.Get())) single->RefreshByCollection();
}

}  // namespace

void PhotoViewDataManager::RemoveSinglePhotoByOtherView(int bucketId, int removeIndex, int currentIndex) {
    for (const auto& view : SinglesOf(bucketId))
        if (view) view->DelectedPhotoByOtherView(removeIndex, currentIndex);
    std::shared_ptr<photo::PhotoInfoProxy> model = AlbumModel();
    // Stays null without a model or without such an album. The test below then relies on the
    // window's own bucket id and IsAllPhotos alone.
    const AlbumInfo* all = model ? model->GetAllPhotosAlbum() : nullptr;
    const std::vector<engine::Ref<PhotoThumbnailListViewBase>> open = TheBook().thumbnails;
    for (const auto& view : open) {
        auto* window = dynamic_cast<photo::PhotoThumbnailListView*>(view.Get());
        if (window && (window->BucketId() == bucketId || window->IsAllPhotos() || (all && window->BucketId() == all->bucketId)))
            window->RemovePhotoInThumbnailView();
    }
    RefreshAlbumView();
}

void PhotoViewDataManager::SetAlbumView(const engine::Ref<photo::PhotoAlbumView>& view) { TheBook().albumView = view; }

engine::Ref<photo::PhotoAlbumView> PhotoViewDataManager::AlbumView() { return TheBook().albumView; }

void PhotoViewDataManager::SetAlbumViewScrollReceiver(bool isEnable) {
    if (engine::Ref<photo::PhotoAlbumView> view = TheBook().albumView) view->SetScrollReceiver(isEnable);
}

void PhotoViewDataManager::RefreshAlbumView() {
    if (engine::Ref<photo::PhotoAlbumView> view = TheBook().albumView) view->RefreshAlbumViewByRemovePhoto();
}

void PhotoViewDataManager::RefreshPhotos(int bucketId) {
    // The strip is refreshed even when there is no album model; the windows need the model and are
    // skipped without it.
    RefreshAlbumView();
    std::vector<int> ids;
    // "All Photos" comes first, then the album itself. If bucketId is that of "All Photos", it is
    // listed twice and its windows are simply reloaded twice.
    if (std::shared_ptr<photo::PhotoInfoProxy> model = AlbumModel())
        if (const AlbumInfo* all = model->GetAllPhotosAlbum()) ids.push_back(all->bucketId);
    ids.push_back(bucketId);
    RefreshPhotoViews(ids);
}

void PhotoViewDataManager::RefreshPhotoViews(const std::vector<int>& bucketIds) {
    std::shared_ptr<photo::PhotoInfoProxy> model = AlbumModel();
    if (!model) return;
    const std::vector<engine::Ref<PhotoThumbnailListViewBase>> open = TheBook().thumbnails;
    for (int id : bucketIds) {
        for (const auto& view : open) {
            if (!view || view->BucketId() != id) continue;
            // The order matters: the model's image entries for the album are cleared before the
            // window reloads, so that it does not show the old ones, and the indices are set after
            // the reload. An id without an open window leaves the model untouched.
            model->ClearImageInfoDicByBucketId(id);
            if (const AlbumInfo* album = model->GetDefaultAlbumInfo(id)) Reload(view, *album);
            model->SetImageIndexInSingleView(id);
        }
    }
}

namespace {

// The windows of the favourites and of "All Photos" rebuilt from the album model's lists.
void RefreshCollectionViews(photo::PhotoInfoProxy& model, bool clearRows) {
    // The ids are gathered first, so one pass over the open windows covers both kinds of album.
    // clearRows is true when a photo was added and false when one was removed; only in the first
    // case are the model's image entries dropped before the reload.
    std::vector<int> ids;
    for (const AlbumInfo& album : model.DefaultAlbumList)
        if (album.isCollection || album.isAllPhotos) ids.push_back(album.bucketId);
    const std::vector<engine::Ref<PhotoThumbnailListViewBase>> open = TheBook().thumbnails;
    for (const auto& view : open) {
        if (!view || std::find(ids.begin(), ids.end(), view->BucketId()) == ids.end()) continue;
        if (clearRows) model.ClearImageInfoDicByBucketId(view->BucketId());
        if (const AlbumInfo* album = model.GetDefaultAlbumInfo(view->BucketId())) Reload(view, *album);
    }
}

}  // namespace

void PhotoViewDataManager::AddCollection() {
    std::shared_ptr<photo::PhotoInfoProxy> model = AlbumModel();
    if (!model) return;
    RefreshCollectionViews(*model, true);
    // Grids have been reloaded by now; next the favourites' own single windows take in the new
    // photo. The marks come last and go to the single windows of every album, since the same photo
    // can be open in several.
    for (const AlbumInfo& album : model->DefaultAlbumList)
        if (album.isCollection)
            for (const auto& view : SinglesOf(album.bucketId))
                if (view) view->AddByCollection();
    RefreshSingleBars();
}

void PhotoViewDataManager::CancelCollection(const std::shared_ptr<photo::PhotoInfo>& image) {
    std::shared_ptr<photo::PhotoInfoProxy> model = AlbumModel();
    if (!model) return;
    for (const AlbumInfo& album : model->DefaultAlbumList) {
        // Only a favourites album that has become empty goes on to the closing checks. If it has
        // no window open, the loop moves on and the normal refresh below runs.
        if (!album.isCollection || album.Count() > 0) continue;
        const std::vector<engine::Ref<PhotoThumbnailListViewBase>> open = TheBook().thumbnails;
        if (std::any_of(open.begin(), open.end(), [&](const auto& view) { return view && view->BucketId() == album.bucketId; })) {
            // One call closes both grids and single windows of the album. The method then returns,
            // so the reloads and the refresh of the marks below are not run in this case.
            RemovePhotoViewById(album.bucketId);
            return;
        }
        // An emptied favourites album closes its single windows too.
        if (!SinglesOf(album.bucketId).empty()) {
            RemovePhotoViewById(album.bucketId);
            return;
        }
    }
    // Reached when no emptied favourites album had a window open. Grids reload first, then each
    // single window of the favourites drops the given image, then all marks are refreshed.
    RefreshCollectionViews(*model, false);
    for (const AlbumInfo& album : model->DefaultAlbumList) {
        if (!album.isCollection) continue;
        for (const auto& view : SinglesOf(album.bucketId))
            if (view) view->RemovePhotoByCancelCollection(image);
    }
    RefreshSingleBars();
}

void PhotoViewDataManager::SetAttachParent(const engine::Ref<engine::Transform>& parent) { TheBook().attachParent = parent; }

namespace {

// The i-th open window goes onto the slot i + offset; the window limits keep the slots in range.
void ToSlots(const std::vector<engine::Ref<engine::Transform>>& windows,
             const std::map<int, engine::Ref<engine::SceneObject>>& slots, int offset,
             const engine::Ref<engine::Transform>& parent, float scale) {
    for (std::size_t i = 0; i < windows.size(); ++i) {
        // With the album offset of 3, the first grid looks for slot 3 and the third for slot 5;
        // with the single offset of 9, nine photos use slots 9 to 17. A window whose slot is
        // missing or destroyed stays where it is, and the ones after it keep their own numbers.
        const auto slot = slots.find(static_cast<int>(i) + offset);
        if (slot == slots.end() || !slot->second || !windows[i]) continue;
        const engine::Ref<engine::Transform> target = slot->second->transform();
        // The parent is changed first, because the local scale set last is relative to it and
        // reparenting could alter a scale set earlier. An empty parent means that the window stays
        // under its present one.
        if (parent) windows[i]->SetParent(parent, true);
        windows[i]->SetPositionAndRotation(target->position(), target->rotation());
        windows[i]->SetLocalScale(engine::Vector3::one * scale);
    }
}

void CollectAll(const engine::Ref<engine::Transform>& parent, float scale) {
    Book& book = TheBook();
    std::vector<engine::Ref<engine::Transform>> thumbnails, singles;
    // The views are used without a check, since TheBook has just removed the dead ones. Nothing
    // may be skipped here: the position in this list is the slot number before the offset.
    for (const auto& view : book.thumbnails) thumbnails.push_back(view->transform());
    for (const auto& view : book.singles) singles.push_back(view->transform());
    ToSlots(thumbnails, book.albumGos, PhotoViewDataManager::ALBUM_SLOT_OFFSET, parent, scale);
    ToSlots(singles, book.singlePhotoGos, PhotoViewDataManager::SINGLE_SLOT_OFFSET, parent, scale);
}

}  // namespace

// Passes no parent, so the windows move to their slots and shrink to 0.6 but stay where they hang
// in the scene tree.
void PhotoViewDataManager::CollectPhoto() { CollectAll({}, COLLECT_SCALE); }

void PhotoViewDataManager::CollectAndAttachAll() {
    // Without a live attach parent nothing moves at all. The variant for the home below differs
    // only in its smaller scale, 0.3 instead of 0.525.
    if (engine::Ref<engine::Transform> parent = TheBook().attachParent) CollectAll(parent, ATTACH_SCALE);
}

void PhotoViewDataManager::CollectAndAttachAllByHome() {
    if (engine::Ref<engine::Transform> parent = TheBook().attachParent) CollectAll(parent, ATTACH_BY_HOME_SCALE);
}

void PhotoViewDataManager::DisAttachAll(const engine::Ref<engine::Transform>& parent) {
    // Only the parent changes: the windows are not put back to the place or size they had before
    // collecting, and they stay in the open lists.
    Book& book = TheBook();
    for (const auto& view : book.thumbnails) view->transform()->SetParent(parent, true);
    for (const auto& view : book.singles) view->transform()->SetParent(parent, true);
}

// The three counts are taken after pruning, so windows destroyed elsewhere no longer show up in
// them.
int PhotoViewDataManager::ThumbnailCount() { return static_cast<int>(TheBook().thumbnails.size()); }
int PhotoViewDataManager::SingleCount() { return static_cast<int>(TheBook().singles.size()); }
int PhotoViewDataManager::RecycledCount() { return static_cast<int>(TheBook().recycled.size()); }

}  // namespace dirudu
