/*
 * Holds a tile's name label and, shared by all labels, the transform the names face.
 */
#include "home/icons/launcher/IconName.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "framework/utilities/CacheTransform.h"

namespace dirudu {

engine::Ref<engine::Transform> IconName::s_Target;

void IconName::Awake() {
    // Fetched before the early return, so that each label gets its text mesh and not just the one
    // that chooses the target. It has to be on this same object.
    NameText = GetComponent<engine::TextMesh>();
    // A target once chosen is kept for as long as it exists.
    if (s_Target) return;
    engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    if (!engine::SceneObject::Find("ARCameras") && head) {
        s_Target = head;
    } else if (engine::Ref<engine::Camera> camera = engine::Object::FindObjectOfType<engine::Camera>()) {
        s_Target = camera->transform();
    }
}

void IconName::SetName(const std::string& name) {
    if (NameText) NameText->SetText(name);
}

}  // namespace dirudu
