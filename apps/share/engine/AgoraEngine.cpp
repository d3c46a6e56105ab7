/*
 * Runs the share's channel from setup to leaving. Setup is a chain driven by m_InitStep: login,
 * access token, RTC engine, user profile, messaging login; TryInit resumes it where it can stall.
 * Channels are created or joined through server callbacks, and results come back as SDK events
 * inside Poll, whose handlers fill and clear the user maps. A coroutine pushes captured sound and
 * the provider's picture at frame end, while remote sound plays on its own thread, which must end
 * before the RTC engine or the player goes.
 */
#include "apps/share/engine/AgoraEngine.h"

#include <algorithm>
#include <random>
#include <tuple>
#include <utility>

#include <nlohmann/json.hpp>

#include "apps/share/ScreenShareMediator.h"
#include "apps/share/ScreenShareWebMediator.h"
#include "apps/share/home/ShareBicycleMediator.h"
#include "apps/share/engine/AgoraAudioPlayback.h"
#include "apps/share/observer/ThirdObserverProxy.h"
#include "apps/share/engine/ZVStreamAudioPlayer.h"
#include "apps/share/signals/IMMessageData.h"
#include "apps/share/signals/ShareIMSDK.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "apps/share/ui/UserShareView.h"
#include "mvc/Facade.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AsyncGPUReadback.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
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
#include "framework/time/TimeHelper.h"
#include "sdk/capture/CapturePermissions.h"
#include "sdk/capture/ZVAudioCapture.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/permissions/ZVAndroidPermissionsManager.h"
#include "vendor/rtc/RtcEngine.h"

namespace dirudu {
namespace {

constexpr int kDissolvedChannel = 123;
// Must match AgoraAudioPlayback::kSampleRate, because the playback pulls from the external sink
// that is opened with this rate.
constexpr int kAudioRate = 16000;
constexpr const char* kEventShareOpen = "Event_Share_Open";

// Read when InitEngine builds the RTC engine; a change made after that reaches only an engine
// built later.
struct RelayAddress {
    std::string host = "127.0.0.1";
    int port = 0;
};
RelayAddress& Relay() {
    // A function-local static is built on first use, so SetRelay may be called before any engine
    // object exists.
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

// These three are static and outlive a single engine object. A later engine of the same run finds
// them filled until its own chain writes them again; Awake clears them when the run changes.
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

const std::string& AgoraEngine::RelayHost() { return Relay().host; }

int AgoraEngine::RelayPort() { return Relay().port; }

// ---------------------------------------------------------------- life

AgoraEngine::AgoraEngine() = default;
AgoraEngine::~AgoraEngine() = default;

// A run number of 0 counts as no run and leaves the account values alone. For a new number, the
// first engine to wake clears them, and a second engine of that run finds the number already
// stored.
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
    // Set before TryInit, because with a token already at hand the chain runs straight through to
    // InitEngine, which reads it.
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
            // A notice that repeats the user the chain was started for is ignored; restarting for
            // it would throw a running share out of its channel.
            if (userId != self->m_ChainUserId) self->OnAccountUserChanged(userId);
        });
    }
}

void AgoraEngine::Update() {
    // The SDK's events are delivered from here, so the handlers below run on the thread of this
    // component's frame step and share its state without locks.
    if (mRtcEngine) mRtcEngine->Poll();
}

void AgoraEngine::OnApplicationQuit() { Quit(); }

