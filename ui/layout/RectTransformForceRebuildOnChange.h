#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace dirudu {

// Rebuilds another rectangle's layout at once whenever its own rectangle changes size.
class RectTransformForceRebuildOnChange : public engine::UIBehaviour {
public:
    engine::Ref<engine::RectTransform> forceRebuildTarget;

    void OnRectTransformDimensionsChange() override;
};

}  // namespace dirudu
