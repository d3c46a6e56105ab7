#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class Transform;

// Base of the UI system's components: the lifecycle plus the UI's own notifications.
class UIBehaviour : public Behaviour {
public:
    // Active in the hierarchy and enabled.
    virtual bool IsActive() const { return isActiveAndEnabled(); }
    bool IsDestroyed() const { return isBeingDestroyed(); }

    // The object (or an ancestor) moved under another parent.
    virtual void OnBeforeTransformParentChanged() {}
    virtual void OnTransformParentChanged() {}
    // A canvas group on the object or an ancestor changed, appeared or went away.
    virtual void OnCanvasGroupChanged() {}
    // A canvas on the object or an ancestor was enabled or disabled.
    virtual void OnCanvasHierarchyChanged() {}

    // Calls fn on every UI behaviour of node and of its descendants.
    static void Broadcast(Transform* node, void (UIBehaviour::*fn)());
};

} // namespace engine
