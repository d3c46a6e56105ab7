#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The snapshot's preview picture: a raw image on its own world-space canvas.
class PhotoItem : public engine::Behaviour {
public:
    // The picture's size in canvas units (millimetres under the camera-following canvas).
    static constexpr float WIDTH = 192.0f;
    static constexpr float HEIGHT = 108.0f;

    engine::Ref<engine::RawImage> m_RawImage;

    // An object "PhotoItem" with its raw image under the parent.
    static engine::Ref<PhotoItem> Build(const engine::Ref<engine::Transform>& parent);

    void SetTexture(const engine::Ref<engine::Texture>& texture);
    // Destroys the shown texture and empties the image.
    void ClearTexture();
};

}  // namespace dirudu
