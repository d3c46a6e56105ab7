#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

class BaseInputModule;
class EventSystem;

// What every UI event carries: the event system and whether a handler used it.
class BaseEventData {
public:
    explicit BaseEventData(const Ref<EventSystem>& eventSystem);
    virtual ~BaseEventData() = default;

    virtual void Reset() { m_Used = false; }
    virtual void Use() { m_Used = true; }
    virtual bool used() const { return m_Used; }

    Ref<BaseInputModule> currentInputModule() const;
    // The event system's selected object.
    Ref<SceneObject> selectedObject() const;
    void SetSelectedObject(const Ref<SceneObject>& value);
    const Ref<EventSystem>& eventSystem() const { return m_EventSystem; }

private:
    Ref<EventSystem> m_EventSystem;
    bool m_Used = false;
};

} // namespace engine
