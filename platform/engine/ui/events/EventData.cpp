/*
 * Event data reaches the selection and the current module through its event system, and the
 * cameras through the raycasters that made its hits. With no event system or no raycaster, the
 * getters return null and setting the selection does nothing.
 */
#include "engine/render/Camera.h"
#include "engine/ui/events/BaseEventData.h"
#include "engine/ui/events/BaseInputModule.h"
#include "engine/ui/events/BaseRaycaster.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/RaycastResult.h"

namespace engine {

bool RaycastResult::isValid() const { return module && gameObject; }

BaseEventData::BaseEventData(const Ref<EventSystem>& eventSystem) : m_EventSystem(eventSystem) {}

Ref<BaseInputModule> BaseEventData::currentInputModule() const
{
    return m_EventSystem ? m_EventSystem->currentInputModule() : Ref<BaseInputModule>();
}

Ref<SceneObject> BaseEventData::selectedObject() const
{
    return m_EventSystem ? m_EventSystem->currentSelectedGameObject() : Ref<SceneObject>();
}

void BaseEventData::SetSelectedObject(const Ref<SceneObject>& value)
{
    // Passes this event on, so the deselect and select handlers receive the same data object.
    if (m_EventSystem)
        m_EventSystem->SetSelectedGameObject(value, *this);
}

PointerEventData::PointerEventData(const Ref<EventSystem>& eventSystem) : BaseEventData(eventSystem) {}

void PointerEventData::SetPointerPress(const Ref<SceneObject>& value)
{
    // Setting the same object again must not overwrite the last press. From empty, setting A and
    // then null leaves A as the last press and null as the current one.
    if (m_PointerPress == value)
        return;
    m_LastPress = m_PointerPress;
    m_PointerPress = value;
}

Ref<Camera> PointerEventData::enterEventCamera() const
{
    return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->eventCamera() : Ref<Camera>();
}

Ref<Camera> PointerEventData::pressEventCamera() const
{
    return pointerPressRaycast.module ? pointerPressRaycast.module->eventCamera() : Ref<Camera>();
}

} // namespace engine
