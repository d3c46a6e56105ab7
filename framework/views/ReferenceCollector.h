#pragma once

#include <concepts>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "framework/views/InvalidCastException.h"
#include "framework/views/ReferenceCollectorData.h"

namespace dirudu {

// Named references set up with a view and looked up by name in code. Lookups read the table
// that Refresh builds: call Refresh once the component is in place, then Get.
class ReferenceCollector : public engine::Behaviour {
public:
    std::vector<ReferenceCollectorData> data;
    std::map<std::string, engine::Ref<engine::Object>> dict;

    engine::Vector2 ViewPosition() const { return viewPosition; }
    bool ShowMouse() const { return bShowMouse; }
    engine::Ref<engine::SceneObject> go();

    // Appends the record; once refreshed, also enters the key (a key already there fails with
    // ArgumentException).
    void Add(const std::string& key, const engine::Ref<engine::Object>& obj);
    // Rebuilds the table in record order; the first record of a key wins.
    void Refresh();

    // A component type is looked up on the stored scene object (InvalidCastException when the
    // key holds something else); any other type is the stored object when it is one.
    template <class T>
    engine::Ref<T> Get(const std::string& key) const {
        const auto it = dict.find(key);
        if (it == dict.end()) return {};
        if constexpr (std::derived_from<T, engine::Component>) {
            engine::Ref<engine::SceneObject> object = it->second.template As<engine::SceneObject>();
            if (!object) throw InvalidCastException("reference '" + key + "' is not a scene object");
            return object->GetComponent<T>();
        } else {
            return it->second.template As<T>();
        }
    }
    engine::Ref<engine::SceneObject> Get(const std::string& key) const { return Get<engine::SceneObject>(key); }

    template <class T>
    engine::Ref<T> GetObject(const std::string& key) const {
        const auto it = dict.find(key);
        return it == dict.end() ? engine::Ref<T>() : it->second.template As<T>();
    }

private:
    engine::Vector2 viewPosition{0.0f, 0.0f};
    bool bShowMouse = false;
    engine::Ref<engine::SceneObject> _go;
    bool inited = false;
};

}  // namespace dirudu
