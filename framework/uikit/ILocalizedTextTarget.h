#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

// A text of a view that shows the text of a localisation key: a component of the UI kit
// implements it, and framework views find it on their objects without knowing its type.
class ILocalizedTextTarget {
public:
    virtual ~ILocalizedTextTarget() = default;

    // Points the text at another key and shows that key's text at once.
    virtual void UpdateKey(const std::string& key) = 0;

    // The first component of the object that is a target; null when there is none.
    static engine::Ref<engine::Component> FindOn(const engine::SceneObject& object);
    // The target a found component is; nullptr once it is destroyed, or when it is none.
    static ILocalizedTextTarget* Of(const engine::Ref<engine::Component>& component);
};

}  // namespace dirudu
