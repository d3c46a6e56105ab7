#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/events/BaseInputModule.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"

namespace dirudu {

class ZVPointerEventData;

// The input module that turns the 3D pointer raycasters into the UI's pointer events: enter and
// exit, down, up, click, drag begin, drag, drag end and drop. One per process, made on demand on
// the event system's object and kept across scene changes. Each frame, whichever of the event
// system's two calls or a raycaster's removal comes first, every registered raycaster casts its
// ray once and its records are processed. Main thread.
class ZVInputModule : public engine::BaseInputModule {
public:
    static const ZVPointerRaycaster::Comparer defaultRaycastComparer;

    // Initialises first; none once the application quits.
    static engine::Ref<ZVInputModule> Instance();
    static bool Active();
    static engine::Vector2 ScreenCenterPoint();
    // Finds or makes the instance (and the event system when there is none).
    static void Initialize();
    // Null is ignored; a raycaster added twice is processed twice.
    static void AddRaycaster(const engine::Ref<ZVPointerRaycaster>& raycaster);
    // Processes the frame first when it has not been, then removes one entry.
    static void RemoveRaycaster(const engine::Ref<ZVPointerRaycaster>& raycaster);
    static const std::vector<engine::Ref<ZVPointerRaycaster>>& Raycasters();
    // The order of results: negative when lhs comes first.
    static int RaycastComparer(const engine::RaycastResult& lhs, const engine::RaycastResult& rhs);
    // The process-wide state as at start (raycasters, instance, quitting): for test fixtures.
    static void Reset();

    void Process() override;
    void UpdateModule() override;
    void OnApplicationQuit() override;

protected:
    virtual void ProcessRaycast();
    virtual void ProcessMove(ZVPointerEventData& eventData);
    virtual void ProcessPress(ZVPointerEventData& eventData);

private:
    void RaycastAll();
    void ProcessPressDown(ZVPointerEventData& eventData);
    void ProcessPressUp(ZVPointerEventData& eventData);
    void ProcessDrag(ZVPointerEventData& eventData);
    bool ShouldStartDrag(const ZVPointerEventData& eventData) const;
    void HandlePressExitAndEnter(ZVPointerEventData& eventData, const engine::Ref<engine::SceneObject>& newEnterTarget);
    void DeselectIfSelectionChanged(const engine::Ref<engine::SceneObject>& currentOverGo, engine::BaseEventData& pointerEvent);

    int m_ProcessedFrame = -1;
    std::vector<engine::Ref<ZVPointerRaycaster>> m_Pass;
};

}  // namespace dirudu
