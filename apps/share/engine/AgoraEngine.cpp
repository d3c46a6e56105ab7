#include "apps/share/engine/AgoraEngine.h"

#include <algorithm>
#include <random>
#include <tuple>
#include <utility>

#include <nlohmann/json.hpp>

#include "apps/share/signals/IMMessageData.h"
#include "apps/share/signals/ShareIMSDK.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "foundation/singleton/SingletonSupport.h"
#include "foundation/timing/DelayActionManager.h"
#include "framework/account/AccountManager.h"
#include "framework/account/AgoraChannelUserData.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "framework/uikit/LocalizedText.h"
#include "home/dialogs/MessageDialog_Common.h"
#include "home/shell/window/MovableWidget.h"
#include "sdk/core/ZVDebugger.h"
#include "vendor/rtc/RtcEngine.h"

namespace dirudu {
namespace {

constexpr int kDissolvedChannel = 123;
constexpr int kAudioRate = 16000;
constexpr const char* kEventShareOpen = "Event_Share_Open";

struct RelayAddress {
    std::string host = "127.0.0.1";
    int port = 0;
};
RelayAddress& Relay() {
    static RelayAddress s_Relay;
    return s_Relay;
}
const char* BoolText(bool value) { return value ? "True" : "False"; }

// The identity of a run, so that a new engine run starts without the previous one's account.
std::uint64_t& IdentityRun() {
    static std::uint64_t s_Run = 0;
    return s_Run;
}

}  // namespace

std::string AgoraEngine::AccessToken;
std::string AgoraEngine::LoginUserId;
std::string AgoraEngine::MyEmail;

const char* ShareInitStepName(ShareInitStep step) {
    switch (step) {
        case ShareInitStep::None: return "None";
        case ShareInitStep::LoginAuth0: return "LoginAuth0";
        case ShareInitStep::GetAccessToken: return "GetAccessToken";
        case ShareInitStep::InitEngine: return "InitEngine";
        case ShareInitStep::GetUserData: return "GetUserData";
        case ShareInitStep::GetUserDataCallback: return "GetUserDataCallback";
        case ShareInitStep::GetIMSig: return "GetIMSig";
        case ShareInitStep::LoginIM: return "LoginIM";
        case ShareInitStep::LoginIMFail: return "LoginIMFail";
        case ShareInitStep::Finish: return "Finish";
    }
    return "Unknown";
}

void AgoraEngine::SetRelay(std::string host, int port) {
    Relay().host = std::move(host);
    Relay().port = port;
}

// ---------------------------------------------------------------- life

AgoraEngine::AgoraEngine() = default;
AgoraEngine::~AgoraEngine() = default;

void AgoraEngine::Awake() {
    SceneSingleton<AgoraEngine>::Awake();
    const std::uint64_t run = singleton_detail::CurrentRun();
    if (run != 0 && run != IdentityRun()) {
        IdentityRun() = run;
        AccessToken.clear();
        LoginUserId.clear();
        MyEmail.clear();
    }
}

void AgoraEngine::Start() {
    if (Instance().Get() != this) return;  // a second copy on its way out
    APP_ID = SharedSettings::AgoraAppId();
    TryInit();
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->AddEventListener(Constant::Event_WebViewModule_OnCloseNativeWebView,
                              EventCenter::Handler(this, &AgoraEngine::OnShareWebViewClose));
    if (engine::Ref<SharedSettings> settings = SharedSettings::Instance()) {
        engine::Ref<AgoraEngine> self(this);
        m_SettingsToken = settings->PropertyChanged.Subscribe([self](BaseSettings&, const SettingChangedEventArgs& e) {
            if (!self || e.PropertyName != SharedSettings::k_Auth0UserId) return;
            const std::string userId = SharedSettings::Auth0UserId();
            if (userId != self->m_ChainUserId) self->OnAccountUserChanged(userId);
        });
    }
}

void AgoraEngine::Update() {
    if (mRtcEngine) mRtcEngine->Poll();
}

void AgoraEngine::OnApplicationQuit() { Quit(); }

void AgoraEngine::OnDestroy() {
    const bool registered = Instance().Get() == this;
    SceneSingleton<AgoraEngine>::OnDestroy();
    if (!registered) return;
    AccountManager::Instance().RemoveTokenListener(AccountManager::TokenCallback(this, &AgoraEngine::TokenCallback));
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->RemoveEventListener(Constant::Event_WebViewModule_OnCloseNativeWebView,
                                 EventCenter::Handler(this, &AgoraEngine::OnShareWebViewClose));
    if (m_SettingsToken != 0)
        if (engine::Ref<SharedSettings> settings = SharedSettings::Instance()) settings->PropertyChanged.Unsubscribe(m_SettingsToken);
    if (mDelayActionId != -1)
        if (engine::Ref<DelayActionManager> timers = DelayActionManager::Instance()) timers->RemoveDelayEvent(mDelayActionId);
    Quit();
}

void AgoraEngine::Quit() {
    if (m_Quit) return;
    m_Quit = true;
    mVideoShareProvider = nullptr;
    if (mRtcEngine) {
        if (mInRoom) mRtcEngine->LeaveChannel();
        mRtcEngine.reset();
    }
    if (ShareIMSDK::Instance().Initialised()) {
        ShareIMSDK::Logout();
        ShareIMSDK::UnInit();
    }
}

// ---------------------------------------------------------------- readiness

void AgoraEngine::TryInit() {
    switch (m_InitStep) {
        case ShareInitStep::None: Init(); break;
        case ShareInitStep::LoginAuth0: CheckLoginAuth0(); break;
        case ShareInitStep::GetUserDataCallback:
            if (!m_SelfUserData) CheckUserData();
            break;
        case ShareInitStep::LoginIMFail: CheckLoginIM(); break;
        default: break;
    }
}

bool AgoraEngine::SufficeConditions() {
    if (m_InitStep == ShareInitStep::Finish) return true;
    TryInit();
    return false;
}

void AgoraEngine::Init() { CheckLoginAuth0(); }

void AgoraEngine::CheckLoginAuth0() {
    AccountManager& accounts = AccountManager::Instance();
    ZVDebugger::Info(std::string("[share] AccountManager.Instance.IsLogined = ") + BoolText(accounts.IsLogined()));
    m_InitStep = ShareInitStep::LoginAuth0;
    if (!accounts.IsLogined()) return;
    if (accounts.accessToken().empty()) {
        accounts.AddTokenListener(AccountManager::TokenCallback(this, &AgoraEngine::TokenCallback));
        accounts.CheckAccountState();
        return;
    }
    CheckAccessToken(accounts.accessToken());
}

void AgoraEngine::TokenCallback(bool result, std::string token) {
    if (!result) return;
    // Removed first: the chain may go on to ask the account manager again.
    AccountManager::Instance().RemoveTokenListener(AccountManager::TokenCallback(this, &AgoraEngine::TokenCallback));
    CheckAccessToken(token);
}

void AgoraEngine::CheckAccessToken(const std::string& token) {
    m_InitStep = ShareInitStep::GetAccessToken;
    if (!AccessToken.empty()) return;
    AccessToken = token;
    MyEmail = SharedSettings::Auth0Email();
    m_ChainUserId = SharedSettings::Auth0UserId();
    InitEngine();
    CheckUserData();
}

void AgoraEngine::InitEngine() {
    if (mRtcEngine || m_Quit) return;
    vendor::RtcEngineContext context;
    context.AppId = APP_ID;
    context.RelayHost = Relay().host;
    context.RelayPort = Relay().port;
    mRtcEngine = std::make_unique<vendor::RtcEngine>(std::move(context));
    ZVDebugger::Info("[share] InitEngine");
    mRtcEngine->SetChannelProfile(vendor::RtcChannelProfile::LiveBroadcasting);
    mRtcEngine->SetClientRole(vendor::RtcClientRole::Broadcaster);
    mRtcEngine->EnableAudio();
    mRtcEngine->EnableVideo();
    mRtcEngine->SetAudioProfile(vendor::RtcAudioProfile::Default, vendor::RtcAudioScenario::Meeting);
    ZVDebugger::Info("[share] InitEngine Regist event");
    // The SDK calls these only inside Poll, from this component's frame step.
    vendor::RtcEventHandler handler;
    handler.OnLocalUserRegistered = [this](std::uint32_t uid, const std::string& account) {
        OnLocalUserRegisteredHandler(uid, account);
    };
    handler.OnJoinChannelSuccess = [this](const std::string& channel, std::uint32_t uid, int elapsed) {
        OnJoinChannelSuccessHandler(channel, uid, elapsed);
    };
    handler.OnRejoinChannelSuccess = [this](const std::string& channel, std::uint32_t uid, int elapsed) {
        OnReJoinChannelSuccessHandler(channel, uid, elapsed);
    };
    handler.OnLeaveChannel = [this](const vendor::RtcStats&) { OnLeaveChannelHandler(); };
    handler.OnWarning = [this](int code, const std::string& message) { OnSDKWarning(code, message); };
    handler.OnError = [this](int code, const std::string& message) { OnSDKError(code, message); };
    handler.OnConnectionLost = [this] { OnConnectionLost(); };
    handler.OnUserJoined = [this](std::uint32_t uid, int elapsed) { OnUserJoined(uid, elapsed); };
    handler.OnUserOffline = [this](std::uint32_t uid, int reason) { OnUserOffLine(uid, reason); };
    handler.OnRequestToken = [this] { OnRequestToken(); };
    handler.OnTokenPrivilegeWillExpire = [this](const std::string& token) { OnTokenPrivilegeWillExpire(token); };
    handler.OnRtcStats = [this](const vendor::RtcStats& stats) { OnRtcStats(stats); };
    handler.OnConnectionStateChanged = [this](vendor::RtcConnectionState state, int reason) {
        OnConnectionStateChanged(state, reason);
    };
    mRtcEngine->SetEventHandler(std::move(handler));
}

void AgoraEngine::CheckUserData() {
    m_InitStep = ShareInitStep::GetUserData;
    AccountManager& accounts = AccountManager::Instance();
    if (AccountUserDataPtr held = accounts.accountUserData()) {
        UserInfoCallback(held);
        return;
    }
    engine::Ref<AgoraEngine> self(this);
    AgoraServer::Instance().GetCurrentUserData([self](AccountUserDataPtr profile) {
        if (self) self->UserInfoCallback(std::move(profile));
    });
    accounts.CheckAccountState();
}

void AgoraEngine::UserInfoCallback(AccountUserDataPtr userData) {
    // The profile listener stays registered: a later report must not take a finished chain back.
    if (m_SelfUserData) return;
    m_InitStep = ShareInitStep::GetUserDataCallback;
    if (!userData) return;
    m_SelfUserData = std::move(userData);
    LoginUserId = m_SelfUserData->UserId();
    ZVDebugger::Info("[share] myself:  LoginUserId==" + LoginUserId + " MyEmail=" + MyEmail);
    CheckLoginIM();
}

void AgoraEngine::CheckLoginIM() {
    if (!m_SelfUserData) return;
    ShareIMSDK::Init();
    ShareIMSDK::Login();
}

void AgoraEngine::OnAccountUserChanged(std::string userId) {
    ZVDebugger::Info(std::string("[share] the signed-in account changed, sharing starts again; signed in: ") +
                     BoolText(!userId.empty()));
    if (onCreateChannelEvent) std::exchange(onCreateChannelEvent, nullptr)(false);
    LeaveChannel(nullptr);
    if (ShareIMSDK::Instance().Initialised()) ShareIMSDK::Logout();
    AccessToken.clear();
    LoginUserId.clear();
    MyEmail.clear();
    m_SelfUserData = nullptr;
    m_ChainUserId = userId;
    AccountManager::Instance().OnUserChanged();
    CheckLoginAuth0();
}

// ---------------------------------------------------------------- channel

std::string AgoraEngine::GetRandomString(int length) {
    std::random_device seed;
    std::mt19937 generator(seed());
    std::uniform_int_distribution<int> letter('a', 'z');
    std::string text;
    for (int i = 0; i < length; ++i) text.push_back(static_cast<char>(letter(generator)));
    return text;
}

std::string AgoraEngine::GetChannelName() {
    if (mChannelName.empty()) mChannelName = GetRandomString(10);
    return mChannelName;
}

void AgoraEngine::JoinChannelShareScreen(ResultCallback callback) {
    CreateChannel({CreateMode::ShareScreen, false, false, std::move(callback)});
}

void AgoraEngine::JoinChannelShareMicroPhone(ResultCallback callback) {
    CreateChannel({CreateMode::MicroPhone, false, false, std::move(callback)});
}

void AgoraEngine::JoinChannelThirdObserver(bool enableAudio, bool useGlassesBlender, ResultCallback callback) {
    ScreenShareProxy::k_ShareType = ShareType::ThirdObserver;
    CreateChannel({CreateMode::ThirdObserver, enableAudio, useGlassesBlender, std::move(callback)});
}

void AgoraEngine::CreateChannel(CreateRequest request) {
    if (!mRtcEngine) {
        ZVDebugger::Error("[share] JoinChannelShareScreen mRtcEngine==null");
        if (request.callback) request.callback(false);
        return;
    }
    if (mInRoom) {
        ZVDebugger::Error("[share] JoinChannelShareScreen already in room");
        if (request.callback) request.callback(false);
        return;
    }
    const std::string name = GetChannelName();
    engine::Ref<AgoraEngine> self(this);
    AgoraServer::Instance().ExistChannel(
        APP_ID, name,
        [self, request](const std::string& channelName, const std::optional<AgoraChannelUserHttpsBack>& reply) mutable {
            if (!self) return;
            if (channelName.empty() || channelName != self->mChannelName || !reply) {
                if (request.callback) request.callback(false);
                return;
            }
            if (!reply->success) return;
            if (reply->data.channel_exist) {
                self->mChannelName.clear();
                self->CreateChannel(std::move(request));
                return;
            }
            AgoraServer::Instance().GetAgoraJoinChannelToken(
                AccessToken, self->mChannelName,
                [self, request](const std::string& tokenChannel, const std::string& token) {
                    if (!self) return;
                    if (tokenChannel.empty()) {
                        if (request.callback) request.callback(false);
                        return;
                    }
                    if (tokenChannel != self->mChannelName || !self->mRtcEngine) return;
                    self->m_ChannelOwnerAccountId = LoginUserId;
                    self->onCreateChannelEvent = request.callback;
                    self->ApplyJoinSettings(&request);
                    const int result = self->mRtcEngine->JoinChannelWithUserAccount(token, tokenChannel, LoginUserId);
                    ZVDebugger::Info("[share] 创建房间成功：" + std::to_string(result) + " channelName:" + tokenChannel);
                });
        });
}

void AgoraEngine::ApplyJoinSettings(const CreateRequest* owner) {
    vendor::RtcEngine& rtc = *mRtcEngine;
    const CreateMode mode = owner ? owner->mode : CreateMode::MicroPhone;  // a guest joins as the voice channel does
    const bool screen = mode == CreateMode::ShareScreen;
    const bool observer = mode == CreateMode::ThirdObserver;
    const bool observerAudio = observer && owner->enableAudio;
    if (observer && !observerAudio) {
        rtc.DisableAudio();
    } else {
        rtc.EnableAudio();
        rtc.MuteLocalAudioStream(false);
    }
    const bool mediaOut = screen || observerAudio;
    rtc.SetExternalAudioSource(mediaOut, kAudioRate, 1);
    rtc.SetExternalAudioSink(mediaOut, kAudioRate, 1);
    rtc.MuteAllRemoteAudioStreams(observerAudio);
    const bool videoOut = screen || observer;
    rtc.SetExternalVideoSource(videoOut);
    if (videoOut)
        rtc.EnableVideo();
    else
        rtc.DisableVideo();
    rtc.MuteLocalVideoStream(!videoOut);
}

void AgoraEngine::JoinChannel(const std::string& channelName, const std::string& token) {
    if (!mRtcEngine) return;
    if (!AgoraServer::IsValidChannelName(channelName)) {
        ZVDebugger::Error("[share] JoinChannel refused a channel name of " + std::to_string(channelName.size()) + " characters");
        return;
    }
    if (mInRoom) LeaveChannel(nullptr);
    if (token.empty()) return;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->DispatchEvent(kEventShareOpen, std::any(this), std::any(ScreenShareProxy::k_ShareType));
    mChannelName = channelName;
    mIsHomeowner = false;
    ApplyJoinSettings(nullptr);
    mRtcEngine->JoinChannelWithUserAccount(token, channelName, LoginUserId);
}

void AgoraEngine::LeaveChannel(ResultCallback leaveChannelCallback) {
    if (!mRtcEngine || !mInRoom) return;
    if (leaveChannelCallback) onLeaveChannelEvent = std::move(leaveChannelCallback);
    const int result = mRtcEngine->LeaveChannel();
    ZVDebugger::Info("[share] LeaveChannel ret: {0}", result);
}

void AgoraEngine::SetVideoShareProvider(IVideoShareProvider* provider) {
    if (provider == mVideoShareProvider) return;
    mVideoShareProvider = provider;
}

void AgoraEngine::OnShareWebViewClose(const std::any& sender, const EventCenter::Args&) {
    // Closing the shared page's web view ends the share.
    if (mVideoShareProvider && mVideoShareProvider->ShowsWebView(sender)) LeaveChannel(nullptr);
}

// ---------------------------------------------------------------- users

void AgoraEngine::RaiseMaxNumber() {
    m_CurrentShareMaxNumber = std::max(m_CurrentShareMaxNumber, static_cast<int>(m_AgoraUserDataDic.size()));
}

bool AgoraEngine::TryAddOneInChannel(const std::string& userId) {
    ZVDebugger::Info("[share] 请求加入频道:" + userId);
    if (std::find(m_WillJoinUserIdList.begin(), m_WillJoinUserIdList.end(), userId) != m_WillJoinUserIdList.end())
        return true;
    if (static_cast<int>(m_AgoraUserDataDic.size() + m_WillJoinUserIdList.size()) >= ChannelNumberMax) return false;
    m_WillJoinUserIdList.push_back(userId);
    CorrectedChannelNumber();
    return true;
}

void AgoraEngine::CorrectedChannelNumber() {
    engine::Ref<DelayActionManager> timers = DelayActionManager::Instance();
    if (!timers) return;
    if (mDelayActionId != -1) timers->RemoveDelayEvent(mDelayActionId);
    engine::Ref<AgoraEngine> self(this);
    mDelayActionId = timers->AddDelayEvent(
        [self] {
            if (!self) return;
            self->m_WillJoinUserIdList.clear();
            self->mDelayActionId = -1;
        },
        kReservationSeconds, false, 0.0f);
}

void AgoraEngine::AddChannelUser(std::uint32_t uid, AccountUserDataPtr userData, bool isMaster) {
    if (!userData) {
        ZVDebugger::Error("[share] AddChannelUser without a profile: uid={0}", uid);
        return;
    }
    ZVDebugger::Info("[share] someone join channel: uid={0}, user_id={1}", uid, userData->UserId());
    m_AgoraUserDataDic[uid] = userData;
    RaiseMaxNumber();
    const auto reserved = std::find(m_WillJoinUserIdList.begin(), m_WillJoinUserIdList.end(), userData->UserId());
    if (reserved != m_WillJoinUserIdList.end()) m_WillJoinUserIdList.erase(reserved);
    if (isMaster) mChannelOwnerUid = uid;
    OnChannelUserJoinEvent.Invoke(uid, userData, isMaster, false);
    if (mIsHomeowner) SyncChannelUserInfo(uid, userData);
}

std::string AgoraEngine::UserListMessage(const std::vector<std::tuple<std::uint32_t, AccountUserDataPtr, bool>>& users) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& [uid, profile, owner] : users) {
        AgoraChannelUserData entry;
        entry.uid = uid;
        entry.userData = profile;
        entry.isChannelOwner = owner;
        nlohmann::ordered_json item;
        entry.GetObjectData(item);
        list.push_back(std::move(item));
    }
    IMMessageData message;
    message.msgId = IMCustomMessageType::MasterToClientUserData;
    message.msgBody = list.dump();
    return message.ToJson();
}

