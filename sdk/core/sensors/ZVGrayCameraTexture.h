#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "sdk/core/camera/CameraModelView.h"
#include "sdk/core/camera/CameraTextureFrame.h"
#include "sdk/core/sensors/NativeGrayEye.h"

namespace dirudu {

// One gray eye as a texture: a single 8-bit channel (R8) at the left camera's resolution, without
// mipmaps, loaded with the eye's half of each frame of the gray-camera proxy. Main thread; needs
// the glasses' device for the resolution.
class ZVGrayCameraTexture : public CameraModelView {
public:
    explicit ZVGrayCameraTexture(NativeGrayEye eye);
    ~ZVGrayCameraTexture() override;

    // The texture, made again when it was destroyed.
    engine::Ref<engine::Texture2D> GetTexture();
    // The shown eye's bytes of the last frame.
    const std::vector<std::uint8_t>& RawData() const { return m_RawData; }
    const CameraTextureFrame& CurrentFrame() const { return m_CurrentFrame; }
    NativeGrayEye Eye() const { return m_Eye; }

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
    NativeGrayEye m_Eye;
    std::vector<std::uint8_t> m_RawData;
};

}  // namespace dirudu
