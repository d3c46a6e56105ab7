#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// Draws the text mesh of its object late (queue 4001 by default) and, with isOverlay, over all
// other geometry whatever its depth.
class SetRenderQueueForTextMesh : public engine::Behaviour {
public:
    int overrideRenderQueue = 4001;
    bool isOverlay = false;

    void Start() override;

private:
    engine::Ref<engine::TextMesh> m_TextMesh;
};

}  // namespace dirudu
