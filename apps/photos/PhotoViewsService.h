/*
 * Implements the shell's PhotoViews interface, so that the shell can drive the photo application
 * through base types such as PhotoGalleryMainViewBase and needs no concrete view class. The class
 * declares no fields, and its overrides hand each call on to the photo facade, the view data
 * manager or a view's own Create.
 */
#pragma once

#include "home/shell/features/photo/PhotoViews.h"

namespace dirudu {

// The photo application behind the home shell's photo window and module.
class PhotoViewsService : public PhotoViews {
public:
    std::shared_ptr<mvc::Facade> Facade() override;
    // Does nothing when the facade is null or is not a PhotoFacade.
    void RegisterModuleParts(const std::shared_ptr<mvc::Facade>& facade) override;
    void DestroyPhotoTextureLoader() override;
    // The result can be null, so test it before use.
    engine::Ref<PhotoGalleryMainViewBase> CreateGalleryMainView(const engine::Ref<MovableWidget>& widget,
                                                                const engine::Ref<engine::Transform>& parent) override;
    engine::Ref<PhotoThumbnailListViewBase> CreateThumbnailView(const engine::Ref<engine::Transform>& anchor,
                                                                const engine::Ref<engine::Transform>& parent) override;
    int ThumbnailMaxCount() const override;
    bool IsCanCreateThumbnailView() const override;
    engine::Ref<PhotoThumbnailListViewBase> GetThumbnailView() override;
    void AddPhotoThumbnailListView(const engine::Ref<PhotoThumbnailListViewBase>& view) override;
    void RemovePhotoThumbnailListView(const engine::Ref<PhotoThumbnailListViewBase>& view) override;
    void RemovePhotoSingleListView(const engine::Ref<PhotoSingleListViewBase>& view) override;
    void RemoveAllPhotoThumbnailListView() override;
    void RemoveAllPhotoSingleListView() override;
    void ClearDic() override;
    void CollectAndAttachAll() override;
    void DisAttachAll(const engine::Ref<engine::Transform>& parent) override;
};

}  // namespace dirudu
