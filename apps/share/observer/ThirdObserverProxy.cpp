/*
 * Keeps the data of one observer session and the queue of invitations waiting behind it.
 * UpdateSessionData opens a session by setting a non-empty key, OnStartRecord marks it as
 * recording, and Clear ends it, while the queue is first in, first out and outlives the session.
 */
#include "apps/share/observer/ThirdObserverProxy.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "mvc/Facade.h"

namespace dirudu::observer {

void ThirdObserverProxy::UpdateSessionData(const std::string& sessionKey, const std::string& userId, const std::string& userName) {
    mSessionKey = sessionKey;
    mRemoteUserId = userId;
    mRemoteUserName = userName;
}

void ThirdObserverProxy::OnStartRecord() {
    mStatus = Status::EST_RECORDING;
    mStartRecordingTime = engine::Time::realtimeSinceStartup();
}

std::optional<InviteRequestMessage> ThirdObserverProxy::PopCachedInvitaion() {
    if (mCachedInvitation.empty()) return std::nullopt;
    InviteRequestMessage oldest = std::move(mCachedInvitation.front());
    mCachedInvitation.pop_front();
    return oldest;
}

bool ThirdObserverProxy::RemoveCachedInvitaion(const std::string& sessionKey, const std::string& fromUser) {
    // At most one entry goes per call, the oldest match; a duplicate with the same key stays
    // queued. An empty fromUser matches any sender.
    const auto found = std::find_if(mCachedInvitation.begin(), mCachedInvitation.end(), [&](const InviteRequestMessage& invitation) {
        return invitation.sessionKey == sessionKey && (fromUser.empty() || invitation.userId == fromUser);
    });
    if (found == mCachedInvitation.end()) return false;
    mCachedInvitation.erase(found);
    return true;
}

void ThirdObserverProxy::Clear() {
    mSessionKey.clear();
    mRemoteUserId.clear();
    mRemoteUserName.clear();
    mStatus = Status::EST_IDLE;
    mStartRecordingTime = 0.0f;
    // Only the proxy's own references are dropped; a link or player held elsewhere lives on until
    // its last owner lets go.
    mObservingConn.reset();
    mServerPlayer.reset();
}

std::shared_ptr<ThirdObserverProxy> ThirdObserverProxy::Find() {
    // HasCore is asked first, so the lookup only goes to a facade that already exists.
    if (!mvc::Facade::HasCore(ThirdObserverCommand::FacadeName)) return nullptr;
    return mvc::Facade::GetInstance(ThirdObserverCommand::FacadeName)->RetrieveProxy<ThirdObserverProxy>(NAME);
}

}  // namespace dirudu::observer
