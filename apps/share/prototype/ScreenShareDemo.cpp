/*
 * Runs a self-contained screen share on its own RTC engine: it joins one fixed channel, shows a
 * view for each remote user and sends a shared window's picture as video frames. Start builds the
 * engine and its handlers, and those handlers, not the join and leave calls, set the room state
 * that the other methods check. Joining takes a key from a file, a constant or the account
 * services. ShareWebApp starts a routine that copies the window's texture through a render texture
 * to memory and pushes it once a frame. Quit takes everything down, once.
 */
#include "apps/share/prototype/ScreenShareDemo.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "android/web/WebApplication2D.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/engine/AgoraServer.h"
#include "apps/share/prototype/PermissionHelper.h"
#include "apps/share/ui/UserShareView.h"
#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureFormat.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RawImage.h"
#include "foundation/text/StringUtility.h"
#include "framework/account/AccountManager.h"
#include "framework/settings/SharedSettings.h"
#include "home/shell/WidgetManager.h"
#include "vendor/rtc/VideoSurface.h"

namespace dirudu {
namespace {

const char* RoleName(vendor::RtcClientRole role) {
    return role == vendor::RtcClientRole::Broadcaster ? "Broadcaster" : "Audience";
}

// The length is passed in because the caller has already read the bytes; PushFrame gives -1 when
// there are none.
std::string DataLine(const char* head, const engine::Texture2D& texture, long long dataLength) {
    return StringUtility::Format(std::string(head) +
                                     " : width={0}, height={1}, format={2}, readable={3}, mipmap={4}, type{5}, dateLen={6}",
                                 {texture.width(), texture.height(), engine::TextureFormatInfo::Name(texture.format()),
                                  texture.isReadable(), texture.mipmapCount(), "Texture2D", dataLength});
}

}  // namespace

ScreenShareDemo::ScreenShareDemo() = default;
ScreenShareDemo::~ScreenShareDemo() = default;

void ScreenShareDemo::Start() {
    // Published first: the button panel reaches the demo through this reference and does nothing
    // while it is null.
    instance = engine::Ref<ScreenShareDemo>(this);
    logger = std::make_unique<Logger>(logText);
    // An id of ten characters or fewer is only reported; setup goes on with it.
    if (APP_ID.size() <= 10) logger->UpdateLog("Please fill in your appId in Canvas!!!!");
    vendor::RtcEngineContext context;
    context.AppId = APP_ID;
    context.RelayHost = AgoraEngine::RelayHost();
    context.RelayPort = AgoraEngine::RelayPort();
    mRtcEngine = std::make_unique<vendor::RtcEngine>(std::move(context));
    mRtcEngine->SetChannelProfile(vendor::RtcChannelProfile::LiveBroadcasting);
    mRtcEngine->EnableAudio();
    mRtcEngine->EnableVideo();
    // The video comes from PushVideoFrame rather than from a camera the engine opens itself.
    mRtcEngine->SetExternalVideoSource(true);

    vendor::RtcEventHandler handler;
    handler.OnJoinChannelSuccess = [this](const std::string& channel, std::uint32_t uid, int elapsed) {
        engine::Debug::LogError(StringUtility::Format("sdk version: ${0}", vendor::RtcEngine::GetVersion()));
        const std::string text =
            StringUtility::Format("onJoinChannelSuccess channelName: {0}, uid: {1}, elapsed: {2}", channel, uid, elapsed);
        logger->UpdateLog(text);
        mChannelName = channel;
        // The room counts as joined only here. Until then JoinChannel still accepts a call and
        // LeaveChannel ignores one.
        mInRoom = true;
        mUid = uid;
        engine::Debug::LogError(text);
    };
    handler.OnLeaveChannel = [this](const vendor::RtcStats&) {
        logger->UpdateLog("OnLeaveChannelSuccess");
        mInRoom = false;
        mUid = 0;
        mChannelName.clear();
        // Remote views and share textures belong to the channel session. The shared window is
        // kept, so if it is still set the next pushed frame makes new textures.
        DestroyRemoteViews();
        DropTextures();
    };
    handler.OnUserJoined = [this](std::uint32_t uid, int elapsed) {
        logger->UpdateLog(StringUtility::Format("OnUserJoined uid: ${0} elapsed: ${1}", uid, elapsed));
        WidgetManager::Instance().CloseAllWidgets();
        // A second join notice for the same uid keeps the view it already has.
        if (!mDicUsers.contains(uid)) {
            engine::Ref<engine::SceneObject> screen = engine::Templates::Instantiate(UserShareView::TemplateName);
            // If the template cannot be instantiated, a bare object with the same name stands in,
            // and the view component is added below when none is found.
            if (!screen) screen = engine::SceneObject::Create(UserShareView::TemplateName);
            engine::Ref<UserShareView> view = screen->GetComponentInChildren<UserShareView>();
            if (!view) view = screen->AddComponent<UserShareView>();
            view->FeedData(uid);
            // The picture comes from this prototype's engine, not the share engine's.
            view->Surface()->SetEngineSource([this]() { return mRtcEngine.get(); });
            mDicUsers[uid] = view;
        }
        engine::Debug::LogError("[share] OnUserJoinedHandler");
    };
    handler.OnUserOffline = [this](std::uint32_t uid, int reason) {
        logger->UpdateLog(StringUtility::Format("OnUserOffLine uid: ${0}, reason: ${1}", uid, reason));
        const auto found = mDicUsers.find(uid);
        // A user without a view is ignored, for instance after the views were cleared on leaving.
        if (found == mDicUsers.end()) return;
        if (found->second) engine::Object::Destroy(found->second->sceneObject());
        mDicUsers.erase(found);
    };
    handler.OnWarning = [this](int code, const std::string& message) {
        logger->UpdateLog(StringUtility::Format("OnSDKWarning warn: {0}, msg: {1} desc: {2}", code, message,
                                                vendor::RtcEngine::GetErrorDescription(code)));
    };
    handler.OnError = [this](int code, const std::string& message) {
        logger->UpdateLog(StringUtility::Format("OnSDKError error: {0}, msg: {1}, desc: {2}", code, message,
                                                vendor::RtcEngine::GetErrorDescription(code)));
    };
    handler.OnConnectionLost = [this] { logger->UpdateLog("OnConnectionLost "); };
    mRtcEngine->SetEventHandler(std::move(handler));
    // Gives the encoder its first configuration. As ChangeResolution steps before it applies, this
    // uses the entry after the initial index.
    ChangeResolution();
}

ScreenShareDemo::Dimensions ScreenShareDemo::ChangeResolution() {
    // Wraps from the last entry to the first; with three entries the index would go 0, 1, 2, 0.
    // The list must not be empty, or the remainder would divide by zero.
    resolution = (resolution + 1) % static_cast<int>(dimensions.size());
    SetVideoEncoderConfiguration(resolution);
    return GetResolution();
}

// An index outside the list is logged and changes nothing. The configuration is kept in mEncoder
// even when there is no engine to take it.
void ScreenShareDemo::SetVideoEncoderConfiguration(int dim) {
    if (dim < 0 || dim >= static_cast<int>(dimensions.size())) {
        engine::Debug::LogError("Invalid dimension choice!");
        return;
    }
    vendor::RtcVideoEncoderConfiguration configuration;
    configuration.Width = dimensions[static_cast<std::size_t>(dim)].first;
    configuration.Height = dimensions[static_cast<std::size_t>(dim)].second;
    configuration.FrameRate = FRAME_RATE;
    configuration.MinFrameRate = -1;
    configuration.BitrateKbps = 0;
    configuration.MinBitrateKbps = 0;
    configuration.OrientationMode = vendor::RtcOrientationMode::Adaptive;
    configuration.DegradationPreference = vendor::RtcDegradationPreference::MaintainQuality;
    configuration.MirrorMode = vendor::RtcMirrorMode::Auto;
    mEncoder = configuration;
    if (mRtcEngine) mRtcEngine->SetVideoEncoderConfiguration(configuration);
}

// Returns the key file's whole content without trailing spaces and line breaks, or an empty string
// when the file cannot be opened. JoinChannel treats empty as no key here and tries the next
// source.
std::string ScreenShareDemo::LoadConfigData() {
    const std::string path = engine::Application::persistentDataPath() + "/" + CONFIG_FILE;
    engine::Debug::Log(StringUtility::Format("LoadConfigData try persistant path: {0}", path));
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::string key((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A line break after the key is the editor's, not the key's.
    while (!key.empty() && (key.back() == '\n' || key.back() == '\r' || key.back() == ' ')) key.pop_back();
    return key;
}

// Tries the key sources in order: the file in the data folder, then the built-in TOKEN, then the
// account services. The first two join at once under USER_ACCOUNT; the last answers later and
// joins under the signed-in account. Does nothing without an engine or when already in a room.
void ScreenShareDemo::JoinChannel(vendor::RtcClientRole role) {
    if (!mRtcEngine || mInRoom) return;
    std::string key = LoadConfigData();
    if (key.empty()) key = TOKEN;
    if (key.empty()) {
        RequestSignedKey(role);
        return;
    }
    Join(key, USER_ACCOUNT, role);
}

// The role is set before joining, so the channel is entered with it. The caller must have checked
// that the engine exists. The return value is only logged; success shows in OnJoinChannelSuccess.
void ScreenShareDemo::Join(const std::string& key, const std::string& account, vendor::RtcClientRole role) {
    mRtcEngine->SetClientRole(role);
    const int ret = mRtcEngine->JoinChannelWithUserAccount(key, CHANNEL_NAME, account);
    engine::Debug::Log(StringUtility::Format("JoinChannel ret: {0}, {1}", ret, RoleName(role)));
    engine::Debug::LogError(CHANNEL_NAME);
}

void ScreenShareDemo::RequestSignedKey(vendor::RtcClientRole role) {
    // One request at a time: a second press while it runs would join twice.
    if (m_KeyRequested) return;
    // Every path that ends the request while the demo is alive must clear this flag, or later
    // presses would be ignored.
    m_KeyRequested = true;
    engine::Ref<ScreenShareDemo> self(this);
    AccountManager& accounts = AccountManager::Instance();
    // Run on its own, the prototype has no service module that starts the account manager.
    if (accounts.accountState() == AccountState::None) accounts.Init();
    accounts.GetTokenAync([self, role](bool ok, std::string accessToken) {
        // Both callbacks may run after the demo is destroyed, so each tests the reference before
        // touching it.
        if (!self) return;
        if (!ok || accessToken.empty()) {
            self->m_KeyRequested = false;
            self->logger->UpdateLog("No key: agora_config.txt is missing and no account is signed in");
            return;
        }
        // The services sign the key for the signed-in account, so the channel is joined as it.
        const std::string account = SharedSettings::Auth0UserId();
        AgoraServer::Instance().GetAgoraJoinChannelToken(
            accessToken, self->CHANNEL_NAME, [self, role, account](const std::string& channel, const std::string& key) {
                if (!self) return;
                // Cleared before the answer is judged, so a refused key can be asked for again.
                self->m_KeyRequested = false;
                // A key signed for another channel is rejected like a missing one.
                if (key.empty() || channel != self->CHANNEL_NAME) {
                    self->logger->UpdateLog("No key: the services signed none for channel " + self->CHANNEL_NAME);
                    return;
                }
                // Checked again because the demo may have quit or entered the room while the
                // services were answering.
                if (!self->mRtcEngine || self->mInRoom) return;
                self->Join(key, account, role);
            });
    });
}

void ScreenShareDemo::LeaveChannel() {
    if (!mRtcEngine || !mInRoom) return;
    engine::Debug::Log(StringUtility::Format("LeaveChannel ret: {0}", mRtcEngine->LeaveChannel()));
}

void ScreenShareDemo::ShareWebApp(const std::shared_ptr<WebApplication2D>& app) {
    engine::Debug::LogError(std::string("[share] ShareWebApp app==null: ") + (app ? "False" : "True"));
    sharingApp = app;
    // The textures were sized for the previous window. Dropping them makes the next frame allocate
    // at the new one's size. A null app ends here, and the routine stops at its next step.
    DropTextures();
    if (!sharingApp) return;
    // Asked once a window: a refusal is not asked again on every frame.
    PermissionHelper::RequestMicrophontPermission();
    // One routine pushes one frame a frame for as long as a window is shared.
    if (!m_Pushing) m_Pushing = StartCoroutine(PushFrames());
}

void ScreenShareDemo::OnWebAppClose(const std::shared_ptr<WebApplication2D>& app) {
    // Closing a window other than the shared one leaves the share running.
    if (!app || app != sharingApp) return;
    sharingApp = nullptr;
    DropTextures();
}

void ScreenShareDemo::Update() {
    if (mRtcEngine) mRtcEngine->Poll();
    if (!sharingApp) engine::Debug::Log("[share] sharingApp == null Update");
}

// Waits for the end of each frame, pushes one picture and ends once the window or the engine is
// gone. If a new window is set before that check, the same routine simply carries on with it.
engine::Routine ScreenShareDemo::PushFrames() {
    for (;;) {
        co_await engine::EndOfFrame{};
        if (!sharingApp || !mRtcEngine) break;
        PushFrame();
    }
    // Clearing the handle lets the next ShareWebApp start a new routine.
    m_Pushing.reset();
}

void ScreenShareDemo::PushFrame() {
    const engine::Ref<engine::Texture2D> source = sharingApp->GetContentTexture();
    // A window without a picture yet skips this frame; the routine tries again on the next.
    if (!source || source->width() <= 0 || source->height() <= 0) return;
    // Textures are made on the first frame after a drop, or again when the render texture has lost
    // its storage. Both take the source's size at that moment and keep it until the next drop.
    if (!shareRT || !shareRT->IsCreated()) {
        DropTextures();
        shareRT = engine::RenderTexture::GetTemporary(source->width(), source->height(), 0);
        shareRT->Create();
        shareTex = engine::Object::New<engine::Texture2D>(source->width(), source->height(), engine::TextureFormat::RGBA32, false);
        if (selfImage) selfImage->SetTexture(source);
        if (selfImage2) selfImage2->SetTexture(shareTex);
        if (selfImage3) selfImage3->SetTexture(shareRT);
        // Set with each new pair of textures, so one picture is saved per pair, replacing the
        // earlier file.
        m_FirstFrame = true;
    }
    // This is 1 while the source keeps the width it had when the textures were made.
    const float scale = static_cast<float>(shareRT->width()) / static_cast<float>(source->width());
    engine::Graphics::Blit(source, shareRT, engine::Vector2(scale, scale), engine::Vector2(0, 0));
    // ReadPixels reads from the active render texture, so shareRT is made active for the read and
    // the previous one restored, or later drawing and reading would use the wrong target.
    const engine::Ref<engine::RenderTexture> previous = engine::RenderTexture::active();
    engine::RenderTexture::SetActive(shareRT);
    shareTex->ReadPixels(engine::Rect(0, 0, static_cast<float>(shareRT->width()), static_cast<float>(shareRT->height())), 0, 0);
    shareTex->Apply();
    engine::RenderTexture::SetActive(previous);
    // A view into shareTex's own memory, not a copy: the texture must not be dropped or changed
    // before the rows are copied below.
    const std::span<const std::uint8_t> raw = shareTex->GetRawTextureData();
    engine::Debug::Log(DataLine("shareScreen src data", *source, raw.empty() ? -1 : static_cast<long long>(raw.size())));
    if (m_FirstFrame) {
        m_FirstFrame = false;
        const std::vector<std::uint8_t> png = shareTex->EncodeToPNG();
        const std::string path = engine::Application::persistentDataPath() + SAVED_FRAME;
        // PNG bytes under the name the developers look for.
        const std::string temporary = path + ".tmp";
        {
            // The inner block closes the stream, and so flushes it, before the rename. Writing
            // beside the target and renaming keeps a half-written picture from appearing under the
            // final name.
            std::ofstream out(temporary, std::ios::binary);
            out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        std::error_code error;
        // The error_code form keeps a failed rename from throwing inside the frame routine.
        std::filesystem::rename(temporary, path, error);
        engine::Debug::Log(StringUtility::Format("shareScreen save file : {0}, {1}", png.size(), path));
    }
    engine::Debug::Log(DataLine("shareScreen CopyTexture data", *shareTex, raw.empty() ? -1 : static_cast<long long>(raw.size())));
    const int width = shareTex->width(), height = shareTex->height();
    // Four bytes per RGBA32 pixel: a picture 1280 wide has rows of 5120 bytes, and at 720 rows the
    // frame is 3686400 bytes.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // Without this check an empty or short read-back would make the copy run past the end of the
    // data.
    if (raw.size() < rowBytes * static_cast<std::size_t>(height)) return;
    // Turned half round: the read-back's rows come bottom first, the channel takes them top first.
    std::vector<std::uint8_t> frame(rowBytes * static_cast<std::size_t>(height));
    // With a height of 720, output row 0 takes source row 719 and output row 719 takes source row
    // 0; pixels keep their order within a row.
    for (int row = 0; row < height; ++row)
        std::copy_n(raw.data() + static_cast<std::size_t>(height - 1 - row) * rowBytes, rowBytes,
                    frame.data() + static_cast<std::size_t>(row) * rowBytes);
    // The buffer is freed when this method returns, so the engine must not rely on the pointer
    // after the call.
    const int ret = mRtcEngine->PushVideoFrame(frame.data(), width, height);
    ++i;
    if (ret != 0) engine::Debug::Log(StringUtility::Format("shareScreen PushVideoFrame : {0}", ret));
}

// Can be called at any time, also twice in a row. The null pointers are what tell PushFrame to
// allocate again.
void ScreenShareDemo::DropTextures() {
    if (shareRT) engine::RenderTexture::ReleaseTemporary(shareRT);
    shareRT = nullptr;
    if (shareTex) engine::Object::Destroy(shareTex);
    shareTex = nullptr;
}

// A view may already be gone, hence the test; the map is cleared afterwards so that users who join
// later get fresh views.
void ScreenShareDemo::DestroyRemoteViews() {
    for (auto& [uid, view] : mDicUsers)
        if (view) engine::Object::Destroy(view->sceneObject());
    mDicUsers.clear();
}

std::string ScreenShareDemo::Status() const {
    const Dimensions current = GetResolution();
    return StringUtility::Format("IsRoom:{0}\nChannel:{1}\nUId:{2}\nRsl:{3}X{4}",
                                 {mInRoom, mChannelName, mUid, current.first, current.second});
}

// Called on application quit and again on destruction; the flag makes the second call do nothing.
// The window is cleared and the engine reset, and either one makes PushFrames stop.
void ScreenShareDemo::Quit() {
    if (m_Quit) return;
    m_Quit = true;
    DestroyRemoteViews();
    DropTextures();
    sharingApp = nullptr;
    if (mRtcEngine) {
        mRtcEngine->LeaveChannel();
        mRtcEngine.reset();
    }
}

void ScreenShareDemo::OnApplicationQuit() { Quit(); }

void ScreenShareDemo::OnDestroy() {
    Quit();
    // Cleared only if it still refers to this object, so a newer demo that has replaced it stays
    // reachable.
    if (instance.Get() == this) instance = nullptr;
}

}  // namespace dirudu
