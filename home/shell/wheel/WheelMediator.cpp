/*
 * Carries traffic both ways between the wheel view and the rest of the program. A click's key goes
 * out as a notification on the wheel module's facade, while bus events switch the view's
 * availability or set its pin state. The constructor attaches the listeners and the destructor
 * detaches them, so the mediator's lifetime bounds the connection.
 */
#include "home/shell/wheel/WheelMediator.h"

#include "engine/host/Host.h"
#include "foundation/logging/ZVLogger.h"
#include "home/shell/wheel/WheelModule.h"
#include "home/shell/wheel/WheelView.h"
#include "mvc/Facade.h"

namespace dirudu {

// The base class is initialised first, so it receives the reference before the move into m_View
// empties the parameter.
WheelMediator::WheelMediator(engine::Ref<WheelView> view) : mvc::Mediator(NAME, view), m_View(std::move(view)) {
    // The callback captures this and must not outlive the mediator; the token is kept so that the
    // destructor can unsubscribe it.
    if (m_View) m_ClickToken = m_View->OnWheelBtnClick.Subscribe([this](const std::string& key) { OnWheelBtnClick(key); });
    if (engine::Ref<EventCenter> events = EventCenter::Instance()) {
        events->AddEventListener("Event_WheelModule_Enable", EventCenter::Handler(this, &WheelMediator::EnableWheelModule));
        events->AddEventListener("Event_WheelModule_Disable", EventCenter::Handler(this, &WheelMediator::DisableWheelModule));
        events->AddEventListener("Event_WheelModule_UpdatePinState",
                                 EventCenter::Handler(this, &WheelMediator::UpdatePinButtonState));
    }
}

// A facade still held at the end of the run outlives the engine host and its bus: then there is
// nothing left to unsubscribe from.
WheelMediator::~WheelMediator() {
    if (!engine::Host::Current()) return;
    if (m_View) m_View->OnWheelBtnClick.Unsubscribe(m_ClickToken);
    if (engine::Ref<EventCenter> events = EventCenter::Instance()) {
        // Names the same object and method as the constructor did, so that this listener is the
        // one removed.
        events->RemoveEventListener("Event_WheelModule_Enable", EventCenter::Handler(this, &WheelMediator::EnableWheelModule));
        events->RemoveEventListener("Event_WheelModule_Disable", EventCenter::Handler(this, &WheelMediator::DisableWheelModule));
        events->RemoveEventListener("Event_WheelModule_UpdatePinState",
                                    EventCenter::Handler(this, &WheelMediator::UpdatePinButtonState));
    }
}

void WheelMediator::OnWheelBtnClick(const std::string& key) {
    // The key has to equal the NAME of a registered command for that command to run.
    mvc::Facade::GetInstance(WheelModule::NAME)->SendNotification(key);
}

void WheelMediator::SwitchWheelPanel() {
    if (m_View) m_View->SwitchWheelPanel();
}

void WheelMediator::EnableWheelModule(const std::any&, const EventCenter::Args&) {
    ZVLogger::Info("[WheelMediator] EnableWheelModule");
    if (m_View) m_View->isAvailable = true;
}

void WheelMediator::DisableWheelModule(const std::any&, const EventCenter::Args&) {
    ZVLogger::Info("[WheelMediator] DisableWheelModule");
    if (m_View) m_View->isAvailable = false;
}

// The state must be an integer; any other parameter is refused.
void WheelMediator::UpdatePinButtonState(const std::any&, const EventCenter::Args& args) {
    // The pointer form of any_cast yields null on a type mismatch instead of throwing. The type
    // must be exactly int: a long or a string is refused.
    const int* state = std::any_cast<int>(&args.param);
    if (!state) {
        ZVLogger::Warning("[WheelMediator] UpdatePinButtonState needs an integer state");
        return;
    }
    ZVLogger::Info("[WheelMediator] UpdatePinButtonState:" + std::to_string(*state));
    if (m_View) m_View->UpdatePinButtonState(*state);
}

}  // namespace dirudu
