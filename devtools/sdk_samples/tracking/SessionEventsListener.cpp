/*
 * Writes a log line for each session or device event it listens to. Awake fills six handler
 * members and adds each to its static event; OnDestroy takes the same six off. The handlers
 * capture nothing, so one called on another thread touches no state of this component.
 */
#include "devtools/sdk_samples/tracking/SessionEventsListener.h"

#include <string>

#include "foundation/text/StringUtility.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVDeviceSubsystem.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/errors/DIRoraveError.h"

namespace dirudu {
namespace {

// Any value other than PutOn reads as PutOff.
const char* EventName(GlassesEventType type) { return type == GlassesEventType::PutOn ? "PutOn" : "PutOff"; }

}  // namespace

void SessionEventsListener::Awake() {
    // The handlers live in members so that OnDestroy can pass to -= the same ones that += was
    // given.
    m_ModeChanged = [](TrackingType from, TrackingType to) {
        ZVDebugger::Info("[SessionEventsListener] OnChangeTrackingMode, from:{0} to:{1}", ToString(from), ToString(to));
    };
    m_PoseReady = [] { ZVDebugger::Info("[SessionEventsListener] OnHMDPoseReady."); };
    m_LostTracking = [] { ZVDebugger::Info("[SessionEventsListener] OnHMDLostTracking."); };
    m_Disconnect = [](GlassesDisconnectReason reason) {
        ZVDebugger::Info("[SessionEventsListener] OnGlassesDisconnect:" + ToString(reason));
    };
    m_StateChanged = [](GlassesEventType type) {
        ZVDebugger::Info(std::string("[SessionEventsListener] OnGlassesStateChanged:") + EventName(type));
    };
    // The error's content is not logged, only that it came.
    m_KernalError = [](const DIRoraveError&) { ZVDebugger::Info("[SessionEventsListener] OnKernalError."); };
    ZVHMDPoseTracker::OnChangeTrackingMode += m_ModeChanged;
    ZVHMDPoseTracker::OnHMDPoseReady += m_PoseReady;
    ZVHMDPoseTracker::OnHMDLostTracking += m_LostTracking;
    ZVDeviceSubsystem::OnGlassesDisconnect += m_Disconnect;
    ZVDeviceSubsystem::OnGlassesStateChanged += m_StateChanged;
    ZVSessionManager::OnKernalError += m_KernalError;
}

// The events are static and outlive the component, so each += in Awake needs its -= here; an event
// added there must be added here too.
void SessionEventsListener::OnDestroy() {
    ZVHMDPoseTracker::OnChangeTrackingMode -= m_ModeChanged;
    ZVHMDPoseTracker::OnHMDPoseReady -= m_PoseReady;
    ZVHMDPoseTracker::OnHMDLostTracking -= m_LostTracking;
    ZVDeviceSubsystem::OnGlassesDisconnect -= m_Disconnect;
    ZVDeviceSubsystem::OnGlassesStateChanged -= m_StateChanged;
    ZVSessionManager::OnKernalError -= m_KernalError;
}

}  // namespace dirudu
