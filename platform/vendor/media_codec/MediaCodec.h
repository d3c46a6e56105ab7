#pragma once

// libmedia_codec: the phone's hardware video and audio encoder as plain entry points. An encoder
// is configured with a JSON text, takes one rendered texture per frame and writes an MP4 file or
// an RTMP or RTP stream; it records the microphone and the application's sound with it, or the
// sound alone for a callback. Every entry point returns a result code, 0 on success.
//
// Threads: HWEncoderStart may run on the engine's render thread, HWEncoderUpdateSurface runs on
// the main thread (it starts a read-back of the texture there); encoding runs on the encoder's
// own thread, the audio-only callback on the recorder's.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// The codes agree with the SDK's native results.
enum MediaCodecResult {
    MEDIA_CODEC_SUCCESS = 0,
    MEDIA_CODEC_FAILURE = 1,
    MEDIA_CODEC_INVALID_ARGUMENT = 2,
    MEDIA_CODEC_NOT_ENOUGH_MEMORY = 3,
    MEDIA_CODEC_UNSUPPORTED = 4,
};

// Recorder indices of HWEncoderAdjustVolume.
enum MediaCodecRecorder { MEDIA_CODEC_REC_MIC = 0, MEDIA_CODEC_REC_APP = 1 };

// One block of recorded sound: signed 16-bit mono samples at 16 kHz, size in bytes.
typedef void (*HWEncoderAudioCallback)(void* data, uint32_t size);

int32_t HWEncoderCreate(uint64_t* handle);
int32_t HWEncoderStart(uint64_t handle);
int32_t HWEncoderStartOnlyAudioRecorder(uint64_t handle, HWEncoderAudioCallback callback);
int32_t HWEncoderStopOnlyAudioRecorder(uint64_t handle);
int32_t HWEncoderSetConfigration(uint64_t handle, const char* json);
int32_t HWEncoderAdjustVolume(uint64_t handle, int32_t recorder, float factor);
int32_t HWEncoderSetMediaProjection(uint64_t handle, void* mediaProjection);
// texture: an engine texture's native pointer; timeStamp in nanoseconds.
int32_t HWEncoderUpdateSurface(uint64_t handle, uintptr_t texture, uint64_t timeStamp);
// Interleaved samples; sampleFormat 1 is signed 16-bit (the only one taken).
int32_t HWEncoderNotifyAudioData(uint64_t handle, const void* data, int32_t sampleCount, int32_t bytesPerSample,
                                 int32_t channels, int32_t samplesPerSecond, int32_t sampleFormat);
// Returns once the output is finished (an MP4 file is complete under its name).
int32_t HWEncoderStop(uint64_t handle);
int32_t HWEncoderDestroy(uint64_t handle);

#ifdef __cplusplus
}
#endif
