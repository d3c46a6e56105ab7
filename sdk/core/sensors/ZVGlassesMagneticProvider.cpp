#include "sdk/core/sensors/ZVGlassesMagneticProvider.h"

#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "sdk/core/ZVDebugger.h"
#include "sdk/core/math/ValueText.h"
#include "sdk/core/sensors/NativeGlassesMagnetic.h"
#include "sdk/core/sensors/SampleLogThrottle.h"
#include "zvapi/zv_api.h"

namespace dirudu {

namespace {

// The one stream of the process.
struct MagneticStream {
    std::mutex m_Lock;
    std::shared_ptr<NativeGlassesMagnetic> m_NativeGlassesMagneticApi;
    ZVGlassesMagneticProvider::MagneticFrame m_CurrentFrame;
    SampleLogThrottle m_CaptureLog;
};

MagneticStream& Stream() {
    static MagneticStream stream;
    return stream;
}

std::shared_ptr<NativeGlassesMagnetic> Api() {
    std::lock_guard lock(Stream().m_Lock);
    return Stream().m_NativeGlassesMagneticApi;
}

}  // namespace

ZVEvent<const ZVGlassesMagneticProvider::MagneticFrame&> ZVGlassesMagneticProvider::OnDataUpdated;

ZVGlassesMagneticProvider::ZVGlassesMagneticProvider(MagneticDataEvent onDataReceived) {
    auto api = std::make_shared<NativeGlassesMagnetic>();
    std::shared_ptr<NativeGlassesMagnetic> replaced;
    {
        // Set first: a sample may come as soon as the callback is registered.
        std::lock_guard lock(Stream().m_Lock);
        replaced = std::exchange(Stream().m_NativeGlassesMagneticApi, api);
        // A new stream has no sample yet, and its first sample's line is written.
        Stream().m_CurrentFrame = MagneticFrame();
        Stream().m_CaptureLog = SampleLogThrottle();
    }
    // The magnetometer it replaces would go on sampling unread.
    if (replaced) replaced->Destroy();
    api->Create(&ZVGlassesMagneticProvider::Capture);
    if (onDataReceived) {
        m_OnDataReceived = onDataReceived;
        OnDataUpdated += m_OnDataReceived;
    }
}

void ZVGlassesMagneticProvider::Start() {
    if (auto api = Api()) api->StartCapture();
}

void ZVGlassesMagneticProvider::Stop() {
    // Outside the lock: the library's stop waits for a sample in flight, which takes the lock.
    if (auto api = Api()) api->StopCapture();
}

void ZVGlassesMagneticProvider::Release() {
    std::shared_ptr<NativeGlassesMagnetic> api;
    {
        std::lock_guard lock(Stream().m_Lock);
        api = std::move(Stream().m_NativeGlassesMagneticApi);
    }
    if (api) api->Destroy();
    // Only its own: other listeners of the stream keep theirs.
    if (m_OnDataReceived) OnDataUpdated -= m_OnDataReceived;
    m_OnDataReceived = nullptr;
}

ZVGlassesMagneticProvider::MagneticFrame ZVGlassesMagneticProvider::GetCurrentFrame() const {
    std::lock_guard lock(Stream().m_Lock);
    return Stream().m_CurrentFrame;
}

void ZVGlassesMagneticProvider::Capture(std::uint64_t glasses_magnetic_handle,
                                        std::uint64_t glasses_magnetic_data_handle, std::uint64_t) {
    MagneticStream& stream = Stream();
    MagneticFrame frame;
    std::optional<std::uint64_t> logged;
    {
        std::lock_guard lock(stream.m_Lock);
        if (!stream.m_NativeGlassesMagneticApi ||
            NativeGlassesMagnetic::GlassesMagneticHandle() != glasses_magnetic_handle) {
            ::ZVGlassesMagneticDataDestroy(glasses_magnetic_handle, glasses_magnetic_data_handle);
            return;
        }
        stream.m_NativeGlassesMagneticApi->GetMagneticData(glasses_magnetic_data_handle, stream.m_CurrentFrame.magnetic,
                                                           stream.m_CurrentFrame.timestamp);
        frame = stream.m_CurrentFrame;
        logged = stream.m_CaptureLog.Pass(frame.timestamp);
    }
    // Outside the lock: a handler may read the latest sample.
    if (OnDataUpdated.Count() > 0) OnDataUpdated.Invoke(frame);
    if (!logged) return;
    if (*logged > 1)
        ZVDebugger::Info("[ZVGlassesMagneticProvider] Capture magnetic:{0} timestamp:{1} samples:{2}",
                         Vector3Text{frame.magnetic}, frame.timestamp, *logged);
    else
        ZVDebugger::Info("[ZVGlassesMagneticProvider] Capture magnetic:{0} timestamp:{1}", Vector3Text{frame.magnetic},
                         frame.timestamp);
}

}  // namespace dirudu
