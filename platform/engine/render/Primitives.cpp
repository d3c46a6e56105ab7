/*
 * Builds the six primitive meshes in code on first request and hands out the shared copies
 * afterwards. Meshes and the default material live in a cache that belongs to the current host, so
 * without a host the getters return null. CreatePrimitive puts an object together from them and
 * then calls the collider hook, which is shared by the whole process and is the only state the
 * mutex guards.
 */
#include "engine/render/Primitives.h"

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <cmath>
#include <mutex>
#include <vector>

namespace engine {

namespace {

class PrimitiveCache : public HostService {
public:
    // Indexed by the numeric value of PrimitiveType, so the enum's values and this size must
    // change together.
    Ref<Mesh> meshes[6];
    Ref<Material> material;
};

std::mutex s_HookMutex;
Primitives::ColliderHook s_Hook;

// Collects a mesh's data. v, n and uv run in parallel, one entry per vertex, and Add keeps them
// equally long; t holds three vertex indices per triangle.
struct Builder {
    std::vector<Vector3> v;
    std::vector<Vector3> n;
    std::vector<Vector2> uv;
    std::vector<int> t;

    int Add(const Vector3& p, const Vector3& normal, const Vector2& texcoord)
    {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(texcoord);
        return static_cast<int>(v.size()) - 1;
    }
    // A quad of corners bottom-left, top-left, top-right, bottom-right as seen from its front.
    void Quad(const Vector3& bl, const Vector3& tl, const Vector3& tr, const Vector3& br, const Vector3& normal)
    {
        int a = Add(bl, normal, {0, 0}), b = Add(tl, normal, {0, 1}), c = Add(tr, normal, {1, 1}),
            d = Add(br, normal, {1, 0});
        // Both triangles run clockwise as seen from the front, like the corners.
        t.insert(t.end(), {a, b, c, a, c, d});
    }
    // Moves the arrays out, so a builder makes one mesh. The tangents come last, once positions,
    // normals, UVs and triangles are in place.
    Ref<Mesh> Build(const char* name)
    {
        Ref<Mesh> mesh = Object::New<Mesh>();
        mesh->SetName(name);
        mesh->SetVertices(std::move(v));
        mesh->SetNormals(std::move(n));
        mesh->SetUV(std::move(uv));
        mesh->SetTriangles(std::move(t));
        mesh->RecalculateTangents();
        return mesh;
    }
};

Ref<Mesh> MakeQuad()
{
    Builder b;
    b.Quad({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0, -1});
    return b.Build("Quad");
}

Ref<Mesh> MakePlane()
{
    Builder b;
    // 10 x 10 cells need 11 x 11 = 121 vertices. Both x and z run from 5 down to -5 while u and v
    // rise from 0 to 1.
    const int cells = 10;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            b.Add({5.0f - x, 0, 5.0f - z}, {0, 1, 0}, {static_cast<float>(x) / cells, static_cast<float>(z) / cells});
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            // Adding cells + 1 moves to the next row: the first cell gives triangles 0, 11, 1 and
            // 1, 11, 12.
            int i = z * (cells + 1) + x;
            b.t.insert(b.t.end(), {i, i + cells + 1, i + 1, i + 1, i + cells + 1, i + cells + 2});
        }
    }
    // Faces up: check the winding against the normal and flip when needed.
    Vector3 face = Vector3::Cross(b.v[static_cast<size_t>(b.t[1])] - b.v[static_cast<size_t>(b.t[0])],
                                  b.v[static_cast<size_t>(b.t[2])] - b.v[static_cast<size_t>(b.t[0])]);
    // One triangle can speak for all, as every cell is wound alike. With the present order its
    // edges are (0, 0, -1) and (-1, 0, 0), whose cross product is (0, 1, 0), so nothing is
    // swapped.
    if (face.y < 0)
        for (size_t i = 0; i < b.t.size(); i += 3) std::swap(b.t[i + 1], b.t[i + 2]);
    return b.Build("Plane");
}