void AgoraEngine::SyncChannelUserInfo(std::uint32_t uid, const AccountUserDataPtr& userData) {
    std::vector<std::tuple<std::uint32_t, AccountUserDataPtr, bool>> everyone{{mUid, m_SelfUserData, true}};
    for (const auto& [other, profile] : m_AgoraUserDataDic)
        if (other != uid && other != mUid) everyone.emplace_back(other, profile, false);
    const std::string all = UserListMessage(everyone);
    ZVDebugger::Info("[share] send all user data to newly join channel :" + all);
    SendMessage(userData->UserId(), all);

    const std::string newcomer = UserListMessage({{uid, userData, false}});
    for (const auto& [other, profile] : m_AgoraUserDataDic) {
        if (other == uid || other == mUid || !profile) continue;
        ZVDebugger::Info("[share] send newly user to previous one:" + newcomer);
        SendMessage(profile->UserId(), newcomer);
    }
}

void AgoraEngine::SendMessage(const std::string& userId, const std::string& text) {
    ShareIMSDK::MsgSendNewMsg(userId, text, nullptr);
}

void AgoraEngine::RemoveOfflineUser(std::uint32_t uid) {
    m_AgoraMutedRemoteAudioDic[uid] = false;
    if (m_AgoraUserDataDic.erase(uid) == 0 && m_AgoraOfflineDataDic.erase(uid) == 0) return;
    OnChangeUserLeaveEvent.Invoke(uid, uid == mChannelOwnerUid);
}

