#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A new object under the parent holding only a rect of the given size at the given anchored
// position: the first step of everything a view template builds.
inline Ref<RectTransform> NewRect(const std::string& name, const Ref<Transform>& parent, Vector2 anchoredPosition,
                                  Vector2 size) {
    Ref<RectTransform> rect = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(anchoredPosition);
    return rect;
}

}  // namespace engine
