#pragma once

#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "foundation/text/TypeName.h"
#include "ui/audio/InitializableComponent.h"

namespace dirudu::audio {

// The audio managers' singleton: the first component of type T found in the loaded scenes,
// initialised when first found. Unlike the framework's scene singleton a second copy is only
// reported (" is duplicated") and keeps running; the first stays the instance. Main thread only.
template <class T>
class SceneSingleton : public InitializableComponent {
public:
    // The instance, searched for while there is none; nothing (with the warning " is nothing")
    // when the scenes hold no T.
    static engine::Ref<T> Instance() {
        if (s_Instance) return s_Instance;
        engine::Ref<T> found = engine::Object::FindObjectOfType<T>();
        if (!found) {
            engine::Debug::LogWarning(TypeShortName<T>() + " is nothing");
            return {};
        }
        s_Instance = found;
        found->InitIfNeeded();
        return found;
    }

protected:
    // A new component reads the instance, which finds and initialises the first one.
    void Awake() override {
        if (Instance().Get() != static_cast<T*>(this)) engine::Debug::LogError(TypeShortName<T>() + " is duplicated");
    }

private:
    inline static engine::Ref<T> s_Instance;
};

}  // namespace dirudu::audio
