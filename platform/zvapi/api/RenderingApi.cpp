// Rendering, frames and the display module. Submitted frames go to the render sink.
#include <thread>

#include "engine/host/Host.h"
#include "engine/host/MainThread.h"
#include "engine/render/RenderSystem.h"

#include "zvapi/NativePose.h"
#include "zvapi/SimSwapchain.h"
#include "zvapi/api/ApiEntry.h"
#include "zvapi/sink/RenderSink.h"

using zvsim::detail::DeviceState;
using zvsim::detail::DisplayObject;
using zvsim::detail::FrameObject;
using zvsim::detail::ModuleState;
using zvsim::detail::RenderingObject;

#define ZV_FIND_RENDERING(handle)                                 \
    auto lock = sim.Lock();                                       \
    DeviceState& s = sim.state();                                 \
    (void)s;                                                  \
    RenderingObject* rendering = s.renderings.Find(handle);       \
    if (!rendering) return ZV_INVALID_ARGUMENT

// A frame of that rendering module.
#define ZV_FIND_FRAME(rendering_handle, frame_handle)                                   \
    auto lock = sim.Lock();                                                             \
    DeviceState& s = sim.state();                                                       \
    (void)s;                                                  \
    FrameObject* frame = s.frames.Find(frame_handle);                                   \
    if (!frame || frame->rendering != (rendering_handle)) return ZV_INVALID_ARGUMENT

#define ZV_FIND_DISPLAY(handle)                              \
    auto lock = sim.Lock();                                  \
    DeviceState& s = sim.state();                            \
    (void)s;                                                  \
    DisplayObject* display = s.displays.Find(handle);        \
    if (!display) return ZV_INVALID_ARGUMENT

namespace {

bool ValidColorSpace(int32_t colorSpace) {
    return colorSpace == ZV_COLOR_SPACE_LINEAR || colorSpace == ZV_COLOR_SPACE_GAMMA;
}

// The glasses pane: both displays side by side.
void PaneSize(const DeviceState& s, int& width, int& height) {
    const zvsim::DeviceProfile* left = s.profile ? s.profile->Device(ZV_DEVICE_LEFT_DISPLAY) : nullptr;
    width = left ? left->resolution->width * 2 : 3840;
    height = left ? left->resolution->height : 1080;
}

// Hands a frame to the sink outside the simulator's lock (compositing takes a while).
ZVResult Submit(zvsim::Simulator& sim, std::unique_lock<std::mutex>& lock, zvsim::SubmittedFrame frame,
                int paneWidth, int paneHeight) {
    frame.thread = std::this_thread::get_id();
    lock.unlock();
    sim.poseLatency().Submitted(frame.presentTime, sim.FramePeriod());
    sim.sink().Submit(frame, paneWidth, paneHeight);
    return ZV_SUCCESS;
}

}  // namespace