void AgoraEngine::OnDestroy() {
    // Read before the base class's OnDestroy, which may give up the registration. A second copy
    // then stops here and does not log out or close what the registered engine still uses.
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

// Reached from both OnApplicationQuit and OnDestroy; the flag makes the second call do nothing,
// and InitEngine checks it too, so no RTC engine is built after quitting.
void AgoraEngine::Quit() {
    if (m_Quit) return;
    m_Quit = true;
    // The playback thread reads the player and the SDK engine: it ends before either goes.
    StopAudioPlayer();
    m_AudioPlayer.reset();
    DestroyShareTexture();
    mVideoShareProvider = nullptr;
    if (mRtcEngine) {
        // The leave event would be delivered by Poll, which has no engine to call after the reset.
        // That is why Quit stops the playback and drops the textures itself and does not count on
        // OnLeaveChannelHandler.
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
    // Resumes only at steps where the chain can be stuck: not started, not signed in, a profile
    // answer that was empty, or a failed messaging login. At the other steps a call does nothing,
    // so repeated calls do not start a request twice.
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

// Callers may ask this repeatedly, and each call before Finish gives the chain a push. The answer
// is false for that call even if the push completes a step, so the caller has to ask again.
bool AgoraEngine::SufficeConditions() {
    if (m_InitStep == ShareInitStep::Finish) return true;
    TryInit();
    return false;
}

void AgoraEngine::Init() {
    CheckLoginAuth0();
    if (!m_PushStarted) {
        // Init can be reached once per engine object at most through the None step, and the flag
        // guards the push loop as well: two loops would compete for the same captured sound.
        m_PushStarted = true;
        StartCoroutine(PushShareData());
    }
}

void AgoraEngine::CheckLoginAuth0() {
    AccountManager& accounts = AccountManager::Instance();
    ZVDebugger::Info(std::string("[share] AccountManager.Instance.IsLogined = ") + BoolText(accounts.IsLogined()));
    // Set before the login check, so that a signed-out user leaves the chain at LoginAuth0, the
    // step from which TryInit comes back here.
    m_InitStep = ShareInitStep::LoginAuth0;
    if (!accounts.IsLogined()) return;
    if (accounts.accessToken().empty()) {
        // Signed in but without a token: the listener is added before the account check, so an
        // answer given during that call is not missed. TokenCallback then carries the chain on.
        accounts.AddTokenListener(AccountManager::TokenCallback(this, &AgoraEngine::TokenCallback));
        accounts.CheckAccountState();
        return;
    }
    CheckAccessToken(accounts.accessToken());
}

void AgoraEngine::TokenCallback(bool result, std::string token) {
    // A failed report leaves the listener in place, so a later successful one can still continue
    // the chain.
    if (!result) return;
    // Removed first: the chain may go on to ask the account manager again.
    AccountManager::Instance().RemoveTokenListener(AccountManager::TokenCallback(this, &AgoraEngine::TokenCallback));
    CheckAccessToken(token);
}

void AgoraEngine::CheckAccessToken(const std::string& token) {
    m_InitStep = ShareInitStep::GetAccessToken;
    // Taken over once per engine, not once per run: a later engine of the run (a share left and
    // started again) must run its own chain, with the token of now.
    if (m_AccessTokenTaken) return;
    m_AccessTokenTaken = true;
    AccessToken = token;
    MyEmail = SharedSettings::Auth0Email();
    // Remembers whom this chain is for; the settings listener in Start compares against it to tell
    // a real change of account from a repeated notice.
    m_ChainUserId = SharedSettings::Auth0UserId();
    InitEngine();
    CheckUserData();
}

void AgoraEngine::InitEngine() {
    // After a change of account the chain passes here again and keeps the RTC engine it has, since
    // the app id and relay belong to no user.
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
    handler.OnUserMuteAudio = [this](std::uint32_t uid, bool muted) { OnUserMutedAudioHander(uid, muted); };
    mRtcEngine->SetEventHandler(std::move(handler));
    // Sizes and rates set before the engine existed were only stored, so they are sent to it now.
    SetVideoEncoderConfiguration();
}

void AgoraEngine::CheckUserData() {
    m_InitStep = ShareInitStep::GetUserData;
    AccountManager& accounts = AccountManager::Instance();
    // A profile already held by the account manager saves the request, and UserInfoCallback then
    // runs inside this call.
    if (AccountUserDataPtr held = accounts.accountUserData()) {
        UserInfoCallback(held);
        return;
    }
    // The Ref is checked when the profile arrives, because the engine may have been destroyed in
    // the meantime.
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
    // An empty profile leaves the step at GetUserDataCallback with m_SelfUserData unset, which is
    // exactly the state in which TryInit asks for the profile again.
    if (!userData) return;
    m_SelfUserData = std::move(userData);
    // Taken from the profile and used from here on as the account name for joining a channel, so
    // no channel can be joined under the right name before this point.
    LoginUserId = m_SelfUserData->UserId();
    ZVDebugger::Info("[share] myself:  LoginUserId==" + LoginUserId + " MyEmail=" + MyEmail);
    CheckLoginIM();
}

// Starts the messaging login without moving m_InitStep itself. TryInit calls it again from
// LoginIMFail, when the profile is already there and only this last part has to be repeated.
void AgoraEngine::CheckLoginIM() {
    if (!m_SelfUserData) return;
    ShareIMSDK::Init();
    ShareIMSDK::Login();
}

void AgoraEngine::OnAccountUserChanged(std::string userId) {
    ZVDebugger::Info(std::string("[share] the signed-in account changed, sharing starts again; signed in: ") +
                     BoolText(!userId.empty()));
    // The callback is taken out before it is called, so it fires once and may itself store a new
    // one. A pending create is reported as failed because it belonged to the previous user.
    if (onCreateChannelEvent) std::exchange(onCreateChannelEvent, nullptr)(false);
    LeaveChannel(nullptr);
    if (ShareIMSDK::Instance().Initialised()) ShareIMSDK::Logout();
    AccessToken.clear();
    // Without this reset CheckAccessToken would return early and the new user would never get a
    // chain.
    m_AccessTokenTaken = false;
    LoginUserId.clear();
    MyEmail.clear();
    m_SelfUserData = nullptr;
    m_ChainUserId = userId;
    AccountManager::Instance().OnUserChanged();
    // The old user's values are gone by now, so the chain starts from nothing. If nobody is signed
    // in, it stops at LoginAuth0 and waits there.
    CheckLoginAuth0();
}

// ---------------------------------------------------------------- channel

std::string AgoraEngine::GetRandomString(int length) {
    std::random_device seed;
    std::mt19937 generator(seed());
    // Both bounds of the distribution are included, so the letters run from a to z. A length of 0
    // or less gives an empty string.
    std::uniform_int_distribution<int> letter('a', 'z');
    std::string text;
    for (int i = 0; i < length; ++i) text.push_back(static_cast<char>(letter(generator)));
    return text;
}

std::string AgoraEngine::GetChannelName() {
    // One name of ten letters is kept for repeated calls until it is cleared, either when the
    // server says it is taken or when the channel is left.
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
    // Set before the join, because OnJoinChannelSuccessHandler reads it to decide which capture to
    // start. The two joins above leave the share type as the caller has set it.
    ScreenShareProxy::k_ShareType = ShareType::ThirdObserver;
    CreateChannel({CreateMode::ThirdObserver, enableAudio, useGlassesBlender, std::move(callback)});
}

// Two server calls come before the join: first whether the channel name is free, then a token for
// it. The SDK's events, and not this method, decide whether the channel was created.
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
            // The engine may have moved to another name while the server was answering, so a reply
            // for any name but the current one counts as a failure.
            if (channelName.empty() || channelName != self->mChannelName || !reply) {
                if (request.callback) request.callback(false);
                return;
            }
            if (!reply->success) return;
            if (reply->data.channel_exist) {
                // The name is in use. Clearing it makes GetChannelName draw a new one, and the
                // same request, callback included, starts over from the first server call.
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
                    // Recorded before the join, since OnLocalUserRegisteredHandler compares the
                    // joining account with it to find out whether this user is the owner.
                    self->m_ChannelOwnerAccountId = LoginUserId;
                    // Stored rather than called: the join handler reports true and OnSDKError or a
                    // change of account reports false. The result code below is only logged.
                    self->onCreateChannelEvent = request.callback;
                    self->ApplyJoinSettings(&request);
                    const int result = self->mRtcEngine->JoinChannelWithUserAccount(token, tokenChannel, LoginUserId);
                    ZVDebugger::Info("[share] 创建房间成功：" + std::to_string(result) + " channelName:" + tokenChannel);
                });
        });
}

