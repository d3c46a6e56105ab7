#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/events/EventCenter.h"
#include "home/shell/window/WidgetComponentAdapter.h"

namespace dirudu {

class MXTweenButton;
class MessageHandler;
class VideoRecordView;
class WebViewModeToggle;
class WidgetLayoutSelectUI;

// The row under a web window in the free and surround states: back, forward, refresh, new tab,
// new private tab, the waterfall, the share and its channel button, and the free / surround
// switch. Page commands go to the window's content as messages. The fields are set by its
// template. Main thread.
class WebViewWidgetBottomUI : public WidgetComponentAdapter {
public:
    static constexpr const char* TEMPLATE = "WebView/WebView_WidgetBottomUI";
    static constexpr float NotSupportDialogSeconds = 3.0f;

    engine::Ref<engine::Transform> m_Content;
    engine::Ref<MXTweenButton> m_ShareBtn;
    engine::Ref<engine::Image> m_ShareTriggerArea;
    engine::Ref<MXTweenButton> m_ChannelBtn;
    engine::Ref<MXTweenButton> m_BackBtn, m_ForwardBtn, m_RefreshBtn;
    engine::Ref<MXTweenButton> m_WaterfallBtn;
    engine::Ref<MXTweenButton> m_NewtabBtn, m_IncognitoNewtabBtn;
    // Optional.
    engine::Ref<WidgetLayoutSelectUI> m_LayoutSelectUI;
    engine::Ref<WebViewModeToggle> webViewModeToggle;

    void Init(const engine::Ref<MovableWidget>& widget) override;
    // Shows or hides the row as a whole.
    void ShowContent(bool visible);
    void SetWidgetContentHandler(std::shared_ptr<MessageHandler> handler) { m_WidgetMessageHandler = std::move(handler); }

    // The waterfall button follows the support and the share channel.
    void Update() override;
    void OnDestroy() override;

private:
    void SendMessage(const char* name, std::any body = {});
    void OnWaterfallClick();
    void OnShareClick();
    void OnInChannel(std::uint32_t uid, bool isMaster, bool joined);
    void OnWebModeChange(const std::any& sender, const EventCenter::Args& args);
    // While a recording runs the share area lets the laser through.
    void OnVideoRecord(bool recording);
    // The recording view of the recording module's mediator; none without it, which is logged
    // unless the module has no facade and logWithoutModule is false.
    static engine::Ref<VideoRecordView> RecordView(bool logWithoutModule);

    std::shared_ptr<MessageHandler> m_WidgetMessageHandler;
    int m_NotSupportWaterfallIn0DofDialogID = 0;
    bool m_Inited = false;
    bool m_Listening = false;
    bool m_InChannelSubscribed = false;
    // The view whose tool was subscribed to: a token means nothing on another tool's event.
    engine::Ref<VideoRecordView> m_RecordView;
    engine::EventToken m_VideoRecordToken{};
};

}  // namespace dirudu
