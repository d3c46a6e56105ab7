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
        // The three tabs above the album list, each with its selected background.
        const char* tabs[] = {"Location", "Album", "People"};
        for (int i = 0; i < 3; ++i) {
            engine::Ref<engine::SceneObject> tab = engine::SceneObject::Create(tabs[i], root->transform());
            tab->transform()->SetLocalPosition(engine::Vector3(-0.2f + 0.2f * static_cast<float>(i), 0.25f, 0));
            tab->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(0.18f, 0.06f, 0.01f));
            tab->AddComponent<ARInteractiveItem>();
            engine::SceneObject::Create(PhotoGalleryMainView::SELECTED_NAME, tab->transform())->SetActive(false);
        }
        engine::SceneObject::Create("PhotoAlbumView", root->transform());
        // The slots collected windows gather on.
        engine::Ref<engine::SceneObject> collect = engine::SceneObject::Create("CollectRoot", root->transform());
        for (int i = 0; i < 6; ++i) {
            engine::Ref<engine::SceneObject> slot = engine::SceneObject::Create("Album" + std::to_string(i), collect->transform());
            slot->transform()->SetLocalPosition(engine::Vector3(0.7f + 0.4f * static_cast<float>(i % 3), 0.2f - 0.45f * static_cast<float>(i / 3), 0));
        }
        for (int i = 0; i < 18; ++i) {
            engine::Ref<engine::SceneObject> slot = engine::SceneObject::Create("SinglePhoto" + std::to_string(i), collect->transform());
            slot->transform()->SetLocalPosition(engine::Vector3(-0.7f - 0.3f * static_cast<float>(i % 3), 0.3f - 0.3f * static_cast<float>(i / 3), 0));
        }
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
