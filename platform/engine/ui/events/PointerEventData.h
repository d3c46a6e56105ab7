#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/events/BaseEventData.h"
#include "engine/ui/events/RaycastResult.h"

namespace engine {

class Camera;

// The state of one pointer (or one button of it) that the input module tracks between frames
// and hands to the handlers.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };
    enum class FramePressState { Pressed, Released, PressedAndReleased, NotChanged };

    explicit PointerEventData(const Ref<EventSystem>& eventSystem);

    // The object the pointer is over, hovered since its enter event.
    Ref<SceneObject> pointerEnter;
    // The object that received the pointer-down, and the one under the pointer at that moment.
    const Ref<SceneObject>& pointerPress() const { return m_PointerPress; }
    // Setting it remembers the previous pressed object as lastPress.
    void SetPointerPress(const Ref<SceneObject>& value);
    const Ref<SceneObject>& lastPress() const { return m_LastPress; }
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> pointerDrag;
    Ref<SceneObject> pointerClick;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // Objects that got an enter event and no exit yet, innermost first.
    std::vector<Ref<SceneObject>> hovered;
    bool eligibleForClick = false;
    int pointerId = -1;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    float clickTime = 0.0f;
    int clickCount = 0;
    Vector2 scrollDelta;
    bool useDragThreshold = true;
    bool dragging = false;
    InputButton button = InputButton::Left;

    // Camera of the raycaster that found the current / the press hit (none for overlay canvases).
    Ref<Camera> enterEventCamera() const;
    Ref<Camera> pressEventCamera() const;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0.0f; }

private:
    Ref<SceneObject> m_PointerPress;
    Ref<SceneObject> m_LastPress;
};

} // namespace engine
