/*
 * Runs a native camera's lifecycle through a table of functions. Create stores the handle, the
 * other operations pass it on, and each result goes through Reported, which turns it into true or
 * false.
 */
#include "sdk/core/camera/NativeCameraBase.h"

#include "sdk/core/errors/NativeErrorListener.h"

namespace dirudu {

// Every result reaches the error listener, success included; the operation name tells it which
// call the result belongs to.
bool NativeCameraBase::Reported(ZVResult result, std::string_view operation) const {
    const auto native = static_cast<NativeResult>(result);
    NativeErrorListener::Check(native, this, operation, false);
    return native == NativeResult::Success;
}

bool NativeCameraBase::Create() {
    std::uint64_t handle = 0;
    const ZVResult result = m_Calls.create(&handle);
    // A failed create stores 0, so neither an earlier handle nor anything the call wrote is kept.
    m_NativeCameraHandle.store(result == ZV_SUCCESS ? handle : 0);
    return Reported(result, "Create");
}

bool NativeCameraBase::SetCaptureCallback(CameraImageCallback callback, std::uint64_t userdata) {
    return Reported(m_Calls.setCaptureCallback(NativeCameraHandle(), callback, userdata), "SetCaptureCallback");
}

bool NativeCameraBase::StartCapture() { return Reported(m_Calls.startCapture(NativeCameraHandle()), "StartCapture"); }

bool NativeCameraBase::StopCapture() { return Reported(m_Calls.stopCapture(NativeCameraHandle()), "StopCapture"); }

bool NativeCameraBase::DestroyImage(std::uint64_t imageHandle) {
    return Reported(m_Calls.destroyImage(NativeCameraHandle(), imageHandle), "DestroyImage");
}

bool NativeCameraBase::Release() { return Reported(m_Calls.destroy(NativeCameraHandle()), "Release"); }

}  // namespace dirudu
