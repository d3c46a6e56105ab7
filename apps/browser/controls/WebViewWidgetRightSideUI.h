#pragma once

#include "apps/browser/controls/WebWindowPanel.h"
#include "engine/core/Ref.h"

namespace dirudu {

class MXTweenButton;

// The panel at a web window's right edge in the waterfall state, in place of the bar and the bottom
// row: title and icon, an address field shown while pointed at, the star, the agent toggle, back,
// forward, refresh and the button that leaves the waterfall. It sends its controls' messages to the
// window's content and is driven by the content's setters. The fields are set by its template.
// Main thread.
class WebViewWidgetRightSideUI : public WebWindowPanel {
public:
    static constexpr const char* TEMPLATE = "WebView/WebView_WidgetRightSideUI";

    engine::Ref<MXTweenButton> m_BackBtn, m_ForwardBtn, m_RefreshBtn;

    void Init(const engine::Ref<MovableWidget>& widget) override;
};

}  // namespace dirudu
