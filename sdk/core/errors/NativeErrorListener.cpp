/*
 * Turns a failed native result into a log line or a typed error. Check builds the message and
 * picks the error type; Raise and RaiseFailure queue a copy for the session, and Raise may then
 * throw as well. The throw happens on the calling thread, while the session hears of the error
 * only when the main thread runs its queue.
 */
#include "sdk/core/errors/NativeErrorListener.h"

#include <exception>
#include <string>

#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/errors/ZVNativeError.h"
#include "sdk/core/threading/MainThreadDispather.h"

namespace dirudu {
namespace {

// Hands the error to the session on the main thread and throws it here when it is High.
template <class Error>
void Raise(NativeResult result, std::string message) {
    // The concrete type matters: its constructor fixes the level, and both make_exception_ptr and
    // throw copy by static type, so working through a base class here would slice the error.
    Error error(result, std::move(message));
    std::exception_ptr handed = std::make_exception_ptr(error);
    // The captured exception_ptr keeps the copy alive after this frame has gone. Queuing before
    // the throw means the session is told even when the caller catches the error.
    MainThreadDispather::QueueOnMainThread([handed] { ZVSessionManager::Instance().OprateInitException(handed); });
    if (error.level == Level::High) throw error;
}

// Failure has no subclass, so the base error is built with Level::Normal. Nothing is thrown, and
// Check returns to its caller as usual.
void RaiseFailure(NativeResult result, std::string message) {
    ZVNativeError error(result, std::move(message), Level::Normal);
    std::exception_ptr handed = std::make_exception_ptr(error);
    MainThreadDispather::QueueOnMainThread([handed] { ZVSessionManager::Instance().OprateInitException(handed); });
}

}  // namespace

void NativeErrorListener::Check(NativeResult result, std::string_view moduleClassName, std::string_view funcName,
                                bool needthrowerror) {
    if (result == NativeResult::Success) return;
    std::string prefix = "[";
    prefix += moduleClassName;
    prefix += "] ";
    prefix += funcName;
    prefix += ": ";
    if (!needthrowerror) {
        // Result 2 from function Create of class NativeMultiDisplay logs "[NativeMultiDisplay]
        // Create: InvalidArgument".
        ZVDebugger::Error(prefix + ToString(result));
        return;
    }
    // A normal return from here does not mean success. GlassesDisconnect makes a High error, which
    // is queued and thrown, but RGBCameraDeviceNotFind makes a Normal one, which is only queued,
    // so the caller still has to look at the result itself.
    switch (result) {
        case NativeResult::Failure: return RaiseFailure(result, prefix + "Failed!");
        case NativeResult::InvalidArgument:
            return Raise<ZVInvalidArgumentError>(result, prefix + "InvalidArgument error!");
        case NativeResult::NotEnoughMemory:
            return Raise<ZVNotEnoughMemoryError>(result, prefix + "NotEnoughMemory error!");
        case NativeResult::UnSupported: return Raise<ZVUnSupportedError>(result, prefix + "UnSupported error!");
        case NativeResult::GlassesDisconnect:
            return Raise<ZVGlassesConnectError>(result, prefix + "Glasses connect error!");
        case NativeResult::SdkVersionMismatch:
            return Raise<ZVSdkVersionMismatchError>(result, prefix + "SDK version mismatch error!");
        case NativeResult::SdcardPermissionDeny:
            return Raise<ZVSdcardPermissionDenyError>(result, prefix + "Sdcard permission deny error!");
        case NativeResult::RGBCameraDeviceNotFind:
            return Raise<ZVRGBCameraDeviceNotFindError>(result, prefix + "Can not find the rgb camera device error!");
        case NativeResult::DPDeviceNotFind:
            return Raise<ZVDPDeviceNotFindError>(result, prefix + "Display device Not Find!");
        case NativeResult::GetDisplayFailure:
            return Raise<ZVGetDisplayFailureError>(result, prefix + "Orvanta display device Not Find!");
        case NativeResult::GetDisplayModeMismatch:
            return Raise<ZVDisplayModeMismatchError>(result,
                                                     prefix + "Display mode mismatch, as Orvanta mode is needed!");
        case NativeResult::UnSupportedHandtrackingCalculation:
            return Raise<ZVUnSupportedHandtrackingCalculationError>(result,
                                                                    prefix + "Not support hand tracking calculation!");
        // Reached only with needthrowerror set; without it, the same results were already logged
        // above.
        default: return;
    }
}

}  // namespace dirudu