engine::Routine AgoraEngine::AsyncCheckChannelOwnerOffline(std::uint32_t uid) {
    int counted = 0;
    for (;;) {
        co_await engine::WaitForSeconds{1.0f};
        if (mInRoom && mChannelUidList.count(uid) > 0) co_return;
        if (++counted < kOwnerOfflineSeconds) continue;
        if (!mInRoom) co_return;
        if (mChannelUidList.count(uid) == 0) RemoveOfflineUser(uid);
        co_return;
    }
}

// ---------------------------------------------------------------- the SDK's events

void AgoraEngine::OnLocalUserRegisteredHandler(std::uint32_t uid, const std::string& userAccount) {
    ZVDebugger::Info("[share] OnLocalUserRegisteredHandler: uid={0}, userAccount={1}", uid, userAccount);
    if (m_SelfUserData) m_AgoraUserDataDic[uid] = m_SelfUserData;
    RaiseMaxNumber();
    mChannelUidList.insert(uid);
    mInRoom = true;
    mUid = uid;
    if (m_ChannelOwnerAccountId == userAccount) {
        mIsHomeowner = true;
        mChannelOwnerUid = uid;
    } else {
        mIsHomeowner = false;
    }
    ZVDebugger::Info("[share] mIsHomeowner={0}", BoolText(mIsHomeowner));
}

