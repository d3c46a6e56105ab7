#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "framework/messages/MessageHandler.h"
#include "home/shell/window/WidgetContent.h"

namespace dirudu {

class RURirAppIconPool;
class UICompRURir;

// The MR lab's window: the catalogue of mixed-reality applications. The first window loads the
// catalogue module; the catalogue's mediator exists only while the window is open.
class RURirWidgetContent : public WidgetContent, public MessageHandler::IHandler {
public:
    static constexpr const char* RURIR_VIEW_PREFABE = "UIMRLab";
    static constexpr const char* RURIR_ON_EVENT = "RURIR_ON_EVENT";
    static constexpr float WIDTH = 1.2288f;
    static constexpr float HEIGHT = 0.6912f;

    explicit RURirWidgetContent(std::shared_ptr<AppInfo> appInfo);
    ~RURirWidgetContent() override;

    void Init(const engine::Ref<MovableWidget>& widget) override;
    void OnOpen() override;
    void OnClose() override;
    void HandleMessage(MessageHandler::Message& msg) override { (void)msg; }
    // The view built from the template under the window, or none when the template is missing.
    engine::Ref<UICompRURir> CreateUIView(const engine::Ref<MovableWidget>& widget, const engine::Ref<engine::Transform>& parent);

    const engine::Ref<UICompRURir>& View() const { return m_ViewRURir; }

private:
    MessageHandler m_Handler;
    engine::Ref<UICompRURir> m_ViewRURir;
    std::shared_ptr<RURirAppIconPool> m_AppIconPool;
};

}  // namespace dirudu
