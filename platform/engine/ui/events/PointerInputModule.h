#pragma once

#include <map>
#include <memory>

#include "engine/ui/events/BaseInputModule.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine {

// Input modules that track screen pointers: one event record per pointer id, the hover
// hand-over, press, click, drag and drop, and the drag threshold in screen pixels.
class PointerInputModule : public BaseInputModule {
public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

    bool IsPointerOverGameObject(int pointerId) override;

    // The record of a pointer; created when asked to. Returns true when it was created.
    bool GetPointerData(int id, PointerEventData*& data, bool create);
    PointerEventData* GetLastPointerEventData(int id);
    void RemovePointerData(int id);

    // Drag begins once the pointer moved threshold pixels from the press (at once without the threshold).
    static bool ShouldStartDrag(const Vector2& pressPos, const Vector2& currentPos, float threshold,
                                bool useDragThreshold);

protected:
    struct ButtonState {
        PointerEventData::FramePressState state = PointerEventData::FramePressState::NotChanged;
        PointerEventData* data = nullptr;
        bool PressedThisFrame() const;
        bool ReleasedThisFrame() const;
    };

    // Hover hand-over to the object under the pointer.
    virtual void ProcessMove(PointerEventData& pointerEvent);
    // Begin-drag past the threshold, then drag events while the pointer moves; a drag that
    // starts on another object than the pressed one cancels the click.
    virtual void ProcessDrag(PointerEventData& pointerEvent);
    // Press and release of one button (see StandaloneInputModule).
    void ProcessPress(ButtonState& button);
    void ReleasePointer(PointerEventData& pointerEvent, const Ref<SceneObject>& currentOverGo);

    void ClearSelection();
    // Clears the selection when the press lands outside the selected object's select handler.
    void DeselectIfSelectionChanged(const Ref<SceneObject>& currentOverGo, BaseEventData& pointerEvent);
    static void CopyFromTo(const PointerEventData& from, PointerEventData& to);

    std::map<int, std::unique_ptr<PointerEventData>> m_PointerData;
};

} // namespace engine
