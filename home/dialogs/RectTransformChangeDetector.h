#pragma once

#include <functional>

#include "engine/ui/UIBehaviour.h"

namespace dirudu {

// Tells when the size of its object's rectangle changed, so that a dialog can grow with its text.
class RectTransformChangeDetector : public engine::UIBehaviour {
public:
    std::function<void()> onRectTransformDimensionsChange;

    void OnRectTransformDimensionsChange() override;
};

}  // namespace dirudu