// Sets sound and picture for the next join; a null owner means a guest. A screen share sends
// external sound and video, an observer sends external video and external sound only if asked to,
// and the microphone mode or a guest uses the SDK's own sound with no video. Both switches are
// written in each case, so nothing is left over from the previous channel.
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
    if (screen) {
        CreateAudioCapture();
        // The volumes are only noted here. StartAudioCapture reads them once the channel is
        // joined, so this has to run first.
        m_RecordMicVolume = 5.0f;
        m_RecordAppVolume = 1.0f;
    } else if (observerAudio) {
        CreateAudioCapture();
        m_RecordMicVolume = 1.0f;
        m_RecordAppVolume = 5.0f;
    }
    // With external sound on, the SDK expects PCM from PushOnce and gives remote sound to
    // AgoraAudioPlayback, both mono at kAudioRate.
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

// The guest's way in. A bad channel name is refused before the current room is left, so a
// malformed invitation does not cost the user the channel they are in.
void AgoraEngine::JoinChannel(const std::string& channelName, const std::string& token) {
    if (!mRtcEngine) return;
    if (!AgoraServer::IsValidChannelName(channelName)) {
        ZVDebugger::Error("[share] JoinChannel refused a channel name of " + std::to_string(channelName.size()) + " characters");
        return;
    }
    if (mInRoom) LeaveChannel(nullptr);
    if (token.empty()) return;
    // Announced before the join settings are applied; listeners receive this engine and the
    // current share type.
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->DispatchEvent(kEventShareOpen, std::any(this), std::any(ScreenShareProxy::k_ShareType));
    mChannelName = channelName;
    mIsHomeowner = false;
    ApplyJoinSettings(nullptr);
    mRtcEngine->JoinChannelWithUserAccount(token, channelName, LoginUserId);
}

// Only asks the SDK to leave. The state is still that of the channel when this returns, and
// OnLeaveChannelHandler resets it when the event comes in.
void AgoraEngine::LeaveChannel(ResultCallback leaveChannelCallback) {
    if (!mRtcEngine || !mInRoom) return;
    if (leaveChannelCallback) onLeaveChannelEvent = std::move(leaveChannelCallback);
    const int result = mRtcEngine->LeaveChannel();
    ZVDebugger::Info("[share] LeaveChannel ret: {0}", result);
}

void AgoraEngine::SetVideoShareProvider(IVideoShareProvider* provider) {
    if (provider == mVideoShareProvider) return;
    // The pointer is not owned. PushShareData and OnShareWebViewClose use it until it is replaced
    // or the channel is left, so a provider must be unset before it is destroyed.
    mVideoShareProvider = provider;
    // The next PushOnce builds new textures, so no picture of the previous provider is carried
    // over.
    DestroyShareTexture();
    SetVideoEncoderConfiguration();
}

void AgoraEngine::OnShareWebViewClose(const std::any& sender, const EventCenter::Args&) {
    // Closing the shared page's web view ends the share.
    if (mVideoShareProvider && mVideoShareProvider->ShowsWebView(sender)) LeaveChannel(nullptr);
}

// ---------------------------------------------------------------- users

void AgoraEngine::RaiseMaxNumber() {
    // Keeps the highest number of users seen at once; people leaving do not lower it.
    m_CurrentShareMaxNumber = std::max(m_CurrentShareMaxNumber, static_cast<int>(m_AgoraUserDataDic.size()));
}

bool AgoraEngine::TryAddOneInChannel(const std::string& userId) {
    ZVDebugger::Info("[share] 请求加入频道:" + userId);
    // A user who already holds a place gets true again without taking a second one and without
    // extending the timer.
    if (std::find(m_WillJoinUserIdList.begin(), m_WillJoinUserIdList.end(), userId) != m_WillJoinUserIdList.end())
        return true;
    // Users present and places promised count together: with a limit of 4, three users and one
    // reservation refuse the next id.
    if (static_cast<int>(m_AgoraUserDataDic.size() + m_WillJoinUserIdList.size()) >= ChannelNumberMax) return false;
    m_WillJoinUserIdList.push_back(userId);
    CorrectedChannelNumber();
    return true;
}

// Gives up reservations nobody used. There is one timer for the whole list, and a new reservation
// restarts it, so the list is emptied kReservationSeconds after the latest one.
void AgoraEngine::CorrectedChannelNumber() {
    engine::Ref<DelayActionManager> timers = DelayActionManager::Instance();
    if (!timers) return;
    if (mDelayActionId != -1) timers->RemoveDelayEvent(mDelayActionId);
    engine::Ref<AgoraEngine> self(this);
    mDelayActionId = timers->AddDelayEvent(
        [self] {
            if (!self) return;
            self->m_WillJoinUserIdList.clear();
            // Reset because -1 means no timer is pending; a stale id would make later code remove
            // an event that has already fired.
            self->mDelayActionId = -1;
        },
        kReservationSeconds, false, 0.0f);
}

