/*
 * Wraps one native rendering module behind a handle, where 0 means there is none, and passes
 * frames to it through a fixed ring of records. One thread fills records with WriteFrameData; the
 * other takes them through ReadFrameData, which PrepareForFrame, DoExtendedRenderring and DoRender
 * each call once. The two running counts are the only synchronisation between the threads, so
 * there must be a single writer and a single reader. Each queued render event has to match one
 * written record, or later events would work on another frame's data.
 */
#include "sdk/core/rendering/NativeRenderring.h"

#include <algorithm>

#include "sdk/core/ZVDebugger.h"
#include "sdk/core/errors/NativeErrorListener.h"
#include "sdk/core/math/ApiRecords.h"
#include "sdk/core/rendering/NativeColorSpace.h"
#include "zvapi/zv_api.h"

namespace dirudu {

// The clamp comes before the cast: a negative count would turn into a huge size, and 0 would make
// the slot index a modulo by zero. So -3 and 0 both give one record.
NativeRenderring::NativeRenderring(int frameRecords) : m_Slots(static_cast<std::size_t>(std::max(1, frameRecords))) {}

bool NativeRenderring::Create() {
    std::uint64_t handle = 0;
    const NativeResult result = ResultOf(::ZVRenderingCreate(&handle));
    NativeErrorListener::Check(result, this, "Create", false);
    if (result != NativeResult::Success) return false;
    // Stored only on success, so a failed first Create leaves 0 and Start, Pause and Resume return
    // false without calling the library.
    m_RenderingHandle.store(handle);
    ::ZVRenderingInitSetTextureColorSpace(handle, static_cast<std::int32_t>(ProjectColorSpace()));
    return true;
}

bool NativeRenderring::Start() {
    const std::uint64_t handle = m_RenderingHandle.load();
    if (handle == 0) return false;
    const NativeResult result = ResultOf(::ZVRenderingStart(handle));
    NativeErrorListener::Check(result, this, "Start", false);
    return result == NativeResult::Success;
}

bool NativeRenderring::Pause() {
    const std::uint64_t handle = m_RenderingHandle.load();
    if (handle == 0) return false;
    const NativeResult result = ResultOf(::ZVRenderingPause(handle));
    NativeErrorListener::Check(result, this, "Pause", false);
    return result == NativeResult::Success;
}

bool NativeRenderring::Resume() {
    const std::uint64_t handle = m_RenderingHandle.load();
    if (handle == 0) return false;
    const NativeResult result = ResultOf(::ZVRenderingResume(handle));
    NativeErrorListener::Check(result, this, "Resume", false);
    return result == NativeResult::Success;
}

bool NativeRenderring::Destroy() {
    // The exchange hands the handle to one caller only, so a second Destroy sees 0 and the library
    // is not asked to destroy the same module twice.
    const std::uint64_t handle = m_RenderingHandle.exchange(0);
    if (handle == 0) return false;
    const NativeResult result = ResultOf(::ZVRenderingDestroy(handle));
    NativeErrorListener::Check(result, this, "Destroy", false);
    return result == NativeResult::Success;
}

bool NativeRenderring::WriteFrameData(const FrameInfo& frame, bool directMode) {
    const std::uint64_t written = m_Written.load(std::memory_order_relaxed);
    // The counts only grow, and their difference is the number of waiting records: with 4 slots, 6
    // written and 2 taken, 4 wait and the write is refused. The acquire pairs with the reader's
    // release, so a slot is reused only after it was copied out.
    if (written - m_Taken.load(std::memory_order_acquire) >= m_Slots.size()) return false;
    Slot& slot = m_Slots[written % m_Slots.size()];
    slot.Frame = frame;
    // Without directMode the slot keeps the texture pointers of an earlier frame; PrepareForFrame,
    // which takes such records, does not read them.
    if (directMode) {
        slot.Textures.leftTex = reinterpret_cast<void*>(frame.leftTex);
        slot.Textures.rightTex = reinterpret_cast<void*>(frame.rightTex);
    }
    // Published last: the release makes the filled slot visible before the new count is.
    m_Written.store(written + 1, std::memory_order_release);
    return true;
}

bool NativeRenderring::ReadFrameData(Slot& slot) {
    const std::uint64_t taken = m_Taken.load(std::memory_order_relaxed);
    if (taken == m_Written.load(std::memory_order_acquire)) return false;
    // Copied out before the count moves, because the writer may overwrite the slot as soon as
    // m_Taken has grown.
    slot = m_Slots[taken % m_Slots.size()];
    m_Taken.store(taken + 1, std::memory_order_release);
    return true;
}

int NativeRenderring::pendingFrames() const {
    return static_cast<int>(m_Written.load() - m_Taken.load());
}

void NativeRenderring::PrepareForFrame() {
    Slot slot;
    if (!ReadFrameData(slot)) return;
    const std::uint64_t handle = m_RenderingHandle.load();
    const FrameInfo& frame = slot.Frame;
    const ZVMat4f pose = ToApi(frame.headPose);
    const ZVVector3f point = ToApi(frame.focusPosition), normal = ToApi(frame.normalPosition);
    ::ZVFrameSetRenderingPose(handle, frame.frameHandle, &pose);
    ::ZVFrameSetFocusPlane(handle, frame.frameHandle, &point, &normal);
    ::ZVFrameSetPresentTime(handle, frame.frameHandle, frame.presentTime);
    ::ZVFrameSetFlag(handle, frame.frameHandle, static_cast<std::int32_t>(frame.changeFlag));
}

void NativeRenderring::DoExtendedRenderring() {
    Slot slot;
    if (!ReadFrameData(slot)) return;
    const std::uint64_t handle = m_RenderingHandle.load();
    const FrameInfo& frame = slot.Frame;
    void* const textures[2] = {slot.Textures.leftTex, slot.Textures.rightTex};
    const ZVMat4f pose = ToApi(frame.headPose);
    const ZVVector3f point = ToApi(frame.focusPosition), normal = ToApi(frame.normalPosition);
    ::ZVFrameSetColorTextures(handle, frame.frameHandle, textures, 2);
    ::ZVFrameSetRenderingPose(handle, frame.frameHandle, &pose);
    ::ZVFrameSetFocusPlanePoint(handle, frame.frameHandle, &point);
    ::ZVFrameSetFocusPlaneNormal(handle, frame.frameHandle, &normal);
    ::ZVFrameSetPresentTime(handle, frame.frameHandle, frame.presentTime);
    ::ZVFrameSetFlag(handle, frame.frameHandle, static_cast<std::int32_t>(frame.changeFlag));
    ::ZVFrameSetColorTextureType(handle, frame.frameHandle, static_cast<std::int32_t>(frame.textureType));
    // Runs after all the setters, since it submits what they put on the native frame. The frame is
    // destroyed afterwards whatever the result.
    NativeErrorListener::Check(ResultOf(::ZVRenderingDoRenderEx(handle, frame.frameHandle)), this, "DoRenderEXP",
                               false);
    ::ZVFrameDestroy(handle, frame.frameHandle);
}

bool NativeRenderring::DoRender() {
    const std::uint64_t handle = m_RenderingHandle.load();
    Slot slot;
    // The handle is tested first, so without a module no record is consumed.
    if (handle == 0 || !ReadFrameData(slot)) return false;
    const ZVMat4f pose = ToApi(slot.Frame.headPose);
    const NativeResult result =
        ResultOf(::ZVRenderingDoRender(handle, slot.Textures.leftTex, slot.Textures.rightTex, &pose));
    NativeErrorListener::Check(result, this, "DoRender", false);
    return result == NativeResult::Success;
}

std::uint64_t NativeRenderring::CreateFrameHandle() {
    std::uint64_t frame = 0;
    ::ZVFrameCreate(m_RenderingHandle.load(), &frame);
    return frame;
}

void NativeRenderring::GetFramePresentTime(std::uint64_t& time) {
    const std::uint64_t handle = m_RenderingHandle.load();
    // Without a module the caller's time keeps its old value.
    if (handle == 0) return;
    NativeErrorListener::Check(ResultOf(::ZVRenderingGetFramePresentTime(handle, &time)), this,
                               "GetFramePresentTime", false);
}

bool NativeRenderring::GetFramePresentTimeByCount(std::uint64_t& time, int count) {
    const std::uint64_t handle = m_RenderingHandle.load();
    if (handle == 0) return false;
    const NativeResult result = ResultOf(::ZVRenderingGetFramePresentTimeByCount(handle, count, &time));
    NativeErrorListener::Check(result, this, "GetFramePresentTimeByCount", false);
    return result == NativeResult::Success;
}

}  // namespace dirudu
