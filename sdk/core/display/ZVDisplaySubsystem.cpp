/*
 * Drives the shared native display module together with the running state kept by the base class.
 * Start, Pause and Resume ask the module first and change that state only when it succeeds. Stop
 * works the other way round and ends by destroying the module, which the next Start or callback
 * registration makes again.
 */
#include "sdk/core/display/ZVDisplaySubsystem.h"

namespace dirudu {

std::shared_ptr<NativeMultiDisplay> ZVDisplaySubsystem::s_NativeMultiDisplay;

ZVDisplaySubsystem::ZVDisplaySubsystem(ZVDisplaySubsystemDescriptor* descriptor) : IntegratedSubsystem(descriptor) {
    s_NativeMultiDisplay = std::make_shared<dirudu::NativeMultiDisplay>();
    // The result is not looked at here: HasNativeDisplay tests the handle before a start and tries
    // again when it is 0.
    s_NativeMultiDisplay->Create();
}

const std::shared_ptr<NativeMultiDisplay>& ZVDisplaySubsystem::NativeMultiDisplay() { return s_NativeMultiDisplay; }

bool ZVDisplaySubsystem::HasNativeDisplay() {
    if (s_NativeMultiDisplay->MultiDisplayHandle() != 0) return true;
    if (!s_NativeMultiDisplay->Create()) return false;
    // A new module hears the phone's display as the old one did.
    if (m_ResolutionCallback) s_NativeMultiDisplay->ListenMainScrResolutionChanged(m_ResolutionCallback);
    return true;
}

void ZVDisplaySubsystem::Start() {
    if (running() || !HasNativeDisplay()) return;
    if (s_NativeMultiDisplay->Start()) IntegratedSubsystem::Start();
}

void ZVDisplaySubsystem::Pause() {
    if (!running()) return;
    if (s_NativeMultiDisplay->Pause()) IntegratedSubsystem::Pause();
}

void ZVDisplaySubsystem::Resume() {
    if (running()) return;
    if (s_NativeMultiDisplay->Resume()) IntegratedSubsystem::Resume();
}

void ZVDisplaySubsystem::Stop() {
    if (!running()) return;
    IntegratedSubsystem::Stop();
    s_NativeMultiDisplay->Stop();
    // Comes last, since the 0 handle it leaves is what makes HasNativeDisplay create a new module.
    s_NativeMultiDisplay->Destroy();
}

void ZVDisplaySubsystem::ListenMainScrResolutionChanged(dirudu::NativeMultiDisplay::ResolutionCallback callback) {
    // Stored even when no module can be made, so that a later successful HasNativeDisplay
    // registers it.
    m_ResolutionCallback = callback;
    if (HasNativeDisplay()) s_NativeMultiDisplay->ListenMainScrResolutionChanged(callback);
}

}  // namespace dirudu
