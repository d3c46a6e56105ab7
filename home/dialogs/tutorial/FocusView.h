#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace dirudu {

class GuideMask;

// The focus frame (root of the template "FocuseItem"): two corners placed around a framed item.
class FocusView : public engine::Behaviour {
public:
    static constexpr const char* TemplatePath = "FocuseItem";

    // Covers what lies around the framed item; its target spans the two corners.
    engine::Ref<GuideMask> mask;
    engine::Ref<engine::Transform> LeftUpAnchor;
    engine::Ref<engine::Transform> RightDownAnchor;

    // Corners at half the region's width and height around the item, 0.1 in front of it (towards
    // the viewer, in its local units), scaled by `scale`; the mask's hole lies between them.
    void Focus(const engine::Ref<engine::Transform>& tran, const engine::Vector2& region, const engine::Vector2& scale);

private:
    void PlaceMaskTarget(const engine::Ref<engine::Transform>& tran);
};

}  // namespace dirudu
