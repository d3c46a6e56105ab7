#pragma once

#include "phone/JavaObject.h"
#include "sdk/capture/CaptureTypes.h"

namespace dirudu {

// The settings of every capture, copied whenever passed.
struct CameraParameters {
    CameraParameters() = default;
    CameraParameters(CamMode mode, BlendMode blend) : camMode(mode), blendMode(blend) {}

    // What the capture tools and samples ask for: BGRA without a camera mode and with the holograms
    // fully transparent, so that the encoder keeps an alpha channel.
    static CameraParameters WithAlpha(int width, int height, AudioState audio, BlendMode blend = BlendMode::Blend,
                                      int frameRate = 30) {
        CameraParameters parameters;
        parameters.hologramOpacity = 0.0f;
        parameters.frameRate = frameRate;
        parameters.cameraResolutionWidth = width;
        parameters.cameraResolutionHeight = height;
        parameters.pixelFormat = CapturePixelFormat::BGRA32;
        parameters.camMode = CamMode::None;
        parameters.audioState = audio;
        parameters.blendMode = blend;
        return parameters;
    }

    float hologramOpacity = 1.0f;  // 0 asks the video encoder for an alpha channel
    int frameRate = 30;
    int cameraResolutionWidth = 1280;
    int cameraResolutionHeight = 720;
    CapturePixelFormat pixelFormat = CapturePixelFormat::BGRA32;
    CamMode camMode = CamMode::None;
    AudioState audioState = AudioState::ApplicationAndMicAudio;
    phone::JavaObject mediaProjection;  // the screen-capture grant; empty when none
    BlendMode blendMode = BlendMode::Blend;

    bool CaptureAudioMic() const {
        return audioState == AudioState::MicAudio || audioState == AudioState::ApplicationAndMicAudio;
    }
    bool CaptureAudioApplication() const {
        return audioState == AudioState::ApplicationAudio || audioState == AudioState::ApplicationAndMicAudio;
    }
};

}  // namespace dirudu
