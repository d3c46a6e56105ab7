/*
 * Connects the observer session to its facade on load and takes it apart on unload. Commands,
 * proxy and mediator go to one facade found by name, while the message factories go to
 * PhotonConnection. StatusUI registers last on load, and the panel's show hook is cleared first on
 * unload, before the parts behind it are removed.
 */
#include "apps/share/ThirdObserverModule.h"

#include "apps/share/observer/IMCommand.h"
#include "apps/share/observer/PhotonConnection.h"
#include "apps/share/observer/StatusUI.h"
#include "apps/share/observer/ThirdObserverCommands.h"
#include "apps/share/observer/ThirdObserverMediator.h"
#include "apps/share/observer/ThirdObserverMessages.h"
#include "apps/share/observer/ThirdObserverProxy.h"
#include "apps/share/observer/ThirdObserverSignals.h"
#include "engine/app/Debug.h"
#include "mvc/Facade.h"

namespace dirudu {

using namespace observer;

std::shared_ptr<mvc::Facade> ThirdObserverModule::GetFacade() { return mvc::Facade::GetInstance(ThirdObserverCommand::FacadeName); }

void ThirdObserverModule::OnLoad() {
    engine::Debug::Log("[ThirdObserverModule] OnLoad");
    std::shared_ptr<mvc::Facade> facade = GetFacade();
    facade->RegisterCommand<InviteCommand>(ThirdObserverCommand::Command_InviteRequest);
    facade->RegisterCommand<IMCommand>(ThirdObserverCommand::Command_IMMessage);
    facade->RegisterCommand<CreateRoomCommand>(ThirdObserverCommand::Command_CreateRoomRequest);
    facade->RegisterCommand<StopCommand>(ThirdObserverCommand::Command_Stop);
    facade->RegisterProxy(std::make_shared<ThirdObserverProxy>());
    facade->RegisterMediator(std::make_shared<ThirdObserverMediator>());
    // The pointers are kept in the module because OnUnload must hand these same objects back to
    // PhotonConnection.
    m_Factories = {std::make_shared<CommonMessageFactory<SyncCameraParameterMessage>>(1),
                   std::make_shared<CommonMessageFactory<SyncViewerAndTargetPoseMessage>>(2),
                   std::make_shared<CommonMessageFactory<SyncOnlyViewerPoseMessage>>(3),
                   std::make_shared<CommonMessageFactory<StopSessionMessage>>(6)};
    for (const auto& factory : m_Factories) PhotonConnection::RegisterMessageFactory(factory);
    // The signals turn the panel to its states through the panel's registration.
    StatusUI::RegisterShow();
}

void ThirdObserverModule::OnUnload() {
    engine::Debug::Log("[ThirdObserverModule] OnUnload");
    StatusPanel::SetShow(nullptr);
    // Asked before GetFacade, so that the removals are skipped when no core of that name exists.
    if (mvc::Facade::HasCore(ThirdObserverCommand::FacadeName)) {
        std::shared_ptr<mvc::Facade> facade = GetFacade();
        for (const char* name : {ThirdObserverCommand::Command_InviteRequest, ThirdObserverCommand::Command_IMMessage,
                                 ThirdObserverCommand::Command_CreateRoomRequest, ThirdObserverCommand::Command_CreateCameraRequest,
                                 ThirdObserverCommand::Command_Stop})
            facade->RemoveCommand(name);
        facade->RemoveProxy(ThirdObserverProxy::NAME);
        facade->RemoveMediator(ThirdObserverMediator::NAME);
    }
    // A factory leaves the connection before it is disposed; in the other order a disposed factory
    // would still be registered for a moment.
    for (const auto& factory : m_Factories) {
        PhotonConnection::UnRegisterMessageFactory(factory);
        factory->Dispose();
    }
    // Drops the module's references, so a second unload finds no factory to unregister or dispose.
    m_Factories.clear();
}

}  // namespace dirudu
