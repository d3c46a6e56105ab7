#include "apps/riding/routes/ViewportItemMoveZY.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace dirudu {

void ViewportItemMoveZY::Update() {
    if (!m_TopPointForZ || !m_BottomPointForZ) return;
    engine::Ref<engine::RectTransform> rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    const float y = rect->position().y;
    const float top = m_TopPointForZ->position().y;
    const float bottom = m_BottomPointForZ->position().y;
    float depth = 0.0f;
    if (y > top)
        depth = m_Attenuation * (y - top);
    else if (y < bottom)
        depth = m_Attenuation * (bottom - y);
    else
        return;
    engine::Vector3 anchored = rect->anchoredPosition3D();
    anchored.z = depth;
    rect->SetAnchoredPosition3D(anchored);
}

}  // namespace dirudu
