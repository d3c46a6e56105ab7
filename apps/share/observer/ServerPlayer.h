#pragma once
// The wearer's content rendered a second time, from the observer phone's camera, into the texture
// the share engine sends into the video channel. Camera parameters and poses arrive over the room
// link on its service thread and are handled in the next frame; the camera renders once a frame,
// eased toward each new pose over 0.2 s, with the observer's own picture behind the content when
// one comes back through the channel. Main thread, apart from ProcessNetMsg.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "apps/share/engine/IVideoShareProvider.h"
#include "apps/share/observer/RoomLinkMessages.h"
#include "apps/share/observer/UpdateService.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Pose.h"
#include "tween/Tween.h"

namespace dirudu {
class ZVBackGroundRender;
}

namespace dirudu::observer {

class IConnection;

enum class TextureType { RGB = 0, YUV = 1 };

class ServerPlayer : public IVideoShareProvider, public IUpdate, public std::enable_shared_from_this<ServerPlayer> {
public:
    static constexpr int kLeftOutLayer = 18;
    static constexpr int kCullingMask = static_cast<int>(0xFFFBFFFFu);
    static constexpr float kPoseSeconds = 0.2f;
    static constexpr int kMaxResolution = 4096;
    // A 4K frame at most: the texture is sent as video.
    static constexpr std::int64_t kMaxPixels = std::int64_t{4096} * 2160;

    // The renderer of a session's room link, registered for the per-frame step; its camera comes
    // with the first camera parameters. Messages are taken only from remoteUserId, the session's
    // observer as the room service authenticated it.
    static std::shared_ptr<ServerPlayer> Create(std::shared_ptr<IConnection> sender, std::string remoteUserId);
    ~ServerPlayer() override;
    ServerPlayer(const ServerPlayer&) = delete;
    ServerPlayer& operator=(const ServerPlayer&) = delete;

    // Shows the status panel in its connected state.
    void Initialize();
    // The room link's receive handler, on its service thread: queues the message.
    bool ProcessNetMsg(const std::shared_ptr<IBaseMessage>& msg, const std::string& senderUserId);
    void SetRemoteTexture(const engine::Ref<engine::Texture>& texture) { mRemoteCameraTexture = texture; }
    // False, changing nothing, for a side outside 1…4096, more pixels than a 4K frame or a field of
    // view outside (0, 180).
    bool ChangeThirdViewCamera(float fov, float aspect, int rx, int ry);
    static engine::Ref<engine::Material> CreatBlendMaterial(TextureType type);
    static engine::Ref<engine::Material> ShareMaterial();
    void StopSession();
    void Destroy();

    engine::Ref<engine::Texture> GetShareTexture() override;
    bool CopyShareVideo(const engine::Ref<engine::RenderTexture>& rt) override;

    void Update(float deltaTime) override;

    const engine::Ref<engine::Camera>& Camera() const { return mCamera; }
    const engine::Ref<engine::RenderTexture>& RenderTexture() const { return mRenderTexture; }
    const engine::Pose& ThirdSpaceToFirstSpace() const { return mThirdSpaceToFirstSpace; }
    const engine::Ref<ZVBackGroundRender>& BackGroundRender() const { return mZVBackGroundRender; }

private:
    ServerPlayer(std::shared_ptr<IConnection> sender, std::string remoteUserId);
    void Handle(const std::shared_ptr<IBaseMessage>& message);
    engine::Pose HeadPose() const;

    std::shared_ptr<IConnection> mNetSender;
    std::string mRemoteUserId;
    engine::Ref<engine::Camera> mCamera;
    engine::Ref<engine::RenderTexture> mRenderTexture;
    engine::Pose mThirdViewerCurrentPose = engine::Pose::identity;
    engine::Pose mThirdSpaceToFirstSpace = engine::Pose::identity;
    engine::Pose mFirstViewerBasePose = engine::Pose::identity;
    bool mNextFrameUpdateThirdCamera = false;
    engine::Ref<engine::Texture> mRemoteCameraTexture;
    engine::Ref<engine::Material> mBackGroundMat;
    engine::Ref<ZVBackGroundRender> mZVBackGroundRender;
    std::mutex mCacheLock;
    std::vector<std::shared_ptr<IBaseMessage>> mCacheMessages;
    std::vector<std::shared_ptr<IBaseMessage>> mTempMessages;
    engine::Ref<engine::Transform> mMainCameraTransform;
    tween::Tween mMoveTween;
    tween::Tween mRotationTween;
    bool mDestroyed = false;
};

}  // namespace dirudu::observer
