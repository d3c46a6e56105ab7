/*
 * Turns a commit notification into one POST to the report service and tells the wearer how it
 * went. Execute checks the body, PackageRequest adds what the current share session knows, and
 * SendWebRequest starts the routine Send, which waits for the reply. An unreadable body ends with
 * a log line only, while a routine that does not start, headers that cannot be built or a bad
 * reply end in the failure message.
 */
#include "apps/share/report/ReportCommitCommand.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "apps/share/ScreenShareWebMediator.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/report/RiskControl.h"
#include "apps/share/report/ShareServicePost.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/routine/Routine.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "framework/account/AccountUserData.h"
#include "framework/applist/AppInfo.h"
#include "framework/http/ZVHttpHeaders.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/uikit/LocalizedText.h"
#include "home/dialogs/MessageDialog_Common.h"
#include "home/shell/window/MovableWidget.h"
#include "intake/JsonDepth.h"
#include "mvc/Facade.h"
#include "mvc/Notification.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

namespace {

void Tell(bool arrived) {
    MessageDialog_Common::Builder()
        .SetMessage(LocalizedText::GetText(arrived ? "share_report_submitted" : "share_report_failed"))
        .SetAliveTimeout(2.0f)
        .Create();
}

engine::Routine Send(std::string body, bool picturesStored) {
    HttpHeaders common;
    try {
        // An exception from the headers is caught inside the routine, so the wearer still gets an
        // answer; no request is sent then.
        common = ZVHttpHeaders::CommonHeaders();
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("ReportCommitCommand::SendWebRequest: ") + error.what());
        Tell(false);
        co_return;
    }
    auto request = ShareServicePost(RiskControl::Api_ShareReport_Suffix, std::move(body), common);
    co_await request->SendWebRequest();
    const long status = request->responseCode();
    const std::string text = request->downloadHandler() ? request->downloadHandler()->text() : std::string();
    ZVDebugger::Info("ReportCommitCommand::ReportRequestCallback: StatusCode {0},data {1}", status, text);
    // A report with missing pictures is still sent, but the wearer hears of a failure even when
    // the service replies 200.
    Tell(picturesStored && request->result() == engine::WebRequest::Result::Success && status >= 200 && status < 300);
}

}  // namespace

void ReportCommitCommand::Execute(const mvc::Notification& notification) {
    const std::string* body = notification.BodyAs<std::string>();
    ZVDebugger::Info("ReportCommitCommand::Execute notification {0}", body ? *body : std::string());
    if (notification.Name() != RiskControl::Topic::REPORT_COMMIT || !body) return;
    const nlohmann::json items = intake::TryParseJson(*body);
    // Read by position: options, comma-joined picture keys, free text. An array of two is refused,
    // elements after the third are ignored, and an empty string is accepted.
    if (!items.is_array() || items.size() < 3 || !items[0].is_string() || !items[1].is_string() || !items[2].is_string()) {
        ZVDebugger::Error("ReportCommitCommand::Execute: the report is unreadable");
        return;
    }
    // Any type other than kPicturesMissing counts as every picture stored.
    SendWebRequest(PackageRequest(items[0], items[1], items[2]), notification.Type() != kPicturesMissing);
}

ReportRequestArgs ReportCommitCommand::PackageRequest(const std::string& options, const std::string& photoLinks, const std::string& text) {
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    // The address stays empty when the facade, the web mediator or its window is absent; the
    // report goes out without it.
    std::string url;
    if (const auto facade = FacadeRefer::ScreenShareFacade())
        if (const auto web = facade->RetrieveMediator<ScreenShareWebMediator>(ScreenShareWebMediator::NAME); web && web->m_MovableWidget)
            url = web->m_MovableWidget->appInfo().url;
    // Without a share engine the report is still made, with the channel, its owner and the users
    // left empty and LoginUserId as the reporter.
    if (!share) return ReportRequestArgs("", options, text, photoLinks, "", url, AgoraEngine::LoginUserId, "");
    const AccountUserDataPtr self = share->SelfUserData();
    // The arguments keep the same positions as in the call above. LoginUserId also stands in when
    // the engine has no data for the own user.
    return ReportRequestArgs(share->ChannelName(), options, text, photoLinks, share->ChannelOwnerAccountId(), url,
                             self ? self->UserId() : AgoraEngine::LoginUserId,
                             ReportRequestArgs::Users(share->ChannelOwnerUid(), share->AgoraUserDataDic()));
}

void ReportCommitCommand::SendWebRequest(const ReportRequestArgs& args, bool picturesStored) {
    // The JSON text is made before the routine starts, so args need not outlive this call.
    if (!AsyncCoroutineRunner::Run(Send(args.ToJson(), picturesStored))) Tell(false);
}

}  // namespace dirudu
