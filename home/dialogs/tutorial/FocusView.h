#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Transform;
}

namespace dirudu {

// The focus frame (root of the template "FocuseItem"): two corners placed around a framed item.
class FocusView : public engine::Behaviour {
public:
    static constexpr const char* TemplatePath = "FocuseItem";

    engine::Ref<engine::Transform> LeftUpAnchor;
    engine::Ref<engine::Transform> RightDownAnchor;

    // Corners at half the region's width and height around the item, 0.1 in front of it (towards
    // the viewer, in its local units), scaled by `scale`.
    void Focus(const engine::Ref<engine::Transform>& tran, const engine::Vector2& region, const engine::Vector2& scale);
};

}  // namespace dirudu
