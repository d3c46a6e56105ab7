#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {

class Mesh;
class Material;
class SceneObject;

enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

// The engine's built-in meshes, shared by everyone who asks in one host: quad 1 x 1 in the xy
// plane facing -z, cube of side 1, sphere of diameter 1, cylinder of diameter 1 and height 2,
// capsule of diameter 1 and height 2, plane 10 x 10 in xz facing +y. All centred on the origin.
class Primitives {
public:
    static Ref<Mesh> GetMesh(PrimitiveType type);
    // A scene object with a MeshFilter, a MeshRenderer with the default material ("Standard",
    // white) and, when one is registered, the collider of the shape.
    static Ref<SceneObject> CreatePrimitive(PrimitiveType type);
    static Ref<Material> DefaultMaterial();
    // The physics area adds the shape's collider through this hook.
    using ColliderHook = std::function<void(SceneObject& object, PrimitiveType type)>;
    static void SetColliderHook(ColliderHook hook);

    static const char* Name(PrimitiveType type);
};

} // namespace engine
