#pragma once

#include "apps/browser/WebBrowserState.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace dirudu {

// What a browser window adapts to when the browser changes its arrangement: the state, and in the
// waterfall the anchor the window hangs on and its scale there.
struct BrowserMainInfo {
    WebBrowserState browserState = WebBrowserState::Freestyle;
    engine::Ref<engine::Transform> centerAnchor;
    engine::Vector3 widgetScaleInWaterfall = engine::Vector3::one;
};

}  // namespace dirudu
