/*
 * Applies one layer to a transform subtree, taken either from the lowest set bit of ConstLayer or
 * from the object's own layer. OnEnable does this once, and later changes of the children do it
 * again.
 */
#include "framework/effects/MatchLayer.h"

#include <bit>
#include <cstdint>
#include <string>

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace dirudu {

namespace {

// The starting transform's own object is not touched, so SetLayer sets it separately.
void SetLayerOfDescendants(engine::Transform* transform, int layer) {
    for (engine::Transform* child : transform->children()) {
        child->sceneObjectPtr()->SetLayer(layer);
        SetLayerOfDescendants(child, layer);
    }
}

}  // namespace

int MatchLayer::LayerOfMask(int mask) {
    const auto bits = static_cast<std::uint32_t>(mask);
    // The trailing zero count of 0 would be 32, so the empty mask is answered apart. A mask of 8
    // gives layer 3, and 12, with bits 2 and 3 set, gives 2.
    if (bits == 0) return -1;
    return std::countr_zero(bits);
}

void MatchLayer::SetLayer() {
    engine::SceneObject* self = sceneObjectPtr();
    engine::Transform* root = self->transformPtr();
    if (UseConstLayer) {
        // The layer is the index of the mask's bit, not the mask's value.
        const int layer = LayerOfMask(ConstLayer);
        if (layer < 0) {
            engine::Debug::LogWarning("[MatchLayer] ConstLayer selects no layer on " + self->name());
            return;
        }
        if (std::popcount(static_cast<std::uint32_t>(ConstLayer)) > 1) {
            engine::Debug::LogWarning("[MatchLayer] ConstLayer selects several layers on " + self->name() +
                                      "; the lowest, " + std::to_string(layer) + ", is used");
        }
        self->SetLayer(layer);
        SetLayerOfDescendants(root, layer);
    } else if (KeepChildrenWithParentLayer) {
        SetLayerOfDescendants(root, self->layer());
    }
}

void MatchLayer::OnEnable() {
    if (m_Enabled) return;
    m_Enabled = true;
    SetLayer();
}

// Not guarded by m_Enabled, so children that arrive later get the layer too.
void MatchLayer::OnTransformChildrenChanged() { SetLayer(); }

}  // namespace dirudu
