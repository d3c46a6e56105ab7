#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace dirudu {

// A module view: a component with load, unload, open and close hooks. Loading tells the
// listeners of OnRefresh (a bound broker mediator) that the view is ready.
class ViewBase : public engine::Behaviour {
public:
    engine::Event<ViewBase&> OnRefresh;

    virtual void OnLoad() { OnRefresh.Invoke(*this); }
    virtual void OnUnLoad() {}
    virtual void OnOpen() {}
    virtual void OnClosed() {}
};

} // namespace dirudu
