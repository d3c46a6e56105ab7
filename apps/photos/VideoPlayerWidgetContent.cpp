/*
 * Sizes the video player's window, hangs the node for its content on it and starts the player
 * module with the window as its one parameter.
 */
#include "apps/photos/VideoPlayerWidgetContent.h"

#include "apps/photos/videoplayer/VideoPlayerModule.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/modules/ModuleRegistry.h"
#include "home/shell/window/MovableWidget.h"

namespace dirudu {

void VideoPlayerWidgetContent::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetContent::Init(widget);
    SetSize(engine::Vector3(1.92f, 1.32f, 0.3f));
    widget->SetWidgetBarWidth(1.8f);
    // Created and placed before the load below, so the node already exists when the module starts.
    engine::Ref<engine::SceneObject> offset = engine::SceneObject::Create("Offset", widget->transform());
    offset->transform()->SetLocalPosition(engine::Vector3(0.049f, -0.048f, -0.15f));
    ModuleRegistry::Load(VideoPlayerModule::ModuleName, nullptr, {widget});
}

}  // namespace dirudu
