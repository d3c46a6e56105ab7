#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ImageTrackingAnchorTool;
class ZVWorldAnchor;

// Keeps a transform on the anchor that the image-tracking anchor tool of its object loaded or
// saved, while that anchor is tracked.
class AnchorSynchronization : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> m_SynchronousTransform;

    void Start() override;
    void Update() override;
    void OnImageTrackingAnchorLoaded(const std::string& key, const engine::Ref<ZVWorldAnchor>& anchor);

private:
    engine::Ref<ImageTrackingAnchorTool> m_ImageTrackingAnchorTool;
    engine::Ref<ZVWorldAnchor> m_Anchor;
};

}  // namespace dirudu