void AgoraEngine::OnJoinChannelSuccessHandler(const std::string& channelName, std::uint32_t uid, int elapsed) {
    ZVDebugger::Info("[share] OnJoinChannelSuccessHandler: channelName={0}, uid={1}, elapsed={2}", channelName, uid, elapsed);
    mChannelName = channelName;
    if (onCreateChannelEvent) std::exchange(onCreateChannelEvent, nullptr)(true);
    OnInChannelEvent.Invoke(uid, mIsHomeowner, mInRoom);
    OnChannelUserJoinEvent.Invoke(uid, m_SelfUserData, mIsHomeowner, true);
    if (mRtcEngine) mRtcEngine->MuteLocalAudioStream(false);
}

void AgoraEngine::OnReJoinChannelSuccessHandler(const std::string& channelName, std::uint32_t uid, int elapsed) {
    ZVDebugger::Info("[share] OnReJoinChannelSuccessHandler channelName={0},uid={1},elapsed={2}", channelName, uid, elapsed);
    if (channelName == mChannelName)
        mChannelUidList.insert(uid);
    else
        LeaveChannel(nullptr);
}

void AgoraEngine::OnUserJoined(std::uint32_t uid, int elapsed) {
    ZVDebugger::Info("[share] OnUserJoined: uid={0}, elapsed={1}", uid, elapsed);
    if (!mChannelUidList.insert(uid).second) return;
    auto returning = m_AgoraOfflineDataDic.find(uid);
    if (returning == m_AgoraOfflineDataDic.end()) return;
    m_AgoraUserDataDic[uid] = returning->second;
    OnChannelUserJoinEvent.Invoke(uid, returning->second, uid == mChannelOwnerUid, false);
}

