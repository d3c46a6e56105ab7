/*
 * Ties the share engine's channel events to the running observer session. A user who joins gets a
 * video receiver when the proxy reports a session with the blender option, and each texture from
 * it is handed to the proxy's server player until the receiver is disposed of. Separately, a
 * queued invitation is popped from the proxy and sent back through the facade as an ordinary
 * invite notification.
 */
#include "apps/share/observer/ThirdObserverMediator.h"

#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/observer/AgoraVideoReceiver.h"
#include "apps/share/observer/ServerPlayer.h"
#include "apps/share/observer/ThirdObserverProxy.h"
#include "apps/share/observer/ThirdObserverSignals.h"
#include "engine/render/Texture2D.h"
#include "framework/scheduler/Scheduler.h"
#include "mvc/Facade.h"

namespace dirudu::observer {

void ThirdObserverMediator::OnRegister() {
    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    // Without an engine nothing is subscribed and mSubscribed stays false, so OnRemove leaves the
    // events alone.
    if (!share) return;
    share->OnChannelUserJoinEvent.Add({this, &ThirdObserverMediator::OnChannelUserJoinEvent});
    share->OnChangeUserLeaveEvent.Add({this, &ThirdObserverMediator::OnChangeUserLeaveEvent});
    share->OnInChannelEvent.Add({this, &ThirdObserverMediator::OnInChannelEvent});
    mSubscribed = true;
}

void ThirdObserverMediator::OnRemove() {
    if (mSubscribed) {
        if (engine::Ref<AgoraEngine> share = AgoraEngine::Instance()) {
            share->OnChannelUserJoinEvent.Remove({this, &ThirdObserverMediator::OnChannelUserJoinEvent});
            share->OnChangeUserLeaveEvent.Remove({this, &ThirdObserverMediator::OnChangeUserLeaveEvent});
            share->OnInChannelEvent.Remove({this, &ThirdObserverMediator::OnInChannelEvent});
        }
        mSubscribed = false;
    }
    DisposeReceiver();
}

void ThirdObserverMediator::OnChannelUserJoinEvent(std::uint32_t uid, AccountUserDataPtr, bool, bool isSelf) {
    if (uid == 0 || isSelf) return;
    // Recorded ahead of the session check, so RemoteUID() names the last user to join even when no
    // receiver is made.
    mRemoteUID = uid;
    const std::shared_ptr<ThirdObserverProxy> proxy = ThirdObserverProxy::Find();
    if (!proxy || !proxy->IsInSession() || !proxy->UseGlassesBlender()) return;
    // A second user's receiver replaces the first, whose buffer would otherwise stay for good.
    DisposeReceiver();
    mRemoteVideoReceiver = std::make_shared<AgoraVideoReceiver>();
    // Listening starts before the receiver is enabled, so no texture delivered after that goes
    // unheard. The callback captures a bare this, which is why DisposeReceiver unlistens before it
    // lets the receiver go.
    mTextureToken = mRemoteVideoReceiver->ListenReceiveTexture(
        [this](const engine::Ref<engine::Texture2D>& texture) { OnRecvRemoteTexture(texture); });
    mRemoteVideoReceiver->Initialize();
    mRemoteVideoReceiver->SetForUser(uid);
    mRemoteVideoReceiver->SetEnable(true);
}

void ThirdObserverMediator::OnChangeUserLeaveEvent(std::uint32_t, bool) { DisposeReceiver(); }

void ThirdObserverMediator::OnInChannelEvent(std::uint32_t, bool, bool) {}

void ThirdObserverMediator::OnRecvRemoteTexture(const engine::Ref<engine::Texture2D>& texture) {
    // Looked up for each texture, since the proxy's Clear() can drop the player while the receiver
    // still delivers; such a texture is ignored.
    const std::shared_ptr<ThirdObserverProxy> proxy = ThirdObserverProxy::Find();
    if (proxy && proxy->GetServerPlayer()) proxy->GetServerPlayer()->SetRemoteTexture(texture);
}

void ThirdObserverMediator::DisposeReceiver() {
    if (!mRemoteVideoReceiver) return;
    mRemoteVideoReceiver->UnlistenReceiveTexture(mTextureToken);
    mRemoteVideoReceiver->Dispose();
    mRemoteVideoReceiver.reset();
}

void ThirdObserverMediator::TryProcessCachedInvitation() {
    const std::shared_ptr<ThirdObserverProxy> proxy = ThirdObserverProxy::Find();
    if (!proxy || proxy->IsInSession()) return;
    // One call takes one invitation: with three queued, the first is sent and two stay.
    std::optional<InviteRequestMessage> invitation = proxy->PopCachedInvitaion();
    if (!invitation) return;
    const std::string body = invitation->ToJson();
    const std::string sender = invitation->userId;
    // The task copies its strings and holds no pointer to the mediator. A frame later the facade
    // may be gone, hence the HasCore test.
    Scheduler::DelayFrame(1, [body, sender] {
        if (mvc::Facade::HasCore(ThirdObserverCommand::FacadeName))
            mvc::Facade::GetInstance(ThirdObserverCommand::FacadeName)
                ->SendNotification(ThirdObserverCommand::Command_InviteRequest, body, sender);
    });
}

}  // namespace dirudu::observer
