/*
 * Lets a scene component act as a facade mediator through a small binding object that forwards
 * calls to it. RegisterTo and OnEnable hand the facade a binding, and OnDisable takes it out again
 * but keeps the facade, so the next enable registers once more. The binding looks its component up
 * on each forwarded call; once the component is gone, those calls do nothing or return an empty
 * list.
 */
#include "framework/modules/MonoMediator.h"

#include <stdexcept>
#include <typeinfo>

#include "foundation/text/TypeName.h"
#include "mvc/Facade.h"
#include "mvc/Notification.h"

namespace dirudu {

namespace {

[[noreturn]] void ThrowNotImplemented() {
    throw std::logic_error("The method or operation is not implemented.");
}

} // namespace

MonoMediatorBinding::MonoMediatorBinding(MonoMediator& component)
    : mvc::Mediator(component.MediatorName()), m_Component(&component) {}

const std::any& MonoMediatorBinding::ViewComponent() const { ThrowNotImplemented(); }
void MonoMediatorBinding::SetViewComponent(std::any) { ThrowNotImplemented(); }

void MonoMediatorBinding::InitializeNotifier(const std::string& key) {
    // The base gets the key first, so the binding has it even without a component. The component
    // then needs the same key to send notifications of its own.
    mvc::Mediator::InitializeNotifier(key);
    if (MonoMediator* component = m_Component.Get())
        component->InitializeNotifier(key);
}

std::vector<std::string> MonoMediatorBinding::ListNotificationInterests() const {
    MonoMediator* component = m_Component.Get();
    return component ? component->ListNotificationInterests() : std::vector<std::string>{};
}

void MonoMediatorBinding::HandleNotification(const mvc::Notification& notification) {
    if (MonoMediator* component = m_Component.Get())
        component->HandleNotification(notification);
}

void MonoMediatorBinding::OnRegister() {
    if (MonoMediator* component = m_Component.Get())
        component->OnRegister();
}

void MonoMediatorBinding::OnRemove() {
    if (MonoMediator* component = m_Component.Get())
        component->OnRemove();
}

const std::string& MonoMediator::MediatorName() const {
    // Computed on the first call and cached. typeid(*this) yields the dynamic class, so a derived
    // mediator gets its own name; a call from a base constructor would cache the base's name
    // instead.
    if (m_MediatorName.empty())
        m_MediatorName = GetTypeShortName(typeid(*this));
    return m_MediatorName;
}

const std::any& MonoMediator::ViewComponent() const { ThrowNotImplemented(); }
void MonoMediator::SetViewComponent(std::any) { ThrowNotImplemented(); }

void MonoMediator::HandleNotification(const mvc::Notification&) {}

void MonoMediator::RegisterTo(std::shared_ptr<mvc::Facade> facade) {
    _attachedFacade = std::move(facade);
    // A disabled component only remembers the facade here; OnEnable registers it later.
    if (enabled())
        RegisterSelf();
}

void MonoMediator::OnEnable() {
    RegisterSelf();
}

void MonoMediator::OnDisable() {
    if (!_attachedFacade)
        return;
    // Only this component's own registration, not another mediator of the same name.
    auto binding = _attachedFacade->RetrieveMediator<MonoMediatorBinding>(MediatorName());
    if (binding && binding->Component().Get() == this)
        _attachedFacade->RemoveMediator(MediatorName());
}

void MonoMediator::RegisterSelf() {
    // Each registration gets a new binding, and no member here keeps it: OnDisable finds it again
    // through the facade by name.
    if (_attachedFacade)
        _attachedFacade->RegisterMediator(std::make_shared<MonoMediatorBinding>(*this));
}

} // namespace dirudu