extern "C" {

ZVResult ZVRenderingCreate(uint64_t* rendering_handle) {
    ZV_ENTER(0);
    if (!rendering_handle) return ZV_INVALID_ARGUMENT;
    auto lock = sim.Lock();
    DeviceState& s = sim.state();
    if (zvsim::detail::Unplugged(s)) return ZV_GLASSES_DISCONNECT;
    *rendering_handle = s.renderings.Add({});
    lock.unlock();
    // The frames will name the textures of the running host's renderer.
    if (engine::Host::Current() && engine::MainThread::IsMainThread())
        sim.sink().Attach(engine::RenderSystem::Current());
    return ZV_SUCCESS;
}

ZVResult ZVRenderingInitSetTextureColorSpace(uint64_t rendering_handle, int32_t color_space) {
    ZV_ENTER(rendering_handle);
    if (!ValidColorSpace(color_space)) return ZV_INVALID_ARGUMENT;
    ZV_FIND_RENDERING(rendering_handle);
    rendering->colorSpace = color_space;
    return ZV_SUCCESS;
}

ZVResult ZVRenderingInitSetAndroidSurface(uint64_t rendering_handle, void* surface) {
    ZV_ENTER(rendering_handle);
    ZV_FIND_RENDERING(rendering_handle);
    rendering->surface = surface;
    return ZV_SUCCESS;
}

ZVResult ZVRenderingInitSetFlags(uint64_t rendering_handle, int32_t flags) {
    ZV_ENTER(rendering_handle);
    if (flags != ZV_RENDERING_FLAGS_NONE && flags != ZV_RENDERING_FLAGS_MULTI_THREAD) return ZV_INVALID_ARGUMENT;
    ZV_FIND_RENDERING(rendering_handle);
    rendering->flags = flags;
    return ZV_SUCCESS;
}

ZVResult ZVRenderingStart(uint64_t rendering_handle) {
    ZV_ENTER(rendering_handle);
    ZV_FIND_RENDERING(rendering_handle);
    if (zvsim::detail::Unplugged(s)) return ZV_GLASSES_DISCONNECT;
    rendering->state = ModuleState::Running;
    return ZV_SUCCESS;
}

ZVResult ZVRenderingPause(uint64_t rendering_handle) {
    ZV_ENTER(rendering_handle);
    ZV_FIND_RENDERING(rendering_handle);
    if (rendering->state == ModuleState::Created) return ZV_FAILURE;
    rendering->state = ModuleState::Paused;
    return ZV_SUCCESS;
}

ZVResult ZVRenderingResume(uint64_t rendering_handle) {
    ZV_ENTER(rendering_handle);
    ZV_FIND_RENDERING(rendering_handle);
    if (rendering->state == ModuleState::Created) return ZV_FAILURE;
    if (zvsim::detail::Unplugged(s)) return ZV_GLASSES_DISCONNECT;
    rendering->state = ModuleState::Running;
    return ZV_SUCCESS;
}

ZVResult ZVRenderingDestroy(uint64_t rendering_handle) {
    ZV_ENTER(rendering_handle);
    auto lock = sim.Lock();
    DeviceState& s = sim.state();
    if (!s.renderings.Remove(rendering_handle)) return ZV_INVALID_ARGUMENT;
    std::vector<uint64_t> gone;
    s.frames.ForEach([&](uint64_t handle, const FrameObject& frame) {
        if (frame.rendering == rendering_handle) gone.push_back(handle);
    });
    for (uint64_t handle : gone) s.frames.Remove(handle);
    sim.swapchain().ForgetRenderingLocked(rendering_handle);
    return ZV_SUCCESS;
}

ZVResult ZVRenderingDoRender(uint64_t rendering_handle, void* left_texture, void* right_texture,
                             const ZVMat4f* head_pose) {
    ZV_ENTER(rendering_handle);
    if (!left_texture || !right_texture || !head_pose) return ZV_INVALID_ARGUMENT;
    ZV_FIND_RENDERING(rendering_handle);
    if (rendering->state != ModuleState::Running) return ZV_FAILURE;
    zvsim::SubmittedFrame frame;
    frame.rendering = rendering_handle;
    frame.textures = {reinterpret_cast<std::uintptr_t>(left_texture), reinterpret_cast<std::uintptr_t>(right_texture)};
    frame.textureCount = 2;
    frame.pose = *head_pose;
    frame.presentTime = sim.Now();
    int width = 0, height = 0;
    PaneSize(s, width, height);
    return Submit(sim, lock, frame, width, height);
}

ZVResult ZVRenderingDoRenderEx(uint64_t rendering_handle, uint64_t frame_handle) {
    ZV_ENTER(rendering_handle);
    auto lock = sim.Lock();
    DeviceState& s = sim.state();
    const RenderingObject* rendering = s.renderings.Find(rendering_handle);
    const FrameObject* object = s.frames.Find(frame_handle);
    if (!rendering || !object || object->rendering != rendering_handle) return ZV_INVALID_ARGUMENT;
    if (rendering->state != ModuleState::Running) return ZV_FAILURE;
    if (object->textureCount < 1) return ZV_INVALID_ARGUMENT;
    zvsim::SubmittedFrame frame;
    frame.rendering = rendering_handle;
    frame.frame = frame_handle;
    for (int i = 0; i < object->textureCount; ++i)
        frame.textures[static_cast<std::size_t>(i)] = reinterpret_cast<std::uintptr_t>(object->textures[static_cast<std::size_t>(i)]);
    frame.textureCount = object->textureCount;
    frame.pose = object->pose;
    frame.focusPoint = object->focusPoint;
    frame.focusNormal = object->focusNormal;
    frame.presentTime = object->presentTime;
    frame.flag = object->flag;
    frame.textureType = object->textureType;
    int width = 0, height = 0;
    PaneSize(s, width, height);
    return Submit(sim, lock, frame, width, height);
}

ZVResult ZVRenderingGetFramePresentTime(uint64_t rendering_handle, uint64_t* present_time_nanos) {
    ZV_ENTER(rendering_handle);
    if (!present_time_nanos) return ZV_INVALID_ARGUMENT;
    ZV_FIND_RENDERING(rendering_handle);
    *present_time_nanos = sim.Now() + sim.FramePeriod();
    return ZV_SUCCESS;
}

ZVResult ZVRenderingGetFramePresentTimeByCount(uint64_t rendering_handle, int32_t extra_frame_count,
                                               uint64_t* present_time_nanos) {
    ZV_ENTER(rendering_handle);
    if (!present_time_nanos || extra_frame_count < 0) return ZV_INVALID_ARGUMENT;
    ZV_FIND_RENDERING(rendering_handle);
    *present_time_nanos = sim.Now() + sim.FramePeriod() * (1 + static_cast<uint64_t>(extra_frame_count));
    return ZV_SUCCESS;
}

ZVResult ZVFrameCreate(uint64_t rendering_handle, uint64_t* frame_handle) {
    ZV_ENTER(rendering_handle);
    if (!frame_handle) return ZV_INVALID_ARGUMENT;
    ZV_FIND_RENDERING(rendering_handle);
    FrameObject frame;
    frame.rendering = rendering_handle;
    frame.pose = zvsim::IdentityMatrix();
    *frame_handle = s.frames.Add(frame);
    return ZV_SUCCESS;
}

ZVResult ZVFrameDestroy(uint64_t rendering_handle, uint64_t frame_handle) {
    ZV_ENTER(rendering_handle);
    ZV_FIND_FRAME(rendering_handle, frame_handle);
    s.frames.Remove(frame_handle);
    return ZV_SUCCESS;
}

ZVResult ZVFrameSetColorTextures(uint64_t rendering_handle, uint64_t frame_handle, void* const* textures,
                                 int32_t count) {
    ZV_ENTER(rendering_handle);
    if (!textures || count < 1 || count > 2) return ZV_INVALID_ARGUMENT;
    for (int32_t i = 0; i < count; ++i)
        if (!textures[i]) return ZV_INVALID_ARGUMENT;
    ZV_FIND_FRAME(rendering_handle, frame_handle);
    frame->textures = {textures[0], count > 1 ? textures[1] : nullptr};
    frame->textureCount = count;
    return ZV_SUCCESS;
}

ZVResult ZVFrameSetRenderingPose(uint64_t rendering_handle, uint64_t frame_handle, const ZVMat4f* pose) {
    ZV_ENTER(rendering_handle);
    if (!pose) return ZV_INVALID_ARGUMENT;
    ZV_FIND_FRAME(rendering_handle, frame_handle);
    frame->pose = *pose;
    return ZV_SUCCESS;
}

ZVResult ZVFrameSetFocusPlanePoint(uint64_t rendering_handle, uint64_t frame_handle, const ZVVector3f* point) {
    ZV_ENTER(rendering_handle);
    if (!point) return ZV_INVALID_ARGUMENT;
    ZV_FIND_FRAME(rendering_handle, frame_handle);
    frame->focusPoint = *point;
    return ZV_SUCCESS;
}

ZVResult ZVFrameSetFocusPlaneNormal(uint64_t rendering_handle, uint64_t frame_handle, const ZVVector3f* normal) {
    ZV_ENTER(rendering_handle);
    if (!normal) return ZV_INVALID_ARGUMENT;
    ZV_FIND_FRAME(rendering_handle, frame_handle);
    frame->focusNormal = *normal;
    return ZV_SUCCESS;
}

ZVResult ZVFrameSetFocusPlane(uint64_t rendering_handle, uint64_t frame_handle, const ZVVector3f* point,
                              const ZVVector3f* normal) {
    ZV_ENTER(rendering_handle);
    if (!point || !normal) return ZV_INVALID_ARGUMENT;
    ZV_FIND_FRAME(rendering_handle, frame_handle);
    frame->focusPoint = *point;
    frame->focusNormal = *normal;
    return ZV_SUCCESS;
}

ZVResult ZVFrameSetPresentTime(uint64_t rendering_handle, uint64_t frame_handle, uint64_t present_time_nanos) {
    ZV_ENTER(rendering_handle);
    ZV_FIND_FRAME(rendering_handle, frame_handle);
    frame->presentTime = present_time_nanos;
    return ZV_SUCCESS;
}

ZVResult ZVFrameSetFlag(uint64_t rendering_handle, uint64_t frame_handle, int32_t flag) {
    ZV_ENTER(rendering_handle);
    if (flag != ZV_FRAME_CHANGED_NONE && flag != ZV_FRAME_CHANGED_FOCUS_PLANE) return ZV_INVALID_ARGUMENT;
    ZV_FIND_FRAME(rendering_handle, frame_handle);
    frame->flag = flag;
    return ZV_SUCCESS;
}

ZVResult ZVFrameSetColorTextureType(uint64_t rendering_handle, uint64_t frame_handle, int32_t texture_type) {
    ZV_ENTER(rendering_handle);
    if (texture_type != ZV_TEXTURE_2D && texture_type != ZV_TEXTURE_2D_ARRAY) return ZV_INVALID_ARGUMENT;
    ZV_FIND_FRAME(rendering_handle, frame_handle);
    // The pane is composited from plain 2D textures.
    if (texture_type != ZV_TEXTURE_2D) return ZV_UNSUPPORTED;
    frame->textureType = texture_type;
    return ZV_SUCCESS;
}

ZVResult ZVDisplayCreate(uint64_t* display_handle) {
    ZV_ENTER(0);
    if (!display_handle) return ZV_INVALID_ARGUMENT;
    auto lock = sim.Lock();
    DeviceState& s = sim.state();
    if (zvsim::detail::Unplugged(s)) return ZV_GLASSES_DISCONNECT;
    *display_handle = s.displays.Add({});
    return ZV_SUCCESS;
}

ZVResult ZVDisplayInitSetTextureColorSpace(uint64_t display_handle, int32_t color_space) {
    ZV_ENTER(display_handle);
    if (!ValidColorSpace(color_space)) return ZV_INVALID_ARGUMENT;
    ZV_FIND_DISPLAY(display_handle);
    display->colorSpace = color_space;
    return ZV_SUCCESS;
}

ZVResult ZVDisplayStart(uint64_t display_handle) {
    ZV_ENTER(display_handle);
    ZV_FIND_DISPLAY(display_handle);
    if (zvsim::detail::Unplugged(s)) return ZV_GLASSES_DISCONNECT;
    display->state = ModuleState::Running;
    return ZV_SUCCESS;
}

ZVResult ZVDisplaySetMainDisplayResolutionCallback(uint64_t display_handle, ZVDisplayResolutionCallback callback) {
    ZV_ENTER(display_handle);
    ZV_FIND_DISPLAY(display_handle);
    display->resolution = callback;
    return ZV_SUCCESS;
}

ZVResult ZVDisplayStop(uint64_t display_handle) {
    ZV_ENTER(display_handle);
    ZV_FIND_DISPLAY(display_handle);
    display->state = ModuleState::Stopped;
    return ZV_SUCCESS;
}

ZVResult ZVDisplaySetMainDisplayTexture(uint64_t display_handle, void* texture) {
    ZV_ENTER(display_handle);
    ZV_FIND_DISPLAY(display_handle);
    display->mainTexture = texture;
    return ZV_SUCCESS;
}

ZVResult ZVDisplayPause(uint64_t display_handle) {
    ZV_ENTER(display_handle);
    ZV_FIND_DISPLAY(display_handle);
    if (display->state != ModuleState::Running && display->state != ModuleState::Paused) return ZV_FAILURE;
    display->state = ModuleState::Paused;
    return ZV_SUCCESS;
}

ZVResult ZVDisplayResume(uint64_t display_handle) {
    ZV_ENTER(display_handle);
    ZV_FIND_DISPLAY(display_handle);
    if (display->state != ModuleState::Running && display->state != ModuleState::Paused) return ZV_FAILURE;
    if (zvsim::detail::Unplugged(s)) return ZV_GLASSES_DISCONNECT;
    display->state = ModuleState::Running;
    return ZV_SUCCESS;
}

ZVResult ZVDisplayDestroy(uint64_t display_handle) {
    ZV_ENTER(display_handle);
    auto lock = sim.Lock();
    return sim.state().displays.Remove(display_handle) ? ZV_SUCCESS : ZV_INVALID_ARGUMENT;
}

}  // extern "C"
