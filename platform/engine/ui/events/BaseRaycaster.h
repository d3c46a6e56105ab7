#pragma once

#include <climits>
#include <vector>

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/events/RaycastResult.h"

namespace engine {

class Camera;
class PointerEventData;

// Something that turns a pointer into hits. Enabled raycasters are registered with the
// RaycasterManager and asked by the event system's RaycastAll.
class BaseRaycaster : public UIBehaviour {
public:
    virtual void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
    // Camera whose depth orders this raycaster's results against other raycasters'.
    virtual Ref<Camera> eventCamera() const = 0;
    // Higher priorities come first when cameras do not decide.
    virtual int sortOrderPriority() const { return INT_MIN; }
    virtual int renderOrderPriority() const { return INT_MIN; }
    // The outermost raycaster above this one (itself when none).
    Ref<BaseRaycaster> rootRaycaster() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    void OnCanvasHierarchyChanged() override;

private:
    mutable Ref<BaseRaycaster> m_RootRaycaster;
};

} // namespace engine
