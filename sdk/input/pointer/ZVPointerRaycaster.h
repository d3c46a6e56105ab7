#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/events/RaycastResult.h"
#include "sdk/input/ControllerHandEnum.h"
#include "sdk/input/pointer/EventCameraRaycaster.h"
#include "sdk/input/pointer/MaskTypeEnum.h"

namespace dirudu {

class ICanvasRaycastTarget;
class ZVPointerEventData;

// The laser or gaze pointer: once a frame (when the input module asks) it casts one ray from
// its transform along its forward axis into the physics scene and the registered canvases and
// keeps what it hit, sorted, with the ray's two break points (start, and hit or end). While
// enabled it is one of the input module's raycasters.
class ZVPointerRaycaster : public EventCameraRaycaster {
public:
    using Comparer = int (*)(const engine::RaycastResult&, const engine::RaycastResult&);

    // Scene settings.
    MaskTypeEnum m_MaskType = MaskTypeEnum::Exclusive;
    int m_Mask = 0;
    bool m_ShowDebugRay = true;
    bool m_EnablePhysicsRaycast = true;
    bool m_EnableGraphicRaycast = true;

    ZVPointerRaycaster();
    ~ZVPointerRaycaster() override;

    // The physics layers the ray hits.
    int raycastMask() const { return m_MaskType == MaskTypeEnum::Exclusive ? ~m_Mask : m_Mask; }
    // The laser's own hand in laser mode; the domain hand in gaze mode.
    ControllerHandEnum RelatedHand() const;
    void SetRelatedHand(ControllerHandEnum hand) { m_RelatedHand = hand; }

    const std::vector<engine::Vector3>& BreakPoints() const { return m_BreakPoints; }
    const std::vector<engine::RaycastResult>& SortedRaycastResults() const { return m_SortedRaycastResults; }
    // The first record, none before the component started.
    ZVPointerEventData* HoverEventData() const;
    const std::vector<std::unique_ptr<ZVPointerEventData>>& ButtonEventDataList() const { return m_ButtonEventDataList; }

    // A new ray, its sorted results and its break points.
    virtual void Raycast();
    virtual Comparer GetRaycasterResultComparer() const;
    virtual engine::Vector2 GetScrollDelta() const { return engine::Vector2(); }
    // The first valid result of the last raycast, else an empty one.
    engine::RaycastResult FirstRaycastResult() const;

    // The event system's own per-pointer raycast does nothing: the input module drives this one.
    void Raycast(engine::PointerEventData& eventData, std::vector<engine::RaycastResult>& resultAppendList) override;

    // The physics hits along the ray within distance, nearest first, appended to raycastResults.
    virtual void PhysicsRaycast(const engine::Ray& ray, float distance, std::vector<engine::RaycastResult>& raycastResults);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

protected:
    // What the ray hits within distance, sorted, appended to raycastResults.
    void Raycast(const engine::Ray& ray, float distance, std::vector<engine::RaycastResult>& raycastResults);
    virtual void GraphicRaycast(ICanvasRaycastTarget& raycastTarget, bool ignoreReversedGraphics, const engine::Ray& ray,
                                float distance, ZVPointerRaycaster& raycaster,
                                std::vector<engine::RaycastResult>& raycastResults);
    // Places the hidden camera on the ray: far plane at length past its near plane.
    void PlaceEventCamera(const engine::Ray& ray, float length);

    std::vector<engine::RaycastResult> m_SortedRaycastResults;
    std::vector<engine::Vector3> m_BreakPoints;

private:
    // One hit buffer for every raycaster: at most 64 colliders on a ray.
    static std::array<engine::RaycastHit, 64> s_Hits;

    std::vector<std::unique_ptr<ZVPointerEventData>> m_ButtonEventDataList;
    std::vector<engine::RaycastResult> m_Found;
    ControllerHandEnum m_RelatedHand = ControllerHandEnum::Right;
};

}  // namespace dirudu
