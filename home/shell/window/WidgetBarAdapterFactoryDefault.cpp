/*
 * Offers an existing bar as a window part: the constructor activates it and the create call
 * returns that same bar instead of building one.
 */
#include "home/shell/window/WidgetBarAdapterFactoryDefault.h"

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "home/shell/window/WidgetBarUI.h"

namespace dirudu {

WidgetBarAdapterFactoryDefault::WidgetBarAdapterFactoryDefault(engine::Ref<WidgetBarUI> widgetBarUI)
    : m_WidgetBarUI(std::move(widgetBarUI)) {
    if (m_WidgetBarUI) m_WidgetBarUI->sceneObject()->SetActive(true);
}

engine::Ref<WidgetComponentAdapter> WidgetBarAdapterFactoryDefault::CreateWidgetComponentAdapter(
    const engine::Ref<MovableWidget>&) {
    // Checked again here because the bar may have gone since construction; the caller must cope
    // with an empty result.
    if (!m_WidgetBarUI) {
        engine::Debug::LogError("[WidgetBarAdapterFactoryDefault] widgetBarUI is null");
        return {};
    }
    return m_WidgetBarUI;
}

}  // namespace dirudu
