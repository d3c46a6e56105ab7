#pragma once

#include "engine/app/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/text/TypeName.h"

#include <vector>

namespace dirudu {

// Base of components of which exactly one is placed in the loaded scenes by hand. Unlike the
// toolkit's Singleton<T> it never creates one: the first Instance read finds the one placed
// (once), or the component registers itself when it is created; a second copy destroys itself.
// Main thread only.
template <class T>
class SceneSingleton : public engine::Behaviour {
public:
    static engine::Ref<T> Instance() {
        if (s_instance) return s_instance;
        if (!s_searchForInstance) return {};
        // Searched once; after finding none or several, only a registering component ends this.
        s_searchForInstance = false;
        const std::vector<engine::Ref<T>> found = engine::Object::FindObjectsOfType<T>();
        if (found.size() == 1) {
            s_instance = found.front();
        } else if (found.size() > 1) {
            ZVLogger::Error("Expected exactly 1 {0} but found {1}.", TypeFullName<T>(), found.size());
        }
        return s_instance;
    }

    static bool IsInitialized() { return static_cast<bool>(s_instance); }
    static void AssertIsInitialized() {}

protected:
    // The creation step: registers this component, or destroys it as a second copy.
    void Awake() override {
        if (s_instance && s_instance.Get() != static_cast<T*>(this)) {
            engine::Ref<engine::Object> self(this);
            if (engine::Application::isEditor())
                engine::Object::DestroyImmediate(self);
            else
                engine::Object::Destroy(self);
            ZVLogger::Info("Trying to instantiate a second instance of singleton class {0}. Additional Instance was destroyed",
                           TypeShortName<T>());
            return;
        }
        if (!s_instance) s_instance = engine::Ref<T>(static_cast<T*>(this));
    }

    // The destruction step: the registered component going away re-arms the search.
    void OnDestroy() override {
        if (s_instance.Get() == static_cast<T*>(this)) {
            s_instance = {};
            s_searchForInstance = true;
        }
    }

private:
    inline static engine::Ref<T> s_instance;
    inline static bool s_searchForInstance = true;
};

}  // namespace dirudu
