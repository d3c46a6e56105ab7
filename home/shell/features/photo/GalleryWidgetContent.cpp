/*
 * Ties the gallery module's life to one window: Init loads the module, the destructor unloads it,
 * and opens in between send it a refresh.
 */
#include "home/shell/features/photo/GalleryWidgetContent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/modules/ModuleRegistry.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"

namespace dirudu {

GalleryWidgetContent::~GalleryWidgetContent() { ModuleRegistry::Unload(GALLERY_MODULE); }

void GalleryWidgetContent::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetContent::Init(widget);
    SetSize(engine::Vector3(1.6f, 1.1f, 0.15f));
    widget->SetWidgetBarWidth(1.54f);
    // Created before the module loads, because the photo wall hangs under it.
    engine::Ref<engine::SceneObject> offset = engine::SceneObject::Create("Offset", widget->transform());
    offset->transform()->SetLocalPosition(engine::Vector3(0, 0, -0.075f));
    ModuleRegistry::Load(GALLERY_MODULE, nullptr, {widget});
}

void GalleryWidgetContent::OnOpen() {
    WidgetContent::OnOpen();
    // With no gallery core there is nobody to tell, so the refresh is skipped.
    if (mvc::Facade::HasCore(GALLERY_MODULE)) mvc::Facade::GetInstance(GALLERY_MODULE)->SendNotification(EVENT_REFRESH_PHOTOS);
}

}  // namespace dirudu
