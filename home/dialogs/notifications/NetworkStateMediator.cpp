/*
 * Registers the object with the Android receiver in Start and withdraws it in OnDestroy. In
 * between, the receiver pushes single flags through the setters in the header, and OnStateChange
 * writes them out together with the engine's own view of reachability.
 */
#include "home/dialogs/notifications/NetworkStateMediator.h"

#include <string>

#include "android/bridges/NativeMessageReceivers.h"
#include "engine/app/Application.h"
#include "engine/app/Debug.h"

namespace dirudu {

namespace {

const char* Flag(bool value) { return value ? "True" : "False"; }

const char* ReachabilityName(engine::NetworkReachability reachability) {
    switch (reachability) {
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
        default: return "NotReachable";
    }
}

}  // namespace

void NetworkStateMediator::Start() {
    NativeNetworkStateReceiver::SetNetworkStateChangeListener(this);
    m_Registered = true;
}

void NetworkStateMediator::OnDestroy() {
    // Only an object that has registered clears the listener, so one destroyed before its Start
    // leaves the receiver as it was.
    if (m_Registered) NativeNetworkStateReceiver::SetNetworkStateChangeListener(nullptr);
    m_Registered = false;
}

void NetworkStateMediator::OnStateChange() {
    // The flags are loaded one by one, and reachability is asked for at this moment, so it may
    // differ from them.
    engine::Debug::Log(std::string("[NetworkStateMediator] OnStateChange: wifi enabled = ") + Flag(m_IsWifiEnabled) +
                       ", wifi connected = " + Flag(m_IsWifiConnected) + ", mobile connected = " +
                       Flag(m_IsMobileConnected) + ", internetReachability = " +
                       ReachabilityName(engine::Application::internetReachability()));
}

}  // namespace dirudu