Ref<Mesh> MakeCube()
{
    // Faces share no vertices: 24 instead of 8, so each has its own flat normal and a full 0 to 1
    // UV square.
    Builder b;
    const float h = 0.5f;
    b.Quad({-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {0, 0, -1}); // front (-z)
    b.Quad({h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, {0, 0, 1});     // back (+z)
    b.Quad({-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, {-1, 0, 0}); // left
    b.Quad({h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});     // right
    b.Quad({-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, {0, 1, 0});     // top
    b.Quad({-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {0, -1, 0}); // bottom
    return b.Build("Cube");
}

// Latitude-longitude sphere, optionally stretched into a capsule by its middle.
Ref<Mesh> MakeRound(const char* name, float stretch)
{
    Builder b;
    // The grid has 17 rows of 25 vertices. The last column repeats the position of the first with
    // u = 1 instead of 0; sharing them would squeeze the whole texture backwards into the last
    // segment.
    const int rings = 16, segments = 24;
    const float r = 0.5f;
    for (int i = 0; i <= rings; ++i) {
        float phi = Mathf::PI * static_cast<float>(i) / rings; // 0 at the top
        float y = std::cos(phi) * r;
        float ring = std::sin(phi) * r;
        // Moves the halves apart without adding vertices; the band where the sign changes becomes
        // the capsule's straight middle. With 0.5 the top lies at 0.5 + 0.5 = 1, for a height of
        // 2.
        float offset = stretch > 0 ? (y >= 0 ? stretch : -stretch) : 0.0f;
        for (int j = 0; j <= segments; ++j) {
            float theta = 2.0f * Mathf::PI * static_cast<float>(j) / segments;
            Vector3 n(std::sin(theta) * std::sin(phi), std::cos(phi), std::cos(theta) * std::sin(phi));
            b.Add({std::sin(theta) * ring, y + offset, std::cos(theta) * ring}, n,
                  {static_cast<float>(j) / segments, 1.0f - static_cast<float>(i) / rings});
        }
    }
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < segments; ++j) {
            // c is the vertex below a: a = 0 gives c = 25 and triangles 0, 1, 25 and 1, 26, 25.
            int a = i * (segments + 1) + j, c = a + segments + 1;
            b.t.insert(b.t.end(), {a, a + 1, c, a + 1, c + 1, c});
        }
    }
    // Outward faces: fix the winding from one triangle's normal.
    Vector3 p0 = b.v[static_cast<size_t>(b.t[3])], p1 = b.v[static_cast<size_t>(b.t[4])],
            p2 = b.v[static_cast<size_t>(b.t[5])];
    Vector3 face = Vector3::Cross(p1 - p0, p2 - p0);
    // For the present order the test is negative, so all triangles are swapped.
    if (Vector3::Dot(face, b.n[static_cast<size_t>(b.t[3])]) < 0)
        for (size_t i = 0; i < b.t.size(); i += 3) std::swap(b.t[i + 1], b.t[i + 2]);
    return b.Build(name);
}

Ref<Mesh> MakeCylinder()
{
    // Each segment adds four side and six cap vertices. Rim positions are repeated because the
    // side needs outward normals and the caps vertical ones.
    Builder b;
    const int segments = 24;
    const float r = 0.5f, h = 1.0f;
    for (int j = 0; j < segments; ++j) {
        float a0 = 2.0f * Mathf::PI * j / segments, a1 = 2.0f * Mathf::PI * (j + 1) / segments;
        Vector3 n0(std::sin(a0), 0, std::cos(a0)), n1(std::sin(a1), 0, std::cos(a1));
        int i0 = b.Add(n0 * r + Vector3(0, -h, 0), n0, {static_cast<float>(j) / segments, 0});
        int i1 = b.Add(n0 * r + Vector3(0, h, 0), n0, {static_cast<float>(j) / segments, 1});
        int i2 = b.Add(n1 * r + Vector3(0, h, 0), n1, {static_cast<float>(j + 1) / segments, 1});
        int i3 = b.Add(n1 * r + Vector3(0, -h, 0), n1, {static_cast<float>(j + 1) / segments, 0});
        // Seen from outside, (i0, i1, i2) runs counter-clockwise: use the other order.
        b.t.insert(b.t.end(), {i0, i2, i1, i0, i3, i2});
        int top = b.Add({0, h, 0}, {0, 1, 0}, {0.5f, 0.5f});
        // The cap's UVs project the unit direction onto a circle around (0.5, 0.5): direction (0,
        // 0, 1) maps to (0.5, 1).
        int t0 = b.Add(n0 * r + Vector3(0, h, 0), {0, 1, 0}, {0.5f + n0.x * 0.5f, 0.5f + n0.z * 0.5f});
        int t1 = b.Add(n1 * r + Vector3(0, h, 0), {0, 1, 0}, {0.5f + n1.x * 0.5f, 0.5f + n1.z * 0.5f});
        int bottom = b.Add({0, -h, 0}, {0, -1, 0}, {0.5f, 0.5f});
        int b0 = b.Add(n0 * r + Vector3(0, -h, 0), {0, -1, 0}, {0.5f + n0.x * 0.5f, 0.5f + n0.z * 0.5f});
        int b1 = b.Add(n1 * r + Vector3(0, -h, 0), {0, -1, 0}, {0.5f + n1.x * 0.5f, 0.5f + n1.z * 0.5f});
        b.t.insert(b.t.end(), {top, t1, t0, bottom, b0, b1});
    }
    // Make every triangle face along its first vertex's normal.
    for (size_t i = 0; i < b.t.size(); i += 3) {
        const Vector3& p0 = b.v[static_cast<size_t>(b.t[i])];
        Vector3 face = Vector3::Cross(b.v[static_cast<size_t>(b.t[i + 1])] - p0, b.v[static_cast<size_t>(b.t[i + 2])] - p0);
        // Tested per triangle, since sides and caps arrive wound differently: the side triangles
        // already pass, while both cap fans are turned here.
        if (Vector3::Dot(face, b.n[static_cast<size_t>(b.t[i])]) < 0) std::swap(b.t[i + 1], b.t[i + 2]);
    }
    return b.Build("Cylinder");
}

} // namespace

const char* Primitives::Name(PrimitiveType type)
{
    switch (type) {
    case PrimitiveType::Sphere: return "Sphere";
    case PrimitiveType::Capsule: return "Capsule";
    case PrimitiveType::Cylinder: return "Cylinder";
    case PrimitiveType::Cube: return "Cube";
    case PrimitiveType::Plane: return "Plane";
    case PrimitiveType::Quad: return "Quad";
    }
    // Reached only by a value outside the enum.
    return "Primitive";
}

Ref<Mesh> Primitives::GetMesh(PrimitiveType type)
{
    Host* host = Host::Current();
    if (!host) return nullptr;
    PrimitiveCache& cache = host->Service<PrimitiveCache>();
    const int index = static_cast<int>(type);
    // Must come before the array access, since a cast can produce an enum value without a slot.
    if (index < 0 || index > 5) return nullptr;
    // A reference, so the assignments below fill the cache. Callers share the mesh, and editing it
    // changes it for all its users in the host.
    Ref<Mesh>& slot = cache.meshes[index];
    if (slot) return slot;
    switch (type) {
    case PrimitiveType::Sphere: slot = MakeRound("Sphere", 0.0f); break;
    case PrimitiveType::Capsule: slot = MakeRound("Capsule", 0.5f); break;
    case PrimitiveType::Cylinder: slot = MakeCylinder(); break;
    case PrimitiveType::Cube: slot = MakeCube(); break;
    case PrimitiveType::Plane: slot = MakePlane(); break;
    case PrimitiveType::Quad: slot = MakeQuad(); break;
    }
    return slot;
}

Ref<Material> Primitives::DefaultMaterial()
{
    Host* host = Host::Current();
    if (!host) return nullptr;
    PrimitiveCache& cache = host->Service<PrimitiveCache>();
    // Created on first use and then shared, so a change to it shows on each primitive that still
    // uses it.
    if (!cache.material) {
        cache.material = Object::New<Material>(Shader::Find("Standard"));
        cache.material->SetName("Default-Material");
    }
    return cache.material;
}

Ref<SceneObject> Primitives::CreatePrimitive(PrimitiveType type)
{
    Ref<SceneObject> object = SceneObject::Create(Name(type));
    object->AddComponent<MeshFilter>()->SetSharedMesh(GetMesh(type));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(DefaultMaterial());
    // The hook is copied under the lock and called after its release. std::mutex isn't recursive,
    // so a hook that created another primitive or set a new hook would otherwise lock it twice.
    // Mesh and material are already assigned when it runs.
    ColliderHook hook;
    {
        std::lock_guard lock(s_HookMutex);
        hook = s_Hook;
    }
    if (hook) hook(*object.Get(), type);
    return object;
}

// Replaces the previous hook; an empty function turns it off. Objects created earlier aren't
// revisited.
void Primitives::SetColliderHook(ColliderHook hook)
{
    std::lock_guard lock(s_HookMutex);
    s_Hook = std::move(hook);
}

} // namespace engine
