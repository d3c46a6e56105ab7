/*
 * Wires the buttons of the row under a web window and keeps their visibility in step with the
 * display mode, the share channel and the waterfall support. Init does the wiring once; after that
 * clicks become messages to the window's content through SendMessage, while engine, event center
 * and recorder callbacks switch buttons on and off. Update checks the waterfall button again on
 * each call. What Init registers with the event center, the share engine and the recorder outlives
 * the row, so OnDestroy takes it back, guided by flags and a token kept for that purpose.
 */
#include "apps/browser/controls/WebViewWidgetBottomUI.h"

#include <utility>

#include "apps/browser/WebViewMediator.h"
#include "apps/browser/WidgetLayoutSelectUI.h"
#include "apps/browser/controls/WebViewModeToggle.h"
#include "apps/browser/window/WebWindowMessages.h"
#include "apps/share/ScreenShareModule.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "apps/share/ScreenShareWebMediator.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/photos/tools/VideoRecordMediator.h"
#include "apps/photos/tools/VideoRecordModule.h"
#include "apps/photos/tools/VideoRecordTool.h"
#include "apps/photos/tools/VideoRecordView.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/messages/MessageHandler.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/MessageDialog_Common.h"
#include "home/dialogs/QuestionDialog_Common.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/input/interaction/ControllerVibration.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/localization/Localization.h"

namespace dirudu {

namespace {

// The SharedSettings::FollowMode value under which OnWaterfallClick refuses to enter the
// waterfall.
constexpr int ZERO_DOF = 2;

void LowPulse() { ControllerVibration::TriggerOneShoot(ControllerVibration::VibrationIntensityEnum::Low); }

// Also false when there is no engine at all, which is why OnShareClick tests for the engine
// separately.
bool InChannel() {
    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    return share && share->InRoom();
}

}  // namespace

// Without a handler the message is dropped silently, so the buttons may be wired before one is
// set.
void WebViewWidgetBottomUI::SendMessage(const char* name, std::any body) {
    if (m_WidgetMessageHandler) m_WidgetMessageHandler->SendMessage(name, std::move(body));
}

void WebViewWidgetBottomUI::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetComponentAdapter::Init(widget);
    // The base receives the widget on each call, but the rest must run once: a second pass would
    // subscribe again, and one click on back would then send EVENT_ON_BACK twice.
    if (m_Inited) return;
    m_Inited = true;
    if (m_ShareBtn) {
        if (ScreenShareConfig::WebShareEnable) {
            m_ShareBtn->OnClick.Subscribe([this] { OnShareClick(); });
            m_ShareBtn->OnHover.Subscribe(&LowPulse);
        } else {
            m_ShareBtn->sceneObject()->SetActive(false);
        }
    }
    const std::pair<engine::Ref<MXTweenButton>, const char*> pages[] = {
        {m_BackBtn, WebWindowMessages::EVENT_ON_BACK},
        {m_ForwardBtn, WebWindowMessages::EVENT_ON_FORWARD},
        {m_RefreshBtn, WebWindowMessages::EVENT_ON_REFRESH},
    };
    for (const auto& [button, message] : pages) {
        if (!button) continue;
        // The init capture copies the pointer, since the local array is gone by the time of a
        // click and a structured binding cannot be captured by name before C++20.
        button->OnClick.Subscribe([this, name = message] { SendMessage(name); });
        button->OnHover.Subscribe(&LowPulse);
    }
    if (m_WaterfallBtn) {
        m_WaterfallBtn->OnClick.Subscribe([this] { OnWaterfallClick(); });
        m_WaterfallBtn->OnHover.Subscribe(&LowPulse);
    }
    if (m_NewtabBtn) {
        m_NewtabBtn->OnClick.Subscribe([this] {
            // The button's position is read at the click, not at Init, so it is right even when
            // the window has moved since.
            SendMessage(WebWindowMessages::EVENT_ON_NEWTAB,
                        WebWindowMessages::NewTabRequest{WebViewBrowseMode::Normal, m_NewtabBtn->transform()->position()});
        });
        m_NewtabBtn->OnHover.Subscribe(&LowPulse);
    }
    if (m_IncognitoNewtabBtn)
        m_IncognitoNewtabBtn->OnClick.Subscribe([this] {
            SendMessage(WebWindowMessages::EVENT_ON_NEWTAB, WebWindowMessages::NewTabRequest{
                                                                WebViewBrowseMode::Incognito,
                                                                m_IncognitoNewtabBtn->transform()->position()});
        });
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        bus->AddEventListener(Constant::Event_WebViewModule_DisplayModeChange,
                              EventCenter::Handler(this, &WebViewWidgetBottomUI::OnWebModeChange));
        m_Listening = true;
    }
    // The event reports only later changes, so the handler is run once by hand for the starting
    // state. Empty arguments will do, as it reads the current state from WebViewMediator.
    OnWebModeChange({}, {});
    ShowContent(true);
    if (m_LayoutSelectUI) m_LayoutSelectUI->Init(widget);
    if (webViewModeToggle) webViewModeToggle->moveableWidget = widget;
    // Settles the button's first look; Update applies the same support test from then on and adds
    // the share channel to it.
    if (m_WaterfallBtn && !AppSettings::SupportWebBrowserWaterfall()) m_WaterfallBtn->sceneObject()->SetActive(false);
    if (engine::Ref<AgoraEngine> share = AgoraEngine::Instance()) {
        share->OnInChannelEvent += decltype(share->OnInChannelEvent)::Handler(this, &WebViewWidgetBottomUI::OnInChannel);
        // Remembered because the engine may be absent now and present in OnDestroy, which must
        // remove only what was added here.
        m_InChannelSubscribed = true;
    }
    // A missing module or view is no obstacle: the row works without it, and the share area just
    // stays as the template set it. The view is kept beside the token so that OnDestroy can tell
    // whether the token still applies.
    if (engine::Ref<VideoRecordView> view = RecordView(true); view && view->Tool()) {
        m_VideoRecordToken = view->Tool()->VideoRecordEvent.Subscribe([this](bool recording) { OnVideoRecord(recording); });
        m_RecordView = view;
    }
}

