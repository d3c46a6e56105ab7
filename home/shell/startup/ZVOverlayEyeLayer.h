#pragma once

#include <map>
#include <memory>

#include "engine/core/Ref.h"
#include "home/shell/startup/OverlayEyeLayer.h"
#include "sdk/extensions/compositor/ZVOverlay.h"

namespace dirudu {

// An eye's layer on the glasses' compositor: a ZVOverlay shown to one eye only.
class ZVOverlayEyeLayer : public OverlayEyeLayer {
public:
    explicit ZVOverlayEyeLayer(engine::Ref<ZVOverlay> overlay) : m_Overlay(std::move(overlay)) {}

    // Adds the eye's overlay to the object, switched off until the first picture, so it registers
    // with the compositor only once it is shown.
    static std::shared_ptr<OverlayEyeLayer> Make(const engine::Ref<engine::SceneObject>& object, Side side);

    void SetMainTexture(const engine::Ref<engine::Texture>& texture) override;
    void SetEnabled(bool enabled) override;
    bool IsEnabled() const override;
    void SetDynamic(bool dynamic) override;
    engine::EventToken SubscribeBufferChanged(BufferChanged handler) override;
    void UnsubscribeBufferChanged(engine::EventToken token) override;

    engine::Ref<ZVOverlay> Overlay() const { return m_Overlay; }

private:
    engine::Ref<ZVOverlay> m_Overlay;
    std::map<engine::EventToken, ZVOverlay::BufferedSurfaceObjectChangeded::Handler> m_Handlers;
    engine::EventToken m_NextToken = 0;
};

}  // namespace dirudu
