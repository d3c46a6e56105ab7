#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "home/shell/features/photo/PhotoViewParts.h"

namespace mvc {
class Facade;
}

namespace dirudu {

class MovableWidget;

// What the photo window and module call of the photo application, which ranks above the home
// shell: its facade, views and the book of open grids and single views. The photos library
// registers its implementation at start-up; until then the window shows nothing and each call
// is logged. Main thread.
class PhotoViews {
public:
    virtual ~PhotoViews() = default;

    // The photo facade ("PhotoModule"), made as the photo application's facade.
    virtual std::shared_ptr<mvc::Facade> Facade() = 0;
    // The photo module's registrations on the facade: the album-list command and the album proxy.
    virtual void RegisterModuleParts(const std::shared_ptr<mvc::Facade>& facade) = 0;
    virtual void DestroyPhotoTextureLoader() = 0;

    virtual engine::Ref<PhotoGalleryMainViewBase> CreateGalleryMainView(const engine::Ref<MovableWidget>& widget,
                                                                        const engine::Ref<engine::Transform>& parent) = 0;
    virtual engine::Ref<PhotoThumbnailListViewBase> CreateThumbnailView(const engine::Ref<engine::Transform>& anchor,
                                                                        const engine::Ref<engine::Transform>& parent) = 0;

    // The book of open grids (at most ThumbnailMaxCount) and single views.
    virtual int ThumbnailMaxCount() const = 0;
    virtual bool IsCanCreateThumbnailView() const = 0;
    // A recycled grid, or none.
    virtual engine::Ref<PhotoThumbnailListViewBase> GetThumbnailView() = 0;
    virtual void AddPhotoThumbnailListView(const engine::Ref<PhotoThumbnailListViewBase>& view) = 0;
    virtual void RemovePhotoThumbnailListView(const engine::Ref<PhotoThumbnailListViewBase>& view) = 0;
    virtual void RemovePhotoSingleListView(const engine::Ref<PhotoSingleListViewBase>& view) = 0;
    virtual void RemoveAllPhotoThumbnailListView() = 0;
    virtual void RemoveAllPhotoSingleListView() = 0;
    virtual void ClearDic() = 0;
    virtual void CollectAndAttachAll() = 0;
    virtual void DisAttachAll(const engine::Ref<engine::Transform>& parent) = 0;

    static void Register(std::shared_ptr<PhotoViews> views);
    // The registered implementation; none (logged) before one is registered.
    static PhotoViews* Current();
};

}  // namespace dirudu
