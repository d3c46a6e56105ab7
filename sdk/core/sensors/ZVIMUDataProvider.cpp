#include "sdk/core/sensors/ZVIMUDataProvider.h"

#include <memory>
#include <mutex>
#include <utility>

#include "sdk/core/sensors/NativeIMUData.h"
#include "zvapi/zv_api.h"

namespace dirudu {

namespace {

// The one stream of the process.
struct ImuStream {
    std::mutex m_Lock;
    std::shared_ptr<NativeIMUData> m_NativeIMUApi;
    IMUDataFrame m_CurrentFrame;
};

ImuStream& Stream() {
    static ImuStream stream;
    return stream;
}

}  // namespace

ZVEvent<const IMUDataFrame&> ZVIMUDataProvider::OnUpdate;

ZVIMUDataProvider::ZVIMUDataProvider(IMUDataEvent onDataReceived) {
    auto api = std::make_shared<NativeIMUData>();
    api->Create();
    api->RegistCallback(&ZVIMUDataProvider::Capture, 0);
    std::shared_ptr<NativeIMUData> replaced;
    {
        std::lock_guard lock(Stream().m_Lock);
        replaced = std::exchange(Stream().m_NativeIMUApi, api);
        // A new stream has no sample yet.
        Stream().m_CurrentFrame = IMUDataFrame();
    }
    // The stream it replaces would go on sampling into this one's reads.
    if (replaced) replaced->Destroy();
    if (onDataReceived) {
        onDataUpdated = onDataReceived;
        OnUpdate += onDataUpdated;
    }
}

void ZVIMUDataProvider::Start() {
    std::shared_ptr<NativeIMUData> api;
    {
        std::lock_guard lock(Stream().m_Lock);
        api = Stream().m_NativeIMUApi;
    }
    if (api) api->StartCapture();
}

void ZVIMUDataProvider::Stop() {
    std::shared_ptr<NativeIMUData> api;
    {
        std::lock_guard lock(Stream().m_Lock);
        api = Stream().m_NativeIMUApi;
    }
    // Outside the lock: the library's stop waits for a sample in flight, which takes the lock.
    if (api) api->StopCapture();
    if (onDataUpdated) OnUpdate -= onDataUpdated;
}

void ZVIMUDataProvider::Release() {
    std::shared_ptr<NativeIMUData> api;
    {
        std::lock_guard lock(Stream().m_Lock);
        api = std::move(Stream().m_NativeIMUApi);
    }
    if (api) api->Destroy();
    if (onDataUpdated) OnUpdate -= onDataUpdated;
    onDataUpdated = nullptr;
}

IMUDataFrame ZVIMUDataProvider::GetCurrentFrame() const {
    std::lock_guard lock(Stream().m_Lock);
    return Stream().m_CurrentFrame;
}

void ZVIMUDataProvider::Capture(std::uint64_t imu_handle, std::uint64_t imu_data_handle, std::uint64_t) {
    ImuStream& stream = Stream();
    IMUDataFrame frame;
    {
        std::lock_guard lock(stream.m_Lock);
        if (!stream.m_NativeIMUApi || stream.m_NativeIMUApi->IMUHandle() != imu_handle) {
            // A sample of a stream already replaced or released: freed unread.
            ::ZVImuDataDestroy(imu_handle, imu_data_handle);
            return;
        }
        stream.m_NativeIMUApi->GetFrame(imu_data_handle, stream.m_CurrentFrame);
        frame = stream.m_CurrentFrame;
    }
    // Outside the lock: a handler may read the latest sample.
    if (OnUpdate.Count() > 0) OnUpdate.Invoke(frame);
}

}  // namespace dirudu
