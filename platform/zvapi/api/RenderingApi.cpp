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

namespace {

bool ValidColorSpace(int32_t colorSpace) {
    return colorSpace == ZV_COLOR_SPACE_LINEAR || colorSpace == ZV_COLOR_SPACE_GAMMA;
}

// The glasses pane: both displays side by side.
void PaneSize(const DeviceState& s, int& width, int& height) {
    // With no left display to ask, the pane falls back to two 1920 x 1080 displays, 3840 x 1080. A
    // display of 1920 x 1200 gives 3840 x 1200.
    const zvsim::DeviceProfile* left = s.profile ? s.profile->Device(ZV_DEVICE_LEFT_DISPLAY) : nullptr;
    width = left ? left->resolution->width * 2 : 3840;
    height = left ? left->resolution->height : 1080;
}

// Hands a frame to the sink outside the simulator's lock (compositing takes a while).
ZVResult Submit(zvsim::Simulator& sim, std::unique_lock<std::mutex>& lock, zvsim::SubmittedFrame frame,
                int paneWidth, int paneHeight) {
    // Records the submitting thread while still on it, so the sink can tell where the frame came
    // from.
    frame.thread = std::this_thread::get_id();
    // The frame and the pane size are copies, so nothing here points into the simulator's tables
    // any more. Another thread may destroy the frame object or the rendering while the sink is at
    // work.
    lock.unlock();
    // The latency record gets the present time and the frame period before the sink is called, so
    // the time spent compositing comes after it.
    sim.poseLatency().Submitted(frame.presentTime, sim.FramePeriod());
    sim.sink().Submit(frame, paneWidth, paneHeight);
    return ZV_SUCCESS;
}

using zvsim::detail::CreateObject;
using zvsim::detail::DestroyObject;
using zvsim::detail::OnObject;
using zvsim::detail::SetObjectField;

// Runs `body(frame[, state])` on a frame of that rendering module.
template <class Body>
ZVResult OnFrame(zvsim::Simulator& sim, uint64_t rendering, uint64_t frameHandle, Body&& body) {
    return OnObject(sim, &DeviceState::frames, frameHandle, [&](FrameObject& frame, DeviceState& s) {
        // A frame handle counts only together with the rendering that made it. A valid frame of
        // another rendering is refused as an invalid argument, and the body never runs.
        if (frame.rendering != rendering) return ZV_INVALID_ARGUMENT;
        // The bodies come in several shapes: with or without the device state, and returning a
        // result or nothing. AnswerOn takes them all, so a simple setter need not return success
        // itself.
        return zvsim::detail::AnswerOn(body, frame, s);
    });
}

// A field of a frame of that rendering module (its own or one of its settings).
template <class V, class Holder>
ZVResult SetFrameField(zvsim::Simulator& sim, uint64_t rendering, uint64_t frameHandle, V Holder::*field,
                       const V& value) {
    // Holder is a separate template parameter because a pointer to an inherited member has the
    // base class's type, even when written as a member of FrameObject. Fixing it to FrameObject
    // would stop V from being deduced for such fields.
    return OnFrame(sim, rendering, frameHandle, [&](FrameObject& frame) { frame.*field = value; });
}

}  // namespace

