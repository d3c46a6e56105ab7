/*
 * Reveals a mask image by tweening its height from 0 to a target taken from the window's collider,
 * and hides it by disabling the image. Enabling and disabling the component drive both.
 */
#include "home/shell/window/WidgetMoveTipMask.h"

#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "home/shell/window/MovableWidget.h"
#include "tween/TweenManager.h"
#include "tween/UITweens.h"

namespace dirudu {

void WidgetMoveTipMask::Show() {
    if (!movableWidget || !maskImg) return;
    engine::Ref<engine::RectTransform> rect = maskImg->rectTransform();
    const float width = rect->sizeDelta().x;
    const engine::Ref<engine::BoxCollider>& collider = movableWidget->boxCollider();
    // A collider 0.6 high gives 0.6 * 1000 - 200 = 400.
    const float height = (collider ? collider->size().y : 0.0f) * 1000.0f - 200.0f;
    rect->SetSizeDelta(engine::Vector2(width, 0.0f));
    maskImg->SetEnabled(true);
    // Ends a tween still running on this rect before the new one starts, so two never write the
    // size at once.
    tween::TweenManager::Kill(rect);
    tween::SizeDelta(rect, engine::Vector2(width, height), expandDuration);
}

void WidgetMoveTipMask::Hide() {
    if (maskImg) maskImg->SetEnabled(false);
}

}  // namespace dirudu
