#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "sdk/core/camera/CameraModelView.h"

namespace dirudu {

// The colour camera as three planes of a YUV_420_888 image: Y at the camera's resolution, U and V
// at half its width and height, each one 8-bit channel without mipmaps, loaded with each frame the
// view takes. Main thread; needs the glasses' device for the resolution.
class ZVRGBCamTextureYUV : public CameraModelView {
public:
    struct YUVTextureFrame {
        std::uint64_t timeStamp = 0;
        std::uint32_t gain = 0;
        std::uint32_t exposureTime = 0;
        engine::Ref<engine::Texture2D> textureY;
        engine::Ref<engine::Texture2D> textureU;
        engine::Ref<engine::Texture2D> textureV;
        std::vector<std::uint8_t> YBuf;
        std::vector<std::uint8_t> UBuf;
        std::vector<std::uint8_t> VBuf;
    };

    ZVRGBCamTextureYUV();
    ~ZVRGBCamTextureYUV() override;

    // The current frame, its textures made again when they were destroyed.
    const YUVTextureFrame& GetTexture();

    // Called with each frame shown, or nothing.
    std::function<void(const YUVTextureFrame&)> OnUpdate;

protected:
    void OnRawDataUpdate(const FrameRawData& frame) override;
    // Destroys the three textures and forgets them and the plane buffers.
    void OnStopped() override;

private:
    void MakeTextures();
    void LoadYUVTexture(const FrameRawData& frame);

    YUVTextureFrame m_FrameData;
};

}  // namespace dirudu
