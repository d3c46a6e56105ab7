#pragma once

#include <memory>
#include <vector>

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/events/RaycastResult.h"

namespace engine {

class BaseEventData;
class BaseInput;
class EventSystem;
class PointerEventData;

// Base of input modules: turns a source of input into UI events through the event system
// on the same object.
class BaseInputModule : public UIBehaviour {
public:
    BaseInputModule();
    ~BaseInputModule() override;

    // The input source: the override when one is set, else a BaseInput on this object
    // (added on first use).
    Ref<BaseInput> input();
    const Ref<BaseInput>& inputOverride() const { return m_InputOverride; }
    void SetInputOverride(const Ref<BaseInput>& value) { m_InputOverride = value; }
    Ref<EventSystem> eventSystem() const;

    // Called by the event system on the current module once per frame.
    virtual void Process() = 0;
    virtual bool IsModuleSupported() { return true; }
    virtual bool ShouldActivateModule() { return enabled() && sceneObject()->activeInHierarchy(); }
    virtual void DeactivateModule() {}
    virtual void ActivateModule() {}
    // Called by the event system on every module once per frame, before Process.
    virtual void UpdateModule() {}
    virtual bool IsPointerOverGameObject(int /*pointerId*/) { return false; }

    // The first result that hit an object.
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
    // The nearest object that is g1 or an ancestor of it and also g2 or an ancestor of g2.
    static Ref<SceneObject> FindCommonRoot(const Ref<SceneObject>& g1, const Ref<SceneObject>& g2);

    // Moves the hover to newEnterTarget: exit events from the old object up to (not including)
    // the common ancestor, enter events from the new object up to it; with no target every
    // hovered object gets its exit.
    void HandlePointerExitAndEnter(PointerEventData& currentPointerData, const Ref<SceneObject>& newEnterTarget);

    BaseEventData& GetBaseEventData();

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The selected object's per-frame update (a text field reads its typed keys there); true
    // when it used the event.
    bool SendUpdateEventToSelectedObject();

    std::vector<RaycastResult> m_RaycastResultCache;

private:
    Ref<BaseInput> m_InputOverride;
    Ref<BaseInput> m_DefaultInput;
    std::unique_ptr<BaseEventData> m_BaseEventData;
};

} // namespace engine
