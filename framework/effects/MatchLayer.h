#pragma once

#include "engine/core/Behaviour.h"

namespace dirudu {

// Keeps the render layer of an object's whole subtree in line: either one fixed layer for the
// object and every descendant, or the object's own layer for every descendant. Runs when first
// enabled and whenever the object's children change.
class MatchLayer : public engine::Behaviour {
public:
    bool UseConstLayer = false;
    // A layer mask: the layer used is the one whose bit is set.
    int ConstLayer = 1;
    bool KeepChildrenWithParentLayer = false;

    void SetLayer();

    void OnEnable() override;
    void OnTransformChildrenChanged() override;

    // The layer a mask selects: the index of its lowest set bit, or -1 for an empty mask.
    static int LayerOfMask(int mask);

private:
    bool m_Enabled = false;
};

}  // namespace dirudu
