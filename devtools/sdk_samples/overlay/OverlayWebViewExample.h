#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class WebOverlayItem;

// Opens one web overlay item of its template under itself: each Load closes the item shown (its
// page closes with it) and opens a new one in the flat state.
class OverlayWebViewExample : public engine::Behaviour {
public:
    static constexpr const char* SCENE_NAME = "OverlayWebViewExample";

    // The item's template path: an inactive object with a WebOverlayItem and its overlay.
    std::string m_OverlayPrefab;

    void Load();
    engine::Ref<WebOverlayItem> currentItem() const { return m_CurrentItem; }

    void Start() override { Load(); }

private:
    engine::Ref<WebOverlayItem> m_CurrentItem;
};

}  // namespace dirudu
