#include "apps/photos/PhotoRegistrations.h"

#include <memory>

#include "apps/photos/CaptureModules.h"
#include "apps/photos/GalleryModule.h"
#include "apps/photos/PhotoGalleryMainView.h"
#include "apps/photos/PhotoThumbnailListView.h"
#include "apps/photos/PhotoViewsService.h"
#include "apps/photos/VideoPlayerWidgetContent.h"
#include "apps/photos/photo/NativeGalleryDataProvider.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Templates.h"
#include "framework/modules/ModuleRegistry.h"
#include "home/shell/WidgetContentRegistry.h"
#include "home/shell/features/photo/PhotoSingleViewWidgetBarUI.h"
#include "home/shell/features/photo/PhotoInfo.h"
#include "home/shell/features/photo/PhotoViewWidgetBarUI.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/MoveablePhysicsObject.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

namespace {

// A bar with its root, move and close buttons.
template <class Bar>
engine::Ref<Bar> MakeBar(const engine::Ref<engine::Transform>& parent, const engine::Vector3& at) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("ViewBarUI", parent);
    object->transform()->SetLocalPosition(at);
    engine::Ref<Bar> bar = object->AddComponent<Bar>();
    const engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("Root", object->transform());
    bar->m_ViewBarUIRoot = root;
    bar->m_MoveBtn = engine::SceneObject::Create("MoveBtn", root->transform())->AddComponent<MXTweenButton>();
    bar->m_CloseBtn = engine::SceneObject::Create("CloseBtn", root->transform())->AddComponent<MXTweenButton>();
    return bar;
}

void RegisterViewTemplates() {
    engine::Templates::Register(PhotoGalleryMainView::TEMPLATE, [] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("PhotoGalleryMainView");
        root->AddComponent<PhotoGalleryMainView>();
        MakeBar<PhotoViewWidgetBarUI>(root->transform(), engine::Vector3(0, 0.33f, 0));
        return root;
    });
    engine::Templates::Register(PhotoThumbnailListView::TEMPLATE, [] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("PhotoThumbnailListView");
        root->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(0.5f, 0.6f, 0.02f));
        root->AddComponent<MoveablePhysicsObject>();
        engine::Ref<ARInteractiveItem> item = root->AddComponent<ARInteractiveItem>();
        engine::Ref<PhotoThumbnailListView> view = root->AddComponent<PhotoThumbnailListView>();
        view->m_InterItem = item;
        engine::Ref<PhotoThumbnailWidgetBarUI> bar = MakeBar<PhotoThumbnailWidgetBarUI>(root->transform(), engine::Vector3(0, 0.33f, 0));
        bar->m_InterItem = item;
        bar->m_ThumbnailView = view;
        return root;
    });
    engine::Templates::Register(GalleryView::TEMPLATE, [] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(GalleryView::TEMPLATE);
        root->AddComponent<GalleryView>();
        return root;
    });
}

}  // namespace

void PhotoRegistrations::Register() {
    PhotoViews::Register(std::make_shared<PhotoViewsService>());
    // The photo records' URIs start with the media store's collection URIs, which the bridge reads.
    photo::PhotoInfo::SetCollectionUriSource([](photo::PhotoType type) {
        return type == photo::PhotoType::Video ? photo::NativeGalleryDataProvider::VEDIO_EXTERNAL_CONTENT_URI()
                                               : photo::NativeGalleryDataProvider::IMAGES_EXTERNAL_CONTENT_URI();
    });
    ModuleRegistry::Register(GalleryModule::NAME, [] { return std::make_shared<GalleryModule>(); });
    ModuleRegistry::Register(TakePictureModule::NAME, [] { return std::make_shared<TakePictureModule>(); });
    ModuleRegistry::Register(VideoRecordModule::NAME, [] { return std::make_shared<VideoRecordModule>(); });
    WidgetContentRegistry::Register(VideoPlayerWidgetContent::NAME, [](std::shared_ptr<AppInfo> info) {
        return std::make_shared<VideoPlayerWidgetContent>(std::move(info));
    });
}

void PhotoRegistrations::RegisterTemplates() { RegisterViewTemplates(); }

}  // namespace dirudu
