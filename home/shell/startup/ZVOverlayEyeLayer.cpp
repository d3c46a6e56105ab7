/*
 * Puts one eye's picture on a ZVOverlay and exposes it through the OverlayEyeLayer interface. Make
 * adds the overlay component, assigns its side and wraps it; later calls go to that overlay and do
 * nothing when there is none. Buffer subscriptions also pass through a token table, because the
 * overlay removes handlers by value while callers hold only tokens.
 */
#include "home/shell/startup/ZVOverlayEyeLayer.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "sdk/extensions/compositor/SwapchainEnums.h"

namespace dirudu {

std::shared_ptr<OverlayEyeLayer> ZVOverlayEyeLayer::Make(const engine::Ref<engine::SceneObject>& object, Side side) {
    if (!object) return nullptr;
    engine::Ref<ZVOverlay> overlay = object->AddComponent<ZVOverlay>();
    overlay->layerSide = side == Side::Left ? LayerSide::Left : LayerSide::Right;
    overlay->SetEnabled(false);
    return std::make_shared<ZVOverlayEyeLayer>(overlay);
}

void ZVOverlayEyeLayer::SetMainTexture(const engine::Ref<engine::Texture>& texture) {
    if (m_Overlay) m_Overlay->SetMainTexture(texture);
}

void ZVOverlayEyeLayer::SetEnabled(bool enabled) {
    if (m_Overlay) m_Overlay->SetEnabled(enabled);
}

bool ZVOverlayEyeLayer::IsEnabled() const { return m_Overlay && m_Overlay->enabled(); }

void ZVOverlayEyeLayer::SetDynamic(bool dynamic) {
    if (m_Overlay) m_Overlay->isDynamic = dynamic;
}

engine::EventToken ZVOverlayEyeLayer::SubscribeBufferChanged(BufferChanged handler) {
    const engine::EventToken token = ++m_NextToken;
    // The wrapper is stored under its token so that UnsubscribeBufferChanged can give the overlay
    // the handler that was added. Tokens start at 1, which leaves 0 free to mean no subscription.
    ZVOverlay::BufferedSurfaceObjectChangeded::Handler wrapped(
        [handler = std::move(handler)](engine::Ref<engine::RenderTexture> buffer) { handler(buffer); });
    m_Handlers.emplace(token, wrapped);
    if (m_Overlay) m_Overlay->onBufferChanged += wrapped;
    return token;
}

void ZVOverlayEyeLayer::UnsubscribeBufferChanged(engine::EventToken token) {
    auto found = m_Handlers.find(token);
    if (found == m_Handlers.end()) return;
    if (m_Overlay) m_Overlay->onBufferChanged -= found->second;
    m_Handlers.erase(found);
}

}  // namespace dirudu
