#include "sdk/capture/PhotoCaptureFrame.h"

#include "engine/render/Texture2D.h"

namespace dirudu {

void PhotoCaptureFrame::UploadImageDataToTexture(engine::Texture2D& texture) const {
    if (!data.empty()) texture.LoadImage(data);
}

bool PhotoCaptureFrame::TryGetCameraToWorldMatrix(engine::Matrix4x4& matrix) const {
    matrix = engine::Matrix4x4::identity;
    return false;
}

bool PhotoCaptureFrame::TryGetProjectionMatrix(engine::Matrix4x4& matrix) const {
    matrix = engine::Matrix4x4::identity;
    return false;
}

bool PhotoCaptureFrame::TryGetProjectionMatrix(float, float, engine::Matrix4x4& matrix) const {
    matrix = engine::Matrix4x4::identity;
    return false;
}

}  // namespace dirudu
