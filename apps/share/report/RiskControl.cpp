/*
 * Registers the parts of the reporting feature and checks shared addresses against a black list.
 * ValidateBlacklist settles the cases that need no request and hands the rest to the CheckUrl
 * coroutine. There a first share gets its callback only if the address is allowed, and otherwise
 * the window's collider is opened. A running share gets its callback whatever the outcome, but
 * only a readable reply mutes or unmutes the local streams.
 */
#include "apps/share/report/RiskControl.h"

#include <exception>
#include <memory>

#include <nlohmann/json.hpp>

#include "apps/share/ScreenShareWebMediator.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/home/WebIMCommand.h"
#include "apps/share/report/ReportCommitCommand.h"
#include "apps/share/report/ReportPanelMeditor.h"
#include "apps/share/report/ReportPanelProxy.h"
#include "apps/share/report/ShareServicePost.h"
#include "apps/share/signals/IMMessageData.h"
#include "apps/share/signals/ShareData.h"
#include "apps/share/signals/ShareIMSDK.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "framework/http/ZVHttpHeaders.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/uikit/LocalizedText.h"
#include "home/dialogs/MessageDialog_Common.h"
#include "home/shell/window/MovableWidget.h"
#include "intake/JsonDepth.h"
#include "mvc/Facade.h"
#include "sdk/core/ZVDebugger.h"
#include "vendor/rtc/RtcEngine.h"

namespace dirudu {
namespace {

void Run(const std::function<void()>& callback) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (callback) callback();
}

std::shared_ptr<ScreenShareWebMediator> WebMediator() {
    const std::shared_ptr<mvc::Facade> facade = FacadeRefer::ScreenShareFacade();
    return facade ? facade->RetrieveMediator<ScreenShareWebMediator>(ScreenShareWebMediator::NAME) : nullptr;
}

void OpenSharedWindowCollider() {
    if (const auto web = WebMediator()) web->OpenMovableWidgetCollider();
}

void MuteLocalStreams(bool muted) {
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (!share || !share->RtcEngine()) return;
    // Straight to the SDK: the engine's own mute records stay as the user set them.
    share->RtcEngine()->MuteLocalVideoStream(muted);
    share->RtcEngine()->MuteLocalAudioStream(muted);
}

void BroadcastWebUrl() {
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    const auto web = WebMediator();
    // The address comes from the window as it is now; without a mediator or window it is empty and
    // nothing is sent.
    const std::string url = web && web->m_MovableWidget ? web->m_MovableWidget->appInfo().url : std::string();
    ZVDebugger::Info("AgoraEngine::BroadcastWebUrl: url {0}", url);
    if (url.empty() || !share) return;
    IMMessageData message;
    message.msgShareType = ShareMessageType::k_WebShare;
    message.msgId = IMCustomMessageType::WebShareMsgChannel;
    message.msgBody = WebIMCommand::UrlBody(url);
    const std::string text = message.ToJson();
    for (const auto& [uid, user] : share->AgoraUserDataDic())
        if (user) ShareIMSDK::MsgSendNewMsg(user->UserId(), text, nullptr);
}

// Whether the reply's "data" black-lists the address; throws on a reply that says neither.
bool BlackListed(const std::string& body) {
    const nlohmann::json reply = intake::ParseJson(body);
    if (!reply.is_object()) throw std::invalid_argument("the reply is not an object");
    const auto data = reply.find("data");
    if (data == reply.end()) throw std::invalid_argument("the reply has no data");
    if (data->is_boolean()) return data->get<bool>();
    // A number other than zero black-lists, so 1 does and 0 does not. A string such as "1" reaches
    // the throw below, which CheckUrl handles as a failed check.
    if (data->is_number()) return data->get<double>() != 0.0;
    throw std::invalid_argument("data is not a number");
}

// The check could not be made: a first share fails closed, a running one keeps its state.
void CheckFailed(bool firstShare, const std::function<void()>& callback) {
    if (firstShare) {
        OpenSharedWindowCollider();
        return;
    }
    Run(callback);
}

// The parameters are taken by value because the coroutine can outlive the call that started it;
// references to the caller's arguments could dangle after the co_await.
engine::Routine CheckUrl(std::string url, bool firstShare, std::function<void()> callback) {
    const nlohmann::ordered_json body{{"shareUrl", url}, {"userId", AgoraEngine::LoginUserId}};
    HttpHeaders common;
    // An exception here becomes a failed check, so the collider or the callback is still dealt
    // with.
    try {
        common = ZVHttpHeaders::CommonHeaders();
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("RiskControl::ValidateBlacklist: ") + error.what());
        CheckFailed(firstShare, callback);
        co_return;
    }
    auto request = ShareServicePost(RiskControl::Api_ShareShield_Suffix, body.dump(), common);
    co_await request->SendWebRequest();