extern "C" {

ZVResult ZVRenderingCreate(uint64_t* rendering_handle) {
    ZV_ENTER(0);
    if (!rendering_handle) return ZV_INVALID_ARGUMENT;
    auto lock = sim.Lock();
    DeviceState& s = sim.state();
    // The connection is tested before anything is added, so a refused call creates no rendering
    // and leaves the caller's handle alone.
    if (zvsim::detail::Unplugged(s)) return ZV_GLASSES_DISCONNECT;
    *rendering_handle = s.renderings.Add({});
    // The lock is dropped before the sink is attached. Attaching happens only with a host running
    // and on its main thread. On another thread the rendering is still created and the call still
    // succeeds.
    lock.unlock();
    // The frames will name the textures of the running host's renderer.
    if (engine::Host::Current() && engine::MainThread::IsMainThread())
        sim.sink().Attach(engine::RenderSystem::Current());
    return ZV_SUCCESS;
}

ZVResult ZVRenderingInitSetTextureColorSpace(uint64_t rendering_handle, int32_t color_space) {
    ZV_ENTER(rendering_handle);
    // Only the linear and gamma values pass, and the test comes before the handle is looked up. A
    // bad colour space is thus reported even with a bad handle.
    if (!ValidColorSpace(color_space)) return ZV_INVALID_ARGUMENT;
    return SetObjectField(sim, &DeviceState::renderings, rendering_handle, &RenderingObject::colorSpace, color_space);
}

ZVResult ZVRenderingInitSetAndroidSurface(uint64_t rendering_handle, void* surface) {
    ZV_ENTER(rendering_handle);
    // The surface is just stored as a pointer, null included. Nothing is read from it here.
    return SetObjectField(sim, &DeviceState::renderings, rendering_handle, &RenderingObject::surface, surface);
}

ZVResult ZVRenderingInitSetFlags(uint64_t rendering_handle, int32_t flags) {
    ZV_ENTER(rendering_handle);
    if (flags != ZV_RENDERING_FLAGS_NONE && flags != ZV_RENDERING_FLAGS_MULTI_THREAD) return ZV_INVALID_ARGUMENT;
    return SetObjectField(sim, &DeviceState::renderings, rendering_handle, &RenderingObject::flags, flags);
}

ZVResult ZVRenderingStart(uint64_t rendering_handle) {
    ZV_ENTER(rendering_handle);
    return zvsim::detail::StartModule(sim, &DeviceState::renderings, rendering_handle);
}

ZVResult ZVRenderingPause(uint64_t rendering_handle) {
    ZV_ENTER(rendering_handle);
    return OnObject(sim, &DeviceState::renderings, rendering_handle, [](RenderingObject& rendering) {
        // A rendering that was never started cannot be paused. Any later state goes to paused, and
        // pausing twice succeeds.
        if (rendering.state == ModuleState::Created) return ZV_FAILURE;
        rendering.state = ModuleState::Paused;
        return ZV_SUCCESS;
    });
}

ZVResult ZVRenderingResume(uint64_t rendering_handle) {
    ZV_ENTER(rendering_handle);
    return OnObject(sim, &DeviceState::renderings, rendering_handle, [](RenderingObject& rendering, DeviceState& s) {
        // The state is tested before the connection, so a rendering that was never started answers
        // failure even while unplugged. Without this test, resume would be a second way to start a
        // module, going round StartModule.
        if (rendering.state == ModuleState::Created) return ZV_FAILURE;
        if (zvsim::detail::Unplugged(s)) return ZV_GLASSES_DISCONNECT;
        rendering.state = ModuleState::Running;
        return ZV_SUCCESS;
    });
}

ZVResult ZVRenderingDestroy(uint64_t rendering_handle) {
    ZV_ENTER(rendering_handle);
    auto lock = sim.Lock();
    DeviceState& s = sim.state();
    // Removal comes first and doubles as the handle check. An unknown handle returns here, before
    // any frames or swapchain records are touched.
    if (!s.renderings.Remove(rendering_handle)) return ZV_INVALID_ARGUMENT;
    // Frames belong to their rendering and go with it, so their handles stop working too. The
    // swapchain is told under the same lock, which its method expects to be held already.
    zvsim::detail::RemoveOwnedBy(s.frames, &FrameObject::rendering, rendering_handle);
    sim.swapchain().ForgetRenderingLocked(rendering_handle);
    return ZV_SUCCESS;
}

ZVResult ZVRenderingDoRender(uint64_t rendering_handle, void* left_texture, void* right_texture,
                             const ZVMat4f* head_pose) {
    ZV_ENTER(rendering_handle);
    // Both textures and the pose are required here. A frame with a single texture has to go
    // through a frame object and the call below.
    if (!left_texture || !right_texture || !head_pose) return ZV_INVALID_ARGUMENT;
    auto lock = sim.Lock();
    DeviceState& s = sim.state();
    const RenderingObject* rendering = s.renderings.Find(rendering_handle);
    if (!rendering) return ZV_INVALID_ARGUMENT;
    // Only a running module takes frames. Created, paused and stopped ones all answer failure,
    // which sets them apart from an unknown handle.
    if (rendering->state != ModuleState::Running) return ZV_FAILURE;
    zvsim::SubmittedFrame frame;
    frame.rendering = rendering_handle;
    // The texture pointers are carried as integers and not followed here. Left must come first,
    // since the order is the only thing that tells the eyes apart.
    frame.textures = {reinterpret_cast<std::uintptr_t>(left_texture), reinterpret_cast<std::uintptr_t>(right_texture)};
    frame.textureCount = 2;
    frame.pose = *head_pose;
    // The caller gives no present time in this form, so the frame is stamped with the current
    // time. Other settings keep the defaults of the submitted frame.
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
    // Both objects must exist and belong together. This is the same ownership rule as in OnFrame,
    // written out because the rendering's state is needed under the same lock.
    if (!rendering || !object || object->rendering != rendering_handle) return ZV_INVALID_ARGUMENT;
    if (rendering->state != ModuleState::Running) return ZV_FAILURE;
    // A frame must have been given textures before it can be submitted. The setter stores a count
    // of 1 or 2, so a smaller one means it has not succeeded on this frame.
    if (object->textureCount < 1) return ZV_INVALID_ARGUMENT;
    zvsim::SubmittedFrame frame;
    frame.rendering = rendering_handle;
    frame.frame = frame_handle;
    // Copies just the slots in use. With one texture, the second slot of the submitted frame keeps
    // its default.
    for (int i = 0; i < object->textureCount; ++i)
        frame.textures[static_cast<std::size_t>(i)] = reinterpret_cast<std::uintptr_t>(object->textures[static_cast<std::size_t>(i)]);
    frame.textureCount = object->textureCount;
    // Assigns only the FrameSettings part that both types share, so the handles and textures set
    // above are left alone. A setting added to that base type is carried along with no change
    // here.
    static_cast<zvsim::FrameSettings&>(frame) = *object;
    int width = 0, height = 0;
    PaneSize(s, width, height);
    return Submit(sim, lock, frame, width, height);
}

ZVResult ZVRenderingGetFramePresentTime(uint64_t rendering_handle, uint64_t* present_time_nanos) {
    ZV_ENTER(rendering_handle);
    if (!present_time_nanos) return ZV_INVALID_ARGUMENT;
    // The handle serves only as a check, as the time does not depend on the rendering. The answer
    // is one frame period from now, so two calls in a row can give different times.
    return OnObject(sim, &DeviceState::renderings, rendering_handle,
                    [&](RenderingObject&) { *present_time_nanos = sim.Now() + sim.FramePeriod(); });
}

ZVResult ZVRenderingGetFramePresentTimeByCount(uint64_t rendering_handle, int32_t extra_frame_count,
                                               uint64_t* present_time_nanos) {
    ZV_ENTER(rendering_handle);
    if (!present_time_nanos || extra_frame_count < 0) return ZV_INVALID_ARGUMENT;
    // With no extra frames this equals the plain call. Two extra frames at a period of 16 ms give
    // now plus 48 ms. The count is widened before the 1 is added, so the largest int32 value does
    // not overflow.
    return OnObject(sim, &DeviceState::renderings, rendering_handle, [&](RenderingObject&) {
        *present_time_nanos = sim.Now() + sim.FramePeriod() * (1 + static_cast<uint64_t>(extra_frame_count));
    });
}

ZVResult ZVFrameCreate(uint64_t rendering_handle, uint64_t* frame_handle) {
    ZV_ENTER(rendering_handle);
    if (!frame_handle) return ZV_INVALID_ARGUMENT;
    return OnObject(sim, &DeviceState::renderings, rendering_handle, [&](RenderingObject&, DeviceState& s) {
        FrameObject frame;
        // This link is what later checks compare against, and what destroying the rendering uses
        // to find the frames to remove.
        frame.rendering = rendering_handle;
        // Starts from the identity so that a frame submitted before its pose is set still has a
        // valid matrix.
        frame.pose = zvsim::IdentityMatrix();
        *frame_handle = s.frames.Add(frame);
    });
}

ZVResult ZVFrameDestroy(uint64_t rendering_handle, uint64_t frame_handle) {
    ZV_ENTER(rendering_handle);
    // Removes by handle, and the body ignores the frame reference it is given, since that object
    // is gone after the removal.
    return OnFrame(sim, rendering_handle, frame_handle,
                   [&](FrameObject&, DeviceState& s) { s.frames.Remove(frame_handle); });
}

ZVResult ZVFrameSetColorTextures(uint64_t rendering_handle, uint64_t frame_handle, void* const* textures,
                                 int32_t count) {
    ZV_ENTER(rendering_handle);
    if (!textures || count < 1 || count > 2) return ZV_INVALID_ARGUMENT;
    // All pointers are tested before the frame is changed, so a refused call keeps the textures
    // the frame had before.
    for (int32_t i = 0; i < count; ++i)
        if (!textures[i]) return ZV_INVALID_ARGUMENT;
    return OnFrame(sim, rendering_handle, frame_handle, [&](FrameObject& frame) {
        // Both slots are written each time. Going from two textures to one clears the second, so
        // no old pointer is left behind.
        frame.textures = {textures[0], count > 1 ? textures[1] : nullptr};
        frame.textureCount = count;
    });
}

ZVResult ZVFrameSetRenderingPose(uint64_t rendering_handle, uint64_t frame_handle, const ZVMat4f* pose) {
    ZV_ENTER(rendering_handle);
    if (!pose) return ZV_INVALID_ARGUMENT;
    // The matrix is copied into the frame, so the caller may reuse its own once this returns.
    return SetFrameField(sim, rendering_handle, frame_handle, &FrameObject::pose, *pose);
}

ZVResult ZVFrameSetFocusPlanePoint(uint64_t rendering_handle, uint64_t frame_handle, const ZVVector3f* point) {
    ZV_ENTER(rendering_handle);
    if (!point) return ZV_INVALID_ARGUMENT;
    return SetFrameField(sim, rendering_handle, frame_handle, &FrameObject::focusPoint, *point);
}

ZVResult ZVFrameSetFocusPlaneNormal(uint64_t rendering_handle, uint64_t frame_handle, const ZVVector3f* normal) {
    ZV_ENTER(rendering_handle);
    if (!normal) return ZV_INVALID_ARGUMENT;
    return SetFrameField(sim, rendering_handle, frame_handle, &FrameObject::focusNormal, *normal);
}

ZVResult ZVFrameSetFocusPlane(uint64_t rendering_handle, uint64_t frame_handle, const ZVVector3f* point,
                              const ZVVector3f* normal) {
    ZV_ENTER(rendering_handle);
    if (!point || !normal) return ZV_INVALID_ARGUMENT;
    // Point and normal are set in one body, so a failed call changes neither and a plane is not
    // left half updated.
    return OnFrame(sim, rendering_handle, frame_handle, [&](FrameObject& frame) {
        frame.focusPoint = *point;
        frame.focusNormal = *normal;
    });
}

ZVResult ZVFrameSetPresentTime(uint64_t rendering_handle, uint64_t frame_handle, uint64_t present_time_nanos) {
    ZV_ENTER(rendering_handle);
    // The time is stored as given, with no check against the clock. It reaches the sink only when
    // the frame is submitted.
    return SetFrameField(sim, rendering_handle, frame_handle, &FrameObject::presentTime, present_time_nanos);
}

ZVResult ZVFrameSetFlag(uint64_t rendering_handle, uint64_t frame_handle, int32_t flag) {
    ZV_ENTER(rendering_handle);
    if (flag != ZV_FRAME_CHANGED_NONE && flag != ZV_FRAME_CHANGED_FOCUS_PLANE) return ZV_INVALID_ARGUMENT;
    return SetFrameField(sim, rendering_handle, frame_handle, &FrameObject::flag, flag);
}

ZVResult ZVFrameSetColorTextureType(uint64_t rendering_handle, uint64_t frame_handle, int32_t texture_type) {
    ZV_ENTER(rendering_handle);
    if (texture_type != ZV_TEXTURE_2D && texture_type != ZV_TEXTURE_2D_ARRAY) return ZV_INVALID_ARGUMENT;
    // There are two kinds of refusal. A value that is no texture type fails above as an invalid
    // argument, while an array type is known but unsupported. The second is answered only once the
    // frame has been found, so a bad frame handle is reported first.
    return OnFrame(sim, rendering_handle, frame_handle, [&](FrameObject& frame) {
        // The pane is composited from plain 2D textures.
        if (texture_type != ZV_TEXTURE_2D) return ZV_UNSUPPORTED;
        frame.textureType = texture_type;
        return ZV_SUCCESS;
    });
}

ZVResult ZVDisplayCreate(uint64_t* display_handle) {
    ZV_ENTER(0);
    return CreateObject(sim, &DeviceState::displays, display_handle);
}

ZVResult ZVDisplayInitSetTextureColorSpace(uint64_t display_handle, int32_t color_space) {
    ZV_ENTER(display_handle);
    if (!ValidColorSpace(color_space)) return ZV_INVALID_ARGUMENT;
    // The display module reuses the same setter template as the rendering module, with another
    // table and another object type.
    return SetObjectField(sim, &DeviceState::displays, display_handle, &DisplayObject::colorSpace, color_space);
}

ZVResult ZVDisplayStart(uint64_t display_handle) {
    ZV_ENTER(display_handle);
    return zvsim::detail::StartModule(sim, &DeviceState::displays, display_handle);
}

ZVResult ZVDisplaySetMainDisplayResolutionCallback(uint64_t display_handle, ZVDisplayResolutionCallback callback) {
    ZV_ENTER(display_handle);
    // Only stores the callback; nothing is called from here. The field named `resolution` holds
    // this function, not a size.
    return SetObjectField(sim, &DeviceState::displays, display_handle, &DisplayObject::resolution, callback);
}

ZVResult ZVDisplayStop(uint64_t display_handle) {
    ZV_ENTER(display_handle);
    // Writes the stopped state directly, with no look at the state before it, so stopping a
    // display that is already stopped is accepted.
    return SetObjectField(sim, &DeviceState::displays, display_handle, &DisplayObject::state, ModuleState::Stopped);
}

ZVResult ZVDisplaySetMainDisplayTexture(uint64_t display_handle, void* texture) {
    ZV_ENTER(display_handle);
    return SetObjectField(sim, &DeviceState::displays, display_handle, &DisplayObject::mainTexture, texture);
}

ZVResult ZVDisplayPause(uint64_t display_handle) {
    ZV_ENTER(display_handle);
    // Pause and resume share one helper, and the flag picks the direction. The rendering module
    // spells out its own versions above, so a change to this helper does not reach them.
    return zvsim::detail::SetModuleRunning(sim, &DeviceState::displays, display_handle, false);
}

ZVResult ZVDisplayResume(uint64_t display_handle) {
    ZV_ENTER(display_handle);
    return zvsim::detail::SetModuleRunning(sim, &DeviceState::displays, display_handle, true);
}

ZVResult ZVDisplayDestroy(uint64_t display_handle) {
    ZV_ENTER(display_handle);
    // Needs no clean-up of dependants as the rendering module does, since no frames hang off a
    // display handle.
    return DestroyObject(sim, &DeviceState::displays, display_handle);
}

}  // extern "C"
