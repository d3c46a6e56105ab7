#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "home/frame/layout/FrameInfiniteCircleLayout.h"
#include "home/frame/layout/FrameLayoutTemplates.h"

namespace dirudu::testing {

// The home's wall (radius 3, 270 degrees, 9 rows) built under an anchor at the origin, with the
// placeholder template registered. Needs a running host.
struct HomeWall {
    engine::Ref<engine::SceneObject> anchor;
    std::shared_ptr<FrameInfiniteCircleLayout> layout;

    static HomeWall Make() {
        FrameLayoutTemplates::Register();
        HomeWall wall;
        wall.anchor = engine::SceneObject::Create("Anchor");
        wall.layout = std::make_shared<FrameInfiniteCircleLayout>(FrameInfiniteCircleLayout::LayoutConfig{});
        wall.layout->CreateLayout(wall.anchor->transform());
        return wall;
    }

    // A world ray from the centre toward the horizontal angle (degrees, positive to the right)
    // at a height.
    static engine::Ray FromCentre(float degrees, float height = 0.0f) {
        const float rad = degrees * engine::Mathf::Deg2Rad;
        return engine::Ray(engine::Vector3::zero, engine::Vector3(std::sin(rad) * 3.0f, height, std::cos(rad) * 3.0f));
    }
};

}  // namespace dirudu::testing