engine::Ref<VideoRecordView> WebViewWidgetBottomUI::RecordView(bool logWithoutModule) {
    std::shared_ptr<VideoRecordMediator> mediator;
    if (mvc::Facade::HasCore(VideoRecordModule::NAME)) {
        mediator = mvc::Facade::GetInstance(VideoRecordModule::NAME)->RetrieveMediator<VideoRecordMediator>(VideoRecordMediator::NAME);
    } else if (!logWithoutModule) {
        return {};
    }
    // A module without a facade, when that is to be logged, and a facade without the mediator both
    // arrive here with a null mediator and share one log line.
    if (!mediator) {
        ZVDebugger::Error("[share] VideoRecordMediator==null");
        return {};
    }
    return mediator->View();
}

void WebViewWidgetBottomUI::OnVideoRecord(bool recording) {
    if (m_ShareTriggerArea) m_ShareTriggerArea->SetRaycastTarget(!recording);
}

void WebViewWidgetBottomUI::ShowContent(bool visible) {
    if (m_Content) m_Content->sceneObject()->SetActive(visible);
}

void WebViewWidgetBottomUI::Update() {
    if (!m_WaterfallBtn) return;
    // Both conditions are read afresh each time, so no event is needed when either changes. With
    // support on and a channel joined this gives false and hides the button; leaving the channel
    // brings it back.
    const bool shown = AppSettings::SupportWebBrowserWaterfall() && !InChannel();
    // SetActive is called only on a real change, not on each update.
    if (m_WaterfallBtn->sceneObject()->activeSelf() != shown) m_WaterfallBtn->sceneObject()->SetActive(shown);
}

