#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "home/shell/window/WidgetComponentAdapter.h"

namespace engine {
class Transform;
}

namespace dirudu {

class MessageHandler;

// The panel at a web window's right edge in the waterfall state; its controls come with the panel's own template.
class WebViewWidgetRightSideUI : public WidgetComponentAdapter {
public:
    static constexpr const char* TEMPLATE = "WebView/WebView_WidgetRightSideUI";

    engine::Ref<engine::Transform> m_Content;
    std::shared_ptr<MessageHandler> m_WidgetContentHandler;

    void Init(const engine::Ref<MovableWidget>& widget) override;
    // Shows or hides the part as a whole.
    void ShowContent(bool visible);
    void SetWidgetContentHandler(std::shared_ptr<MessageHandler> handler) { m_WidgetContentHandler = std::move(handler); }
};

}  // namespace dirudu