// Enters a user whose profile is known, which the SDK's own join event does not provide. The user
// is stored before listeners are told, so they can look the uid up at once.
void AgoraEngine::AddChannelUser(std::uint32_t uid, AccountUserDataPtr userData, bool isMaster) {
    if (!userData) {
        ZVDebugger::Error("[share] AddChannelUser without a profile: uid={0}", uid);
        return;
    }
    ZVDebugger::Info("[share] someone join channel: uid={0}, user_id={1}", uid, userData->UserId());
    m_AgoraUserDataDic[uid] = userData;
    RaiseMaxNumber();
    AddUserDataExt(uid, false);
    // The place reserved for this user is given back, since from now on they count through the
    // user map; keeping both would count them twice.
    const auto reserved = std::find(m_WillJoinUserIdList.begin(), m_WillJoinUserIdList.end(), userData->UserId());
    if (reserved != m_WillJoinUserIdList.end()) m_WillJoinUserIdList.erase(reserved);
    if (isMaster) mChannelOwnerUid = uid;
    OnChannelUserJoinEvent.Invoke(uid, userData, isMaster, false);
    // Only the owner passes profiles on. If guests did so too, everyone would receive the same
    // lists several times.
    if (mIsHomeowner) SyncChannelUserInfo(uid, userData);
}

// Builds one message holding a JSON array with an entry for each user. The array is dumped to text
// first, because the message body is itself a string inside the outer JSON.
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

