#pragma once

#include <memory>
#include <string>

#include "apps/browser/controls/WebWindowPanel.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "framework/events/EventCenter.h"
#include "tween/Tween.h"

namespace dirudu {

class MXToggle;
class MXTweenButton;
class ShareTipDotUI;

// The bar along a web window's top edge: the page's icon and title, an address field that shows
// the address while pointed at, the star, the mobile-agent toggle, the private mark, move and
// close, the surround layout's maximise toggle, a menu with scan and download, and the share dot.
// It sends its controls' messages to the window's content and is driven by the content's setters.
// The fields are set by its template. Main thread.
class WebViewWidgetBarUI : public WebWindowPanel {
public:
    static constexpr const char* TEMPLATE = "WebView/WebView_WidgetBarUI";
    static constexpr const char* OBJECT_NAME = "WebView_WidgetBarUI";
    static constexpr float MAX_SCALE = 1.2f;
    static constexpr float MAX_DURATION = 0.3f;
    static constexpr float MAX_FORWARD = -0.3f;

    engine::Ref<MXTweenButton> m_MoveBtn;
    engine::Ref<ShareTipDotUI> shareTipDotUI;
    engine::Ref<MXToggle> minMaxToggle;
    engine::Ref<engine::Text> txtDrag;
    engine::Ref<MXTweenButton> menuBtn;
    engine::Ref<engine::SceneObject> downMenu;
    engine::Ref<MXTweenButton> downloadBtn, scanBtn;

    void Init(const engine::Ref<MovableWidget>& widget) override;
    // The share side marks a shared window.
    void ShareTipState(bool state);
    void TriggerCloseButtonClick();
    // The bar's width in metres, as its window's page.
    void SetBarWidth(float width);

    void OnDestroy() override;

private:
    void OnUseMobileAgentToggleChange(bool isOn) override;
    void MenuBtnOnClick();
    void DownloadBtnOnClick();
    void ScanBtnOnClick();
    void OnMoveButtonDown();
    void OnMoveButtonClick();
    void OnCloseButtonClick();
    void OnCloseButtonHover();
    void OnMinMaxChange(bool isOn);
    void BackToNormalFromMax();
    void OnMaxMinHide(const std::any& sender, const EventCenter::Args& args);
    void OnMaxMinShow(const std::any& sender, const EventCenter::Args& args);
    void OnBackFromMax(const std::any& sender, const EventCenter::Args& args);
    void OnWebModeChange(const std::any& sender, const EventCenter::Args& args);
    void ListenToBus(bool listen);

    bool m_Listening = false;
    tween::Tween m_MaxScaleTween, m_MaxMoveTween;
};

}  // namespace dirudu
