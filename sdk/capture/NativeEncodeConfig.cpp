#include "sdk/capture/NativeEncodeConfig.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/render/QualitySettings.h"
#include "sdk/core/NativeConstants.h"

namespace dirudu {

NativeEncodeConfig::NativeEncodeConfig(const CameraParameters& parameters, const std::string& path)
    : width(parameters.blendMode == BlendMode::WidescreenBlend ? parameters.cameraResolutionWidth * 2
                                                                : parameters.cameraResolutionWidth),
      height(parameters.cameraResolutionHeight),
      bitRate(NativeConstants::RECORD_VIDEO_BITRATE_DEFAULT),
      fps(parameters.frameRate),
      useAlpha(parameters.hologramOpacity < std::numeric_limits<float>::min()),
      useLinnerTexture(engine::QualitySettings::activeColorSpace() == engine::ColorSpace::Linear),
      addMicphoneAudio(parameters.CaptureAudioMic()),
      addInternalAudio(parameters.CaptureAudioApplication()),
      audioSampleRate(NativeConstants::RECORD_AUDIO_SAMPLERATE_DEFAULT),
      audioBitRate(NativeConstants::RECORD_AUDIO_BITRATE_DEFAULT) {
    SetOutPutPath(path);
}

void NativeEncodeConfig::SetOutPutPath(const std::string& path) {
    outPutPath = path;
    codecType = static_cast<int>(GetCodecTypeByPath(path));
}

NativeEncodeConfig::CodecType NativeEncodeConfig::GetCodecTypeByPath(const std::string& path) {
    if (path.starts_with("rtmp://")) return CodecType::Rtmp;
    if (path.starts_with("rtp://")) return CodecType::Rtp;
    return CodecType::Local;
}

std::string NativeEncodeConfig::ToString() const {
    nlohmann::ordered_json json;
    json["width"] = width;
    json["height"] = height;
    json["bitRate"] = bitRate;
    json["fps"] = fps;
    json["codecType"] = codecType;
    json["outPutPath"] = outPutPath;
    json["useStepTime"] = useStepTime;
    json["useAlpha"] = useAlpha;
    json["useLinnerTexture"] = useLinnerTexture;
    json["addMicphoneAudio"] = addMicphoneAudio;
    json["addInternalAudio"] = addInternalAudio;
    json["audioSampleRate"] = audioSampleRate;
    json["audioBitRate"] = audioBitRate;
    return json.dump();
}

}  // namespace dirudu
