/*
 * Carries an observer session from invitation to stop, with ThirdObserverProxy holding the shared
 * session state. An invitation either opens a popup or waits in the proxy while another session
 * runs. A room request then joins the channel, connects the room link, creates the room and starts
 * a ServerPlayer, each step checking that the session is still the same. Stopping or failing
 * clears the proxy and then tries the waiting invitation, which is why the proxy must be cleared
 * first.
 */
#include "apps/share/observer/ThirdObserverCommands.h"

#include <charconv>
#include <exception>
#include <cstdint>
#include <memory>
#include <optional>

#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/observer/InvitePopup.h"
#include "apps/share/observer/PhotonConnection.h"
#include "apps/share/observer/ServerPlayer.h"
#include "apps/share/observer/StatusUI.h"
#include "apps/share/observer/ThirdObserverAction.h"
#include "apps/share/observer/ThirdObserverMediator.h"
#include "apps/share/observer/ThirdObserverProxy.h"
#include "apps/share/observer/ThirdObserverSignals.h"
#include "apps/share/signals/ShareData.h"
#include "apps/share/signals/ShareIMSDK.h"
#include "framework/settings/SharedSettings.h"
#include "framework/uikit/LocalizedText.h"
#include "home/dialogs/MessageDialog_Common.h"
#include "mvc/Facade.h"
#include "mvc/Notification.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"
#include "sdk/core/threading/MainThreadDispather.h"

