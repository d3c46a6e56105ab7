#pragma once

#include <memory>
#include <string>

#include "apps/photos/photo/ImageLoadInstruction.h"
#include "engine/Forward.h"

namespace dirudu::photo {

// A picture read from a plain file URI ("file://…") by a texture request and resampled to the asked
// size with trilinear filtering. A URI of another scheme, or a malformed one, ends the load as failed
// at once, so it never holds a running place.
class ImageLoadInstructionDefault : public ImageLoadInstruction {
public:
    ImageLoadInstructionDefault(std::string uriString, int width, int height, std::string cacheName);
    ~ImageLoadInstructionDefault() override;

    void Start() override;
    bool keepWaiting() override;

private:
    void UpdateTexture();

    int m_Width;
    int m_Height;
    std::unique_ptr<engine::WebRequest> m_Request;
    bool m_TextureSet = false;
};

}  // namespace dirudu::photo
