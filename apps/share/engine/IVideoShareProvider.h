#pragma once

#include "engine/core/Ref.h"

namespace engine {
class RenderTexture;
class Texture;
}  // namespace engine

namespace dirudu {

// What the share channel reads its video frames from: a window content that can be shared.
class IVideoShareProvider {
public:
    virtual ~IVideoShareProvider() = default;
    // The texture being shown now; none while there is nothing to send.
    virtual engine::Ref<engine::Texture> GetShareTexture() = 0;
    // Copies the current frame into the target; false when there is no frame.
    virtual bool CopyShareVideo(const engine::Ref<engine::RenderTexture>& renderTexture) = 0;
};

}  // namespace dirudu
