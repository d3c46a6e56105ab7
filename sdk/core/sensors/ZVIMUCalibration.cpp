#include "sdk/core/sensors/ZVIMUCalibration.h"

#include <memory>

#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/session/NativeInterface.h"

namespace dirudu {

namespace {

std::shared_ptr<NativeInterface> SessionNativeInterface() {
    ZVSessionManager& manager = ZVSessionManager::Instance();
    if (!manager.NativeAPI()) manager.SetNativeAPI(std::make_shared<NativeInterface>(nullptr));
    return manager.NativeAPI();
}

}  // namespace

ZVIMUCalibration::ZVIMUCalibration() : m_NativeIMUCalibrationApi(SessionNativeInterface()) {}

}  // namespace dirudu
