#pragma once
// The real-time audio and video channel SDK: channels of the channel relay of the loopback
// services (app/dirudu-services), one TCP connection per engine.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vendor {

enum class RtcChannelProfile { Communication = 0, LiveBroadcasting = 1 };
enum class RtcClientRole { Broadcaster = 1, Audience = 2 };
enum class RtcAudioProfile { Default = 0, SpeechStandard = 1, MusicStandard = 2 };
enum class RtcAudioScenario { Default = 0, Meeting = 8 };
enum class RtcConnectionState { Disconnected = 1, Connecting = 2, Connected = 3, Failed = 5 };

struct RtcEngineContext {
    std::string AppId;
    std::string RelayHost = "127.0.0.1";
    int RelayPort = 0;
    // Seconds of the wall clock, for the token's expiry; the system clock when empty.
    std::function<std::int64_t()> Clock;
};

enum class RtcOrientationMode { Adaptive = 0, FixedLandscape = 1, FixedPortrait = 2 };
enum class RtcDegradationPreference { MaintainQuality = 0, MaintainFramerate = 1, Balanced = 2 };
enum class RtcMirrorMode { Auto = 0, Enabled = 1, Disabled = 2 };

struct RtcVideoEncoderConfiguration {
    int Width = 640;
    int Height = 360;
    int FrameRate = 15;
    int MinFrameRate = -1;   // -1: the service's default
    int BitrateKbps = 0;     // 0: chosen from the size and rate
    int MinBitrateKbps = -1;  // -1: the service's default
    RtcOrientationMode OrientationMode = RtcOrientationMode::Adaptive;
    RtcDegradationPreference DegradationPreference = RtcDegradationPreference::MaintainQuality;
    RtcMirrorMode MirrorMode = RtcMirrorMode::Auto;
};

// The per-user statistics the service reports, copied whole by the engine's users.
enum class RtcVideoStreamType { High = 0, Low = 1 };
enum class RtcQualityAdaptIndication { None = 0, UpBandwidth = 1, DownBandwidth = 2 };
enum class RtcVideoCodecType { VP8 = 1, H264 = 2, H265 = 3, VP9 = 5, Generic = 6, GenericJpeg = 20 };
enum class RtcCaptureBrightnessLevel { Invalid = -1, Normal = 0, Bright = 1, Dark = 2 };
const char* RtcEnumName(RtcVideoStreamType value);
const char* RtcEnumName(RtcQualityAdaptIndication value);
const char* RtcEnumName(RtcVideoCodecType value);
const char* RtcEnumName(RtcCaptureBrightnessLevel value);

struct RtcRemoteVideoStats {
    std::uint32_t uid = 0;
    int delay = 0;
    int width = 0;
    int height = 0;
    int receivedBitrate = 0;
    int decoderOutputFrameRate = 0;
    int rendererOutputFrameRate = 0;
    int packetLossRate = 0;
    RtcVideoStreamType rxStreamType = RtcVideoStreamType::High;
    int totalFrozenTime = 0;
    int frozenRate = 0;
    int totalActiveTime = 0;
    int publishDuration = 0;
};

struct RtcRemoteAudioStats {
    std::uint32_t uid = 0;
    int quality = 0;
    int networkTransportDelay = 0;
    int jitterBufferDelay = 0;
    int audioLossRate = 0;
    int numChannels = 0;
    int receivedSampleRate = 0;
    int receivedBitrate = 0;
    int totalFrozenTime = 0;
    int frozenRate = 0;
    int totalActiveTime = 0;
    int publishDuration = 0;
    int qoeQuality = 0;
    int qualityChangedReason = 0;
    int mosValue = 0;
};

struct RtcLocalVideoStats {
    int sentBitrate = 0;
    int sentFrameRate = 0;
    int encoderOutputFrameRate = 0;
    int rendererOutputFrameRate = 0;
    int targetBitrate = 0;
    int targetFrameRate = 0;
    RtcQualityAdaptIndication qualityAdaptIndication = RtcQualityAdaptIndication::None;
    int encodedBitrate = 0;
    int encodedFrameWidth = 0;
    int encodedFrameHeight = 0;
    int encodedFrameCount = 0;
    RtcVideoCodecType codecType = RtcVideoCodecType::GenericJpeg;
    int txPacketLossRate = 0;
    int captureFrameRate = 0;
    RtcCaptureBrightnessLevel captureBrightnessLevel = RtcCaptureBrightnessLevel::Invalid;
};

struct RtcLocalAudioStats {
    int numChannels = 0;
    int sentSampleRate = 0;
    int sentBitrate = 0;
    int txPacketLossRate = 0;
};

