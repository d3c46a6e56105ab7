#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class MovableWidget;

// The behaviour of one part of a window (bar, bottom bar, sides). Derived parts call the base
// Init first, then wire their own controls.
class WidgetComponentAdapter : public engine::Behaviour {
public:
    const engine::Ref<MovableWidget>& RelatedWidget() const { return m_RelatedWidget; }

    virtual void Init(const engine::Ref<MovableWidget>& widget) { m_RelatedWidget = widget; }

protected:
    engine::Ref<MovableWidget> m_RelatedWidget;
};

}  // namespace dirudu
