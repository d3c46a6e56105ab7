#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "zvapi/HandleTable.h"
#include "zvapi/zv_api.h"

namespace phone {
class SurfaceObject;
}

namespace zvsim {

class Simulator;

// An external surface as the phone's producers reach it: an android.view.Surface of the running
// phone whose global reference is the surface's handle. The reference goes with the last layer
// record that holds it.
class PhoneSurface {
public:
    // Nothing without a running phone.
    static std::shared_ptr<PhoneSurface> Make();
    PhoneSurface(std::shared_ptr<phone::SurfaceObject> object, std::uint64_t handle)
        : m_Object(std::move(object)), m_Handle(handle) {}
    ~PhoneSurface();
    PhoneSurface(const PhoneSurface&) = delete;
    PhoneSurface& operator=(const PhoneSurface&) = delete;

    std::uintptr_t Handle() const { return static_cast<std::uintptr_t>(m_Handle); }
    const std::shared_ptr<phone::SurfaceObject>& Object() const { return m_Object; }

private:
    std::shared_ptr<phone::SurfaceObject> m_Object;
    std::uint64_t m_Handle = 0;
};

// One buffer viewport's data: the layer it shows, where and to which eye.
struct ViewportData {
    int layer = -1;
    int eye = ZV_DISPLAY_LEFT;
    ZVRectf uv{0, 0, 1, 1};
    ZVMat4f transform{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    int reprojection = ZV_REPROJECTION_TYPE_FULL;
    int multiviewLayer = 0;
    // Set: a full eye image covering this field of view (a 3D layer).
    std::optional<ZVFov4f> fov;
};

// What a producer last told of an external surface's frame.
struct SurfaceUpdate {
    ZVMat4f transform{};
    std::int64_t presentTime = 0;
    int index = 0;
    int count = 0;
};

// The compositor's side of the simulated glasses: buffer specs, swapchains with their layers,
// buffer viewports, viewport lists and the frames acquired from a swapchain. The library's
// functions reach it under the simulator's lock (the *Locked operations); the control API below
// takes the lock itself.
class SimSwapchain {
public:
    struct BufferSpec {
        std::uint64_t rendering = 0;
        ZVResolution size{0, 0};
        int colorFormat = ZV_COLOR_FORMAT_RGBA_8888;
        int depthFormat = ZV_DEPTH_STENCIL_FORMAT_DEPTH_24;
        int samples = 1;
        int multiviewLayers = 1;
        bool externalSurface = false;
        int surfaceFlags = 0;
    };
    struct Layer {
        int id = -1;
        BufferSpec bufferSpec;
        int bufferCount = 0;
        std::vector<std::uintptr_t> buffers;
        // The buffer handed out last; the next hand-out takes the one after it.
        int current = -1;
        std::uintptr_t surface = 0;
        // Where the phone's producer puts its pictures, when a phone runs.
        std::shared_ptr<PhoneSurface> phoneSurface;
        SurfaceUpdate surfaceUpdate;
    };
    struct Swapchain {
        std::uint64_t rendering = 0;
        std::vector<Layer> layers;
    };
    struct Viewport {
        std::uint64_t rendering = 0;
        ViewportData data;
    };
    struct ViewportList {
        std::uint64_t rendering = 0;
        std::vector<std::uint64_t> viewports;
    };
    // Beside the rendering module's own frame record of the same handle.
    struct Frame {
        std::uint64_t swapchain = 0;
        std::vector<std::pair<int, std::uintptr_t>> acquired;
        std::vector<ViewportData> viewports;
        bool hasList = false;
    };
    struct Counts {
        std::size_t specs = 0, swapchains = 0, layers = 0, viewports = 0, lists = 0, frames = 0;
    };

    // The recommended buffer counts: a dynamic layer cycles through 3, one more where rendering
    // runs on several threads; any other layer has one.
    static int RecommendedBufferCount(int flags);

    explicit SimSwapchain(const Simulator& simulator) : m_Simulator(simulator) {}

    // Everything goes; no old handle is valid again.
    void ClearLocked();
    // Forgets what belongs to a rendering module that is destroyed.
    void ForgetRenderingLocked(std::uint64_t rendering);

    HandleTable<BufferSpec> specs{0x51};
    HandleTable<Swapchain> swapchains{0x52};
    HandleTable<Viewport> viewports{0x53};
    HandleTable<ViewportList> lists{0x54};
    // Frames by handle; their records are reused, so that a steady frame allocates nothing.
    Frame* FindFrameLocked(std::uint64_t handle);
    Frame& AddFrameLocked(std::uint64_t handle);
    void RemoveFrameLocked(std::uint64_t handle);
    // Every live frame, for a visit that may remove the one it is at.
    template <class F>
    void ForEachFrameLocked(F&& visit) {
        for (FrameSlot& slot : m_Frames)
            if (slot.handle) visit(slot.handle, slot.frame);
    }
    int nextLayerId = 1;
    std::uintptr_t nextSurface = 0x5f000000u;
    // Per external surface: the texture its producer draws into.
    std::unordered_map<std::uintptr_t, std::uintptr_t> surfaceTextures;

    Layer* FindLayerLocked(std::uint64_t swapchain, int layerId);

    // Control API. Live objects, so that tests find what was not destroyed.
    Counts LiveObjects() const;
    // The phone side: the texture (native pointer) a producer draws the surface's pictures into;
    // 0 unbinds. False for a surface no layer has.
    bool BindSurfaceTexture(std::uintptr_t surface, std::uintptr_t texture);
    // What the layer's producer last reported, or nothing for an unknown layer.
    std::optional<SurfaceUpdate> LastSurfaceUpdate(int layerId) const;

private:
    struct FrameSlot {
        std::uint64_t handle = 0;
        Frame frame;
    };

    const Simulator& m_Simulator;
    std::vector<FrameSlot> m_Frames;
};

}  // namespace zvsim