struct RtcStats {
    std::uint32_t Duration = 0;  // seconds in the channel
    std::uint64_t TxBytes = 0;
    std::uint64_t RxBytes = 0;
    std::uint32_t UserCount = 0;  // including the local user
    std::uint32_t TxVideoFrames = 0;
    std::uint32_t RxVideoFrames = 0;
};

// The channel's events. Every handler is optional; all run inside RtcEngine::Poll.
struct RtcEventHandler {
    std::function<void(std::uint32_t uid, const std::string& account)> OnLocalUserRegistered;
    std::function<void(const std::string& channel, std::uint32_t uid, int elapsedMs)> OnJoinChannelSuccess;
    std::function<void(const std::string& channel, std::uint32_t uid, int elapsedMs)> OnRejoinChannelSuccess;
    std::function<void(const RtcStats& stats)> OnLeaveChannel;
    std::function<void(int code, const std::string& message)> OnWarning;
    std::function<void(int code, const std::string& message)> OnError;
    std::function<void()> OnConnectionLost;
    std::function<void(RtcConnectionState state, int reason)> OnConnectionStateChanged;
    std::function<void(std::uint32_t uid, int elapsedMs)> OnUserJoined;
    std::function<void(std::uint32_t uid, int reason)> OnUserOffline;  // RtcOfflineReason
    std::function<void()> OnRequestToken;                              // the token has expired
    std::function<void(const std::string& token)> OnTokenPrivilegeWillExpire;  // 30 s before
    std::function<void(const RtcStats& stats)> OnRtcStats;                    // every 2 s in a channel
    std::function<void(std::uint32_t uid, bool muted)> OnUserMuteAudio;
    std::function<void(std::uint32_t uid, bool muted)> OnUserMuteVideo;
};

// One engine per application id, created and polled on the main thread; its calls may come from any
// thread (a glasses' disconnect listener leaves its channel from its own), the audio calls
// (PushAudioFrame, PullAudioFrame) from an audio thread. Calls return 0 or a negative error (-2 invalid argument, -7 not
// initialised or not in a channel); what the relay answers arrives as events, queued by the
// network thread and delivered only by Poll. Video pushed in is JPEG-compressed at a quality
// chosen from the encoder configuration's bit rate; audio is sent in 20 ms frames of PCM16 at
// 16000 Hz mono. The relay tells the uid at the join; renewing the token keeps it.
class RtcEngine {
public:
    explicit RtcEngine(RtcEngineContext context);
    ~RtcEngine();
    RtcEngine(const RtcEngine&) = delete;
    RtcEngine& operator=(const RtcEngine&) = delete;

    void SetEventHandler(RtcEventHandler handler);

    static const char* GetVersion();
    // What a result or event code means, in a few words.
    static const char* GetErrorDescription(int code);

    int SetChannelProfile(RtcChannelProfile profile);
    int SetClientRole(RtcClientRole role);  // an audience member sends nothing
    int EnableAudio();
    int DisableAudio();
    int EnableVideo();
    int DisableVideo();
    int SetAudioProfile(RtcAudioProfile profile, RtcAudioScenario scenario);
    int SetVideoEncoderConfiguration(const RtcVideoEncoderConfiguration& configuration);

    int JoinChannelWithUserAccount(const std::string& token, const std::string& channel, const std::string& account);
    int RenewToken(const std::string& token);
    int LeaveChannel();

    int MuteLocalAudioStream(bool muted);
    int MuteLocalVideoStream(bool muted);
    int MuteRemoteAudioStream(std::uint32_t uid, bool muted);
    int MuteAllRemoteAudioStreams(bool muted);

    // The application's own sound and picture in place of a microphone and camera.
    int SetExternalAudioSource(bool enabled, int sampleRate, int channels);
    int PushAudioFrame(const std::int16_t* samples, int count);
    int SetExternalAudioSink(bool enabled, int sampleRate, int channels);
    // Fills `count` samples with the other users' sound mixed, silence where none came; -7 while
    // the sink is off.
    int PullAudioFrame(std::int16_t* samples, int count);
    int SetExternalVideoSource(bool enabled);
    // `rgba` holds width × height × 4 bytes, rows top first.
    int PushVideoFrame(const std::uint8_t* rgba, int width, int height);

    // Copies the newest frame of `uid` (RGBA, rows top first) into `rgba`; false when none came.
    bool GetRemoteVideoFrame(std::uint32_t uid, std::vector<std::uint8_t>& rgba, int& width, int& height);
    RtcStats GetStats() const;
    std::uint32_t GetLocalUid() const;

    void Poll();

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace vendor
