/*
 * Wraps the native magnetometer calls around one handle that the whole process shares. Create has
 * to succeed first, because the other calls pass that handle on. While capture runs, the callback
 * receives sample handles, and GetMagneticData reads and frees each one it is given.
 */
#include "sdk/core/sensors/NativeGlassesMagnetic.h"

#include <atomic>
#include <string>

#include "engine/app/Debug.h"
#include "sdk/core/errors/NativeErrorListener.h"
#include "sdk/core/math/NativeVector3f.h"
#include "sdk/core/math/ValueText.h"
#include "zvapi/zv_api.h"

namespace dirudu {

namespace {


// Atomic because samples are read on the library's thread while another may create the
// magnetometer. 0 stands for none.
std::atomic<std::uint64_t> s_GlassesMagneticHandle{0};

}  // namespace

std::uint64_t NativeGlassesMagnetic::GlassesMagneticHandle() { return s_GlassesMagneticHandle.load(); }

bool NativeGlassesMagnetic::Create(ZVGlassesMagneticDataCallback callback) {
    std::uint64_t handle = 0;
    const NativeResult result = ResultOf(::ZVGlassesMagneticCreate(&handle));
    // Stored before the callback is registered, so the first sample already finds the handle.
    s_GlassesMagneticHandle.store(result == NativeResult::Success ? handle : 0);
    NativeErrorListener::Check(result, this, "Create", false);
    if (result != NativeResult::Success) return false;
    return ::ZVGlassesMagneticSetCaptureCallback(handle, callback, 0) == ZV_SUCCESS;
}

bool NativeGlassesMagnetic::StartCapture() {
    const NativeResult result = ResultOf(::ZVGlassesMagneticStartCapture(GlassesMagneticHandle()));
    NativeErrorListener::Check(result, this, "StartCapture", false);
    return result == NativeResult::Success;
}

bool NativeGlassesMagnetic::StopCapture() {
    const NativeResult result = ResultOf(::ZVGlassesMagneticStopCapture(GlassesMagneticHandle()));
    NativeErrorListener::Check(result, this, "StopCapture", false);
    return result == NativeResult::Success;
}

void NativeGlassesMagnetic::GetMagneticData(std::uint64_t glasses_magnetic_data_handle, engine::Vector3& magnetic,
                                            std::uint64_t& timestamp) {
    const std::uint64_t handle = GlassesMagneticHandle();
    // Both reads must come before the sample is destroyed, as its handle is of no use afterwards.
    ZVVector3f value{0, 0, 0};
    ::ZVGlassesMagneticDataGetData(handle, glasses_magnetic_data_handle, &value);
    timestamp = 0;
    ::ZVGlassesMagneticDataGetHMDTimeNanos(handle, glasses_magnetic_data_handle, &timestamp);
    ::ZVGlassesMagneticDataDestroy(handle, glasses_magnetic_data_handle);
    magnetic = NativeVector3f(value.X, value.Y, value.Z).ToEngineVector3();
    // The throttle runs on the sample's own time stamp, not on the time of the call.
    if (const auto samples = m_DataLog.Pass(timestamp)) {
        std::string line = "data:" + Vector3Text{magnetic}.ToString() + " timestamp:" + std::to_string(timestamp);
        if (*samples > 1) line += " samples:" + std::to_string(*samples);
        engine::Debug::Log(line);
    }
}

void NativeGlassesMagnetic::Destroy() {
    const NativeResult result = ResultOf(::ZVGlassesMagneticDestroy(GlassesMagneticHandle()));
    // A failure is reported under the name "Release", so that is the word to look for in a log.
    NativeErrorListener::Check(result, this, "Release", false);
}

}  // namespace dirudu
