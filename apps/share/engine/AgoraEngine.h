#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "apps/share/engine/AgoraServer.h"
#include "apps/share/engine/AgoraUserDataExt.h"
#include "apps/share/engine/IVideoShareProvider.h"
#include "apps/share/engine/ShareEvent.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/account/AccountUserData.h"
#include "framework/events/EventCenter.h"
#include "framework/files/SceneSingleton.h"

namespace vendor {
class RtcEngine;
struct RtcStats;
enum class RtcConnectionState;
}  // namespace vendor

namespace dirudu {

class AgoraAudioPlayback;
class ZVAudioCapture;
class ZVStreamAudioPlayer;

// How far sharing is from ready; the names are logged when a share is refused.
enum class ShareInitStep {
    None = 0,
    LoginAuth0 = 1,
    GetAccessToken = 2,
    InitEngine = 3,  // no transition enters it
    GetUserData = 4,
    GetUserDataCallback = 5,
    GetIMSig = 6,
    LoginIM = 7,
    LoginIMFail = 8,
    Finish = 9,
};
const char* ShareInitStepName(ShareInitStep step);

// The one way into the real-time video channel, for every kind of share: the readiness chain
// (account login, access token, own profile, messaging login), creating a channel as its owner or
// joining one as a guest, the tables of who is in it, token renewal, errors and leaving. One
// component is placed in the scene; the SDK's events arrive in its frame step, so everything runs
// on the main thread (only the events' subscriptions may come from other threads).
//
// The access token, the own account id and e-mail address are the process's, taken over when the
// chain passes; when the account manager reports another user (or none), the engine leaves its
// channel and runs the chain again from the account login.
class AgoraEngine : public SceneSingleton<AgoraEngine> {
public:
    using ResultCallback = std::function<void(bool)>;

    AgoraEngine();
    ~AgoraEngine() override;

    static constexpr int ChannelNumberMax = 8;
    // Seconds a dropped owner has to come back.
    static constexpr int kOwnerOfflineSeconds = 60;
    // Seconds after the last reservation at which all lapse.
    static constexpr float kReservationSeconds = 30.0f;

    // The share identity; the access token is taken over again by each engine of the run.
    static std::string AccessToken;
    static std::string LoginUserId;
    static std::string MyEmail;

    // Where the channel relay listens; set at start-up before the first engine is made.
    static void SetRelay(std::string host, int port);
    static const std::string& RelayHost();
    static int RelayPort();

    // --- readiness ---
    void TryInit();
    // True in Finish; otherwise pushes the chain on and answers false.
    bool SufficeConditions();
    ShareInitStep InitStep() const { return m_InitStep; }
    void SetInitStep(ShareInitStep step) { m_InitStep = step; }

    // --- channel (callbacks may be empty) ---
    void JoinChannelShareScreen(ResultCallback callback);
    void JoinChannelShareMicroPhone(ResultCallback callback);
    void JoinChannelThirdObserver(bool enableAudio, bool useGlassesBlender, ResultCallback callback);
    // A guest's join with a channel token the caller got for that channel.
    void JoinChannel(const std::string& channelName, const std::string& token);
    // Nothing (and no callback) outside a channel; the callback gets true at the leave.
    void LeaveChannel(ResultCallback leaveChannelCallback);

    // --- users ---
    bool TryAddOneInChannel(const std::string& userId);
    void AddChannelUser(std::uint32_t uid, AccountUserDataPtr userData, bool isMaster);
    // The current channel name; a new random one when there is none.
    std::string GetChannelName();
    bool IsHomeowner() const { return mIsHomeowner; }

    // --- picture source and media ---
    // Another provider throws the share textures away and reconfigures the encoder.
    void SetVideoShareProvider(IVideoShareProvider* provider);
    IVideoShareProvider* VideoShareProvider() const { return mVideoShareProvider; }
    void SetVideoEncoderConfiguration();
    // "width x height" of the table's entry; none (logged) for an index outside it.
    std::optional<std::string> SetDimension(int dim);
    void DestroyShareTexture();
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    int FrameRate() const { return mFrameRate; }
    void SetFrameRate(int value);
    int MinFrameRate() const { return mMinFrameRate; }
    void SetMinFrameRate(int value);
    int Bitrate() const { return mBitrate; }
    void SetBitrate(int value);
    int MinBitrate() const { return mMinBitrate; }
    void SetMinBitrate(int value);
    const engine::Ref<engine::Texture2D>& ShareTex() const { return shareTex; }
    const engine::Ref<engine::RenderTexture>& ShareRT() const { return shareRT; }
    // The push routine's clock, milliseconds since 1970 UTC; the client clock unless set.
    void SetPushClock(std::function<std::int64_t()> clock) { m_PushClock = std::move(clock); }

