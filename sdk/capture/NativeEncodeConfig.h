#pragma once

#include <string>

#include "sdk/capture/CameraParameters.h"

namespace dirudu {

// The recording configuration the hardware encoder is given, as compact JSON.
class NativeEncodeConfig {
public:
    enum class CodecType { Local = 0, Rtmp = 1, Rtp = 2 };

    NativeEncodeConfig() = default;
    NativeEncodeConfig(const CameraParameters& parameters, const std::string& path);

    void SetOutPutPath(const std::string& path);
    static CodecType GetCodecTypeByPath(const std::string& path);
    std::string ToString() const;

    int width = 0;
    int height = 0;
    int bitRate = 0;
    int fps = 0;
    int codecType = 0;
    std::string outPutPath;
    int useStepTime = 0;
    bool useAlpha = false;
    bool useLinnerTexture = false;
    bool addMicphoneAudio = false;
    bool addInternalAudio = false;
    int audioSampleRate = 0;
    int audioBitRate = 0;
};

}  // namespace dirudu
