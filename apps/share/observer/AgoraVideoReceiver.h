#pragma once
// The observer's own camera picture, taken from the video channel into one texture for the
// blender option. Driven by the scheduler once a frame, it copies the newest frame of one channel
// user at most every 30 ms into one reused buffer and one reused texture; the texture event is
// raised when the texture is made or resized. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "framework/scheduler/Scheduler.h"

namespace vendor {
class RtcEngine;
}

namespace dirudu::observer {

using OnReceiveTexture = std::function<void(const engine::Ref<engine::Texture2D>& texture)>;

class IVideoReceiver {
public:
    virtual ~IVideoReceiver() = default;
    virtual void Initialize() = 0;
    // Returns a token for UnlistenReceiveTexture.
    virtual int ListenReceiveTexture(OnReceiveTexture handler) = 0;
    virtual void UnlistenReceiveTexture(int token) = 0;
    virtual void Dispose() = 0;
};

class AgoraVideoReceiver : public IVideoReceiver,
                           public Scheduler::IUpdate,
                           public std::enable_shared_from_this<AgoraVideoReceiver> {
public:
    static constexpr int kMaxWidth = 1920;
    static constexpr int kMaxHeight = 1080;
    static constexpr std::size_t kBufferSize = std::size_t{kMaxWidth} * kMaxHeight * 4;  // 8,294,400 bytes
    static constexpr std::int64_t kFetchIntervalMs = 30;

    AgoraVideoReceiver();
    ~AgoraVideoReceiver() override;
    AgoraVideoReceiver(const AgoraVideoReceiver&) = delete;
    AgoraVideoReceiver& operator=(const AgoraVideoReceiver&) = delete;

    void Initialize() override;
    int ListenReceiveTexture(OnReceiveTexture handler) override;
    void UnlistenReceiveTexture(int token) override;
    void Dispose() override;

    void SetEnable(bool enable);
    void SetForUser(std::uint32_t uid);
    void SetForMultiChannelUser(const std::string& channelId, std::uint32_t uid);
    void SetGameFps(std::uint32_t fps);
    // The share engine's channel SDK, or none while the share engine has not made it.
    vendor::RtcEngine* GetEngine();
    const engine::Ref<engine::Texture2D>& GetTexture() const { return nativeTexture; }
    std::uint32_t Uid() const { return mUid; }
    bool Enabled() const { return mEnable; }
    std::size_t BufferSize() const { return data.size(); }

    void Update(float deltaTime) override;

    // Milliseconds since the Unix epoch; the client clock unless set.
    void SetClock(std::function<std::int64_t()> clock) { mClock = std::move(clock); }

private:
    void DestroyTexture();
    void Raise();

    std::vector<std::uint8_t> data;
    std::vector<std::uint8_t> mFrame;  // the SDK's copy, rows top first
    int defWidth = 0;
    int defHeight = 0;
    engine::Ref<engine::Texture2D> nativeTexture;
    bool initRenderMode = false;
    bool isMultiChannelWant = false;
    bool _initialized = false;
    bool mListening = false;
    std::uint32_t videoFps = 30;
    std::vector<std::pair<int, OnReceiveTexture>> RecvTextureEvent;
    int mNextToken = 1;
    std::int64_t mLastRecvTime = 0;
    std::uint32_t mUid = 0;
    std::string mChannelId = "_0_";
    bool mEnable = false;
    std::function<std::int64_t()> mClock;
};

}  // namespace dirudu::observer
