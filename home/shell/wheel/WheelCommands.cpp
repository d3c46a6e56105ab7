/*
 * Turns the wheel's notifications into effects. Each command logs its name and, except for
 * GoBackCommond, acts by one of three routes: the controller input, the home registered with
 * WheelHome, or an event on the bus. None of them reads the notification it receives.
 */
#include "home/shell/wheel/WheelCommands.h"

#include "foundation/logging/ZVLogger.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/events/EventCenter.h"
#include "home/shell/wheel/WheelHome.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

namespace {

// Must match the mode numbering of IWheelHome::ChangeSlamMode.
constexpr int TRACKING_0DOF = 2;

void Dispatch(const char* eventName) {
    // With no event centre the event is dropped silently.
    if (engine::Ref<EventCenter> events = EventCenter::Instance()) events->DispatchEvent(eventName);
}

}  // namespace

void ResetLaserCommond::Execute(const mvc::Notification&) {
    ZVLogger::Info("[ResetLaserCommond] Execute");
    ZVInput::RecenterController();
}

void PinCommond::Execute(const mvc::Notification&) {
    ZVLogger::Info("[PinCommond] Execute");
    WheelHome::ChangeSlamMode(TRACKING_0DOF, true);
}

void CollectCommond::Execute(const mvc::Notification&) {
    ZVLogger::Info("[CollectCommond] Execute");
    // False asks for the animated gathering.
    WheelHome::CollectAllWidgets(false);
}

void SnapShotCommond::Execute(const mvc::Notification&) {
    ZVLogger::Info("[SnapShotCommond] Execute");
    Dispatch("Event_TakePictureModule_SnapShot");
}

void OpenHomeCommond::Execute(const mvc::Notification&) {
    ZVLogger::Info("[OpenHomeCommond] Execute");
    Dispatch("Event_MainMenu_Toggle");
}

void CloseAllCommond::Execute(const mvc::Notification&) {
    ZVLogger::Info("[CloseAllCommond] Execute");
    WheelHome::CloseAllWidgets();
}

void GoBackCommond::Execute(const mvc::Notification&) { ZVLogger::Info("[GoBackCommond] Execute"); }

void RecordScreenCommond::Execute(const mvc::Notification&) {
    ZVLogger::Info("[RecordScreenCommond] Execute");
    // The flag is read when the command runs and is not changed here, so a second press sends stop
    // only if the flag has become true in the meantime.
    Dispatch(PersistenceDataProxy::isRecordingVideo ? "Event_VideoRecordModule_StopRecordVideo"
                                                    : "Event_VideoRecordModule_StartRecordVideo");
}

}  // namespace dirudu
