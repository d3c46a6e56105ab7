/*
 * Lays a large pick-up button over a window that is pointed at and too small. Start wires the
 * click and hides the button; Update then sizes and toggles it.
 */
#include "home/shell/window/WidgetBigMoveTip.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/WidgetContent.h"

namespace dirudu {

void WidgetBigMoveTip::Start() {
    if (!moveBtn) return;
    engine::Ref<WidgetBigMoveTip> self(this);
    moveBtn->onClick().AddListener([self] {
        if (self && self->widget) self->widget->TriggrAutoPickedUp();
    });
    moveBtn->sceneObject()->SetActive(false);
}

void WidgetBigMoveTip::Update() {
    if (!moveBtn) return;
    // Without a widget this is false, so the button is hidden.
    const bool visible = widget && widget->isBeingPointAt() && widget->IsTooSmall();
    if (visible && widget->widgetContent) {
        // Content 0.5 wide gives 500 in the thousandth space.
        const engine::Vector3& size = widget->widgetContent->Size;
        moveBtn->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(size.x * 1000.0f, size.y * 1000.0f));
    }
    // Compared first, so SetActive runs only on a change.
    if (moveBtn->sceneObject()->activeSelf() != visible) moveBtn->sceneObject()->SetActive(visible);
}

}  // namespace dirudu
