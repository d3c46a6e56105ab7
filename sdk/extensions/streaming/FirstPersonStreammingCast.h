#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "sdk/capture/CaptureTypes.h"
#include "sdk/capture/ZVVideoCapture.h"

namespace dirudu {

class FPSConfigView;
class NetWorkBehaviour;
class StreamingCapture;

enum class ResolutionLevel { High = 0, Middle = 1, Low = 2 };

// Sends what the wearer sees to the streaming server on the local network as RTP video, or records
// it to a file on the phone. A stream finds the server, joins its room, has it confirm whether
// sound comes and then starts the capture with "rtp://<server>:<RTP port>" as its output; the
// panel's buttons drive it. A press is answered true only once the capture runs, false when it
// could not be started. A lost server link stops the capture. Main thread only.
class FirstPersonStreammingCast : public engine::Behaviour {
public:
    using OnResponse = std::function<void(bool result)>;

    FirstPersonStreammingCast();
    ~FirstPersonStreammingCast() override;

    // Set in the scene.
    engine::Ref<FPSConfigView> m_FPSConfigView;
    BlendMode m_BlendMode = BlendMode::Blend;
    ResolutionLevel m_ResolutionLevel = ResolutionLevel::Middle;
    int m_CullingMask = ~0;
    AudioState m_AudioState = AudioState::None;
    bool useGreenBackGround = false;

    void Start() override;
    void Update() override;

    // Subscribes to the panel's buttons, once.
    void Init();
    // Starts the stream, or stops the running one. A press while a search or check runs is
    // ignored and answered by nothing.
    void OnStream(OnResponse response);
    // Starts a recording to a new file, or stops the running one.
    void OnRecord(OnResponse response);

    std::shared_ptr<ZVVideoCapture> VideoCapture() const;
    // "rtp://<server>:<RTP port of the streaming settings>".
    std::string RTPPath() const;
    // A new file "Zelvo_Record_<wall-clock milliseconds>.mp4" in the persistent data folder, one
    // that does not exist yet.
    std::string VideoSavePath() const;
    // The offered resolutions by size, largest first: High, Middle, Low; any other level none.
    static CaptureResolution GetResolutionByLevel(ResolutionLevel level);

    bool IsStreamStarted() const { return m_IsStreamStarted; }
    bool IsRecordStarted() const { return m_IsRecordStarted; }
    NetWorkBehaviour* NetWorker() const { return m_NetWorker.get(); }

private:
    void CreateAndStart(const std::string& outputPath, std::function<void(bool)> done);
    void StopVideoCapture();

    std::unique_ptr<NetWorkBehaviour> m_NetWorker;
    std::unique_ptr<StreamingCapture> m_Capture;
    std::string m_ServerIP;
    bool m_IsInitialized = false;
    bool m_IsStreamLock = false;
    bool m_IsStreamStarted = false;
    bool m_IsRecordStarted = false;
    bool m_LinkLost = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace dirudu
