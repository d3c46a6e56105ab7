/*
 * Runs one placement routine from three layout callbacks, so a pass may place the children
 * repeatedly; each run starts again at StartAngle and gives the same result for the same inputs.
 */
#include "ui/layout/RadialLayout.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace dirudu {

void RadialLayout::SetLayoutHorizontal() { CalculateRadial(); }
void RadialLayout::SetLayoutVertical() { CalculateRadial(); }
void RadialLayout::CalculateLayoutInputVertical() { CalculateRadial(); }

void RadialLayout::CalculateRadial() {
    const std::vector<engine::Ref<engine::RectTransform>>& children = rectChildren();
    if (children.empty()) return;
    // Divides by the count, not count - 1, so a full circle doesn't stack the last child on the
    // first: four children over 360 degrees stand 90 apart.
    const float step = (MaxAngle - MinAngle) / static_cast<float>(children.size());
    float angle = StartAngle;
    const engine::Vector2 centre(0.5f, 0.5f);
    for (const engine::Ref<engine::RectTransform>& child : children) {
        if (!child) continue;
        const float radians = angle * engine::Mathf::Deg2Rad;
        child->SetAnchorMin(centre);
        child->SetAnchorMax(centre);
        child->SetPivot(centre);
        child->SetLocalPosition(engine::Vector3(std::cos(radians), std::sin(radians), 0.0f) * fDistance);
        angle += step;
    }
}

}  // namespace dirudu
