#pragma once
// The observer session as the wearer's side holds it: who films, the room request's options, the
// invitations that came while a session ran, the room link and the renderer. A session is active
// exactly while its key is set. Main thread.
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "apps/share/observer/ThirdObserverSignals.h"
#include "mvc/Proxy.h"

namespace dirudu::observer {

class IConnection;
class ServerPlayer;

class ThirdObserverProxy : public mvc::Proxy {
public:
    static constexpr const char* NAME = "THIRDOBSERVER_PROXY";

    enum class Status : std::uint8_t { EST_IDLE = 0, EST_RECORDING = 1 };

    ThirdObserverProxy() : mvc::Proxy(NAME) {}

    const std::string& SessionKey() const { return mSessionKey; }
    const std::string& RemoteUserId() const { return mRemoteUserId; }
    const std::string& RemoteUserName() const { return mRemoteUserName; }
    float StartRecordingTime() const { return mStartRecordingTime; }
    const std::shared_ptr<IConnection>& Connection() const { return mObservingConn; }
    void SetConnection(std::shared_ptr<IConnection> connection) { mObservingConn = std::move(connection); }
    const std::shared_ptr<ServerPlayer>& GetServerPlayer() const { return mServerPlayer; }
    void SetServerPlayer(std::shared_ptr<ServerPlayer> player) { mServerPlayer = std::move(player); }
    bool EnableRecordAudio() const { return mEnableRecordAudio; }
    void SetEnableRecordAudio(bool value) { mEnableRecordAudio = value; }
    bool UseGlassesBlender() const { return mUseGlassesBlender; }
    void SetUseGlassesBlender(bool value) { mUseGlassesBlender = value; }

    bool IsInSession() const { return !mSessionKey.empty(); }
    bool IsRecording() const { return mStatus == Status::EST_RECORDING; }
    // Whether a signal's sender, as the messaging server stamped it, is the session's observer.
    bool IsRemoteUser(const std::string& senderId) const { return IsInSession() && senderId == mRemoteUserId; }

    void UpdateSessionData(const std::string& sessionKey, const std::string& userId, const std::string& userName);
    void OnStartRecord();
    void CacheInvitation(InviteRequestMessage invitation) { mCachedInvitation.push_back(std::move(invitation)); }
    std::optional<InviteRequestMessage> PopCachedInvitaion();
    // The first queued invitation with the key, sent by fromUser when one is named.
    bool RemoveCachedInvitaion(const std::string& sessionKey, const std::string& fromUser = {});
    std::size_t CachedInvitationCount() const { return mCachedInvitation.size(); }
    // Ends the session's data; the options and the queued invitations stay.
    void Clear();

    // The process's observer proxy, or none while the observer module is not loaded.
    static std::shared_ptr<ThirdObserverProxy> Find();

private:
    std::string mSessionKey;
    std::string mRemoteUserId;
    std::string mRemoteUserName;
    Status mStatus = Status::EST_IDLE;
    bool mEnableRecordAudio = false;
    bool mUseGlassesBlender = false;
    std::deque<InviteRequestMessage> mCachedInvitation;
    float mStartRecordingTime = 0.0f;
    std::shared_ptr<IConnection> mObservingConn;
    std::shared_ptr<ServerPlayer> mServerPlayer;
};

}  // namespace dirudu::observer
