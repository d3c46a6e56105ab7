/*
 * Builds the photo windows' shared UI pieces in code: each helper adds objects or components under
 * the parent it is given and returns references for the caller to wire up. Graphics made here have
 * raycasting off, so they don't take the pointer from interactive items.
 */
#include "apps/photos/photo/PhotoTemplateParts.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "sdk/input/interaction/FocusTrigger.h"
#include "sdk/input/interaction/ScrollViewFocusReceiver.h"

namespace dirudu::photo {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

Ref<engine::Text> TextAt(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size, int fontSize,
                         engine::TextAnchor alignment) {
    Ref<engine::Text> text = GraphicAt<engine::Text>(name, parent, position, size, Color(1, 1, 1, 1));
    text->SetFontSize(fontSize);
    text->SetAlignment(alignment);
    text->SetRaycastTarget(false);
    return text;
}

// Mask and scroll rect sit on the viewport's own object, so its children are what gets clipped.
// The content is not set here and stays the caller's job.
Ref<engine::ScrollRect> ClippedScroll(const Ref<engine::RectTransform>& viewport) {
    viewport->sceneObject()->AddComponent<engine::RectMask2D>();
    return viewport->sceneObject()->AddComponent<engine::ScrollRect>();
}

Ref<ScrollViewFocusReceiver> TouchPadScroll(const Ref<engine::RectTransform>& viewport, const Ref<engine::ScrollRect>& scroll,
                                            Vector2 area) {
    Ref<SceneObject> focus = SceneObject::Create("Focus", viewport);
    // A physics ray needs a collider to hit. The box takes its size from area, not from the
    // viewport, so callers must keep the two in step.
    focus->AddComponent<engine::BoxCollider>()->SetSize(Vector3(area.x, area.y, 10.0f));
    Ref<ScrollViewFocusReceiver> receiver = viewport->sceneObject()->AddComponent<ScrollViewFocusReceiver>();
    receiver->scrollView = scroll;
    receiver->focusTrigger = focus->AddComponent<FocusTrigger>();
    return receiver;
}

PanelBacking AddPanelBacking(const Ref<Transform>& canvas, float width, float height) {
    PanelBacking backing;
    // Created before the background, so as the earlier sibling it is drawn behind it. A 960 x 470
    // panel gets a 972 x 482 frame.
    backing.selectBox = GraphicAt<engine::Image>("SelectBox", canvas, {0, 0}, {width + 12, height + 12}, Color(1, 1, 1, 0.25f));
    backing.selectBox->SetRaycastTarget(false);
    backing.selectBox->sceneObject()->SetActive(false);
    backing.background = GraphicAt<engine::Image>("Bg", canvas, {0, 0}, {width, height}, Color(0.08f, 0.08f, 0.1f, 0.85f));
    backing.background->SetRaycastTarget(false);
    return backing;
}

}  // namespace dirudu::photo
