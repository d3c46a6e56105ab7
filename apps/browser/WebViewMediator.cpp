#include "apps/browser/WebViewMediator.h"

namespace dirudu {

void WebViewMediator::OnRegister() {
    engine::Ref<EventCenter> bus = EventCenter::Instance();
    if (!bus || m_Listening) return;
    bus->AddEventListener(Event_WebViewModule_BackFromMax, EventCenter::Handler(this, &WebViewMediator::OnBackFromMax));
    m_Listening = true;
}

void WebViewMediator::OnRemove() {
    engine::Ref<EventCenter> bus = EventCenter::Instance();
    if (!bus || !m_Listening) return;
    bus->RemoveEventListener(Event_WebViewModule_BackFromMax, EventCenter::Handler(this, &WebViewMediator::OnBackFromMax));
    m_Listening = false;
}

void WebViewMediator::OnBackFromMax(const std::any&, const EventCenter::Args&) { isOneWebMax = false; }

}  // namespace dirudu
