/*
 * Draws a sheet with a rectangular hole over a target and surrounds the target with four box
 * colliders. Play moves the mask to the target's pose, then works out both the hole and the boxes
 * in that new space. After that LateUpdate refreshes only the hole, and the mesh is rebuilt only
 * if the bounds changed; the boxes stay as the last Play set them.
 */
#include "home/dialogs/tutorial/GuideMask.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color32.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace dirudu {

namespace {

float SquaredDistance(const engine::Vector2& a, const engine::Vector2& b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

// A null target leaves the mask as it was. The pose has to be set first, because the bounds and
// box centres below are converted into the mask's local space.
void GuideMask::Play(const engine::Ref<engine::RectTransform>& target) {
    if (!target) return;
    engine::Ref<engine::Transform> self = transform();
    self->SetPosition(target->position());
    self->SetRotation(target->rotation());
    sceneObject()->SetActive(true);

    // Created on the first Play and reused afterwards. Its zero scale keeps the image from
    // showing, and it takes no raycasts.
    if (!_targetArea) {
        engine::Ref<engine::SceneObject> area = engine::SceneObject::Create("targetArea", self);
        _targetArea = area->AddComponent<engine::RectTransform>();
        _targetArea->SetLocalScale(engine::Vector3::zero);
        area->AddComponent<engine::RawImage>()->SetRaycastTarget(false);
    }
    _targetArea->SetAnchorMax(target->anchorMax());
    _targetArea->SetAnchorMin(target->anchorMin());
    _targetArea->SetAnchoredPosition(target->anchoredPosition());
    _targetArea->SetAnchoredPosition3D(target->anchoredPosition3D());
    _targetArea->SetOffsetMax(target->offsetMax());
    _targetArea->SetOffsetMin(target->offsetMin());
    _targetArea->SetPivot(target->pivot());
    _targetArea->SetSizeDelta(target->sizeDelta());
    // Comes after the copied anchors and offsets, so the area ends up on the mask's origin
    // whatever they were.
    _targetArea->SetLocalPosition(engine::Vector3::zero);
    _targetArea->ForceUpdateRectTransforms();

    _target = target;
    RefreshView();
    CalculateBoxColliders(target);
}

void GuideMask::Close() { sceneObject()->SetActive(false); }

void GuideMask::RefreshView() {
    engine::Vector2 min, max;
    // Without an active target both bounds keep the same default point, so the hole has no area.
    if (_target && _target->sceneObject()->activeInHierarchy()) {
        engine::Vector3 world[4];
        _target->GetWorldCorners(world);
        engine::Ref<engine::Transform> self = transform();
        for (int i = 0; i < 4; ++i) {
            const engine::Vector3 local = self->InverseTransformPoint(world[i]);
            const engine::Vector2 p(local.x, local.y);
            // The first corner seeds the bounds; otherwise the default point would be drawn into
            // them.
            min = i == 0 ? p : engine::Vector2(std::min(min.x, p.x), std::min(min.y, p.y));
            max = i == 0 ? p : engine::Vector2(std::max(max.x, p.x), std::max(max.y, p.y));
        }
    }
    // A move this small is no move: the mesh is not built again.
    if (SquaredDistance(min, _targetMin) < 1e-10f && SquaredDistance(max, _targetMax) < 1e-10f) return;
    _targetMin = min;
    _targetMax = max;
    SetVerticesDirty();
}

void GuideMask::OnPopulateMesh(engine::UIMesh& mesh) {
    const float w = _Region.width / 2.0f, h = _Region.height / 2.0f;
    const float x0 = _targetMin.x, y0 = _targetMin.y, x1 = _targetMax.x, y1 = _targetMax.y;
    // Outer and inner corners, whose order the index list depends on: 0, 3, 5, 7 are the outer
    // ones and 1, 2, 4, 6 the hole's. Each band is two triangles, in the order bottom, right, top,
    // left.
    const engine::Vector2 positions[8] = {{-w, -h}, {x0, y0}, {x1, y0}, {w, -h}, {x1, y1}, {w, h}, {x0, y1}, {-w, h}};
    const engine::Color32 colour(color());
    for (const engine::Vector2& p : positions) mesh.vertices.push_back({engine::Vector3(p.x, p.y, 0.0f), colour, engine::Vector2()});
    mesh.triangles = {0, 1, 2, 2, 3, 0, 3, 2, 4, 4, 5, 3, 6, 7, 5, 5, 4, 6, 7, 6, 1, 1, 0, 7};
}

void GuideMask::CalculateBoxColliders(const engine::Ref<engine::RectTransform>& target) {
    if (colliders.empty())
        for (int i = 0; i < 4; ++i) colliders.push_back(sceneObject()->AddComponent<engine::BoxCollider>());

    engine::Vector3 world[4];
    target->GetWorldCorners(world);
    for (int i = 0; i < 4; ++i) corners[static_cast<std::size_t>(i)] = world[i];
    const float W = engine::Vector3::Distance(corners[1], corners[2]);
    const float H = engine::Vector3::Distance(corners[0], corners[1]);
    const float R = BlockingRegion;
    const engine::Vector3 p = target->position(), u = target->up(), r = target->right();
    // The boxes form a pinwheel, each starting at one target edge and running past a corner. With
    // W 20, H 10 and R 100, the upper box is centred at (20, 32.5) and measures 60 by 55, so it
    // spans x -10 to 50 and y 5 to 60, its lower side on the target's top edge. Offsets count from
    // the target's position, which must be its centre for the edges to meet.
    right_top_pos = p + u * ((3 * H + R) / 4) + r * ((R - W) / 4);
    left_bottom_pos = p - u * ((3 * H + R) / 4) - r * ((R - W) / 4);
    left_top_pos = p + u * ((R - 3 * H) / 4) - r * ((R + W) / 4);
    right_bottom_pos = p - u * ((R - 3 * H) / 4) + r * ((R + W) / 4);

    engine::Ref<engine::Transform> self = transform();
    // Collider sizes are local, so world lengths are divided by the scale. Only x is read, so the
    // mask must be scaled evenly and not by zero.
    const float s = self->lossyScale().x;
    const float depth = 0.0001f / s;
    const struct {
        engine::Vector3 centre;
        float width, height;
    } boxes[4] = {
        {right_top_pos, (R + W) / 2 / s, (R + H) / 2 / s},
        {right_bottom_pos, (R - W) / 2 / s, (R - H) / 2 / s},
        {left_bottom_pos, (R + W) / 2 / s, (R + H) / 2 / s},
        {left_top_pos, (R - W) / 2 / s, (R - H) / 2 / s},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        colliders[i]->SetCenter(self->InverseTransformPoint(boxes[i].centre));
        colliders[i]->SetSize(engine::Vector3(boxes[i].width, boxes[i].height, depth));
    }
}

}  // namespace dirudu
