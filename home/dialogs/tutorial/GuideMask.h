#pragma once

#include <array>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/MeshGraphic.h"

namespace dirudu {

// Covers everything around one target rectangle in its colour and blocks the laser there: a
// frame of four bands around a hole that follows the target each frame.
class GuideMask : public engine::MeshGraphic {
public:
    engine::Ref<engine::RectTransform> _target;
    // The target's bounds in the mask's space, as last drawn.
    engine::Vector2 _targetMin;
    engine::Vector2 _targetMax;
    engine::Ref<engine::RectTransform> _targetArea;
    // Only its size counts, centred on the mask's origin.
    engine::Rect _Region{0.0f, 0.0f, 3840.0f, 7680.0f};
    std::vector<engine::Ref<engine::BoxCollider>> colliders;
    std::array<engine::Vector3, 4> corners{};
    engine::Vector3 right_top_pos;
    engine::Vector3 left_bottom_pos;
    engine::Vector3 left_top_pos;
    engine::Vector3 right_bottom_pos;

    // Leaves only the target uncovered and puts the blocking boxes around it.
    void Play(const engine::Ref<engine::RectTransform>& target);
    void Close();
    static engine::Vector2 ConvertScale(const engine::Vector2& origin, float, float) { return origin; }

    // The side of the square region the blocking boxes cover, in world units.
    static constexpr float BlockingRegion = 100.0f;

    void LateUpdate() override { RefreshView(); }

protected:
    void OnPopulateMesh(engine::UIMesh& mesh) override;

private:
    void RefreshView();
    void CalculateBoxColliders(const engine::Ref<engine::RectTransform>& target);
};

}  // namespace dirudu
