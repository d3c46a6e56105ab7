#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "sdk/extensions/compositor/BufferSpec.h"
#include "sdk/extensions/compositor/ViewPort.h"

namespace dirudu {

// One compositor layer of the glasses as a scene component: its buffer spec, its buffer
// viewports, its buffers as textures by native pointer, its registration with the swapchain
// manager when it starts and its rebuild when marked dirty. Main thread only.
class OverlayBase : public engine::Behaviour {
public:
    // The layer's buffers in the order they were made: native texture pointer and texture.
    using TextureList = std::vector<std::pair<std::uint64_t, engine::Ref<engine::Texture>>>;

    ~OverlayBase() override = default;

    // "LayerId:{0}, go:{1}, depth:{2}, viewIndex:{3}, BufferSpec:{4}" with one viewport,
    // "... viewIndex:{3}_{4}, BufferSpec:{5}" with two, otherwise empty.
    virtual std::string ToString() const;
    // By composition depth, ascending.
    virtual int CompareTo(const OverlayBase& other) const;
    virtual engine::Ref<engine::Texture> GetTexturePtr() const { return {}; }
    // Unregisters the layer when it was registered.
    virtual void Destroy();
    virtual void Initialize() {}
    virtual void CreateOverlayTextures() {}
    virtual void ReleaseOverlayTextures() {}
    virtual void CreateViewport() {}
    virtual void UpdateViewPort() {}
    virtual void DestroyViewPort() {}
    virtual void SwapBuffers(std::uint64_t /*bufferPointer*/) {}

    // Registers the layer unless that was asked already; an exception from the manager leaves it
    // unregistered.
    void InitAndActive();
    // Marks the viewports for a rebuild; false never clears the mark.
    void SetDirty(bool value) { m_IsDirty = m_IsDirty || value; }
    bool IsDirty() const { return m_IsDirty; }

    int compositionDepth = 0;
    bool ActiveOnStart = true;
    bool alreadyAddedToSwapChain() const { return m_AlreadyAddedToSwapChain; }
    TextureList Textures;
    const BufferSpec& GetBufferSpec() const { return m_BufferSpec; }
    void SetBufferSpec(const BufferSpec& spec) { m_BufferSpec.Copy(spec); }
    // Empty until created.
    std::vector<ViewPort>& ViewPorts() { return m_ViewPorts; }
    const std::vector<ViewPort>& ViewPorts() const { return m_ViewPorts; }
    std::int32_t LayerId() const { return m_LayerId; }
    void SetLayerId(std::int32_t id) { m_LayerId = id; }
    // The layer's viewports take part in the frame.
    bool IsActive() const { return m_IsActive; }
    std::uint64_t NativeSpecHandler = 0;

    // The texture kept under a native pointer, or nothing.
    engine::Ref<engine::Texture> TextureOf(std::uint64_t pointer) const;

    void OnEnable() override { m_IsActive = true; }
    void OnDisable() override { m_IsActive = false; }
    void Start() override;
    void Update() override;
    void OnDestroy() override { Destroy(); }

protected:
    BufferSpec m_BufferSpec;
    std::vector<ViewPort> m_ViewPorts;
    // Read by the web views' drawing threads when they update an external surface.
    std::atomic<std::int32_t> m_LayerId{-1};
    bool m_IsDirty = false;
    bool m_IsActive = true;
    bool m_AlreadyAddedToSwapChain = false;
};

}  // namespace dirudu
