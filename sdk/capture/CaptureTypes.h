#pragma once

#include <cstdint>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

enum class BlendMode { Blend = 0, RGBOnly = 1, VirtualOnly = 2, WidescreenBlend = 3 };
enum class CamMode { None = 0, PhotoMode = 1, VideoMode = 2 };
enum class CapturePixelFormat { BGRA32 = 0, NV12 = 1, JPEG = 2, PNG = 3 };
enum class PhotoCaptureFileOutputFormat { PNG = 0, JPG = 1 };
enum class TextureType { RGB = 0, YUV = 1 };
// Which sound a capture records (the video capture's AudioState).
enum class AudioState { MicAudio = 0, ApplicationAudio = 1, ApplicationAndMicAudio = 2, None = 3 };

enum class CaptureResultType { Success = 0, UnknownError = 1, TimeOutError = 2 };

// The result of a step of the video capture (Success or UnknownError), as of the photo and the
// audio capture (the photo's also TimeOutError).
struct VideoCaptureResult {
    CaptureResultType resultType = CaptureResultType::Success;
    std::int64_t hResult = 0;
    bool success() const { return resultType == CaptureResultType::Success; }
};
using PhotoCaptureResult = VideoCaptureResult;
using AudioCaptureResult = VideoCaptureResult;

// The member names, as logs show them.
const char* ToString(BlendMode mode);
const char* ToString(CamMode mode);

// One frame handed through the pipeline: no textures at all for frames without a camera picture,
// one for RGB, three (Y, U, V) for YUV.
struct UniversalTextureFrame {
    TextureType textureType = TextureType::RGB;
    std::uint64_t timeStamp = 0;  // nanoseconds of the glasses' clock
    std::uint32_t gain = 0;
    std::uint32_t exposureTime = 0;
    std::vector<engine::Ref<engine::Texture>> textures;
};

class IFrameConsumer {
public:
    virtual ~IFrameConsumer() = default;
    virtual void OnFrame(const UniversalTextureFrame& frame) = 0;
};

}  // namespace dirudu
