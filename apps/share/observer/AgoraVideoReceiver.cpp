/*
 * Pulls one remote user's video frames from the share engine's channel SDK into a reused texture.
 * Initialize registers with the scheduler, whose Update calls fetch a frame, flip it into the
 * buffer and load it into the texture; handlers hear of it only when the texture is made or
 * changes size. Frames flow only while the receiver is enabled and the SDK exists. Dispose ends
 * the updates and frees the buffers, the texture and the handlers.
 */
#include "apps/share/observer/AgoraVideoReceiver.h"

#include <algorithm>
#include <exception>

#include "apps/share/engine/AgoraEngine.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "framework/time/TimeHelper.h"
#include "sdk/core/ZVDebugger.h"
#include "vendor/rtc/RtcEngine.h"

namespace dirudu::observer {
namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// The full frame size is allocated once here; Update checks frames against data.size() and does
// not grow it.
AgoraVideoReceiver::AgoraVideoReceiver() : data(kBufferSize) {}

AgoraVideoReceiver::~AgoraVideoReceiver() { DestroyTexture(); }

void AgoraVideoReceiver::Initialize() {
    _initialized = true;
    // Guards against a second registration when Initialize is called again. shared_from_this needs
    // the receiver to be owned by a shared_ptr already, so this cannot move into the constructor.
    if (!mListening) {
        Scheduler::ListenUpdate(shared_from_this());
        mListening = true;
    }
}

int AgoraVideoReceiver::ListenReceiveTexture(OnReceiveTexture handler) {
    // Tokens count up from 1 and are not reused, so an old token cannot remove a later handler.
    const int token = mNextToken++;
    RecvTextureEvent.emplace_back(token, std::move(handler));
    return token;
}

void AgoraVideoReceiver::UnlistenReceiveTexture(int token) {
    std::erase_if(RecvTextureEvent, [token](const auto& entry) { return entry.first == token; });
}

void AgoraVideoReceiver::SetEnable(bool enable) {
    mEnable = enable;
    ZVDebugger::Info(std::string("[AgoraVideoReceiver] SetEnable ") + TrueFalse(enable));
}

void AgoraVideoReceiver::SetForUser(std::uint32_t uid) {
    mUid = uid;
    ZVDebugger::Info("[AgoraVideoReceiver] SetForUser {0}", uid);
}

void AgoraVideoReceiver::SetForMultiChannelUser(const std::string& channelId, std::uint32_t uid) {
    // Without the SDK the call changes nothing, so the caller has to repeat it once the engine is
    // there.
    if (!GetEngine()) {
        ZVDebugger::Error("Plear init agora engine first");
        return;
    }
    mUid = uid;
    isMultiChannelWant = true;
    mChannelId = channelId;
}

void AgoraVideoReceiver::SetGameFps(std::uint32_t fps) {
    videoFps = fps;
    ZVDebugger::Info("[AgoraVideoReceiver] SetGameFps: {0}", fps);
}

vendor::RtcEngine* AgoraVideoReceiver::GetEngine() {
    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    vendor::RtcEngine* rtc = share ? share->RtcEngine() : nullptr;
    // The channel SDK hands out raw frames of any user of its one channel: nothing to switch.
    if (rtc && !initRenderMode) initRenderMode = true;
    return rtc;
}

void AgoraVideoReceiver::Update(float) {
    const std::int64_t now = mClock ? mClock() : TimeHelper::ClientNow();
    // The interval runs from the last attempt, not the last good frame: after one at 1000 ms, a
    // call at 1029 returns and one at 1030 fetches. Failed attempts, and their warnings, are thus
    // held to the same pace.
    if (now - mLastRecvTime < kFetchIntervalMs) return;
    mLastRecvTime = now;
    vendor::RtcEngine* rtc = GetEngine();
    if (!rtc || !_initialized || !initRenderMode) {
        ZVDebugger::Warning("[AgoraVideoReceiver] the channel SDK is not there");
        return;
    }
    if (!mEnable) {
        // Disabling drops the texture, so the first frame after enabling takes the creation path
        // and raises the event again.
        DestroyTexture();
        return;
    }
    // One channel per engine: the channel id only names it.
    const std::uint32_t uid = isMultiChannelWant && mUid == 0 ? 0 : mUid;
    int width = 0;
    int height = 0;
    if (!rtc->GetRemoteVideoFrame(uid, mFrame, width, height)) {
        ZVDebugger::Warning("[AgoraVideoReceiver] UpdateVideoRawData Error.");
        return;
    }
    // The buffer holds one 1920 x 1080 frame; a larger one is the peer's fault and is refused.
    if (width > kMaxWidth || height > kMaxHeight || std::size_t(width) * std::size_t(height) * 4 > data.size() ||
        mFrame.size() < std::size_t(width) * std::size_t(height) * 4) {
        ZVDebugger::Warning("[AgoraVideoReceiver] refused a frame of {0} x {1}", width, height);
        return;
    }
    try {
        // Rows arrive top first; the texture's row 0 is its bottom.
        const std::size_t row = std::size_t(width) * 4;
        // Copies the rows in reverse: for a 1920 x 1080 frame a row is 7680 bytes, and row 0 of
        // the buffer comes from row 1079 of the frame.
        for (int y = 0; y < height; ++y)
            std::copy_n(mFrame.begin() + static_cast<std::ptrdiff_t>(row * std::size_t(height - 1 - y)), row,
                        data.begin() + static_cast<std::ptrdiff_t>(row * std::size_t(y)));
        const std::span<const std::uint8_t> bytes(data.data(), row * std::size_t(height));
        if (!nativeTexture) {
            defWidth = width;
            defHeight = height;
            ZVDebugger::Info("[AgoraVideoReceiver] create native texture {0}, {1}", width, height);
            // An empty frame passes the size checks above and stops here, before a texture is
            // made.
            if (defWidth < 1 || defHeight < 1) return;
            nativeTexture = engine::Object::New<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32, false);
            nativeTexture->LoadRawTextureData(bytes);
            nativeTexture->Apply();
            // Raised after Apply, so handlers receive a texture that already holds its first
            // picture.
            Raise();
        } else if (width == defWidth && height == defHeight) {
            // Same size: the pixels change inside the texture the handlers already have, so no
            // event is needed.
            nativeTexture->LoadRawTextureData(bytes);
            nativeTexture->Apply();
        } else {
            ZVDebugger::Info("[AgoraVideoReceiver] resize native texture {0}, {1}", width, height);
            defWidth = width;
            defHeight = height;
            // The texture object stays the same and only its storage changes; the event tells
            // handlers about the new size.
            nativeTexture->Reinitialize(width, height);
            nativeTexture->LoadRawTextureData(bytes);
            nativeTexture->Apply();
            Raise();
        }
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[AgoraVideoReceiver] Exception e = ") + error.what());
    }
}

void AgoraVideoReceiver::Raise() {
    // Works on a copy, so a handler may add or remove handlers while it runs. One removed during
    // the round is still called in that round.
    const auto handlers = RecvTextureEvent;
    for (const auto& [token, handler] : handlers)
        if (handler) handler(nativeTexture);
}

void AgoraVideoReceiver::DestroyTexture() {
    if (!nativeTexture) return;
    engine::Object::Destroy(nativeTexture);
    // A null texture is what sends the next frame down the creation path.
    nativeTexture = nullptr;
}

// Must run while a shared_ptr still owns the receiver, as shared_from_this throws otherwise; the
// destructor therefore only destroys the texture. With the buffer emptied, later frames would be
// refused, so a disposed receiver is not for reuse.
void AgoraVideoReceiver::Dispose() {
    if (mListening) {
        Scheduler::UnListenUpdate(shared_from_this());
        mListening = false;
    }
    data.clear();
    data.shrink_to_fit();
    mFrame.clear();
    mFrame.shrink_to_fit();
    DestroyTexture();
    RecvTextureEvent.clear();
}

}  // namespace dirudu::observer
