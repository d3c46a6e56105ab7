#pragma once
// Follows the share engine's channel for the observer session: the observer's camera picture is
// received while a session with the blender option runs, and invitations queued during a session
// are offered again once it is over. Main thread.
#include <cstdint>
#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "framework/account/AccountUserData.h"
#include "mvc/Mediator.h"

namespace dirudu::observer {

class AgoraVideoReceiver;

class ThirdObserverMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "ThirdObserverMediator";

    ThirdObserverMediator() : mvc::Mediator(NAME) {}

    void OnRegister() override;
    void OnRemove() override;

    // Offers the oldest queued invitation one frame later, unless a session runs.
    void TryProcessCachedInvitation();

    void OnChannelUserJoinEvent(std::uint32_t uid, AccountUserDataPtr userData, bool isChannelOwner, bool isSelf);
    void OnChangeUserLeaveEvent(std::uint32_t uid, bool isChannelOwner);
    void OnInChannelEvent(std::uint32_t uid, bool isChannelOwner, bool join);

    const std::shared_ptr<AgoraVideoReceiver>& RemoteVideoReceiver() const { return mRemoteVideoReceiver; }
    std::uint32_t RemoteUID() const { return mRemoteUID; }

private:
    void OnRecvRemoteTexture(const engine::Ref<engine::Texture2D>& texture);
    void DisposeReceiver();

    std::shared_ptr<AgoraVideoReceiver> mRemoteVideoReceiver;
    int mTextureToken = 0;
    std::uint32_t mRemoteUID = 0;
    bool mSubscribed = false;
};

}  // namespace dirudu::observer
