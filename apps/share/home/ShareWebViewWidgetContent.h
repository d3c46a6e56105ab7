#pragma once

#include <memory>

#include "framework/messages/MessageHandler.h"
#include "home/shell/window/WidgetContent.h"

namespace dirudu {

// The content of a guest's share window: the owner's shared picture with the share window's bar
// and bottom bar. Picked up in the surround layout it carries every web window with it; closed,
// it leaves the channel.
class ShareWebViewWidgetContent : public WidgetContent, public MessageHandler::IHandler {
public:
    static constexpr const char* NAME = "ShareWebViewWidgetContent";
    static inline const engine::Vector3 kContentSize{1.2f, 0.92f, 0.1f};
    static constexpr float kBarWidth = 1.12f;

    explicit ShareWebViewWidgetContent(std::shared_ptr<AppInfo> appInfo);

    void Init(const engine::Ref<MovableWidget>& widget) override;
    void OnClose() override;
    void OnPickUp() override;
    void OnDrop() override;
    void HandleMessage(MessageHandler::Message&) override {}
    void OnLayout() {}

    const std::shared_ptr<MessageHandler>& handler() const { return m_Handler; }

private:
    std::shared_ptr<MessageHandler> m_Handler;
};

}  // namespace dirudu
