/*
 * Switches the object's active state before calling the hook, so OnOpen runs with the object
 * already active and OnClose with it already inactive.
 */
#include "ui/components/UIComponentBase.h"

#include "engine/core/SceneObject.h"

namespace dirudu {

void UIComponentBase::Open() {
    sceneObject()->SetActive(true);
    OnOpen();
}

void UIComponentBase::Close() {
    sceneObject()->SetActive(false);
    OnClose();
}

void UIComponentBase::Show(bool isShow) {
    sceneObject()->SetActive(isShow);
    if (isShow)
        OnOpen();
    else
        OnClose();
}

bool UIComponentBase::IsShow() const { return sceneObject()->activeSelf(); }

}  // namespace dirudu
