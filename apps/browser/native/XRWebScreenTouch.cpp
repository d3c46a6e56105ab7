/*
 * Turns pointer hits in world space into page points and hands them, with a timestamp and an
 * action code, to the listener if there is one. Touch and hover keep separate last positions,
 * because scrolling, release and hover exit arrive without a point and reuse the stored one.
 */
#include "apps/browser/native/XRWebScreenTouch.h"

#include "engine/core/Transform.h"
#include "sdk/core/tools/ZVTools.h"
#include "sdk/input/interaction/NativeAppInput.h"
#include "ui/math/CurveMeshObject.h"

namespace dirudu {

void XRWebScreenTouch::Send(const engine::Vector2& point, int action) {
    const auto timestamp = static_cast<std::int64_t>(ZVTools::GetTimeStamp());
    if (onTouchListener) onTouchListener->OnTouch(point, timestamp, action);
}

void XRWebScreenTouch::touch(const engine::Vector3& touchPoint, bool touchMove) {
    touchPos = translateToScreenSpace(touchPoint);
    Send(touchPos, touchMove ? ACT_MOVE : ACT_DOWN);
}

void XRWebScreenTouch::touchScroll(float hScroll, float vScroll) {
    // A drag continues from the last touch position and is not clamped, so it can leave the 0 to 1
    // range. At a sensitivity of 0.5, an hScroll of 0.2 moves x by 0.1.
    touchPos.x += scrollSensitivity * hScroll;
    touchPos.y += NativeAppInput::TouchVerticalDistanceScale * vScroll * scrollSensitivity;
    Send(touchPos, ACT_MOVE);
}

void XRWebScreenTouch::touchUp() { Send(touchPos, ACT_UP); }

void XRWebScreenTouch::hover(const engine::Vector3& hoverPoint, bool hoverMove) {
    hoverPos = translateToScreenSpace(hoverPoint);
    Send(hoverPos, hoverMove ? ACT_HOVER_MOVE : ACT_HOVER_ENTER);
}

void XRWebScreenTouch::hoverExit() { Send(hoverPos, ACT_HOVER_EXIT); }

engine::Vector2 XRWebScreenTouch::translateToScreenSpace(const engine::Vector3& touchPoint) const {
    // A curved mesh whose data is not valid falls through to the flat mapping.
    if (m_IsCurveMesh && m_CurveMesh && m_CurveMesh->MeshData.isValid)
        return m_CurveMesh->PointOnCurveMeshToScreenSpace(touchPoint);
    const engine::Ref<engine::Transform> own = transform();
    const engine::Vector3 local = own->InverseTransformPoint(touchPoint);
    const engine::Vector3 scale = own->localScale();
    // With a local scale of (2, 1), the local point (0.1, 0.25) gives (0.7, 0.25). The origin
    // gives the page centre (0.5, 0.5), and y is subtracted because page points count downwards.
    return engine::Vector2(local.x * scale.x + 0.5f, 0.5f - local.y * scale.y);
}

void XRWebScreenTouch::UpdateCurveMeshData(const engine::Ref<CurveMeshObject>& curveMesh) {
    m_CurveMesh = curveMesh;
    m_IsCurveMesh = curveMesh && curveMesh->MeshData.threshold != 0.0f && curveMesh->MeshData.radius != 0.0f;
}

}  // namespace dirudu