    const long status = request->responseCode();
    const std::string text = request->downloadHandler() ? request->downloadHandler()->text() : std::string();
    ZVDebugger::Info("RiskControl::ValidateBlacklist: StatusCode {0},data {1}", status, text);
    // Success of the transfer is not enough: a reply with status 204 also goes the failed way.
    if (request->result() != engine::WebRequest::Result::Success || status != 200) {
        CheckFailed(firstShare, callback);
        co_return;
    }
    bool blackListed = false;
    try {
        blackListed = BlackListed(text);
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("RiskControl::ValidateBlacklist: unreadable reply: ") + error.what());
        CheckFailed(firstShare, callback);
        co_return;
    }
    if (blackListed) {
        ZVDebugger::Info("AgoraEngine::ValidateUrl: in black list,data {0}", text);
        MessageDialog_Common::Builder().SetMessage(LocalizedText::GetText("share_link_not_shareable")).SetAliveTimeout(2.0f).Create();
        if (firstShare) {
            OpenSharedWindowCollider();
            co_return;
        }
        // Muted before the callback, so the local streams are already off when the caller's code
        // runs.
        MuteLocalStreams(true);
        Run(callback);
        ZVDebugger::Info("AgoraEngine::ValidateUrl: MuteLocalVideoStream");
        co_return;
    }
    // Runs before the broadcast, which reads the address from the window, so a change the callback
    // makes there is what the users receive.
    Run(callback);
    if (firstShare) co_return;
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (share && share->IsHomeowner()) BroadcastWebUrl();
    MuteLocalStreams(false);
}

}  // namespace

void RiskControl::Initialize(const std::shared_ptr<mvc::Facade>& facade) {
    if (!facade) return;
    facade->RegisterProxy(std::make_shared<ReportPanelProxy>());
    facade->RegisterMediator(std::make_shared<ReportPanelMeditor>());
    facade->RegisterCommand<ReportCommitCommand>(Topic::REPORT_COMMIT);
}

// The early exits run the callback within this call. Otherwise it comes from the coroutine, or not
// at all when a first share is refused or cannot be checked, so callers must not count on it.
void RiskControl::ValidateBlacklist(const std::string& url, bool firstShare, const std::function<void()>& callback,
                                    const IVideoShareProvider* content) {
    ZVDebugger::Info("RiskControl::ValidateBlacklist: url={0}", url);
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    const bool inRoom = share && share->InRoom();
    // Outside a room only a first share is checked.
    if (!inRoom && !firstShare) {
        Run(callback);
        return;
    }
    // In a room, content other than the current provider's skips the check; a null content does
    // not take this exit.
    if (content && inRoom && content != share->VideoShareProvider()) {
        Run(callback);
        return;
    }
    // An empty address leaves nothing to look up and passes as allowed, even on a first share.
    if (url.empty()) {
        Run(callback);
        return;
    }
    AsyncCoroutineRunner::Run(CheckUrl(url, firstShare, callback));
}

}  // namespace dirudu
