/*
 * Builds rectangles from code: the stretched and pinned forms start from the plain one and then
 * set its anchors, while the world canvas starts from the engine's own helper. Each function
 * returns the new RectTransform, so callers can go on to add components or children.
 */
#include "ui/layout/TemplateRects.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/NewRect.h"
#include "engine/ui/RectTransform.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"

namespace dirudu {

engine::Ref<engine::RectTransform> NewRect(const std::string& name, const engine::Ref<engine::Transform>& parent) {
    return engine::SceneObject::Create(name, parent)->AddComponent<engine::RectTransform>();
}

engine::Ref<engine::RectTransform> NewStretchedRect(const std::string& name, const engine::Ref<engine::Transform>& parent) {
    engine::Ref<engine::RectTransform> rect = NewRect(name, parent);
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    // With the anchors on the parent's opposite corners, zero offsets put the edges exactly on the
    // parent's and let them follow its size.
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
    return rect;
}

engine::Ref<engine::RectTransform> NewPinnedRect(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                                 engine::Vector2 point, engine::Vector2 position, engine::Vector2 size) {
    engine::Ref<engine::RectTransform> rect = NewRect(name, parent);
    rect->SetAnchorMin(point);
    rect->SetAnchorMax(point);
    rect->SetPivot(point);
    // Both anchors share one point, so sizeDelta is the box's real size. With point (1, 1) and
    // position (0, 0), its upper right corner meets the parent's.
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

engine::Ref<engine::RectTransform> NewWorldCanvas(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                                  engine::Vector2 size, float unit) {
    engine::Ref<engine::RectTransform> root = engine::NewRect(name, parent, {0.0f, 0.0f}, size);
    // Under an unscaled parent, a 1000-unit width at unit 0.001 spans one metre.
    root->SetLocalScale(engine::Vector3::one * unit);
    engine::Ref<engine::SceneObject> canvas = root->sceneObject();
    canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->AddComponent<engine::GraphicRaycaster>();
    canvas->AddComponent<CanvasRaycastTarget>();
    return root;
}

}  // namespace dirudu
