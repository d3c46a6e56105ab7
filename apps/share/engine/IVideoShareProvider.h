#pragma once

#include <any>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

// A source of the picture a share sends: a web window, or the observer's player.
class IVideoShareProvider {
public:
    virtual ~IVideoShareProvider() = default;
    // The current picture, or none.
    virtual engine::Ref<engine::Texture> GetShareTexture() = 0;
    // Draws the current picture, scaled to fit, into rt; false (nothing drawn) without one.
    virtual bool CopyShareVideo(const engine::Ref<engine::RenderTexture>& rt) = 0;
    // Whether the web view a close event names as its sender is the one this source shows; a
    // source without a web view answers false.
    virtual bool ShowsWebView(const std::any& closedWebView) const {
        (void)closedWebView;
        return false;
    }
};

}  // namespace dirudu
