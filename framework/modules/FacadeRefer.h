#pragma once

#include <memory>

namespace mvc {
class Facade;
}

namespace dirudu {

// Shortcuts to the facades of modules that other features reach by module name; each
// returns the facade of the key, created as a plain facade when there is none yet.
class FacadeRefer {
public:
    static std::shared_ptr<mvc::Facade> AppStartFacade();        // "AppStartModule"
    static std::shared_ptr<mvc::Facade> IconFacade();            // "IconModule"
    static std::shared_ptr<mvc::Facade> FrameFacade();           // "FrameModule"
    static std::shared_ptr<mvc::Facade> WebViewFacade();         // "WebViewModule"
    static std::shared_ptr<mvc::Facade> RURirFacade();           // "RURirModule"
    static std::shared_ptr<mvc::Facade> IMUCalibrationFacade();  // "ImuCalibrationModule"
    static std::shared_ptr<mvc::Facade> ScreenShareFacade();     // "ScreenShareModule"
};

} // namespace dirudu