void AgoraEngine::OnUserOffLine(std::uint32_t uid, int reason) {
    ZVDebugger::Info("[share] OnUserOffLine uid: uid={0}, reason={1}", uid, reason);
    mChannelUidList.erase(uid);
    switch (reason) {
        case 1:
            if (uid == mChannelOwnerUid && mChannelOwnerUid != 0) {
                StartCoroutine(AsyncCheckChannelOwnerOffline(uid));
            } else if (auto known = m_AgoraUserDataDic.find(uid); known != m_AgoraUserDataDic.end()) {
                m_AgoraOfflineDataDic[uid] = known->second;
                m_AgoraUserDataDic.erase(known);
                OnChangeUserLeaveEvent.Invoke(uid, false);
            }
            break;
        case 2: ZVDebugger::Warning("[share] OnUserOfflineHandler reason BECOME_AUDIENCE!!!"); break;
        default: RemoveOfflineUser(uid); break;
    }
}

void AgoraEngine::OnTokenPrivilegeWillExpire(const std::string&) {
    ZVDebugger::Info("[share] Token will outdata, will call reNewToken fun!");
    ReNewToken();
}

void AgoraEngine::ReNewToken() {
    if (!mRtcEngine) return;
    engine::Ref<AgoraEngine> self(this);
    AgoraServer::Instance().GetAgoraJoinChannelToken(AccessToken, mChannelName, [self](const std::string&, const std::string& token) {
        if (!self || !self->mRtcEngine) return;
        if (token.empty()) {
            ZVDebugger::Warning("[share] reNewToken but token==null!");
            return;
        }
        ZVDebugger::Info("[share] reNewToken result:{0}", ErrorCodeToString(self->mRtcEngine->RenewToken(token)));
    });
}

