/*
 * Asks the native API for per-eye poses and projections and converts them to engine types.
 * GetEyePose needs both handles of the tracking object, while GetProjectionMatrix ignores that
 * argument and passes only an eye index, 0 for left and 1 for right.
 */
#include "sdk/extensions/compositor/NativeHeadTrackingExtension.h"


#include "sdk/core/ZVDebugger.h"
#include "sdk/core/math/ConversionUtility.h"
#include "sdk/core/math/NativeMat4f.h"
#include "sdk/core/tracking/NativeHeadTracking.h"
#include "sdk/core/math/ApiRecords.h"
#include "zvapi/zv_api.h"

namespace dirudu {

NativeResult NativeHeadTrackingExtension::GetEyePose(const NativeHeadTracking& headTracking, engine::Pose& leftEyePose,
                                                     engine::Pose& rightEyePose) {
    ZVMat4f left = ToApi(NativeMat4f::identity), right = ToApi(NativeMat4f::identity);
    const auto result = static_cast<NativeResult>(
        ::ZVHeadTrackingGetEyePose(headTracking.TrackingHandle(), headTracking.HeadTrackingHandle(), &left, &right));
    // After a failure the caller's poses keep the values they came in with.
    if (result == NativeResult::Success) {
        sdk::ConversionUtility::ApiPoseToEnginePose(FromApi(left), leftEyePose);
        sdk::ConversionUtility::ApiPoseToEnginePose(FromApi(right), rightEyePose);
    }
    ZVDebugger::Info("[NativeHeadTracking] GetEyePose :" + ToString(result));
    return result;
}

bool NativeHeadTrackingExtension::GetProjectionMatrix(const NativeHeadTracking&, engine::Matrix4x4& leftProjection,
                                                      engine::Matrix4x4& rightProjection) {
    ZVMat4f left = ToApi(NativeMat4f::identity), right = ToApi(NativeMat4f::identity);
    const auto leftResult = static_cast<NativeResult>(::ZVInternalGetProjectionMatrix(0, &left));
    // Written whatever the result, unlike the poses: if a failed call leaves the record untouched,
    // the caller receives identity. The right eye is still asked after a left failure, so both
    // outputs are set.
    leftProjection = FromApi(left).ToEngineMat4f();
    const auto rightResult = static_cast<NativeResult>(::ZVInternalGetProjectionMatrix(1, &right));
    rightProjection = FromApi(right).ToEngineMat4f();
    return leftResult == NativeResult::Success && rightResult == NativeResult::Success;
}

}  // namespace dirudu
