/*
 * Manages native image databases and reads the pose and size of images found from them.
 * NativeConfigration creates a database, loads a directory into it, attaches it and later destroys
 * it, passing the handle made here through each step.
 */
#include "sdk/core/trackables/NativeTrackableImage.h"

#include "sdk/core/errors/NativeErrorListener.h"
#include "sdk/core/math/ApiRecords.h"
#include "sdk/core/math/ConversionUtility.h"
#include "sdk/core/session/NativeInterface.h"
#include "zvapi/zv_api.h"

namespace dirudu {

std::uint64_t NativeTrackableImage::CreateDataBase() const {
    std::uint64_t database = 0;
    const auto result = static_cast<NativeResult>(::ZVTrackableImageDatabaseCreate(m_NativeInterface.TrackingHandle.load(), &database));
    NativeErrorListener::Check(result, this, "CreateDataBase", false);
    // Callers can test the handle alone, since a value written by a failed call is never passed
    // on.
    return result == NativeResult::Success ? database : 0;
}

bool NativeTrackableImage::DestroyDataBase(std::uint64_t databaseHandle) const {
    const auto result =
        static_cast<NativeResult>(::ZVTrackableImageDatabaseDestroy(m_NativeInterface.TrackingHandle.load(), databaseHandle));
    NativeErrorListener::Check(result, this, "DestroyDataBase", false);
    return result == NativeResult::Success;
}

// The outcome is just returned, without a report to NativeErrorListener; NativeConfigration writes
// it to the log together with the path.
bool NativeTrackableImage::LoadDataBase(std::uint64_t databaseHandle, const std::string& path) const {
    return ::ZVTrackableImageDatabaseLoadDirectory(m_NativeInterface.TrackingHandle.load(), databaseHandle,
                                                   path.c_str()) == ZV_SUCCESS;
}

engine::Pose NativeTrackableImage::GetCenterPose(std::uint64_t trackableHandle) const {
    // Starts as identity, so a query that writes nothing still converts to a defined pose.
    ZVMat4f matrix = ToApi(NativeMat4f::identity);
    ::ZVTrackableImageGetCenterPose(m_NativeInterface.TrackingHandle.load(), trackableHandle, &matrix);
    engine::Pose pose;
    sdk::ConversionUtility::ApiPoseToEnginePose(FromApi(matrix), pose);
    return pose;
}

engine::Vector2 NativeTrackableImage::GetSize(std::uint64_t trackableHandle) const {
    float width = 0.0f;
    float height = 0.0f;
    const std::uint64_t tracking = m_NativeInterface.TrackingHandle.load();
    ::ZVTrackableImageGetExtentX(tracking, trackableHandle, &width);
    ::ZVTrackableImageGetExtentZ(tracking, trackableHandle, &height);
    // A reported width of 150 and height of 100 become 0.15 and 0.1.
    return engine::Vector2(width * 0.001f, height * 0.001f);
}

}  // namespace dirudu
