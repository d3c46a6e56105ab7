/*
 * Ties a layer's registration with the swapchain manager to the component's life: Start or an
 * explicit InitAndActive adds it, Destroy removes it, and one flag keeps both from acting twice.
 * Update rebuilds dirty viewports through the virtual hooks that subclasses fill in.
 */
#include "sdk/extensions/compositor/OverlayBase.h"

#include "engine/core/SceneObject.h"
#include "sdk/extensions/compositor/ZVSwapChainManager.h"

namespace dirudu {

std::string OverlayBase::ToString() const {
    const std::string head = "LayerId:" + std::to_string(m_LayerId.load()) + ", go:" + sceneObject()->name() +
                             ", depth:" + std::to_string(compositionDepth) + ", viewIndex:";
    if (m_ViewPorts.size() == 1)
        return head + std::to_string(m_ViewPorts[0].index) + ", BufferSpec:" + m_BufferSpec.ToString();
    if (m_ViewPorts.size() == 2)
        return head + std::to_string(m_ViewPorts[0].index) + "_" + std::to_string(m_ViewPorts[1].index) +
               ", BufferSpec:" + m_BufferSpec.ToString();
    return {};
}

int OverlayBase::CompareTo(const OverlayBase& other) const {
    // Compares instead of subtracting, which could overflow for large depths of opposite sign.
    return compositionDepth < other.compositionDepth ? -1 : compositionDepth > other.compositionDepth ? 1 : 0;
}

void OverlayBase::Destroy() {
    if (!m_AlreadyAddedToSwapChain) return;
    ZVSwapChainManager::Instance().Remove(*this);
    m_AlreadyAddedToSwapChain = false;
}

void OverlayBase::InitAndActive() {
    if (m_AlreadyAddedToSwapChain) return;
    // Runs before Add so that the manager receives a layer already set up. If Add throws, a later
    // call runs Initialize again.
    Initialize();
    ZVSwapChainManager::Instance().Add(*this);
    m_AlreadyAddedToSwapChain = true;
}

engine::Ref<engine::Texture> OverlayBase::TextureOf(std::uint64_t pointer) const {
    for (const auto& [known, texture] : Textures)
        if (known == pointer) return texture;
    return {};
}

void OverlayBase::Start() {
    if (ActiveOnStart) InitAndActive();
}

void OverlayBase::Update() {
    // A mark set before any viewport exists is kept, and the rebuild happens once there are some.
    if (!m_IsDirty || m_ViewPorts.empty()) return;
    DestroyViewPort();
    CreateViewport();
    // The frame's list names the new viewports at once: when the manager has passed already this
    // frame, it would otherwise go out naming the destroyed ones and show nothing of the layer.
    if (!m_ViewPorts.empty() && ZVSwapChainManager::Instance().IsReady()) UpdateViewPort();
    m_IsDirty = false;
}

}  // namespace dirudu