    // The SDK's result; 0 records the flag.
    int MuteRemoteAudioStream(std::uint32_t uid, bool mute);
    int MuteLocalAudioStream(bool mute);
    // True for a user without a record.
    bool IsMutedAudio(std::uint32_t uid) const;
    AgoraUserDataExtPtr GetUserDataExt(std::uint32_t uid) const;
    const std::map<std::uint32_t, AgoraUserDataExtPtr>& AgoraUserDataExtDic() const { return m_AgoraUserDataExtDic; }

    void CreateAudioCapture();
    void StartAudioCapture();
    void StopAudioCapture();
    void StartAudioPlayer();
    void StopAudioPlayer();
    const std::shared_ptr<ZVAudioCapture>& AudioCapture() const { return m_AudioCapture; }
    bool AudioPlayerRunning() const;

    static std::string ErrorCodeToString(int code);
    // `length` letters "a"-"z".
    static std::string GetRandomString(int length);

    // --- state ---
    const std::string& AppId() const { return APP_ID; }
    bool InRoom() const { return mInRoom; }
    const std::string& ChannelName() const { return mChannelName; }
    std::uint32_t UId() const { return mUid; }
    std::uint32_t ChannelOwnerUid() const { return mChannelOwnerUid; }
    const std::string& ChannelOwnerAccountId() const { return m_ChannelOwnerAccountId; }
    void SetChannelOwnerAccountId(std::string id) { m_ChannelOwnerAccountId = std::move(id); }
    int CurrentShareMaxNumber() const { return m_CurrentShareMaxNumber; }
    void SetCurrentShareMaxNumber(int value) { m_CurrentShareMaxNumber = value; }
    const std::map<std::uint32_t, AccountUserDataPtr>& AgoraUserDataDic() const { return m_AgoraUserDataDic; }
    const std::map<std::uint32_t, AccountUserDataPtr>& AgoraOfflineDataDic() const { return m_AgoraOfflineDataDic; }
    const std::set<std::uint32_t>& ChannelUidList() const { return mChannelUidList; }
    const std::vector<std::string>& WillJoinUserIdList() const { return m_WillJoinUserIdList; }
    AccountUserDataPtr SelfUserData() const { return m_SelfUserData; }
    vendor::RtcEngine* RtcEngine() const { return mRtcEngine.get(); }

    // The local user entered (join true) or left a channel: (uid, isChannelOwner, join).
    ShareEvent<std::uint32_t, bool, bool> OnInChannelEvent;
    // A user, or the local one (isSelf), is in the channel with a known profile.
    ShareEvent<std::uint32_t, AccountUserDataPtr, bool, bool> OnChannelUserJoinEvent;
    // (uid, isChannelOwner) left.
    ShareEvent<std::uint32_t, bool> OnChangeUserLeaveEvent;
    ShareEvent<> OnConnectionLostEvent;

    // --- the SDK's events, as it delivers them ---
    void OnLocalUserRegisteredHandler(std::uint32_t uid, const std::string& userAccount);
    void OnJoinChannelSuccessHandler(const std::string& channelName, std::uint32_t uid, int elapsed);
    void OnReJoinChannelSuccessHandler(const std::string& channelName, std::uint32_t uid, int elapsed);
    void OnLeaveChannelHandler();
    void OnSDKWarning(int code, const std::string& message);
    void OnSDKError(int code, const std::string& message);
    void OnConnectionLost();
    void OnConnectionStateChanged(vendor::RtcConnectionState state, int reason);
    void OnUserJoined(std::uint32_t uid, int elapsed);
    void OnUserOffLine(std::uint32_t uid, int reason);
    void OnRequestToken();
    void OnTokenPrivilegeWillExpire(const std::string& token);
    void OnRtcStats(const vendor::RtcStats& stats);
    void OnUserMutedAudioHander(std::uint32_t uid, bool muted);
    void OnNetworkQuality(std::uint32_t uid, int txQuality, int rxQuality);
    void OnRemoteVideoStats(const vendor::RtcRemoteVideoStats& stats);
    // A guest's windows of the share it joined, by the share's kind.
    void MakeUserShareView();
    void OnRemoteAudioStats(const vendor::RtcRemoteAudioStats& stats);
    void OnLocalVideoStats(const vendor::RtcLocalVideoStats& stats);
    void OnLocalAudioStats(const vendor::RtcLocalAudioStats& stats);

