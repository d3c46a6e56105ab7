/*
 * Turns errors raised through the session manager's static event into notices. The constructor
 * subscribes and the destructor unsubscribes; in between, the handler sorts each error by its
 * dynamic type, stores a title and text, and triggers a notice for three of the types.
 */
#include "sdk/core/notices/NativeErrorNotification.h"

#include <typeinfo>

#include "foundation/text/TypeName.h"
#include "sdk/core/NativeConstants.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/errors/ZVInternalError.h"
#include "sdk/core/errors/ZVNativeError.h"

namespace dirudu {

NativeErrorNotification::NativeErrorNotification(ZVNotificationListener* listener) : Notification(listener) {
    ZVSessionManager::OnKernalError +=
        ZVEvent<const DIRoraveError&>::Handler(this, &NativeErrorNotification::OnKernalError);
}

NativeErrorNotification::~NativeErrorNotification() {
    // The event holds a handler bound to this object, so it has to go before the object does.
    ZVSessionManager::OnKernalError -=
        ZVEvent<const DIRoraveError&>::Handler(this, &NativeErrorNotification::OnKernalError);
}

void NativeErrorNotification::OnKernalError(const DIRoraveError& error) {
    // Title and text are taken now: the error itself does not outlive the raise.
    const bool camera = dynamic_cast<const ZVRGBCameraDeviceNotFindError*>(&error) != nullptr;
    const bool permission = dynamic_cast<const ZVPermissionDenyError*>(&error) != nullptr;
    const bool handTracking = dynamic_cast<const ZVUnSupportedHandtrackingCalculationError*>(&error) != nullptr;
    // An unlisted error is titled with its type's full name.
    m_ErrorTitle = camera         ? "RGBCamera is disabled"
                   : permission   ? "Permission Deny"
                   : handTracking ? "Not support hand tracking calculation"
                                  : GetTypeFullName(typeid(error));
    // A refused permission has a fixed title but no fixed tip, so its text is the error's own
    // message.
    m_ErrorContent = camera         ? NativeConstants::RGBCameraDeviceNotFindErrorTip
                     : handTracking ? NativeConstants::UnSupportedHandtrackingCalculationErrorTip
                                    : error.GetErrorMsg();
    // Comes last, so that title and text are already set when the listener receives this
    // notification.
    if (camera || permission || handTracking) Trigger(NotificationLevel::High);
}

}  // namespace dirudu
