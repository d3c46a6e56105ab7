/*
 * Looks up facades by fixed string keys on each call and stores no pointer here. A key must match
 * the module's name exactly, since a mismatch does not fail but yields a separate plain facade.
 */
#include "framework/modules/FacadeRefer.h"

#include "mvc/Facade.h"

namespace dirudu {

std::shared_ptr<mvc::Facade> FacadeRefer::AppStartFacade() { return mvc::Facade::GetInstance("AppStartModule"); }
std::shared_ptr<mvc::Facade> FacadeRefer::IconFacade() { return mvc::Facade::GetInstance("IconModule"); }
std::shared_ptr<mvc::Facade> FacadeRefer::FrameFacade() { return mvc::Facade::GetInstance("FrameModule"); }
std::shared_ptr<mvc::Facade> FacadeRefer::WebViewFacade() { return mvc::Facade::GetInstance("WebViewModule"); }
std::shared_ptr<mvc::Facade> FacadeRefer::RURirFacade() { return mvc::Facade::GetInstance("RURirModule"); }
// The key has "Imu" in mixed case, unlike the function's name.
std::shared_ptr<mvc::Facade> FacadeRefer::IMUCalibrationFacade() { return mvc::Facade::GetInstance("ImuCalibrationModule"); }
std::shared_ptr<mvc::Facade> FacadeRefer::ScreenShareFacade() { return mvc::Facade::GetInstance("ScreenShareModule"); }

} // namespace dirudu