    // The user-list signal's text (message id 10011) for a list of channel users.
    static std::string UserListMessage(const std::vector<std::tuple<std::uint32_t, AccountUserDataPtr, bool>>& users);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    enum class CreateMode { ShareScreen, MicroPhone, ThirdObserver };
    struct CreateRequest {
        CreateMode mode = CreateMode::ShareScreen;
        bool enableAudio = false;
        bool useGlassesBlender = false;
        ResultCallback callback;
    };

    void Init();
    void CheckLoginAuth0();
    void TokenCallback(bool result, std::string token);
    void CheckAccessToken(const std::string& token);
    void InitEngine();
    void CheckUserData();
    void UserInfoCallback(AccountUserDataPtr userData);
    void CheckLoginIM();
    void OnAccountUserChanged(std::string userId);

    void CreateChannel(CreateRequest request);
    void ApplyJoinSettings(const CreateRequest* owner);
    void SyncChannelUserInfo(std::uint32_t uid, const AccountUserDataPtr& userData);
    void SendMessage(const std::string& userId, const std::string& text);
    void CorrectedChannelNumber();
    void RemoveOfflineUser(std::uint32_t uid);
    engine::Routine AsyncCheckChannelOwnerOffline(std::uint32_t uid);
    void ReNewToken();
    void RaiseMaxNumber();
    void OnShareWebViewClose(const std::any& sender, const EventCenter::Args& args);
    void Quit();
    engine::Routine PushShareData();
    void PushOnce(std::int64_t now);
    void AddUserDataExt(std::uint32_t uid, bool isSelf);

    std::string APP_ID;
    std::unique_ptr<vendor::RtcEngine> mRtcEngine;
    bool mInRoom = false;
    std::string mChannelName;
    std::uint32_t mUid = 0;
    std::uint32_t mChannelOwnerUid = 0;
    std::string m_ChannelOwnerAccountId;
    bool mIsHomeowner = false;
    int mDelayActionId = -1;
    int m_CurrentShareMaxNumber = 0;
    std::vector<std::string> m_WillJoinUserIdList;
    std::set<std::uint32_t> mChannelUidList;
    std::map<std::uint32_t, AccountUserDataPtr> m_AgoraUserDataDic;
    std::map<std::uint32_t, AccountUserDataPtr> m_AgoraOfflineDataDic;
    std::map<std::uint32_t, bool> m_AgoraMutedRemoteAudioDic;
    AccountUserDataPtr m_SelfUserData;
    ShareInitStep m_InitStep = ShareInitStep::None;
    // This engine took the account's access token over (into the shared AccessToken).
    bool m_AccessTokenTaken = false;
    ResultCallback onCreateChannelEvent;
    ResultCallback onLeaveChannelEvent;
    IVideoShareProvider* mVideoShareProvider = nullptr;
    // The account the chain last ran for; another one restarts it.
    std::string m_ChainUserId;
    bool m_Quit = false;
    std::uint64_t m_SettingsToken = 0;

    // media
    engine::Ref<engine::Texture2D> shareTex;
    engine::Ref<engine::RenderTexture> shareRT;
    int mWidth = 1280;
    int mHeight = 720;
    int mFrameRate = 24;
    int mMinFrameRate = -1;
    int mBitrate = 0;
    int mMinBitrate = -1;
    std::shared_ptr<ZVAudioCapture> m_AudioCapture;
    std::shared_ptr<ZVStreamAudioPlayer> m_AudioPlayer;
    float m_RecordMicVolume = 5.0f;
    float m_RecordAppVolume = 1.0f;
    std::unique_ptr<AgoraAudioPlayback> m_AudioPlayerThread;
    std::mutex m_AudioPlayerLock;
    std::int64_t m_LastPushTime = 0;
    std::vector<std::uint8_t> m_AudioRawData;
    std::vector<std::uint8_t> m_FramePixels;
    std::function<std::int64_t()> m_PushClock;
    bool m_PushStarted = false;
    // The microphone is asked for once per channel.
    bool m_MicrophoneAsked = false;
    std::map<std::uint32_t, AgoraUserDataExtPtr> m_AgoraUserDataExtDic;
    static constexpr std::pair<int, int> dimensions[5] = {{2560, 1440}, {1920, 1080}, {1280, 720}, {960, 540}, {640, 360}};
};

}  // namespace dirudu
