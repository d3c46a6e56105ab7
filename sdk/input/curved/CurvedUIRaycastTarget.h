#pragma once

#include <memory>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/curved/CurvedUIRaycaster.h"
#include "engine/ui/events/PointerEventData.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"

namespace dirudu {

// Lets the pointer raycasters hit a canvas bent by its curve settings: the laser ray is first
// mapped onto the bent surface through the canvas's curved raycaster, then the canvas's graphics
// are raycast flat at the mapped point, the results carrying the 3D hit on the curve. Without
// curve settings it is the plain canvas target. Main thread.
class CurvedUIRaycastTarget : public CanvasRaycastTarget {
public:
    void GraphicRaycast(bool ignoreReversedGraphics, const engine::Ray& ray, float distance,
                        const engine::Vector3& screenCenterPoint, ZVPointerRaycaster& raycaster,
                        std::vector<engine::RaycastResult>& raycastResults) override;

    void FlatRaycast(ZVPointerRaycaster& raycaster, const engine::PointerEventData& eventData,
                     const engine::CurvedUIHit& hitInfo, std::vector<engine::RaycastResult>& resultAppendList);
    static void FlatRaycastAndSort(const engine::Ref<engine::Canvas>& canvas, const engine::Ref<engine::Camera>& eventCamera,
                                   const engine::Vector2& pointerPosition,
                                   const std::vector<engine::Ref<engine::Graphic>>& foundGraphics,
                                   std::vector<engine::Ref<engine::Graphic>>& results);
    // Gives a canvas without a world camera the session's centre camera; whether it has one now.
    bool CheckEventCamera();

    static bool IsInLayerMask(int layer, int layermask) { return (layermask & (1 << layer)) != 0; }
    static int GetRaycastLayerMask() { return engine::CurvedUIRaycaster::RaycastLayerMask(); }
    // atan2(n · (v1 × v2), v1 · v2) in degrees.
    static float AngleSigned(const engine::Vector3& v1, const engine::Vector3& v2, const engine::Vector3& n);
    static bool ShouldStartDrag(const engine::Vector2& pressPos, const engine::Vector2& currentPos, float threshold,
                                bool useDragThreshold);
    // The nearest object that is an ancestor of, or equal to, both; none when either is none.
    static engine::Ref<engine::SceneObject> FindCommonRoot(const engine::Ref<engine::SceneObject>& g1,
                                                           const engine::Ref<engine::SceneObject>& g2);

    engine::Ref<engine::CurvedUISettings> Settings() const { return mySettings; }
    engine::Ref<engine::CurvedUIRaycaster> OrginalRaycaster();
    // The record whose position carries the last mapped point; none before the first raycast.
    const engine::PointerEventData* CurrentEventData() const { return curEventData.get(); }

    void Awake() override;
    ~CurvedUIRaycastTarget() override;

private:
    engine::Ref<engine::CurvedUISettings> mySettings;
    std::unique_ptr<engine::PointerEventData> curEventData;
    engine::PointerEventData* lastFrameEventData = nullptr;
    engine::PointerEventData* eventDataToUse = nullptr;
    engine::Ray cachedRay;
    engine::Ref<engine::CurvedUIRaycaster> mOriginalRaycaster;
    std::vector<engine::Ref<engine::Graphic>> m_RaycastResults;
    static std::vector<engine::Ref<engine::Graphic>> s_SortedGraphics;
};

}  // namespace dirudu
