#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "apps/share/prototype/Logger.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "vendor/rtc/RtcEngine.h"

namespace dirudu {

class UserShareView;
class WebApplication2D;

// The first-person share prototype: shares the picture of one web window over the video channel
// by driving the channel SDK itself, without the share engine, its servers or signals. It owns its
// engine from start to the application's quit; sharing is independent of the channel: while a
// window is shared and the engine exists, one routine pushes one frame at the end of every frame.
// Remote users are shown in guest share views. Main thread.
class ScreenShareDemo : public engine::Behaviour {
public:
    using Dimensions = std::pair<int, int>;
    static constexpr const char* CONFIG_FILE = "agora_config.txt";
    static constexpr const char* SAVED_FRAME = "/share.jpg";
    static constexpr int FRAME_RATE = 15;
    // 2550, not 2560: the encoder's own table.
    static constexpr std::array<Dimensions, 4> dimensions{{{2550, 1440}, {1920, 1080}, {1280, 720}, {960, 540}}};

    static inline engine::Ref<ScreenShareDemo> instance;

    std::string APP_ID = "YOUR_APPID";
    // The key when agora_config.txt has none; when empty too, the loopback services sign one for
    // CHANNEL_NAME and the signed-in account, which the join then uses as its account.
    std::string TOKEN;
    std::string CHANNEL_NAME = "YOUR_CHANNEL_NAME";
    // The channel's user account: the relay gives the uid for it.
    std::string USER_ACCOUNT = "fps-share";
    engine::Ref<engine::Text> logText;
    engine::Ref<engine::RawImage> selfImage;
    engine::Ref<engine::RawImage> selfImage2;
    engine::Ref<engine::RawImage> selfImage3;

    ScreenShareDemo();
    ~ScreenShareDemo() override;

    // Joins with the key of agora_config.txt, else TOKEN, else one the services sign (asynchronously).
    void JoinChannel(vendor::RtcClientRole role);
    void LeaveChannel();
    Dimensions ChangeResolution();
    Dimensions GetResolution() const { return dimensions[static_cast<std::size_t>(resolution)]; }
    void ShareWebApp(const std::shared_ptr<WebApplication2D>& app);
    void OnWebAppClose(const std::shared_ptr<WebApplication2D>& app);
    std::string Status() const;
    // The key of "agora_config.txt" in the persistent data folder; empty without one.
    std::string LoadConfigData();

    bool InRoom() const { return mInRoom; }
    const std::string& ChannelName() const { return mChannelName; }
    std::uint32_t Uid() const { return mUid; }
    vendor::RtcEngine* RtcEngine() const { return mRtcEngine.get(); }
    // The frame counter: frames pushed so far.
    int FrameCounter() const { return i; }
    const engine::Ref<engine::Texture2D>& ShareTexture() const { return shareTex; }
    const engine::Ref<engine::RenderTexture>& ShareRenderTexture() const { return shareRT; }
    const std::map<std::uint32_t, engine::Ref<UserShareView>>& RemoteViews() const { return mDicUsers; }
    const vendor::RtcVideoEncoderConfiguration& EncoderConfiguration() const { return mEncoder; }

    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void SetVideoEncoderConfiguration(int dim);
    void Join(const std::string& key, const std::string& account, vendor::RtcClientRole role);
    void RequestSignedKey(vendor::RtcClientRole role);
    void DropTextures();
    void DestroyRemoteViews();
    void PushFrame();
    engine::Routine PushFrames();
    void Quit();

    std::unique_ptr<Logger> logger;
    std::unique_ptr<vendor::RtcEngine> mRtcEngine;
    engine::Ref<engine::Texture2D> shareTex;
    engine::Ref<engine::RenderTexture> shareRT;
    int i = 0;
    int resolution = 0;
    bool mInRoom = false;
    std::string mChannelName;
    std::uint32_t mUid = 0;
    std::map<std::uint32_t, engine::Ref<UserShareView>> mDicUsers;
    std::shared_ptr<WebApplication2D> sharingApp;
    std::optional<engine::RoutineHandle> m_Pushing;
    bool m_FirstFrame = false;
    vendor::RtcVideoEncoderConfiguration mEncoder;
    bool m_Quit = false;
    bool m_KeyRequested = false;
};

}  // namespace dirudu
