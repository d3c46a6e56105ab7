#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ImageTrackingAnchorTool;
class ZVWorldAnchor;

// Hangs a model on every anchor that the image-tracking anchor tool of its object loads or saves.
class AnchorLoader : public engine::Behaviour {
public:
    // The model's view template.
    std::string AnchorPrefab;

    void Start() override;
    void OnImageTrackingAnchorLoaded(const std::string& key, const engine::Ref<ZVWorldAnchor>& anchor);

private:
    engine::Ref<ImageTrackingAnchorTool> m_ImageTrackingAnchorTool;
};

}  // namespace dirudu
