#pragma once

#include <cstdint>
#include <vector>

#include "engine/Forward.h"
#include "engine/math/Matrix4x4.h"
#include "sdk/capture/CaptureTypes.h"

namespace dirudu {

// One photo held in memory: the encoded bytes (a PNG or JPEG file) and their format.
class PhotoCaptureFrame {
public:
    PhotoCaptureFrame(CapturePixelFormat format, std::vector<std::uint8_t> data)
        : data(std::move(data)), pixelFormat(format) {}

    int dataLength() const { return static_cast<int>(data.size()); }
    // Decodes the bytes into the texture, which takes the image's size; without bytes, or with
    // bytes that do not decode (logged by the texture), the texture is left as it was.
    void UploadImageDataToTexture(engine::Texture2D& texture) const;
    // A photo knows neither its camera's pose nor its projection: false, the matrix the identity.
    bool TryGetCameraToWorldMatrix(engine::Matrix4x4& matrix) const;
    bool TryGetProjectionMatrix(engine::Matrix4x4& matrix) const;
    bool TryGetProjectionMatrix(float nearClipPlane, float farClipPlane, engine::Matrix4x4& matrix) const;
    // The bytes are an encoded file, never a raw picture: there is no raw buffer to point at or copy.
    void* GetUnsafePointerToBuffer() const { return nullptr; }
    void CopyRawImageDataIntoBuffer(std::vector<std::uint8_t>&) const {}
    // The bytes go with the object.
    void Dispose() {}

    std::vector<std::uint8_t> data;
    bool hasLocationData = false;
    CapturePixelFormat pixelFormat;
};

}  // namespace dirudu
