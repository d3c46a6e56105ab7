/*
 * Turns messages from the room link into a second camera's pose and renders that camera into
 * mRenderTexture. ProcessNetMsg only queues under mCacheLock; Update swaps the queue out on the
 * main thread, lets Handle store parameters and poses, then eases the camera and renders it. The
 * first accepted camera parameters create the camera and texture and make this object the share
 * engine's video provider, which reads the picture through GetShareTexture or CopyShareVideo.
 * Destroy undoes the registrations before it frees the camera and texture.
 */
#include "apps/share/observer/ServerPlayer.h"

#include <random>

#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/observer/PhotonConnection.h"
#include "apps/share/observer/StatusPanel.h"
#include "apps/share/observer/ThirdObserverMessages.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/background/ZVBackGroundRender.h"
#include "sdk/core/rendering/EngineExtendedUtility.h"
#include "tween/TransformTweens.h"

namespace dirudu::observer {
namespace {

// Both ends are included, so names run from Camera_1 to Camera_99. Two cameras may share a name;
// nothing here looks one up by it.
int RandomCameraNumber() {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(1, 99)(generator);
}

}  // namespace

// Registration needs a shared_ptr to the finished object, so it cannot happen in the constructor.
// Shared ownership is also what lets Destroy call shared_from_this.
std::shared_ptr<ServerPlayer> ServerPlayer::Create(std::shared_ptr<IConnection> sender, std::string remoteUserId) {
    std::shared_ptr<ServerPlayer> player(new ServerPlayer(std::move(sender), std::move(remoteUserId)));
    UpdateService::ListenUpdate(player);
    return player;
}

ServerPlayer::ServerPlayer(std::shared_ptr<IConnection> sender, std::string remoteUserId)
    : mNetSender(std::move(sender)), mRemoteUserId(std::move(remoteUserId)) {
    // The tracker's centre anchor, or the main camera without one.
    mMainCameraTransform = ZVSessionManager::Instance().CenterCameraAnchor();
}

// Covers a player released without Destroy. The comparison with this leaves the registration of a
// newer player alone.
ServerPlayer::~ServerPlayer() {
    // The share engine holds its provider by pointer: it must not outlive the player.
    if (engine::Ref<AgoraEngine> share = AgoraEngine::Instance())
        if (share->VideoShareProvider() == this) share->SetVideoShareProvider(nullptr);
}

// Call it once the proxy holds the connection: the panel looks the link up there to watch for its
// loss.
void ServerPlayer::Initialize() {
    if (IStatusPanel* panel = StatusPanel::Show()) panel->UpdateConnectingState();
}

// Returns true in each case, also for a null or dropped message. It touches no engine object,
// because it runs off the main thread.
bool ServerPlayer::ProcessNetMsg(const std::shared_ptr<IBaseMessage>& msg, const std::string& senderUserId) {
    if (!msg) return true;
    // Only the session's observer steers the camera; another player's messages are dropped here.
    if (senderUserId != mRemoteUserId) {
        ZVDebugger::Warning("[ServerPlayer] dropped message {0} from {1}", msg->ID(), senderUserId);
        return true;
    }
    // Guards mCacheMessages alone; the messages keep their order of arrival.
    std::lock_guard lock(mCacheLock);
    mCacheMessages.push_back(msg);
    return true;
}

// The first accepted call fixes the texture size; later ones change only the field of view. The
// sides are tested before the product, so 4096x2160 passes while 4096x4096 is refused for its
// pixel count. The negated range test on fov also refuses NaN, which fails both comparisons.
bool ServerPlayer::ChangeThirdViewCamera(float fov, float aspect, int rx, int ry) {
    (void)aspect;  // the resolution decides the aspect
    // The resolution sizes a texture and the field of view a projection: a value outside these
    // would make the renderer fail or allocate without bound.
    if (rx < 1 || ry < 1 || rx > kMaxResolution || ry > kMaxResolution || std::int64_t{rx} * ry > kMaxPixels ||
        !(fov > 0.0f && fov < 180.0f)) {
        ZVDebugger::Warning("[ServerPlayer] refused camera parameters fov={0} resolution={1}x{2}", fov, rx, ry);
        return false;
    }
    if (!mCamera) {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Camera_" + std::to_string(RandomCameraNumber()));
        // The session outlasts scene changes, so the camera must survive a scene load.
        engine::Object::DontDestroyOnLoad(object);
        mCamera = object->AddComponent<engine::Camera>();
        mCamera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        // Alpha 0 leaves pixels without content transparent.
        mCamera->SetBackgroundColor(engine::Color(0, 0, 0, 0));
        mCamera->SetFieldOfView(fov);
        // The mask has each bit set except bit 18, so objects on kLeftOutLayer stay out of the
        // observer's picture.
        mCamera->SetCullingMask(kCullingMask);
        // The longer side becomes the width whatever order it arrives in: 1080x1920 gives a
        // 1920x1080 texture with an aspect of about 1.78.
        const int width = std::max(rx, ry);
        const int height = std::min(rx, ry);
        mCamera->SetAspect(static_cast<float>(width) / static_cast<float>(height));
        mRenderTexture = EngineExtendedUtility::CreateRenderTexture(width, height, 24, engine::RenderTextureFormat::ARGB32, true);
        mCamera->SetTargetTexture(mRenderTexture);
        // Switched off so that the engine does not draw it by itself; Update calls Render once the
        // frame's state is set.
        mCamera->SetEnabled(false);
        mZVBackGroundRender = object->AddComponent<ZVBackGroundRender>();
        // Stays off until Update has both a remote picture and a material to draw it with.
        mZVBackGroundRender->SetEnabled(false);
    } else {
        mCamera->SetFieldOfView(fov);
    }
    if (engine::Ref<AgoraEngine> share = AgoraEngine::Instance()) share->SetVideoShareProvider(this);
    return true;
}

// RGB loads "Record/Shaders/ZVBackground" and YUV the same path with "YUV" appended. A missing
// shader gives an empty reference, and Update then asks again in the next frame.
engine::Ref<engine::Material> ServerPlayer::CreatBlendMaterial(TextureType type) {
    const std::string path = std::string("Record/Shaders/ZVBackground") + (type == TextureType::YUV ? "YUV" : "");
    engine::Ref<engine::Shader> shader = engine::Resources::Load<engine::Shader>(path);
    if (!shader) {
        ZVDebugger::Error("[ServerPlayer] The shader \"{0}\" is missing.", path);
        return {};
    }
    return engine::Object::New<engine::Material>(shader);
}

// Built at the first copy and shared by later players, hence kept across scene loads.
engine::Ref<engine::Material> ServerPlayer::ShareMaterial() {
    static engine::Ref<engine::Material> m_ShareMaterial;
    if (!m_ShareMaterial) {
        // The engine works in gamma space throughout, so the screen shader copies unchanged.
        engine::Ref<engine::Shader> shader = engine::Resources::Load<engine::Shader>("Shaders/ScreenShader(android)");
        if (!shader) shader = engine::Shader::Find("Unlit/Texture");
        m_ShareMaterial = engine::Object::New<engine::Material>(shader);
        engine::Object::DontDestroyOnLoad(m_ShareMaterial);
    }
    return m_ShareMaterial;
}

// Empty until the first camera parameters are accepted, and again after Destroy.
engine::Ref<engine::Texture> ServerPlayer::GetShareTexture() { return mRenderTexture; }

// False means that nothing was copied: there is no rendered texture yet, or no target.
bool ServerPlayer::CopyShareVideo(const engine::Ref<engine::RenderTexture>& rt) {
    if (!mRenderTexture || !rt) return false;
    engine::Graphics::Blit(mRenderTexture, rt, ShareMaterial());
    return true;
}

// Only tells the other side over the link; nothing is torn down here.
void ServerPlayer::StopSession() {
    if (mNetSender) mNetSender->SendMessage(StopSessionMessage());
}

// A second call does nothing. It needs a living shared_ptr owner for shared_from_this, so it
// cannot be called from the destructor.
void ServerPlayer::Destroy() {
    if (mDestroyed) return;
    mDestroyed = true;
    UpdateService::UnListenUpdate(shared_from_this());
    // The tweens write to the camera's transform, so they end before the camera is destroyed.
    mMoveTween.Kill();
    mRotationTween.Kill();
    if (engine::Ref<AgoraEngine> share = AgoraEngine::Instance())
        if (share->VideoShareProvider() == this) share->SetVideoShareProvider(nullptr);
    if (mCamera) {
        // The camera lets go of the texture before the texture is released below.
        mCamera->SetTargetTexture(nullptr);
        engine::Object::Destroy(mCamera->sceneObject());
        mCamera = nullptr;
    }
    if (mRenderTexture) {
        mRenderTexture->Release();
        engine::Object::Destroy(mRenderTexture);
        mRenderTexture = nullptr;
    }
}

// Without an anchor the identity pose makes head space and world space the same.
engine::Pose ServerPlayer::HeadPose() const {
    if (!mMainCameraTransform) return engine::Pose::identity;
    return {mMainCameraTransform->position(), mMainCameraTransform->rotation()};
}

// Runs on the main thread from Update. The casts are unchecked and rely on the ID matching the
// message's concrete type.
void ServerPlayer::Handle(const std::shared_ptr<IBaseMessage>& message) {
    switch (static_cast<EThirdObserverMessageID>(message->ID())) {
        case EThirdObserverMessageID::ESyncCameraParameterMessage: {
            const auto& camera = static_cast<const SyncCameraParameterMessage&>(*message);
            ChangeThirdViewCamera(camera.cameraFov, camera.cameraAspect, camera.resolutionX, camera.resolutionY);
            break;
        }
        case EThirdObserverMessageID::ESyncViewerAndTargetPoseMessage: {
            const auto& poses = static_cast<const SyncViewerAndTargetPoseMessage&>(*message);
            // The head pose is read when the message is handled and paired with the target pose it
            // carries. The resulting mapping serves later viewer-only messages until the next pair
            // arrives.
            const engine::Pose head = HeadPose();
            mFirstViewerBasePose = head;
            mThirdViewerCurrentPose = poses.viewerPose;
            mThirdSpaceToFirstSpace = TransformUtil::GetBasePose(poses.targetPose, head);
            mNextFrameUpdateThirdCamera = true;
            break;
        }
        // Keeps the last mapping, which is the identity until a pair of poses has come.
        case EThirdObserverMessageID::ESyncOnlyViewerPoseMessage:
            mThirdViewerCurrentPose = static_cast<const SyncOnlyViewerPoseMessage&>(*message).viewerPose;
            mNextFrameUpdateThirdCamera = true;
            break;
        case EThirdObserverMessageID::EStopSessionMessage:
            break;  // the session ends by its signal, not by this message
        default:
            ZVDebugger::Warning("[OnNetworkReceive] unknown msg id: {0}", message->ID());
            break;
    }
}

void ServerPlayer::Update(float) {
    if (mDestroyed) return;
    mTempMessages.clear();
    {
        // The lock covers only the swap, so the service thread never waits for Handle.
        // mTempMessages was cleared before, so the queue gets an empty vector back.
        std::lock_guard lock(mCacheLock);
        mTempMessages.swap(mCacheMessages);
    }
    // Dropping a handled message hands it back to its pool.
    for (const auto& message : mTempMessages) Handle(message);
    mTempMessages.clear();

    // Runs once after the whole batch: three poses in one frame start one move, to the last. The
    // flag stays set while there is no camera, so a pose that came before the camera parameters is
    // applied later.
    if (mNetSender && mNextFrameUpdateThirdCamera && mCamera) {
        const engine::Pose head = HeadPose();
        const engine::Pose relative =
            TransformUtil::CalculateRelativeTargetPose(mThirdSpaceToFirstSpace, mThirdViewerCurrentPose, head);
        // Without this the old and the new tween would both write the same transform.
        mMoveTween.Kill();
        mRotationTween.Kill();
        const engine::Ref<engine::Transform> camera = mCamera->transform();
        // The relative pose is in head space; the anchor carries its position to world space, and
        // the head rotation is applied on the left for the same reason.
        const engine::Vector3 position =
            mMainCameraTransform ? mMainCameraTransform->TransformPoint(relative.position) : relative.position;
        const engine::Quaternion rotation = head.rotation * relative.rotation;
        mMoveTween = tween::Move(camera, position, kPoseSeconds, false);
        mRotationTween = tween::RotateQuaternion(camera, rotation, kPoseSeconds);
        mNextFrameUpdateThirdCamera = false;
    }

    if (mCamera) {
        // Made on first need and kept for the player's life.
        if (!mBackGroundMat) {
            mBackGroundMat = CreatBlendMaterial(TextureType::RGB);
            if (mZVBackGroundRender) mZVBackGroundRender->SetMaterial(mBackGroundMat);
        }
        // Without a remote picture the background is switched off again and the transparent clear
        // colour shows.
        if (mRemoteCameraTexture && mBackGroundMat) {
            mBackGroundMat->SetTexture("_MainTex", mRemoteCameraTexture);
            if (mZVBackGroundRender && !mZVBackGroundRender->enabled()) mZVBackGroundRender->SetEnabled(true);
        } else if (mZVBackGroundRender && mZVBackGroundRender->enabled()) {
            mZVBackGroundRender->SetEnabled(false);
        }
        // Comes last, so the picture includes this frame's messages and background state.
        mCamera->Render();
    }
}

}  // namespace dirudu::observer