void AgoraEngine::OnRequestToken() {
    ZVDebugger::Info("[share] OnRequestToken: the channel token has expired");
    LeaveChannel(nullptr);
}

std::string AgoraEngine::ErrorCodeToString(int code) {
    switch (code) {
        case 0: return "SUCC";
        case -1: return "ERR_FAILED";
        case -2: return "parameter is invalid";
        case -7: return "SDK is not initialized";
        default: return "未实现code" + std::to_string(code);
    }
}

void AgoraEngine::OnLeaveChannelHandler() {
    ZVDebugger::Info("AgoraEngine::OnLeaveChannelHandler: ");
    mInRoom = false;
    OnInChannelEvent.Invoke(mUid, mIsHomeowner, false);
    if (mIsHomeowner && mRtcEngine) {
        mRtcEngine->SetExternalAudioSource(false, kAudioRate, 1);
        mRtcEngine->SetExternalAudioSink(false, kAudioRate, 1);
    }
    mIsHomeowner = false;
    mUid = 0;
    mChannelOwnerUid = 0;
    m_ChannelOwnerAccountId.clear();
    mChannelName.clear();
    m_AgoraUserDataDic.clear();
    mChannelUidList.clear();
    m_AgoraOfflineDataDic.clear();
    m_AgoraMutedRemoteAudioDic.clear();
    // Reservations were for this channel.
    m_WillJoinUserIdList.clear();
    if (mDelayActionId != -1) {
        if (engine::Ref<DelayActionManager> timers = DelayActionManager::Instance()) timers->RemoveDelayEvent(mDelayActionId);
        mDelayActionId = -1;
    }
    mVideoShareProvider = nullptr;
    if (onLeaveChannelEvent) std::exchange(onLeaveChannelEvent, nullptr)(true);
}