void WebViewWidgetBottomUI::OnDestroy() {
    if (m_Listening) {
        // The instance is fetched again and tested, as it may be gone by the time the row is
        // destroyed.
        if (engine::Ref<EventCenter> bus = EventCenter::Instance())
            bus->RemoveEventListener(Constant::Event_WebViewModule_DisplayModeChange,
                                     EventCenter::Handler(this, &WebViewWidgetBottomUI::OnWebModeChange));
        m_Listening = false;
    }
    if (m_InChannelSubscribed) {
        if (engine::Ref<AgoraEngine> share = AgoraEngine::Instance())
            share->OnInChannelEvent -= decltype(share->OnInChannelEvent)::Handler(this, &WebViewWidgetBottomUI::OnInChannel);
        m_InChannelSubscribed = false;
    }
    // Passes false, so a recording module that is already gone at teardown is not logged as an
    // error.
    engine::Ref<VideoRecordView> view = RecordView(false);
    // If the module has a different view by now, the identity test fails and that view's tool is
    // left alone.
    if (view && view.Get() == m_RecordView.Get() && view->Tool() && m_VideoRecordToken != engine::EventToken{})
        view->Tool()->VideoRecordEvent.Unsubscribe(m_VideoRecordToken);
    m_RecordView = {};
    m_VideoRecordToken = {};
}

void WebViewWidgetBottomUI::OnWebModeChange(const std::any&, const EventCenter::Args&) {
    // Only the normal new tab button depends on the mode; the private one is not touched.
    if (m_NewtabBtn) m_NewtabBtn->sceneObject()->SetActive(WebViewMediator::CurrentWebBrowserState == WebBrowserState::Freestyle);
}

void WebViewWidgetBottomUI::OnWaterfallClick() {
    if (SharedSettings::FollowMode() == ZERO_DOF) {
        engine::Ref<DialogContainer> container = DialogContainer::Instance();
        // Keeps repeated clicks from stacking dialogs: while the container still finds the last
        // one, the click ends here. An id of 0 means none has been created, so the first click
        // goes straight on to the builder.
        if (m_NotSupportWaterfallIn0DofDialogID != 0 && container &&
            container->GetDialog<MessageDialog_Common>(m_NotSupportWaterfallIn0DofDialogID))
            return;
        engine::Ref<MessageDialog_Common> dialog =
            MessageDialog_Common::Builder()
                .SetMessage(Localization::GetText("dialog_not_support_browser_waterfall_in_0dof"))
                .SetAliveTimeout(NotSupportDialogSeconds)
                .Create();
        // A dialog that could not be created is stored as 0, and the next click tries again.
        m_NotSupportWaterfallIn0DofDialogID = dialog ? dialog->id : 0;
        return;
    }
    EventCenter::Instance()->DispatchEvent(Constant::Event_WebViewModule_BackFromMax);
    SendMessage(WebWindowMessages::EVENT_ENTER_WATERFALL_STATE);
}

void WebViewWidgetBottomUI::OnShareClick() {
    ZVDebugger::Info("[share] share button click!");
    if (!AgoraEngine::Instance() || InChannel()) {
        QuestionDialog_Common::Builder().SetTextContent("share_already_in_channel", "common_confirm", "", true).Create();
        return;
    }
    SendMessage(WebWindowMessages::EVENT_ON_SCREEN_SHARE);
    // Reached only once the share message has been sent, so clicks refused above are not counted.
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent("vezaruvuzer_share_enty");
}

// Swaps the share button for the channel button. Joined true shows the channel button and hides
// share; joined false does the reverse.
void WebViewWidgetBottomUI::OnInChannel(std::uint32_t, bool, bool joined) {
    if (ScreenShareProxy::k_ShareType != ShareType::Web || !mvc::Facade::HasCore(ScreenShareModule::NAME)) return;
    auto web = FacadeRefer::ScreenShareFacade()->RetrieveMediator<ScreenShareWebMediator>(ScreenShareWebMediator::NAME);
    // Every row subscribes to the same engine event, so a row acts only if the mediator's window
    // is its own; the rows of other web windows keep their buttons.
    if (!web || web->m_MovableWidget.Get() != m_RelatedWidget.Get()) return;
    if (m_ChannelBtn) m_ChannelBtn->sceneObject()->SetActive(joined);
    if (m_ShareBtn) m_ShareBtn->sceneObject()->SetActive(!joined);
}

}  // namespace dirudu
