#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "sdk/core/camera/CameraModelView.h"
#include "sdk/core/camera/CameraTextureFrame.h"

namespace dirudu {

// The colour camera as one RGB texture (8-bit RGB without alpha, no mipmaps) at the camera's
// resolution, loaded with each frame the view takes. Main thread; needs the glasses' device for
// the resolution.
class ZVRGBCamTexture : public CameraModelView {
public:
    ZVRGBCamTexture();
    ~ZVRGBCamTexture() override;

    // The texture, made again when it was destroyed.
    engine::Ref<engine::Texture2D> GetTexture();
    // The bytes of the last frame.
    const std::vector<std::uint8_t>& RawData() const { return m_RawData; }
    const CameraTextureFrame& CurrentFrame() const { return m_CurrentFrame; }

    // Called with each frame shown, or nothing.
    std::function<void(const CameraTextureFrame&)> OnUpdate;

protected:
    void OnRawDataUpdate(const FrameRawData& frame) override;
    // Destroys the texture and forgets it and the bytes.
    void OnStopped() override;

private:
    void MakeTexture();

    CameraTextureFrame m_CurrentFrame;
    engine::Ref<engine::Texture2D> m_Texture;
    std::vector<std::uint8_t> m_RawData;
};

}  // namespace dirudu
