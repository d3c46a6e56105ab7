#include "apps/photos/GalleryModule.h"

#include <algorithm>
#include <exception>

#include "apps/photos/photo/NativeGalleryDataProvider.h"
#include "home/shell/features/photo/PhotoInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"
#include "mvc/SimpleCommand.h"

namespace dirudu {

namespace {

// Finds the gallery's view when the notification arrives, so a wall that went meanwhile is skipped.
class RefreshPhotosCommand : public mvc::SimpleCommand {
public:
    void Execute(const mvc::Notification&) override {
        if (engine::Ref<GalleryView> view = engine::Object::FindObjectOfType<GalleryView>()) view->ReloadPhotos();
    }
};

}  // namespace

void GalleryView::ReloadPhotos() {
    m_Photos.clear();
    try {
        std::vector<photo::ImageInfo> images = photo::NativeGalleryDataProvider().GetImageInfos<photo::ImageInfo>();
        std::stable_sort(images.begin(), images.end(),
                         [](const photo::ImageInfo& a, const photo::ImageInfo& b) { return a.DateAdded > b.DateAdded; });
        for (const photo::ImageInfo& image : images) m_Photos.push_back(image.Data);
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("[GalleryView] the gallery cannot be read: ") + error.what());
    }
    ++m_Reloads;
}

void GalleryModule::Load(const ModuleParameters& parameters) {
    if (!parameters.empty())
        if (const auto* widget = std::any_cast<engine::Ref<MovableWidget>>(&parameters.front())) m_Widget = *widget;
}

void GalleryModule::OnLoad() {
    ZVLogger::Info("[GalleryModule] OnLoad");
    mvc::Facade::GetInstance(NAME)->RegisterCommand<RefreshPhotosCommand>(EVENT_REFRESH_PHOTOS);
    engine::Ref<engine::Transform> offset = m_Widget ? m_Widget->transform()->Find("Offset") : engine::Ref<engine::Transform>();
    if (!offset) {
        ZVLogger::Error("[GalleryModule] no window \"Offset\" to hang the gallery on");
        return;
    }
    engine::Ref<engine::SceneObject> view = engine::Templates::Instantiate(GalleryView::TEMPLATE, offset);
    if (!view) return;
    view->transform()->SetLocalPosition(engine::Vector3(0, 0, 0.1f));
    m_View = view->GetComponent<GalleryView>();
}

void GalleryModule::OnUnload() {
    ZVLogger::Info("[GalleryModule] OnUnload");
    mvc::Facade::RemoveCore(NAME);
}

}  // namespace dirudu
