#pragma once

#include "engine/core/Ref.h"
#include "mvc/Mediator.h"

namespace dirudu {

class MovableWidget;

// Keeps the web window being shared.
class ScreenShareWebMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "ScreenShareWebMediator";

    ScreenShareWebMediator() : mvc::Mediator(NAME) {}

    engine::Ref<MovableWidget> m_MovableWidget;

    // A different window shared before gets its collider back.
    void SetMoveableWidget(const engine::Ref<MovableWidget>& widget);
    // The shared window can be pointed at again (its share did not start).
    void OpenMovableWidgetCollider();
};

}  // namespace dirudu
