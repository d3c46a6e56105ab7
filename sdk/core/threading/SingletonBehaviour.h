#pragma once

#include <string>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "foundation/text/TypeName.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

// The base of the SDK's scene components of which one instance acts: T is the component class.
// The first component created registers itself and its scene object is kept across scene
// changes; a later one marks itself dirty, logs and destroys its own scene object at once.
// Derived classes start Awake with `if (!AwakeSingleton()) return;` (the object is gone then:
// touch nothing of it), end OnDestroy with DestroySingleton(), and check isDirty before what
// they do. Main thread only.
template <class T>
class SingletonBehaviour : public engine::Behaviour {
public:
    // The registered component. With none registered, the first read after a registration ends
    // searches the loaded scenes once: exactly one live T becomes the instance; several are logged
    // as an error and leave none.
    static engine::Ref<T> Instance() {
        if (!s_Instance && s_SearchForInstance) {
            s_SearchForInstance = false;
            std::vector<engine::Ref<T>> found = engine::Object::FindObjectsOfType<T>();
            if (found.size() == 1) {
                s_Instance = found.front();
            } else if (found.size() > 1) {
                engine::Debug::LogError("Expected exactly 1 " + TypeShortName<T>() + " but found " +
                                        std::to_string(found.size()) + ".");
            }
        }
        return s_Instance;
    }
    static bool IsInitialized() { return static_cast<bool>(s_Instance); }
    void AssertIsInitialized() const {}

    // Set on a duplicate that destroyed itself.
    bool isDirty = false;

protected:
    // The registration of a created component; false for a duplicate, whose scene object is
    // destroyed when this returns.
    bool AwakeSingleton() {
        if (s_Instance && s_Instance.Get() != this) {
            isDirty = true;
            ZVDebugger::Info("Trying to instantiate a second instance of singleton class {0}. Additional Instance "
                             "was destroyed",
                             TypeShortName<T>());
            engine::Object::DestroyImmediate(sceneObject());
            return false;
        }
        if (!s_Instance) {
            s_Instance = engine::Ref<T>(static_cast<T*>(this));
            // Only a root survives a scene change; the component's whole tree goes along.
            engine::Object::DontDestroyOnLoad(transform()->root()->sceneObject());
        }
        return true;
    }

    // The end of a component: the registered one unregisters and the next read searches again.
    void DestroySingleton() {
        if (s_Instance.Get() != this) return;
        s_Instance = {};
        s_SearchForInstance = true;
    }

private:
    static inline engine::Ref<T> s_Instance;
    static inline bool s_SearchForInstance = true;
};

}  // namespace dirudu
