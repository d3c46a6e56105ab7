#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "home/shell/window/WidgetComponentAdapter.h"

namespace dirudu {

class MXTweenButton;
class MessageHandler;

// A small control with one new-tab button for a web window. Nothing places it yet.
class WebViewRightAddUI : public WidgetComponentAdapter {
public:
    engine::Ref<MXTweenButton> m_NewtabBtn;

    // Binds the window and, once, the button: a click asks the content for a new tab at the
    // button, the laser entering it gives a low pulse.
    void Init(const engine::Ref<MovableWidget>& widget) override;
    void SetWidgetMessageHandler(std::shared_ptr<MessageHandler> handler) { m_WidgetMessageHandler = std::move(handler); }

private:
    std::shared_ptr<MessageHandler> m_WidgetMessageHandler;
    bool m_Inited = false;
};

}  // namespace dirudu
