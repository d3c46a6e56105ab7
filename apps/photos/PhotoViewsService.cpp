/*
 * Answers the home shell's photo calls by passing them on to two places. The commands, the proxy
 * and the texture loader belong to the PhotoFacade instance, while the thumbnail, single list and
 * gallery views are tracked through static calls on PhotoViewDataManager. The service keeps no
 * state of its own, so two instances of it would work on the same views. A thumbnail view is
 * created and added to the manager in two separate calls here.
 */
#include "apps/photos/PhotoViewsService.h"

#include "apps/photos/PhotoGalleryMainView.h"
#include "apps/photos/PhotoViewDataManager.h"
#include "apps/photos/photo/LoadAlbumListCommand.h"
#include "apps/photos/photo/PhotoFacade.h"
#include "apps/photos/photo/PhotoInfoProxy.h"
#include "apps/photos/photo/PhotoThumbnailListView.h"
#include "engine/core/Transform.h"

namespace dirudu {

std::shared_ptr<mvc::Facade> PhotoViewsService::Facade() { return photo::PhotoFacade::GetInstance(); }

void PhotoViewsService::RegisterModuleParts(const std::shared_ptr<mvc::Facade>& facade) {
    // The parameter has the general facade type, so it is cast down first. A null pointer or a
    // facade of another class gives null here, and then nothing is registered.
    const auto photos = std::dynamic_pointer_cast<photo::PhotoFacade>(facade);
    if (!photos) return;
    photos->RegisterCommand<photo::LoadAlbumListCommand>(photo::LoadAlbumListCommand::NAME);
    // The proxy is built on the facade's own gallery data provider, so it needs the PhotoFacade
    // from the cast above.
    photos->RegisterProxy(std::make_shared<photo::PhotoInfoProxy>(photos->GetGalleryDataProvider()));
}

void PhotoViewsService::DestroyPhotoTextureLoader() {
    if (std::shared_ptr<photo::PhotoFacade> photos = photo::PhotoFacade::GetInstance()) photos->DestroyPhotoTextureLoader();
}

engine::Ref<PhotoGalleryMainViewBase> PhotoViewsService::CreateGalleryMainView(const engine::Ref<MovableWidget>& widget,
                                                                               const engine::Ref<engine::Transform>& parent) {
    engine::Ref<PhotoGalleryMainView> view = PhotoGalleryMainView::Create(widget, parent);
    // The attach parent changes only when a view was made. The manager is told the result either
    // way, so after a failed creation it receives null while the attach parent stays as it was.
    if (view) PhotoViewDataManager::SetAttachParent(view->transform());
    PhotoViewDataManager::SetGalleryMainView(view);
    return view;
}

engine::Ref<PhotoThumbnailListViewBase> PhotoViewsService::CreateThumbnailView(const engine::Ref<engine::Transform>& anchor,
                                                                               const engine::Ref<engine::Transform>& parent) {
    return photo::PhotoThumbnailListView::Create(anchor, parent);
}

int PhotoViewsService::ThumbnailMaxCount() const { return PhotoViewDataManager::m_ThumbnailMaxCount; }
bool PhotoViewsService::IsCanCreateThumbnailView() const { return PhotoViewDataManager::IsCanCreateThumbnailView(); }
engine::Ref<PhotoThumbnailListViewBase> PhotoViewsService::GetThumbnailView() { return PhotoViewDataManager::GetThumbnailView(); }
void PhotoViewsService::AddPhotoThumbnailListView(const engine::Ref<PhotoThumbnailListViewBase>& view) {
    PhotoViewDataManager::AddPhotoThumbnailListView(view);
}
void PhotoViewsService::RemovePhotoThumbnailListView(const engine::Ref<PhotoThumbnailListViewBase>& view) {
    PhotoViewDataManager::RemovePhotoThumbnailListView(view);
}
void PhotoViewsService::RemovePhotoSingleListView(const engine::Ref<PhotoSingleListViewBase>& view) {
    PhotoViewDataManager::RemovePhotoSingleListView(view);
}
void PhotoViewsService::RemoveAllPhotoThumbnailListView() { PhotoViewDataManager::RemoveAllPhotoThumbnailListView(); }
void PhotoViewsService::RemoveAllPhotoSingleListView() { PhotoViewDataManager::RemoveAllPhotoSingleListView(); }
void PhotoViewsService::ClearDic() { PhotoViewDataManager::ClearDic(); }
void PhotoViewsService::CollectAndAttachAll() { PhotoViewDataManager::CollectAndAttachAll(); }
void PhotoViewsService::DisAttachAll(const engine::Ref<engine::Transform>& parent) {
    PhotoViewDataManager::DisAttachAll(parent);
}

}  // namespace dirudu
