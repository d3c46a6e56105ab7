/*
 * Turns three event-centre messages into calls on the lens view: on, off, or the reverse of its
 * present state. The constructor subscribes and OnRemove unsubscribes through StopListening, so
 * both must name the same three pairs of event and handler. An empty view reference makes the
 * handlers do nothing.
 */
#include "home/shell/features/magnifier/MagnifierMediator.h"

#include "home/shell/features/magnifier/MagnifierView.h"

namespace dirudu {

// The base class is initialised before ViewObject, so it receives the reference before the move
// empties the parameter.
MagnifierMediator::MagnifierMediator(engine::Ref<MagnifierView> viewComponent)
    : mvc::Mediator(NAME, viewComponent), ViewObject(std::move(viewComponent)) {
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        bus->AddEventListener(EVENT_OPEN, EventCenter::Handler(this, &MagnifierMediator::OpenMagnifier));
        bus->AddEventListener(EVENT_CLOSE, EventCenter::Handler(this, &MagnifierMediator::CloseMagnifier));
        bus->AddEventListener(EVENT_SWITCH, EventCenter::Handler(this, &MagnifierMediator::SwitchMagnifier));
    }
}

void MagnifierMediator::OnRemove() { StopListening(); }

void MagnifierMediator::StopListening() {
    engine::Ref<EventCenter> bus = EventCenter::Instance();
    if (!bus) return;
    bus->RemoveEventListener(EVENT_OPEN, EventCenter::Handler(this, &MagnifierMediator::OpenMagnifier));
    bus->RemoveEventListener(EVENT_CLOSE, EventCenter::Handler(this, &MagnifierMediator::CloseMagnifier));
    bus->RemoveEventListener(EVENT_SWITCH, EventCenter::Handler(this, &MagnifierMediator::SwitchMagnifier));
}

void MagnifierMediator::OpenMagnifier(const std::any&, const EventCenter::Args&) {
    if (ViewObject) ViewObject->Switch(true);
}

void MagnifierMediator::CloseMagnifier(const std::any&, const EventCenter::Args&) {
    if (ViewObject) ViewObject->Switch(false);
}

void MagnifierMediator::SwitchMagnifier(const std::any&, const EventCenter::Args&) {
    // isActive() looks at the whole hierarchy, so a view under an inactive parent counts as off
    // and is asked to switch on.
    if (ViewObject) ViewObject->Switch(!ViewObject->isActive());
}

}  // namespace dirudu
