/*
 * Loading runs two steps in order, the account manager before the share strategy, and unloading
 * only writes a log line.
 */
#include "apps/share/ServiceModule.h"

#include "engine/app/Debug.h"
#include "framework/account/AccountManager.h"

namespace dirudu {

void ServiceModule::OnLoad() {
    engine::Debug::Log("[ServiceModule] OnLoad");
    AccountManager::Instance().Init();
    m_ShareStrategy.GetStrategy();
}

void ServiceModule::OnUnload() { engine::Debug::Log("[ServiceModule] OnUnload"); }

}  // namespace dirudu
