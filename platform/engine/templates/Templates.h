#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class AsyncOperation;
class SceneObject;
class Transform;

// View templates by path ("Views/Dialogs/…"): builder functions that create a scene-object tree
// with its components wired and return its root. Awake/OnEnable of what a builder creates run
// once it has returned and the root is placed, so builders set fields freely before. Registrations
// belong to the running host.
class Templates {
public:
    using Builder = std::function<Ref<SceneObject>()>;

    // Adding a path again replaces its builder.
    static void Register(std::string path, Builder builder);
    static bool Exists(std::string_view path);
    // Every registered path, in order.
    static std::vector<std::string> Paths();
    static void Unregister(std::string_view path);

    // Builds the template under parent (keeping the template's local pose, or its world pose with
    // worldPositionStays). Null, with a logged error, for an unknown path or a failed builder.
    static Ref<SceneObject> Instantiate(std::string_view path, const Ref<Transform>& parent = nullptr,
                                        bool worldPositionStays = false);
    static Ref<SceneObject> Instantiate(std::string_view path, const Vector3& position, const Quaternion& rotation,
                                        const Ref<Transform>& parent = nullptr);

    // Builds the template at the start of the next frame; result() is the root once done.
    class Request;
    static std::shared_ptr<Request> InstantiateAsync(std::string path, const Ref<Transform>& parent = nullptr);
};

}  // namespace engine