// Brings both sides up to date. With owner 1, guests 2 and 3 and newcomer 4, user 4 receives the
// list 1, 2, 3 with 1 marked as owner, while 2 and 3 each receive a list with 4 alone.
void AgoraEngine::SyncChannelUserInfo(std::uint32_t uid, const AccountUserDataPtr& userData) {
    std::vector<std::tuple<std::uint32_t, AccountUserDataPtr, bool>> everyone{{mUid, m_SelfUserData, true}};
    // The newcomer knows their own profile, and the owner is already the first entry, so both are
    // left out here.
    for (const auto& [other, profile] : m_AgoraUserDataDic)
        if (other != uid && other != mUid) everyone.emplace_back(other, profile, false);
    const std::string all = UserListMessage(everyone);
    ZVDebugger::Info("[share] send all user data to newly join channel :" + all);
    SendMessage(userData->UserId(), all);

    const std::string newcomer = UserListMessage({{uid, userData, false}});
    for (const auto& [other, profile] : m_AgoraUserDataDic) {
        // Without a profile there is no user id to address the message to.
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
    // A uid found in neither map was never announced to listeners, so no leave event is raised for
    // it.
    if (m_AgoraUserDataDic.erase(uid) == 0 && m_AgoraOfflineDataDic.erase(uid) == 0) return;
    OnChangeUserLeaveEvent.Invoke(uid, uid == mChannelOwnerUid);
}

// Gives an owner whose connection dropped time to come back before the leave is reported. It looks
// once a second and ends without a word if the uid is in the channel again.
engine::Routine AgoraEngine::AsyncCheckChannelOwnerOffline(std::uint32_t uid) {
    int counted = 0;
    for (;;) {
        co_await engine::WaitForSeconds{1.0f};
        if (mInRoom && mChannelUidList.count(uid) > 0) co_return;
        if (++counted < kOwnerOfflineSeconds) continue;
        // If this user has left in the meantime, OnLeaveChannelHandler has already cleared the
        // maps, and there is nobody to remove.
        if (!mInRoom) co_return;
        if (mChannelUidList.count(uid) == 0) RemoveOfflineUser(uid);
        co_return;
    }
}

// ---------------------------------------------------------------- the SDK's events

void AgoraEngine::OnLocalUserRegisteredHandler(std::uint32_t uid, const std::string& userAccount) {
    ZVDebugger::Info("[share] OnLocalUserRegisteredHandler: uid={0}, userAccount={1}", uid, userAccount);
    // This event supplies the user's own uid and decides who owns the channel.
    // OnJoinChannelSuccessHandler relies on both, so it needs this handler to have run before it.
    if (m_SelfUserData) m_AgoraUserDataDic[uid] = m_SelfUserData;
    RaiseMaxNumber();
    AddUserDataExt(uid, true);
    mChannelUidList.insert(uid);
    mInRoom = true;
    mUid = uid;
    // Only CreateChannel fills the owner id, and leaving empties it, so a guest's account does not
    // match and mIsHomeowner becomes false.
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
    // Lets PushOnce ask for the microphone permission once more in the new channel.
    m_MicrophoneAsked = false;
    // What starts depends on role and share type: the owner of a web share gets capture and
    // playback, the owner of an observer session gets capture if the proxy wants sound, and a
    // guest gets a view of the share.
    if (mIsHomeowner && ScreenShareProxy::k_ShareType == ShareType::Web) {
        StartAudioCapture();
        StartAudioPlayer();
    } else if (mIsHomeowner && ScreenShareProxy::k_ShareType == ShareType::ThirdObserver) {
        const std::shared_ptr<observer::ThirdObserverProxy> observerProxy = observer::ThirdObserverProxy::Find();
        if (observerProxy && observerProxy->EnableRecordAudio()) StartAudioCapture();
    } else if (!mIsHomeowner) {
        MakeUserShareView();
    }
    // Called once the channel is fully set up, and cleared first so that an SDK error later on is
    // not taken for a failed create.
    if (onCreateChannelEvent) std::exchange(onCreateChannelEvent, nullptr)(true);
    OnInChannelEvent.Invoke(uid, mIsHomeowner, mInRoom);
    OnChannelUserJoinEvent.Invoke(uid, m_SelfUserData, mIsHomeowner, true);
    // Besides unmuting, a success writes false for the own uid into the mute map; without an entry
    // IsMutedAudio would report this user as muted.
    MuteLocalAudioStream(false);
}

// Opens the guest's window for a ride or a web share; other share types return without one. The
// module's core is checked first, and a mediator that is missing is passed over.
void AgoraEngine::MakeUserShareView() {
    if (!mvc::Facade::HasCore("ScreenShareModule")) return;
    const std::shared_ptr<mvc::Facade> module = mvc::Facade::GetInstance("ScreenShareModule");
    const auto mediator = module->RetrieveMediator<ScreenShareMediator>(ScreenShareMediator::NAME);
    if (ScreenShareProxy::k_ShareType == ShareType::Cycling) {
        // The guest's riding window; the owner's begin data then opens the ride in it.
        if (const auto ride = module->RetrieveMediator<ShareBicycleMediator>(ShareBicycleMediator::NAME)) ride->OpenUserShareViewPanel();
        if (mediator) mediator->OpenShareBottomUI();
        return;
    }
    if (ScreenShareProxy::k_ShareType != ShareType::Web) return;
    const auto web = module->RetrieveMediator<ScreenShareWebMediator>(ScreenShareWebMediator::NAME);
    const engine::Ref<engine::SceneObject> window = web ? web->OpenUserShareViewPanel() : nullptr;
    if (mediator) mediator->OpenShareBottomUI();
    // An owner already known shows at once; otherwise the view waits for the owner's join.
    const engine::Ref<UserShareView> view = window ? window->GetComponentInChildren<UserShareView>() : nullptr;
    if (view && mChannelOwnerUid != 0 && m_AgoraUserDataDic.count(mChannelOwnerUid) > 0) view->FeedData(mChannelOwnerUid);
}

void AgoraEngine::OnReJoinChannelSuccessHandler(const std::string& channelName, std::uint32_t uid, int elapsed) {
    ZVDebugger::Info("[share] OnReJoinChannelSuccessHandler channelName={0},uid={1},elapsed={2}", channelName, uid, elapsed);
    // A reconnect to the current channel restores the own uid in the list. One to a different name
    // belongs to a channel this engine no longer wants, so it is left.
    if (channelName == mChannelName)
        mChannelUidList.insert(uid);
    else
        LeaveChannel(nullptr);
}

void AgoraEngine::OnUserJoined(std::uint32_t uid, int elapsed) {
    ZVDebugger::Info("[share] OnUserJoined: uid={0}, elapsed={1}", uid, elapsed);
    // A uid that is already listed is a repeated event and changes nothing.
    if (!mChannelUidList.insert(uid).second) return;
    auto returning = m_AgoraOfflineDataDic.find(uid);
    // A newcomer ends here, because no profile is known yet; AddChannelUser announces them later.
    // Someone who had dropped out gets the stored profile back and is announced right away.
    if (returning == m_AgoraOfflineDataDic.end()) return;
    m_AgoraUserDataDic[uid] = returning->second;
    OnChannelUserJoinEvent.Invoke(uid, returning->second, uid == mChannelOwnerUid, false);
}

void AgoraEngine::OnUserOffLine(std::uint32_t uid, int reason) {
    ZVDebugger::Info("[share] OnUserOffLine uid: uid={0}, reason={1}", uid, reason);
    mChannelUidList.erase(uid);
    // Reason 1 is treated as a dropped connection that may recover, and other reasons except 2 as
    // a final leave. Reason 2 is only logged and removes no profile.
    switch (reason) {
        case 1:
            // The owner's profile stays in the map and no leave is raised yet, because losing the
            // owner weighs more than losing a guest; the coroutine decides after the wait.
            if (uid == mChannelOwnerUid && mChannelOwnerUid != 0) {
                StartCoroutine(AsyncCheckChannelOwnerOffline(uid));
            } else if (auto known = m_AgoraUserDataDic.find(uid); known != m_AgoraUserDataDic.end()) {
                // The profile moves to the offline map, from which OnUserJoined restores it. It is
                // copied before the erase, which makes the iterator invalid.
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

// Fetches a new token for the current channel while staying in it. Both the engine and its RTC
// engine are checked again when the answer comes, as either may be gone.
void AgoraEngine::ReNewToken() {
    if (!mRtcEngine) return;
    engine::Ref<AgoraEngine> self(this);
    AgoraServer::Instance().GetAgoraJoinChannelToken(AccessToken, mChannelName, [self](const std::string&, const std::string& token) {
        if (!self || !self->mRtcEngine) return;
        // Without a new token the old one stays in use; if it runs out, OnRequestToken leaves the
        // channel.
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

// The one place where the state of a channel is reset, reached through the SDK's event after
// LeaveChannel. A new field that belongs to a channel has to be cleared here too.
void AgoraEngine::OnLeaveChannelHandler() {
    ZVDebugger::Info("AgoraEngine::OnLeaveChannelHandler: ");
    mInRoom = false;
    // Raised before the reset, so listeners still get the uid and the owner flag of the channel
    // being left.
    OnInChannelEvent.Invoke(mUid, mIsHomeowner, false);
    if (mIsHomeowner && mRtcEngine) {
        mRtcEngine->SetExternalAudioSource(false, kAudioRate, 1);
        mRtcEngine->SetExternalAudioSink(false, kAudioRate, 1);
        // Joins the playback thread, so no pull is running when the rest of the channel's state
        // goes.
        StopAudioPlayer();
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
    m_AgoraUserDataExtDic.clear();
    StopAudioCapture();
    // Reservations were for this channel.
    m_WillJoinUserIdList.clear();
    if (mDelayActionId != -1) {
        if (engine::Ref<DelayActionManager> timers = DelayActionManager::Instance()) timers->RemoveDelayEvent(mDelayActionId);
        mDelayActionId = -1;
    }
    mVideoShareProvider = nullptr;
    DestroyShareTexture();
    // Comes last, so a callback that creates or joins another channel finds the old state already
    // reset and has nothing of its own wiped afterwards.
    if (onLeaveChannelEvent) std::exchange(onLeaveChannelEvent, nullptr)(true);
}

void AgoraEngine::OnSDKWarning(int code, const std::string& message) {
    ZVDebugger::Warning("[share] OnSDKWarning: {0}, msg: {1}", code, message);
}

void AgoraEngine::OnSDKError(int code, const std::string& message) {
    ZVDebugger::Error("[share] OnSDKError: {0}, msg: {1}", code, message);
    // While a create is pending this code counts as a failed create like other errors. Otherwise
    // the server has closed the channel, so it is left and the user is told.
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
    // Runs whatever the code was, so a caller waiting for a leave hears false and the callback is
    // not kept for a later channel.
    if (onLeaveChannelEvent) {
        std::exchange(onLeaveChannelEvent, nullptr)(false);
        ZVDebugger::Error("[share] leave channel fail");
    }
}

void AgoraEngine::OnConnectionLost() { ZVDebugger::Info("[share] OnConnectionLost"); }

void AgoraEngine::OnConnectionStateChanged(vendor::RtcConnectionState state, int) {
    // Only the Disconnected state is passed on to listeners; changes such as connecting or
    // reconnecting raise nothing.
    if (state == vendor::RtcConnectionState::Disconnected) OnConnectionLostEvent.Invoke();
}

void AgoraEngine::OnRtcStats(const vendor::RtcStats& stats) {
    ZVDebugger::Info("[share] channel userCount: {0}", stats.UserCount);
}

// ---------------------------------------------------------------- media

void AgoraEngine::SetVideoEncoderConfiguration() {
    ZVDebugger::Info("[share] SetVideoEncoderConfiguration: width={0}, height={1}, frameRate={2}, minFrameRate={3}, bitrate={4}, minBitrate={5}",
                     {mWidth, mHeight, mFrameRate, mMinFrameRate, mBitrate, mMinBitrate});
    // The fields keep the chosen values even without an engine, and InitEngine calls this again
    // once there is one.
    if (!mRtcEngine) return;
    vendor::RtcVideoEncoderConfiguration configuration;
    configuration.Width = mWidth;
    configuration.Height = mHeight;
    configuration.FrameRate = mFrameRate;
    configuration.MinFrameRate = mMinFrameRate;
    configuration.BitrateKbps = mBitrate;
    configuration.MinBitrateKbps = mMinBitrate;
    configuration.OrientationMode = vendor::RtcOrientationMode::Adaptive;
    configuration.DegradationPreference = vendor::RtcDegradationPreference::MaintainQuality;
    configuration.MirrorMode = vendor::RtcMirrorMode::Auto;
    mRtcEngine->SetVideoEncoderConfiguration(configuration);
}

// Picks a size by its index in the table. An index outside it changes nothing and returns no text;
// PushOnce sees a new size on its next frame and rebuilds the textures.
std::optional<std::string> AgoraEngine::SetDimension(int dim) {
    if (dim < 0 || dim >= static_cast<int>(std::size(dimensions))) {
        ZVDebugger::Error("Invalid dimension choice!");
        return std::nullopt;
    }
    mWidth = dimensions[dim].first;
    mHeight = dimensions[dim].second;
    SetVideoEncoderConfiguration();
    return std::to_string(mWidth) + " x " + std::to_string(mHeight);
}

void AgoraEngine::SetFrameRate(int value) {
    // An unchanged value is not sent again, which spares the encoder a needless reconfiguration.
    // The three setters below do the same.
    if (value == mFrameRate) return;
    mFrameRate = value;
    SetVideoEncoderConfiguration();
}

void AgoraEngine::SetMinFrameRate(int value) {
    if (value == mMinFrameRate) return;
    mMinFrameRate = value;
    SetVideoEncoderConfiguration();
}

void AgoraEngine::SetBitrate(int value) {
    if (value == mBitrate) return;
    mBitrate = value;
    SetVideoEncoderConfiguration();
}

void AgoraEngine::SetMinBitrate(int value) {
    if (value == mMinBitrate) return;
    mMinBitrate = value;
    SetVideoEncoderConfiguration();
}

void AgoraEngine::DestroyShareTexture() {
    if (shareTex) {
        engine::Object::Destroy(shareTex);
        shareTex = nullptr;
    }
    if (shareRT) {
        // A render target that is still active must not be released, so the active one is unset
        // first, but only if it is ours.
        if (engine::RenderTexture::active() == shareRT) engine::RenderTexture::SetActive(nullptr);
        shareRT->Release();
        engine::Object::Destroy(shareRT);
        shareRT = nullptr;
    }
}

// Runs for as long as the component does, in or out of a channel. The wait stands at the top of
// the loop, so each skipped turn still gives the frame back and the loop does not spin.
engine::Routine AgoraEngine::PushShareData() {
    for (;;) {
        co_await engine::EndOfFrame{};
        if (!mRtcEngine || !mVideoShareProvider) continue;
        // A clock can be put in through m_PushClock, which replaces the client's time for the
        // pacing below.
        const std::int64_t now = m_PushClock ? m_PushClock() : TimeHelper::ClientNow();
        // At least 30 clock units lie between two pushes: after one at 1000, a frame at 1016 is
        // skipped and one at 1032 is pushed.
        if (now - m_LastPushTime < 30) continue;
        m_LastPushTime = now;
        PushOnce(now);
    }
}

void AgoraEngine::PushOnce(std::int64_t now) {
    if (!m_MicrophoneAsked && !ZVAndroidPermissionsManager::IsPermissionGranted(CapturePermissions::RecordAudioPermission)) {
        // Asked once a channel: a refusal is not asked again on every frame.
        m_MicrophoneAsked = true;
        ZVAndroidPermissionsManager::RequestPermission(CapturePermissions::RecordAudioPermission);
    }
    // Sound goes out before the picture, so the early returns further down cost a video frame but
    // no audio.
    if (m_AudioCapture) {
        int samples = 0;
        if (m_AudioCapture->FlushAudioData(m_AudioRawData, samples) && !m_AudioRawData.empty() && samples > 0) {
            // The reported count is limited to what the bytes can hold, two per sample, so the
            // loop below cannot read past the buffer.
            const int count = std::min(samples, static_cast<int>(m_AudioRawData.size() / 2));
            std::vector<std::int16_t> pcm(static_cast<std::size_t>(count));
            // Joins two bytes, low one first: 0x34, 0x12 give 0x1234, and 0xFF, 0xFF give -1 after
            // the cast to 16 bits.
            for (int i = 0; i < count; ++i)
                pcm[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(
                    m_AudioRawData[2 * static_cast<std::size_t>(i)] | (m_AudioRawData[2 * static_cast<std::size_t>(i) + 1] << 8));
            mRtcEngine->PushAudioFrame(pcm.data(), count);
        }
    }
    // The textures are kept from frame to frame and rebuilt when the size was changed or the
    // render target lost its contents. Both are replaced together, so their sizes stay equal.
    if (!shareRT || !shareRT->IsCreated() || shareRT->width() != mWidth || shareRT->height() != mHeight || !shareTex) {
        DestroyShareTexture();
        shareRT = engine::Object::New<engine::RenderTexture>(mWidth, mHeight, 0);
        shareRT->Create();
        shareTex = engine::Object::New<engine::Texture2D>(mWidth, mHeight, engine::TextureFormat::RGBA32, false);
    }
    // The provider has no picture for this turn, so nothing is sent.
    if (!mVideoShareProvider->CopyShareVideo(shareRT)) return;
    engine::AsyncGPUReadbackRequest readback = engine::AsyncGPUReadback::Request(shareRT);
    // Blocks until the GPU has delivered, so the pixels read next belong to the frame just copied.
    readback.WaitForCompletion();
    const std::span<const std::uint8_t> pixels = readback.GetData();
    // Four bytes a pixel: 1280 x 720 gives 5120 bytes a row and 3686400 in all. A shorter
    // read-back would make the row copy run past its end.
    const std::size_t rowBytes = static_cast<std::size_t>(mWidth) * 4;
    if (pixels.empty() || pixels.size() < rowBytes * static_cast<std::size_t>(mHeight)) {
        // One lost read-back costs one frame; the share goes on with the next.
        ZVDebugger::Error("[share] Try GetRawTextureData null");
        return;
    }
    shareTex->LoadRawTextureData(pixels.first(rowBytes * static_cast<std::size_t>(mHeight)));
    shareTex->Apply(false);
    // The channel takes rows top first; the read-back gives them bottom first.
    m_FramePixels.resize(rowBytes * static_cast<std::size_t>(mHeight));
    // Turns the picture over row by row: with a height of 720, output row 0 comes from input row
    // 719 and output row 719 from input row 0.
    for (int row = 0; row < mHeight; ++row)
        std::copy_n(pixels.data() + static_cast<std::size_t>(mHeight - 1 - row) * rowBytes, rowBytes,
                    m_FramePixels.data() + static_cast<std::size_t>(row) * rowBytes);
    (void)now;
    mRtcEngine->PushVideoFrame(m_FramePixels.data(), mWidth, mHeight);
}

int AgoraEngine::MuteRemoteAudioStream(std::uint32_t uid, bool mute) {
    // The same -7 that ErrorCodeToString names as an SDK that is not initialized, so callers can
    // treat it like a code of the SDK.
    if (!mRtcEngine) return -7;
    const int result = mRtcEngine->MuteRemoteAudioStream(uid, mute);
    // Recorded only when the SDK accepted the change, so the map does not claim a mute that did
    // not happen.
    if (result == 0) m_AgoraMutedRemoteAudioDic[uid] = mute;
    return result;
}

int AgoraEngine::MuteLocalAudioStream(bool mute) {
    if (!mRtcEngine) return -7;
    const int result = mRtcEngine->MuteLocalAudioStream(mute);
    // The own state shares the map with the remote users, under mUid; this is why the uid must be
    // known before the call.
    if (result == 0) m_AgoraMutedRemoteAudioDic[mUid] = mute;
    return result;
}

bool AgoraEngine::IsMutedAudio(std::uint32_t uid) const {
    const auto found = m_AgoraMutedRemoteAudioDic.find(uid);
    // A uid without an entry reads as muted, so a user's sound counts as on only after something
    // has recorded false for them.
    return found == m_AgoraMutedRemoteAudioDic.end() || found->second;
}

AgoraUserDataExtPtr AgoraEngine::GetUserDataExt(std::uint32_t uid) const {
    const auto found = m_AgoraUserDataExtDic.find(uid);
    return found == m_AgoraUserDataExtDic.end() ? nullptr : found->second;
}

void AgoraEngine::AddUserDataExt(std::uint32_t uid, bool isSelf) {
    // An existing record is kept, so statistics already gathered are not lost when the same uid is
    // added again.
    if (m_AgoraUserDataExtDic.count(uid) > 0) return;
    auto record = std::make_shared<AgoraUserDataExt>();
    record->uid = uid;
    record->isSelf = isSelf;
    m_AgoraUserDataExtDic[uid] = std::move(record);
}

void AgoraEngine::OnUserMutedAudioHander(std::uint32_t uid, bool muted) {
    ZVDebugger::Info("[share] OnUserMutedAudioHander: uid={0}, muted={1}", uid, BoolText(muted));
    m_AgoraMutedRemoteAudioDic[uid] = muted;
}

void AgoraEngine::OnNetworkQuality(std::uint32_t uid, int txQuality, int rxQuality) {
    // Figures for a uid without a record are dropped: the user was not added yet or the channel
    // has been left. The methods below follow the same rule, and the local ones look under mUid.
    if (const AgoraUserDataExtPtr record = GetUserDataExt(uid)) {
        record->txQuality = txQuality;
        record->rxQuality = rxQuality;
    }
}

void AgoraEngine::OnRemoteVideoStats(const vendor::RtcRemoteVideoStats& stats) {
    if (const AgoraUserDataExtPtr record = GetUserDataExt(stats.uid)) record->videoStats = stats;
}

void AgoraEngine::OnRemoteAudioStats(const vendor::RtcRemoteAudioStats& stats) {
    if (const AgoraUserDataExtPtr record = GetUserDataExt(stats.uid)) {
        record->audioStats = stats;
        ZVDebugger::Info(record->ToString());
    }
}

void AgoraEngine::OnLocalVideoStats(const vendor::RtcLocalVideoStats& stats) {
    if (const AgoraUserDataExtPtr record = GetUserDataExt(mUid)) record->localVideoStats = stats;
}

void AgoraEngine::OnLocalAudioStats(const vendor::RtcLocalAudioStats& stats) {
    if (const AgoraUserDataExtPtr record = GetUserDataExt(mUid)) record->localAudioStats = stats;
}

void AgoraEngine::CreateAudioCapture() {
    // One capture object is made on first need and reused by later channels.
    if (!m_AudioCapture) m_AudioCapture = ZVAudioCapture::Create();
}

// Works in two stages: the capture mode has to be running before the recording starts, so the
// second call sits in the callback of the first. Without a capture object nothing happens.
void AgoraEngine::StartAudioCapture() {
    if (!m_AudioCapture) return;
    ZVDebugger::Info("Created AudioCapture Instance!");
    const CameraParameters parameters = CameraParameters::WithAlpha(0, 0, AudioState::ApplicationAndMicAudio);
    // A weak pointer, so a pending callback does not keep the capture alive after the engine has
    // dropped it.
    const std::weak_ptr<ZVAudioCapture> weak = m_AudioCapture;
    // Copied now, because the callback runs later and must not read fields of an engine that may
    // be gone.
    const float mic = m_RecordMicVolume;
    const float app = m_RecordAppVolume;
    m_AudioCapture->StartAudioModeAsync(parameters, [weak, mic, app](AudioCaptureResult) {
        const std::shared_ptr<ZVAudioCapture> capture = weak.lock();
        if (!capture) return;
        ZVDebugger::Info("[share] Started Audio Capture Mode!");
        capture->StartRecordingAsync(
            "",
            [](AudioCaptureResult result) {
                if (result.success()) ZVDebugger::Info("[share] Started Recording Audio!");
            },
            mic, app);
    });
}

// Undoes the start in reverse: the recording ends first, and its callback then ends the capture
// mode.
void AgoraEngine::StopAudioCapture() {
    if (!m_AudioCapture) return;
    ZVDebugger::Info("[share] Stop Audio Capture!");
    const std::weak_ptr<ZVAudioCapture> weak = m_AudioCapture;
    m_AudioCapture->StopRecordingAsync([weak](AudioCaptureResult) {
        ZVDebugger::Info("[share] Stopped Recording Audio!");
        const std::shared_ptr<ZVAudioCapture> capture = weak.lock();
        if (!capture) return;
        capture->StopAudioModeAsync([](AudioCaptureResult) { ZVDebugger::Info("[share] Stopped Audio Capture Mode!"); });
    });
}

void AgoraEngine::StartAudioPlayer() {
    ZVDebugger::Info("[share] StartAudioPlayer");
    std::lock_guard lock(m_AudioPlayerLock);
    try {
        // If the player cannot be built, the error is logged and the thread still starts; its
        // first Step finds no player, logs that and ends the loop.
        if (!m_AudioPlayer) m_AudioPlayer = std::make_shared<ZVStreamAudioPlayer>();
    } catch (const std::exception& error) {
        ZVDebugger::Error("[share] FlushAudioPlayerFrame exception: {0}", error.what());
    }
    // The previous thread is joined before its successor starts: one at a time.
    if (m_AudioPlayerThread) m_AudioPlayerThread->Stop();
    // The thread gets a bare pointer to the RTC engine, so StopAudioPlayer has to run before
    // mRtcEngine is reset, as Quit does.
    m_AudioPlayerThread = std::make_unique<AgoraAudioPlayback>(mRtcEngine.get(), m_AudioPlayer);
    m_AudioPlayerThread->Start();
}

void AgoraEngine::StopAudioPlayer() {
    std::lock_guard lock(m_AudioPlayerLock);
    if (!m_AudioPlayerThread) return;
    ZVDebugger::Info("[share] StopAudioPlayer");
    // Returns once the thread has ended. The player is kept for the next start, and a call without
    // a running playback does nothing.
    m_AudioPlayerThread->Stop();
    m_AudioPlayerThread.reset();
}

bool AgoraEngine::AudioPlayerRunning() const { return m_AudioPlayerThread && m_AudioPlayerThread->Running(); }

}  // namespace dirudu
