#include "home/dialogs/ImuCalibrationModule.h"

#include "engine/app/Debug.h"

namespace dirudu {

void ImuCalibrationModule::OnLoad() { engine::Debug::Log("[ImuCalibrationModule] OnLoad"); }

void ImuCalibrationModule::OnUnload() { engine::Debug::Log("[ImuCalibrationModule] OnUnload"); }

}  // namespace dirudu
