/*
 * Requests an Android permission only if it is not yet granted; the calls return no result, so
 * callers do not learn the user's answer here.
 */
#include "apps/share/prototype/PermissionHelper.h"

#include "sdk/core/permissions/ZVAndroidPermissionsManager.h"

namespace dirudu {
namespace {

void Request(const char* permission) {
    if (!ZVAndroidPermissionsManager::IsPermissionGranted(permission)) ZVAndroidPermissionsManager::RequestPermission(permission);
}

}  // namespace

void PermissionHelper::RequestMicrophontPermission() { Request(RECORD_AUDIO); }

void PermissionHelper::RequestCameraPermission() { Request(CAMERA); }

}  // namespace dirudu
