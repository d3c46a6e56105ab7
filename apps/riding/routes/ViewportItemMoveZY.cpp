/*
 * Compares the item's world height with the two bounds each frame and writes its anchored depth
 * only when it is outside the band or has just come back.
 */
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
    engine::Vector3 anchored = rect->anchoredPosition3D();
    if (y > top || y < bottom) {
        // Saved only on the first frame outside; later frames would store the receded depth
        // instead.
        if (!m_Receded) m_DepthInBand = anchored.z;
        m_Receded = true;
        // At 0.1 above the top the depth is 500 * 0.1 = 50.
        anchored.z = m_Attenuation * (y > top ? y - top : bottom - y);
    } else if (m_Receded) {
        m_Receded = false;
        anchored.z = m_DepthInBand;
    } else {
        return;
    }
    rect->SetAnchoredPosition3D(anchored);
}

}  // namespace dirudu
