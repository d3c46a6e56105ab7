#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "home/shell/window/WidgetComponentAdapter.h"

namespace engine {
class Transform;
}

namespace dirudu {

class MessageHandler;

// The row under a web window in the free and surround states; its controls come with the row's own template.
class WebViewWidgetBottomUI : public WidgetComponentAdapter {
public:
    static constexpr const char* TEMPLATE = "WebView/WebView_WidgetBottomUI";

    engine::Ref<engine::Transform> m_Content;
    std::shared_ptr<MessageHandler> m_WidgetMessageHandler;

    void Init(const engine::Ref<MovableWidget>& widget) override;
    // Shows or hides the part as a whole.
    void ShowContent(bool visible);
    void SetWidgetContentHandler(std::shared_ptr<MessageHandler> handler) { m_WidgetMessageHandler = std::move(handler); }
};

}  // namespace dirudu
