#pragma once

#include <any>
#include <memory>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/events/EventCenter.h"
#include "home/shell/window/IWidgetComponentAdapterFactory.h"
#include "home/shell/window/WidgetComponentAdapter.h"
#include "tween/Tween.h"

namespace dirudu {

class MXToggle;
class MXTweenButton;
class MessageHandler;
class WidgetBottomChannelUI;

// The bar above a guest's share window: move, close (the leave panel while in a channel) and the
// surround layout's maximise toggle.
class ShareWebViewBarUI : public WidgetComponentAdapter {
public:
    static constexpr const char* TEMPLATE = "WebView/ShareWebView_WidgetBarUI";
    static constexpr const char* OBJECT_NAME = "ShareWebView_WidgetBarUI";
    static constexpr float MAX_SCALE = 1.2f;
    static constexpr float MAX_DURATION = 0.3f;
    static constexpr float MAX_FORWARD = -0.3f;

    engine::Ref<engine::Transform> m_Content;
    engine::Ref<MXTweenButton> m_MoveBtn, m_CloseBtn;
    engine::Ref<MXToggle> m_MinMaxToggle;

    void Init(const engine::Ref<MovableWidget>& widget) override;
    void ShowContent(bool visible);
    void SetWidgetContentHandler(std::shared_ptr<MessageHandler> handler) { m_WidgetContentHandler = std::move(handler); }
    // The window is maximised.
    bool GetMaxToggleState() const;
    void OnMinMaxChange(bool isOn);
    void BackToNormalFromMax();
    void OnCloseButtonClick();
    void OnCloseButtonHover();
    void OnMoveButtonDown();
    void OnMoveButtonClick();

    void OnDestroy() override;

private:
    void OnMaxMinHide(const std::any& sender, const EventCenter::Args& args);
    void OnMaxMinShow(const std::any& sender, const EventCenter::Args& args);
    void OnBackFromMax(const std::any& sender, const EventCenter::Args& args);
    void OnWebModeChange(const std::any& sender, const EventCenter::Args& args);
    void ListenToBus(bool listen);

    std::shared_ptr<MessageHandler> m_WidgetContentHandler;
    tween::Tween m_MaxScaleTween, m_MaxMoveTween;
    bool m_Listening = false;
};

// The theatre part of the share window's bottom bar; its button has no behaviour of its own.
class ShareTheaterModeUI : public engine::Behaviour {
public:
    engine::Ref<MXTweenButton> m_EnterTheaterModeBtn;
    engine::Ref<MovableWidget> m_RelatedWidget;
    bool m_Inited = false;

    void Init(const engine::Ref<MovableWidget>&) {}
};

// The bottom bar under a guest's share window: the channel button, the browser's display-mode
// toggle and the theatre part.
class ShareWebViewBottomUI : public WidgetComponentAdapter {
public:
    static constexpr const char* TEMPLATE = "WebView/ShareWebView_WidgetBottomUI";
    static constexpr const char* OBJECT_NAME = "ShareWebView_WidgetBottomUI";

    engine::Ref<engine::Transform> m_Content;
    engine::Ref<MXTweenButton> m_ChannelBtn;
    // The browser's display-mode toggle, made through the browser when it is there.
    engine::Ref<engine::Transform> m_WebViewModeToggle;
    engine::Ref<ShareTheaterModeUI> m_TheaterModeUI;

    void Init(const engine::Ref<MovableWidget>& widget) override;
    void ShowContent(bool visible);
    void SetWidgetContentHandler(std::shared_ptr<MessageHandler> handler) { m_WidgetContentHandler = std::move(handler); }

private:
    std::shared_ptr<MessageHandler> m_WidgetContentHandler;
};

// Makes the share window's bar under its FrontTopCenter anchor (and the share engine's test
// panels beside it when the share parameters are shown).
class ShareWebViewBarAdapterFactory : public IWidgetComponentAdapterFactory {
public:
    explicit ShareWebViewBarAdapterFactory(std::shared_ptr<MessageHandler> handler) : m_WidgetContentHandler(std::move(handler)) {}
    engine::Ref<WidgetComponentAdapter> CreateWidgetComponentAdapter(const engine::Ref<MovableWidget>& widget) override;

private:
    std::shared_ptr<MessageHandler> m_WidgetContentHandler;
};

// Makes the share window's bottom bar under its FrontBottomCenter anchor.
class ShareWebViewBottomAdapterFactory : public IWidgetComponentAdapterFactory {
public:
    explicit ShareWebViewBottomAdapterFactory(std::shared_ptr<MessageHandler> handler) : m_WidgetContentHandler(std::move(handler)) {}
    engine::Ref<WidgetComponentAdapter> CreateWidgetComponentAdapter(const engine::Ref<MovableWidget>& widget) override;

private:
    std::shared_ptr<MessageHandler> m_WidgetContentHandler;
};

}  // namespace dirudu
