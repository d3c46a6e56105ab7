#pragma once

#include "engine/core/Behaviour.h"

namespace dirudu {

// Reverses the order of its object's children once, when first enabled.
class ChangeSiblingIndex : public engine::Behaviour {
public:
    void OnEnable() override;

private:
    bool m_Done = false;
};

}  // namespace dirudu
