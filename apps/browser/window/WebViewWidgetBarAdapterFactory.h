#pragma once

#include <memory>

#include "home/shell/window/IWidgetComponentAdapterFactory.h"

namespace dirudu {

class MessageHandler;

// Makes a web window's bar from "WebView/WebView_WidgetBarUI" under the window's FrontTopCenter
// anchor, with the content's message channel.
class WebViewWidgetBarAdapterFactory : public IWidgetComponentAdapterFactory {
public:
    explicit WebViewWidgetBarAdapterFactory(std::shared_ptr<MessageHandler> handler) : m_WidgetContentHandler(std::move(handler)) {}

    // None, logged, without the template.
    engine::Ref<WidgetComponentAdapter> CreateWidgetComponentAdapter(const engine::Ref<MovableWidget>& widget) override;

private:
    std::shared_ptr<MessageHandler> m_WidgetContentHandler;
};

}  // namespace dirudu
