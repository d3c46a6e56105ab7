/*
 * Forwards the service calls to the native module and changes the running flag only when the
 * module reports success.
 */
#include "sdk/input/hands/ZVHandStatesService.h"

#include "sdk/core/hands/NativeHandTracking.h"

namespace dirudu {

ZVHandStatesService::ZVHandStatesService() = default;

// Defined here because the header only forward-declares NativeHandTracking, and the unique_ptr
// needs the complete type to delete it.
ZVHandStatesService::~ZVHandStatesService() = default;

bool ZVHandStatesService::RunService() {
    if (!m_NativeHandTracking) m_NativeHandTracking = std::make_unique<NativeHandTracking>();
    if (!m_NativeHandTracking->Start()) return false;
    m_IsRunning = true;
    return true;
}

bool ZVHandStatesService::StopService() {
    if (!m_NativeHandTracking || !m_NativeHandTracking->Stop()) return false;
    m_IsRunning = false;
    return true;
}

void ZVHandStatesService::UpdateStates(HandStates& handStates) {
    // The module fills the caller's first two states in place; before a run they are left
    // untouched.
    if (m_NativeHandTracking) m_NativeHandTracking->Update({&handStates[0], &handStates[1]});
}

void ZVHandStatesService::PauseService() {
    if (m_NativeHandTracking && m_NativeHandTracking->Pause()) m_IsRunning = false;
}

void ZVHandStatesService::ResumeService() {
    if (m_NativeHandTracking && m_NativeHandTracking->Resume()) m_IsRunning = true;
}

void ZVHandStatesService::DestroyService() {
    // If the destroy fails, the module and the flag are kept, so it can be called again.
    if (!m_NativeHandTracking || !m_NativeHandTracking->Destroy()) return;
    m_IsRunning = false;
    m_NativeHandTracking.reset();
}

}  // namespace dirudu
