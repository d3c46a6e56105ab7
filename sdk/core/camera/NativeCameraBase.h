#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

#include "sdk/core/camera/ICameraDataProvider.h"
#include "sdk/core/errors/NativeResult.h"
#include "zvapi/zv_api.h"

namespace dirudu {

// The native functions a camera provider drives its camera's lifecycle with; every native camera
// has one set of the same shape.
struct NativeCameraCalls {
    ZVResult (*create)(std::uint64_t* cameraHandle);
    ZVResult (*setCaptureCallback)(std::uint64_t cameraHandle, ZVSensorCaptureCallback callback,
                                   std::uint64_t userdata);
    ZVResult (*startCapture)(std::uint64_t cameraHandle);
    ZVResult (*stopCapture)(std::uint64_t cameraHandle);
    ZVResult (*destroyImage)(std::uint64_t cameraHandle, std::uint64_t imageHandle);
    ZVResult (*destroy)(std::uint64_t cameraHandle);
};

// The lifecycle half of a camera data provider over one native camera: each operation calls the
// camera's native function and reports the result under the operation's name through the native
// error check, answering whether it succeeded. The image reads are the camera's own. Any thread:
// the handle is atomic, the library locks inside.
class NativeCameraBase : public ICameraDataProvider {
public:
    bool Create() override;
    bool SetCaptureCallback(CameraImageCallback callback, std::uint64_t userdata) override;
    bool StartCapture() override;
    bool StopCapture() override;
    bool DestroyImage(std::uint64_t imageHandle) override;
    // Destroys the native camera; the handle stays as it was (see ClearHandle).
    bool Release() override;

    std::uint64_t NativeCameraHandle() const { return m_NativeCameraHandle.load(); }

protected:
    explicit NativeCameraBase(const NativeCameraCalls& calls) : m_Calls(calls) {}

    // Logs a failed result under the operation's name; true on success.
    bool Reported(ZVResult result, std::string_view operation) const;
    void ClearHandle() { m_NativeCameraHandle.store(0); }

private:
    const NativeCameraCalls& m_Calls;
    std::atomic<std::uint64_t> m_NativeCameraHandle{0};
};

}  // namespace dirudu