namespace dirudu::observer {
namespace {

constexpr float kDialogSeconds = 2.0f;

struct RoomService {
    std::string AppId;
    std::string NameServer;
};

// One set of values for the process. SetRoomService must fill it before a link is made, since
// RoomLinkSettings reads it at that moment.
RoomService& Service() {
    static RoomService service;
    return service;
}

// Null while the facade's core does not exist, so callers can run before it is set up or after it
// is removed.
std::shared_ptr<ThirdObserverMediator> Mediator() {
    if (!mvc::Facade::HasCore(ThirdObserverCommand::FacadeName)) return nullptr;
    return mvc::Facade::GetInstance(ThirdObserverCommand::FacadeName)
        ->RetrieveMediator<ThirdObserverMediator>(ThirdObserverMediator::NAME);
}

void TryProcessCachedInvitation() {
    if (const std::shared_ptr<ThirdObserverMediator> mediator = Mediator()) mediator->TryProcessCachedInvitation();
}

void ShowDialog(const std::string& key) {
    MessageDialog_Common::Builder().SetMessage(LocalizedText::GetText(key)).SetAliveTimeout(kDialogSeconds).Create();
}

// The whole text must be one number: "120" gives 120, while "", " 120", "+120" and "120s" give
// nothing, as does a value too large for 64 bits.
std::optional<std::int64_t> ParseTime(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Accepts null, so a failure before any link exists can take the same path.
void Dispose(const std::shared_ptr<IConnection>& connection) {
    if (!connection) return;
    connection->Disconnect();
    connection->Dispose();
}

}  // namespace

void InviteCommand::Execute(const mvc::Notification& notification) {
    if (notification.Name() != ThirdObserverCommand::Command_InviteRequest) return;
    // Null when the notification carries no string; that is treated like unreadable JSON and
    // ignored.
    const std::string* body = notification.BodyAs<std::string>();
    const std::optional<InviteRequestMessage> invite = body ? InviteRequestMessage::FromJson(*body) : std::nullopt;
    const std::shared_ptr<ThirdObserverProxy> proxy = ThirdObserverProxy::Find();
    if (!invite || !proxy) return;
    // One session at a time: the invitation is kept and tried again when the running one ends.
    if (proxy->IsInSession()) {
        proxy->CacheInvitation(*invite);
        return;
    }
    const std::optional<std::int64_t> inviteTime = ParseTime(invite->inviteTime);
    // A missing or unreadable time counts as age 0, so such an invitation is shown rather than
    // dropped. With a server time of 1000 and an invitation of 940 the age is 60.
    int elapsed = 0;
    if (inviteTime) elapsed = static_cast<int>(ShareIMSDK::Instance().ServerTime() - *inviteTime);
    if (elapsed > kMaxAgeSeconds) {
        ZVDebugger::Info("[InviteCommand] dropped an invitation {0} s old", elapsed);
        // The dropped invitation must not hold up one that is waiting.
        TryProcessCachedInvitation();
        return;
    }
    engine::Ref<InvitePopup> popup = InvitePopup::Show();
    if (!popup) return;
    popup->ShowPopup(invite->userId, invite->userName, invite->sessionKey, elapsed);
    // The record starts as NotHandle and goes to the popup, which has the user's answer to record.
    // An unreadable time is stored as 0.
    auto record = std::make_shared<ShareData>();
    record->senderId = invite->userId;
    record->channelName = "ThirdObserver";
    record->inviteUserName = invite->userName;
    record->serverTime = inviteTime.value_or(0);
    record->shareType = ShareType::ThirdObserver;
    record->ChangeShareState(ShareDataState::NotHandle);
    popup->BindShareData(std::move(record));
}

void CreateRoomCommand::SetRoomService(std::string appId, std::string nameServer) {
    Service() = {std::move(appId), std::move(nameServer)};
}

// Read afresh for each link, so the login id and signature are those current at connection time.
PhotonSettings CreateRoomCommand::RoomLinkSettings() {
    return {Service().AppId, Service().NameServer, AgoraEngine::LoginUserId, ShareIMSDK::Instance().UserSig()};
}

// 0 is decided from the settings without asking the device; 1 needs an available device of the
// matching type. Anything else, including a failed query, gives 2.
int CreateRoomCommand::GetRoomEnvironment() {
    if (SharedSettings::IsZelvoWren()) return 0;
    const std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem();
    if (!device || !device->IsAvailable()) return 2;
    try {
        return device->GetDeviceType() == ZVDeviceType::ZelvoKestrel ? 1 : 2;
    } catch (const std::exception&) {
        return 2;  // glasses gone meanwhile
    }
}

void CreateRoomCommand::Execute(const mvc::Notification& notification) {
    if (notification.Name() != ThirdObserverCommand::Command_CreateRoomRequest) return;
    const std::string* body = notification.BodyAs<std::string>();
    const std::optional<CreateRoomRequestMessage> request = body ? CreateRoomRequestMessage::FromJson(*body) : std::nullopt;
    const std::shared_ptr<ThirdObserverProxy> proxy = ThirdObserverProxy::Find();
    // A request for another session, or one arriving after the session ended, is ignored without
    // an answer.
    if (!request || !proxy || !proxy->IsInSession() || request->sessionKey != proxy->SessionKey()) return;
    // The key travels in the clear to anyone the observer told; only the observer may ask.
    if (!proxy->IsRemoteUser(notification.Type())) {
        ZVDebugger::Warning("[CreateRoomCommand] refused a room request of {0}", notification.Type());
        return;
    }
    CreateRoom(request->enableAudio, request->useGlassesBlender);
}

// The steps are asynchronous, so the callbacks copy what they need instead of referring to this
// call's locals. done reports a finished or failed start; a start overtaken by a stop ends without
// calling it.
void CreateRoomCommand::CreateRoom(bool enableAudio, bool useGlassesBlender, std::function<void(bool)> done) {
    const std::shared_ptr<ThirdObserverProxy> proxy = ThirdObserverProxy::Find();
    if (!proxy) return;
    proxy->SetEnableRecordAudio(enableAudio);
    proxy->SetUseGlassesBlender(useGlassesBlender);
    const std::string sessionKey = proxy->SessionKey();
    const std::string remoteUser = proxy->RemoteUserId();

    // Every step goes on only while the same session is still the proxy's; a stop meanwhile
    // tore it down already.
    const auto current = [sessionKey]() -> std::shared_ptr<ThirdObserverProxy> {
        // The key is compared as well: if the session was stopped and another began meanwhile,
        // IsInSession is true again but for the wrong session.
        std::shared_ptr<ThirdObserverProxy> now = ThirdObserverProxy::Find();
        return now && now->IsInSession() && now->SessionKey() == sessionKey ? now : nullptr;
    };
    // Asked anew at each use, because the name is not settled before the channel is joined.
    const auto channelName = [] {
        engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
        return share ? share->ChannelName() : std::string();
    };
    // The answer is sent before LeaveChannel, while the channel name can still be read. The user
    // id and key are copies, so they hold even if the proxy was cleared. Only a session that is
    // still current is cleared, so a newer one is left alone.
    const auto fail = [=](const std::shared_ptr<IConnection>& connection) {
        Dispose(connection);
        ShowDialog("share_channel_accept_fail");
        StatusUI::Close();
        ThirdObserverAction::AnswerCreateRoom(remoteUser, sessionKey, false, channelName(), GetRoomEnvironment());
        // The failed session ends here: a key left set would queue every later invitation for good.
        if (std::shared_ptr<ThirdObserverProxy> now = current()) {
            if (engine::Ref<AgoraEngine> share = AgoraEngine::Instance()) share->LeaveChannel(nullptr);
            now->Clear();
            TryProcessCachedInvitation();
        }
        if (done) done(false);
    };

    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (!share) {
        fail(nullptr);
        return;
    }
    share->JoinChannelThirdObserver(enableAudio, useGlassesBlender, [=](bool joined) {
        // A stop during the join has already left the channel, so there is nothing to undo.
        if (!current()) return;
        if (!joined) {
            fail(nullptr);
            return;
        }
        auto connection = std::make_shared<PhotonConnection>(RoomLinkSettings());
        // The room link completes on its service thread; the routine goes on on the main thread.
        const bool started = connection->Connect([=](bool connected) {
            MainThreadDispather::QueueOnMainThread([=] {
                if (!current()) {
                    // The proxy does not hold this link yet, so a stop could not dispose of it; it
                    // has to be done here.
                    Dispose(connection);
                    return;
                }
                if (!connected) {
                    fail(connection);
                    return;
                }
                // The room takes the channel's name, so the single name in the answer leads the
                // observer to both.
                const std::string room = channelName();
                connection->CreateRoom(room, [=](bool created, const std::string&) {
                    MainThreadDispather::QueueOnMainThread([=] {
                        std::shared_ptr<ThirdObserverProxy> now = current();
                        if (!now) {
                            Dispose(connection);
                            return;
                        }
                        if (!created) {
                            fail(connection);
                            return;
                        }
                        std::shared_ptr<ServerPlayer> player = ServerPlayer::Create(connection, remoteUser);
                        // The player owns the connection and the connection keeps the handler; a
                        // strong reference in the handler would close a cycle and keep both alive.
                        std::weak_ptr<ServerPlayer> weak = player;
                        connection->AddRecvMessageHandler(
                            [weak](const std::shared_ptr<IBaseMessage>& message, const std::string& sender) {
                                if (std::shared_ptr<ServerPlayer> alive = weak.lock()) return alive->ProcessNetMsg(message, sender);
                                return false;
                            });
                        // Sent only after the handler is in place, so messages the observer sends
                        // on this answer find a receiver.
                        ThirdObserverAction::AnswerCreateRoom(remoteUser, sessionKey, true, channelName(), GetRoomEnvironment());
                        // The connection must be in the proxy before Initialize, because the
                        // status panel gets it from there to watch for a lost link.
                        now->SetConnection(connection);
                        now->SetServerPlayer(player);
                        player->Initialize();
                        if (done) done(true);
                    });
                });
            });
        });
        if (!started) return;  // the connect callback already reported the failure
    });
}

// A string body marks a stop from afar, which must match the session and its observer; without one
// the stop is local and needs no check.
void StopCommand::Execute(const mvc::Notification& notification) {
    if (notification.Name() != ThirdObserverCommand::Command_Stop) return;
    const std::shared_ptr<ThirdObserverProxy> proxy = ThirdObserverProxy::Find();
    if (!proxy) return;
    if (const std::string* body = notification.BodyAs<std::string>()) {
        const std::optional<StopRecordRequestMessage> stop = StopRecordRequestMessage::FromJson(*body);
        if (!stop) return;
        // Done before the session check, so an invitation withdrawn while it waits is removed even
        // though another session is running.
        proxy->RemoveCachedInvitaion(stop->sessionKey, notification.Type());
        if (!proxy->IsInSession() || stop->sessionKey != proxy->SessionKey()) return;
        // Only the session's observer ends it from afar.
        if (!proxy->IsRemoteUser(notification.Type())) {
            ZVDebugger::Warning("[StopCommand] refused a stop of {0}", notification.Type());
            return;
        }
        RemoteStop();
    } else {
        LocalStop();
    }
    // Reached only after a stop was carried out; the proxy is clear by now, so the invitation is
    // not simply cached again.
    TryProcessCachedInvitation();
}

// Also usable when little is running, since each part is tested first.
void StopCommand::LocalStop() {
    // The panel goes first: Close takes its handlers off the channel and the link, so leaving them
    // below is not taken for a loss. It finds the link through the proxy, which must still hold
    // it.
    StatusUI::Close();
    if (engine::Ref<AgoraEngine> share = AgoraEngine::Instance()) share->LeaveChannel(nullptr);
    const std::shared_ptr<ThirdObserverProxy> proxy = ThirdObserverProxy::Find();
    if (!proxy) return;
    if (const std::shared_ptr<IConnection> connection = proxy->Connection()) {
        // The link ends before the player, so the source of new messages is gone when the player
        // is destroyed.
        Dispose(connection);
        proxy->SetConnection(nullptr);
    }
    if (const std::shared_ptr<ServerPlayer> player = proxy->GetServerPlayer()) {
        player->Destroy();
        proxy->SetServerPlayer(nullptr);
    }
    // Comes last, since the steps above still read the connection and player from the proxy.
    proxy->Clear();
    ZVDebugger::Info("[StopCommand] the observer session stopped");
}

// The wearer did not start this stop, so a dialog explains it; for stops made here StatusUI shows
// its own text.
void StopCommand::RemoteStop() {
    LocalStop();
    ShowDialog("tview_over_and_break");
}

}  // namespace dirudu::observer
