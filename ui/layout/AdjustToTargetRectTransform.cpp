/*
 * Copies the target's size through FitTo on each Update, and leaves the rectangle alone while
 * there is no target.
 */
#include "ui/layout/AdjustToTargetRectTransform.h"

#include "engine/ui/RectTransform.h"

namespace dirudu {

void AdjustToTargetRectTransform::Update() {
    if (!m_SelfTF || !targetTF) return;
    const engine::Vector2 size = targetTF->sizeDelta();
    FitTo(size.x, size.y);
}

}  // namespace dirudu
