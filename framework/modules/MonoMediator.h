#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/modules/MonoNotifier.h"
#include "mvc/Mediator.h"

namespace mvc {
class Facade;
class Notification;
}

namespace dirudu {

class MonoMediator;

// What a component mediator registers in a facade: it answers for the component while the
// component lives, under the component's class name.
class MonoMediatorBinding : public mvc::Mediator {
public:
    explicit MonoMediatorBinding(MonoMediator& component);

    engine::Ref<MonoMediator> Component() const { return m_Component; }

    const std::any& ViewComponent() const override;
    void SetViewComponent(std::any viewComponent) override;
    void InitializeNotifier(const std::string& key) override;
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const mvc::Notification& notification) override;
    void OnRegister() override;
    void OnRemove() override;

private:
    engine::Ref<MonoMediator> m_Component;
};

// A mediator that lives on a scene object as its own view. Attached to a facade with
// RegisterTo, it is registered there under its class name while it is enabled.
class MonoMediator : public MonoNotifier {
public:
    // The simple class name of the concrete component ("GroupPage_1_Mediator").
    virtual const std::string& MediatorName() const;
    // A component mediator is its own view: both fail with std::logic_error.
    virtual const std::any& ViewComponent() const;
    virtual void SetViewComponent(std::any viewComponent);

    virtual std::vector<std::string> ListNotificationInterests() const { return {}; }
    virtual void HandleNotification(const mvc::Notification& notification);
    virtual void OnRegister() {}
    virtual void OnRemove() {}

    // Remembers the facade and registers at once when the component is enabled.
    void RegisterTo(std::shared_ptr<mvc::Facade> facade);
    const std::shared_ptr<mvc::Facade>& AttachedFacade() const { return _attachedFacade; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void RegisterSelf();

    std::shared_ptr<mvc::Facade> _attachedFacade;
    mutable std::string m_MediatorName;
};

} // namespace dirudu
