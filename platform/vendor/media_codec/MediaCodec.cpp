#include "vendor/media_codec/MediaCodec.h"

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

extern "C" {
#include <libavutil/log.h>
}

#include "engine/render/GL.h"
#include "vendor/media_codec/HardwareEncoder.h"
#include "vendor/media_codec/MediaCodecControl.h"

namespace vendor::media_codec {

namespace {

struct Library {
    std::mutex mutex;
    std::uint64_t nextHandle = 1;
    std::map<std::uint64_t, std::shared_ptr<HardwareEncoder>> encoders;
    std::vector<Call> calls;
    std::map<std::string, int> failures;
};

Library& Lib() {
    static Library library = [] {
        // The codecs' own chatter stays out of the log; failures come back as results.
        av_log_set_level(AV_LOG_ERROR);
        return Library{};
    }();
    return library;
}

std::shared_ptr<HardwareEncoder> Find(std::uint64_t handle) {
    Library& lib = Lib();
    std::lock_guard lock(lib.mutex);
    auto it = lib.encoders.find(handle);
    return it == lib.encoders.end() ? nullptr : it->second;
}

// Logs the call; an injected failure answers instead of the body.
template <class Body>
int32_t Enter(const char* name, std::uint64_t handle, std::string argument, Body body) {
    Library& lib = Lib();
    int injected = MEDIA_CODEC_SUCCESS;
    std::size_t index = 0;
    {
        std::lock_guard lock(lib.mutex);
        if (auto it = lib.failures.find(name); it != lib.failures.end()) injected = it->second;
        index = lib.calls.size();
        lib.calls.push_back(Call{name, handle, std::move(argument), engine::GL::IsRenderThread(), injected});
    }
    if (injected != MEDIA_CODEC_SUCCESS) return injected;
    const int result = body();
    std::lock_guard lock(lib.mutex);
    if (index < lib.calls.size()) lib.calls[index].result = result;
    return result;
}

template <class Body>
int32_t WithEncoder(const char* name, std::uint64_t handle, std::string argument, Body body) {
    return Enter(name, handle, std::move(argument), [&]() -> int {
        auto encoder = Find(handle);
        return encoder ? body(*encoder) : MEDIA_CODEC_INVALID_ARGUMENT;
    });
}

}  // namespace

std::vector<Call> Calls() {
    std::lock_guard lock(Lib().mutex);
    return Lib().calls;
}

void ClearCalls() {
    std::lock_guard lock(Lib().mutex);
    Lib().calls.clear();
}

void FailCall(const std::string& entryPoint, int result) {
    std::lock_guard lock(Lib().mutex);
    Lib().failures[entryPoint] = result;
}

void ClearFailures() {
    std::lock_guard lock(Lib().mutex);
    Lib().failures.clear();
}

bool Counts(std::uint64_t handle, EncoderCounts& counts) {
    auto encoder = Find(handle);
    if (!encoder) return false;
    counts = encoder->counts();
    return true;
}

std::string OutputFormatName(int codecType) {
    switch (codecType) {
    case 0: return "mp4";
    case 1: return "flv";
    case 2: return "rtp";
    default: return "";
    }
}

}  // namespace vendor::media_codec

using namespace vendor::media_codec;

extern "C" {

int32_t HWEncoderCreate(uint64_t* handle) {
    return Enter("HWEncoderCreate", 0, "", [&]() -> int {
        if (!handle) return MEDIA_CODEC_INVALID_ARGUMENT;
        Library& lib = Lib();
        std::lock_guard lock(lib.mutex);
        *handle = lib.nextHandle++;
        lib.encoders[*handle] = std::make_shared<HardwareEncoder>();
        return MEDIA_CODEC_SUCCESS;
    });
}

int32_t HWEncoderStart(uint64_t handle) {
    return WithEncoder("HWEncoderStart", handle, "", [](HardwareEncoder& e) { return e.Start(); });
}

int32_t HWEncoderStartOnlyAudioRecorder(uint64_t handle, HWEncoderAudioCallback callback) {
    return WithEncoder("HWEncoderStartOnlyAudioRecorder", handle, "",
                       [&](HardwareEncoder& e) { return e.StartAudioOnly(callback); });
}

int32_t HWEncoderStopOnlyAudioRecorder(uint64_t handle) {
    return WithEncoder("HWEncoderStopOnlyAudioRecorder", handle, "", [](HardwareEncoder& e) { return e.StopAudioOnly(); });
}

int32_t HWEncoderSetConfigration(uint64_t handle, const char* json) {
    return WithEncoder("HWEncoderSetConfigration", handle, json ? json : "",
                       [&](HardwareEncoder& e) { return e.Configure(json); });
}

int32_t HWEncoderAdjustVolume(uint64_t handle, int32_t recorder, float factor) {
    char argument[48];
    std::snprintf(argument, sizeof argument, "%d %f", recorder, static_cast<double>(factor));
    return WithEncoder("HWEncoderAdjustVolume", handle, argument,
                       [&](HardwareEncoder& e) { return e.SetVolume(recorder, factor); });
}

int32_t HWEncoderSetMediaProjection(uint64_t handle, void* mediaProjection) {
    // The simulated phone's sound is the engine's mix, which needs no grant to be heard.
    return WithEncoder("HWEncoderSetMediaProjection", handle, mediaProjection ? "projection" : "",
                       [](HardwareEncoder&) { return MEDIA_CODEC_SUCCESS; });
}

int32_t HWEncoderUpdateSurface(uint64_t handle, uintptr_t texture, uint64_t timeStamp) {
    return WithEncoder("HWEncoderUpdateSurface", handle, std::to_string(timeStamp),
                       [&](HardwareEncoder& e) { return e.UpdateSurface(texture, timeStamp); });
}

int32_t HWEncoderNotifyAudioData(uint64_t handle, const void* data, int32_t sampleCount, int32_t bytesPerSample,
                                 int32_t channels, int32_t samplesPerSecond, int32_t sampleFormat) {
    return WithEncoder("HWEncoderNotifyAudioData", handle, std::to_string(sampleCount), [&](HardwareEncoder& e) {
        return e.NotifyAudio(data, sampleCount, bytesPerSample, channels, samplesPerSecond, sampleFormat);
    });
}

int32_t HWEncoderStop(uint64_t handle) {
    return WithEncoder("HWEncoderStop", handle, "", [](HardwareEncoder& e) { return e.Stop(); });
}

int32_t HWEncoderDestroy(uint64_t handle) {
    return Enter("HWEncoderDestroy", handle, "", [&]() -> int {
        std::shared_ptr<HardwareEncoder> encoder;
        {
            Library& lib = Lib();
            std::lock_guard lock(lib.mutex);
            auto it = lib.encoders.find(handle);
            if (it == lib.encoders.end()) return MEDIA_CODEC_INVALID_ARGUMENT;
            encoder = std::move(it->second);
            lib.encoders.erase(it);
        }
        encoder.reset();  // stops what still runs
        return MEDIA_CODEC_SUCCESS;
    });
}

}  // extern "C"
