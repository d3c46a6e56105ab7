#pragma once

#include <memory>

#include "home/shell/window/IWidgetComponentAdapterFactory.h"

namespace dirudu {

class MessageHandler;

// Makes the part "WebView_WidgetBottomUI" of a web window from its template, under the window's FrontBottomCenter anchor,
// with the content's message channel.
class WebViewWidgetBottomAdapterFactory : public IWidgetComponentAdapterFactory {
public:
    explicit WebViewWidgetBottomAdapterFactory(std::shared_ptr<MessageHandler> handler) : m_WidgetContentHandler(std::move(handler)) {}

    // None, logged, without the template.
    engine::Ref<WidgetComponentAdapter> CreateWidgetComponentAdapter(const engine::Ref<MovableWidget>& widget) override;

private:
    std::shared_ptr<MessageHandler> m_WidgetContentHandler;
};

}  // namespace dirudu
