#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"

namespace dirudu {

// Makes riding panels from their templates; it holds nothing.
class WidgetFactory {
public:
    static WidgetFactory& Instance() {
        static WidgetFactory s_Instance;
        return s_Instance;
    }

    // The template's instance under `parent` (the scene root without one) and its component T;
    // none for an empty path, a missing template (logged) or an instance without T.
    template <class T>
    engine::Ref<T> GetObject(const std::string& path, const engine::Ref<engine::Transform>& parent) {
        engine::Ref<engine::SceneObject> object = Make(path, parent);
        return object ? object->GetComponent<T>() : engine::Ref<T>();
    }
    // The same at a world position and rotation, without parent.
    template <class T>
    engine::Ref<T> GetObject(const std::string& path, const engine::Vector3& position, const engine::Quaternion& rotation) {
        engine::Ref<engine::SceneObject> object = Make(path, {});
        if (!object) return {};
        object->transform()->SetPositionAndRotation(position, rotation);
        return object->GetComponent<T>();
    }

private:
    engine::Ref<engine::SceneObject> Make(const std::string& path, const engine::Ref<engine::Transform>& parent);
};

}  // namespace dirudu
