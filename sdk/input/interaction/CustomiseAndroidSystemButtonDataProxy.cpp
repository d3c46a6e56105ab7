/*
 * Registers one function per method name of the extended interface, each forwarding to the extend
 * handler. Two local helpers cover the uniform cases, buttons without a result and yes-or-no
 * queries; the tracking mode and the glasses type are written out because they carry an argument
 * or a number. The names are the link to the Java side, so a name changed here has to change there
 * too.
 */
#include "sdk/input/interaction/CustomiseAndroidSystemButtonDataProxy.h"

#include "sdk/input/interaction/CustomiseControllerExtendHandler.h"

namespace dirudu {

namespace {
using Extend = CustomiseControllerExtendHandler;
}  // namespace

CustomiseAndroidSystemButtonDataProxy::CustomiseAndroidSystemButtonDataProxy(
    std::weak_ptr<ZVPhoneScreenProviderBase> provider, std::shared_ptr<CustomiseControllerExtendHandler> handler)
    : SystemButtonDataReceiver(ExtendedInterface, std::move(provider)), m_ExtendHandler(std::move(handler)) {
    // The functions capture this bare pointer; the const m_ExtendHandler holds the share that
    // keeps the handler alive behind it.
    Extend* handle = m_ExtendHandler.get();
    // The member pointer fixes the target at registration, and an empty JavaValue answers a call
    // that has no result.
    const auto button = [this, handle](const char* name, void (Extend::*operation)()) {
        On(name, [handle, operation](const phone::JavaArgs&) {
            if (handle) (handle->*operation)();
            return phone::JavaValue();
        });
    };
    button("OnLogoButtonClick", &Extend::OnLogoButtonClick);
    button("OnClickCapture", &Extend::OnClickCapture);
    button("OnClickRecord", &Extend::OnClickRecord);
    button("OnClickStopRecord", &Extend::OnClickStopRecord);
    button("OnClickFindWindowBack", &Extend::OnClickFindWindowBack);
    button("OnClickScan", &Extend::OnClickScan);
    button("OnClickArScan", &Extend::OnClickArScan);
    button("OnClickCastScreen", &Extend::OnClickCastScreen);
    button("OnClickCalibration", &Extend::OnClickCalibration);
    button("OnShowTouchPad", &Extend::OnShowTouchPad);
    button("OnHomeLongPressed", &Extend::OnHomeLongPressed);
    On("ChangeTrackingMode", [handle](const phone::JavaArgs& args) {
        // A missing argument or one of another kind is ignored, since AsInt is asked only of an
        // Int.
        if (handle && !args.empty() && args[0].Kind() == phone::JavaKind::Int) handle->ChangeTrackingMode(args[0].AsInt());
        return phone::JavaValue();
    });
    On("GetTrackingMode", [handle](const phone::JavaArgs&) {
        return phone::JavaValue(static_cast<std::int32_t>(handle ? handle->GetTrackingMode() : 0));
    });
    On("GetGlassesType", [handle](const phone::JavaArgs&) {
        return phone::JavaValue(static_cast<std::int32_t>(handle ? handle->GetGlassesType() : -1));
    });
    const auto check = [this, handle](const char* name, bool (Extend::*query)() const) {
        On(name, [handle, query](const phone::JavaArgs&) { return phone::JavaValue(handle ? (handle->*query)() : true); });
    };
    check("CheckPopupEnabled", &Extend::CheckPopupEnabled);
    check("CheckCaptureEnabled", &Extend::CheckCaptureEnabled);
    check("CheckRecordEnabled", &Extend::CheckRecordEnabled);
    check("CheckWindowBackEnabled", &Extend::CheckWindowBackEnabled);
    check("CheckCastScreenEnabled", &Extend::CheckCastScreenEnabled);
    check("CheckCalibrationEnabled", &Extend::CheckCalibrationEnabled);
    check("Check0DOFEnabled", &Extend::Check0DOFEnabled);
    check("Check3DOFEnabled", &Extend::Check3DOFEnabled);
    check("Check6DOFEnabled", &Extend::Check6DOFEnabled);
    check("CheckRecordState", &Extend::CheckRecordState);
}

}  // namespace dirudu
