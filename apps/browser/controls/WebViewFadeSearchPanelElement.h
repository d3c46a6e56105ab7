#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "home/shell/window/WidgetFadeElement.h"

namespace dirudu {

class ARInteractiveItem;
class WebViewSearchBar;

// The address panel of a web window's bar and side panel: fades in while it is pointed at or its
// field is being edited, and out otherwise, telling its owner each time.
class WebViewFadeSearchPanelElement : public WidgetFadeElement {
public:
    engine::Ref<ARInteractiveItem> m_Interactive;
    engine::Ref<WebViewSearchBar> m_SearchBar;

    engine::Event<> OnHover;
    engine::Event<> OnOut;

    WebViewFadeSearchPanelElement() {
        fadeInDuration = 0.9f;
        fadeOutDuration = 0.35f;
    }

    void Update() override;

protected:
    bool CanDecide() const override { return static_cast<bool>(m_Interactive); }
    bool IsVisible() const override;
};

}  // namespace dirudu
