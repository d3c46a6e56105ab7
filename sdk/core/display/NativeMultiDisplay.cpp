/*
 * Drives the native display module through a single handle, which Create obtains, the other calls
 * pass to the library and Destroy resets to 0. Each library result is converted by ResultOf and
 * handed to NativeErrorListener::Check under the method's name. Create and Start pass true as the
 * last argument of that check, the others false. Methods returning bool also tell the caller
 * whether the result was Success.
 */
#include "sdk/core/display/NativeMultiDisplay.h"

#include "engine/render/RenderTexture.h"
#include "sdk/core/errors/NativeErrorListener.h"
#include "sdk/core/rendering/NativeColorSpace.h"
#include "zvapi/zv_api.h"

namespace dirudu {

bool NativeMultiDisplay::Create() {
    std::uint64_t handle = 0;
    const NativeResult result = ResultOf(::ZVDisplayCreate(&handle));
    // Stored only on success, so a failed call leaves the member as it was, and stored before
    // Check, which receives this object.
    if (result == NativeResult::Success) m_MultiDisplayHandle = handle;
    NativeErrorListener::Check(result, this, "Create", true);
    return result == NativeResult::Success;
}

void NativeMultiDisplay::InitColorSpace() {
    const NativeResult result = ResultOf(
        ::ZVDisplayInitSetTextureColorSpace(m_MultiDisplayHandle, static_cast<std::int32_t>(ProjectColorSpace())));
    NativeErrorListener::Check(result, this, "InitColorSpace", false);
}

bool NativeMultiDisplay::Start() {
    const NativeResult result = ResultOf(::ZVDisplayStart(m_MultiDisplayHandle));
    NativeErrorListener::Check(result, this, "Start", true);
    return result == NativeResult::Success;
}

void NativeMultiDisplay::ListenMainScrResolutionChanged(ResolutionCallback callback) {
    const NativeResult result = ResultOf(::ZVDisplaySetMainDisplayResolutionCallback(m_MultiDisplayHandle, callback));
    NativeErrorListener::Check(result, this, "ListenMainScrResolutionChanged", false);
}

// Returns nothing, so a failure shows only through the error check. The handle is kept; only
// Destroy gives it up.
void NativeMultiDisplay::Stop() {
    NativeErrorListener::Check(ResultOf(::ZVDisplayStop(m_MultiDisplayHandle)), this, "Stop", false);
}

bool NativeMultiDisplay::UpdateHomeScreenTexture(const engine::Ref<engine::RenderTexture>& renderTexture) {
    // An empty reference is not skipped: it reaches the library as a null texture pointer.
    void* texture = renderTexture ? reinterpret_cast<void*>(renderTexture->GetNativeTexturePtr()) : nullptr;
    const NativeResult result = ResultOf(::ZVDisplaySetMainDisplayTexture(m_MultiDisplayHandle, texture));
    NativeErrorListener::Check(result, this, "UpdateHomeScreenTexture", false);
    return result == NativeResult::Success;
}

bool NativeMultiDisplay::Pause() {
    const NativeResult result = ResultOf(::ZVDisplayPause(m_MultiDisplayHandle));
    NativeErrorListener::Check(result, this, "Pause", false);
    return result == NativeResult::Success;
}

bool NativeMultiDisplay::Resume() {
    const NativeResult result = ResultOf(::ZVDisplayResume(m_MultiDisplayHandle));
    NativeErrorListener::Check(result, this, "Resume", false);
    return result == NativeResult::Success;
}

bool NativeMultiDisplay::Destroy() {
    // The result is kept in a local, so the return value still reflects the library's answer after
    // the handle is reset.
    const NativeResult result = ResultOf(::ZVDisplayDestroy(m_MultiDisplayHandle));
    NativeErrorListener::Check(result, this, "Destroy", false);
    // The module is gone either way: an unknown handle is not one to call again.
    m_MultiDisplayHandle = 0;
    return result == NativeResult::Success;
}

}  // namespace dirudu