void AgoraEngine::OnSDKWarning(int code, const std::string& message) {
    ZVDebugger::Warning("[share] OnSDKWarning: {0}, msg: {1}", code, message);
}

void AgoraEngine::OnSDKError(int code, const std::string& message) {
    ZVDebugger::Error("[share] OnSDKError: {0}, msg: {1}", code, message);
    if (code == kDissolvedChannel && !onCreateChannelEvent) {
        ZVDebugger::Error("[share] server dissolve");
        LeaveChannel(nullptr);
        MessageDialog_Common::Builder()
            .SetMessage(LocalizedText::GetText("share_report_room_dissolve"))
            .SetAliveTimeout(2.0f)
            .Create();
    } else if (onCreateChannelEvent) {
        std::exchange(onCreateChannelEvent, nullptr)(false);
        ZVDebugger::Error("[share] Create channel fail");
    }
    if (onLeaveChannelEvent) {
        std::exchange(onLeaveChannelEvent, nullptr)(false);
        ZVDebugger::Error("[share] leave channel fail");
    }
}

void AgoraEngine::OnConnectionLost() { ZVDebugger::Info("[share] OnConnectionLost"); }

void AgoraEngine::OnConnectionStateChanged(vendor::RtcConnectionState state, int) {
    if (state == vendor::RtcConnectionState::Disconnected) OnConnectionLostEvent.Invoke();
}

void AgoraEngine::OnRtcStats(const vendor::RtcStats& stats) {
    ZVDebugger::Info("[share] channel userCount: {0}", stats.UserCount);
}

}  // namespace dirudu
