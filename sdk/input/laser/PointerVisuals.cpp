/*
 * Builds the pointer's visuals in code: shape functions are sampled into sprites, a ribbon mesh is
 * laid out for the laser, and three builders assemble them into object trees. RegisterTemplates
 * stores the builders under their paths; Attach instantiates one below a raycaster, hands the
 * raycaster to the component it finds and activates the root last. That order matters because the
 * visuals' Awake methods read the raycaster and the child visuals.
 */
#include "sdk/input/laser/PointerVisuals.h"

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "sdk/input/laser/BrightLaserReticle.h"
#include "sdk/input/laser/FlexLaserVisual.h"
#include "sdk/input/laser/ZVLaserReticle.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"

namespace dirudu {

namespace {

constexpr int k_SpriteSize = 64;
const engine::Color k_White(1, 1, 1, 1);

// A white sprite of a shape given on [-1, 1]², one unit wide at scale 1 (or at `designScale`).
engine::Ref<engine::Sprite> ShapeSprite(const std::function<bool(float x, float y)>& inside, float designScale = 1.0f) {
    auto texture = engine::Object::New<engine::Texture2D>(k_SpriteSize, k_SpriteSize);
    std::vector<engine::Color> pixels(static_cast<std::size_t>(k_SpriteSize * k_SpriteSize));
    for (int y = 0; y < k_SpriteSize; ++y)
        for (int x = 0; x < k_SpriteSize; ++x) {
            // Samples at pixel centres, so columns 0 and 63 land at -0.984 and 0.984 and a
            // symmetric shape stays symmetric.
            const float u = (static_cast<float>(x) + 0.5f) / k_SpriteSize * 2.0f - 1.0f;
            const float v = (static_cast<float>(y) + 0.5f) / k_SpriteSize * 2.0f - 1.0f;
            // Pixels outside are transparent white, not transparent black, so blending between
            // neighbours does not darken the edge.
            pixels[static_cast<std::size_t>(y * k_SpriteSize + x)] = inside(u, v) ? k_White : engine::Color(1, 1, 1, 0);
        }
    texture->SetPixels(pixels);
    texture->Apply();
    // The last argument is the number of pixels per unit. A design scale of 5 gives 320, so the
    // sprite is 0.2 units wide and fills one unit at scale 5. The centred pivot makes it grow
    // evenly around the hit point.
    return engine::Sprite::Create(texture, engine::Rect(0, 0, k_SpriteSize, k_SpriteSize), {0.5f, 0.5f},
                                  k_SpriteSize * designScale);
}

float Radius(float x, float y) { return std::sqrt(x * x + y * y); }

engine::Ref<engine::SceneObject> SpriteVisual(const engine::Ref<engine::SceneObject>& root, const char* name,
                                              const engine::Ref<engine::Sprite>& sprite, float scale = 1.0f) {
    engine::Ref<engine::SceneObject> visual = engine::SceneObject::Create(name, root->transform());
    visual->transform()->SetLocalScale(engine::Vector3::one * scale);
    visual->AddComponent<engine::SpriteRenderer>()->SetSprite(sprite);
    // Stays off until a reticle chooses it.
    visual->SetActive(false);
    return visual;
}

// The square's side of 2 maps to one unit, so a radius of 0.35 gives a dot 0.35 units across.
engine::Ref<engine::Sprite> Dot() { return ShapeSprite([](float x, float y) { return Radius(x, y) < 0.35f; }); }
engine::Ref<engine::Sprite> Ring() {
    return ShapeSprite([](float x, float y) { return Radius(x, y) > 0.55f && Radius(x, y) < 0.8f; });
}
engine::Ref<engine::Sprite> IBeam() {
    return ShapeSprite([](float x, float y) {
        // The first part is the stem, the second the two end bars; taking the absolute value of y
        // lets one test draw both ends.
        return (std::fabs(x) < 0.08f && std::fabs(y) < 0.8f) || (std::fabs(y) > 0.68f && std::fabs(y) < 0.8f && std::fabs(x) < 0.3f);
    });
}
// Pause and play grow to scale 5 (4 while pressed): drawn for that size.
engine::Ref<engine::Sprite> PauseBars() {
    // The bars are centred at x = -0.3 and 0.3, so the right one runs from 0.18 to 0.42 and the
    // left one mirrors it.
    return ShapeSprite([](float x, float y) { return std::fabs(y) < 0.6f && std::fabs(std::fabs(x) - 0.3f) < 0.12f; }, 5.0f);
}
engine::Ref<engine::Sprite> PlayTriangle() {
    // The half height falls from 0.6 at x = -0.45 to 0 at x = 0.6; beyond that tip the limit is
    // negative and no pixel passes.
    return ShapeSprite([](float x, float y) { return x > -0.45f && std::fabs(y) < 0.6f * (0.6f - x) / 1.05f; }, 5.0f);
}
engine::Ref<engine::Sprite> OpenHand() {
    return ShapeSprite([](float x, float y) {
        const bool palm = Radius(x, y + 0.25f) < 0.45f;
        bool finger = false;
        // The fingers start at y = -0.1, inside the palm's circle, so no gap shows between them.
        for (float fx : {-0.33f, -0.11f, 0.11f, 0.33f}) finger |= std::fabs(x - fx) < 0.07f && y > -0.1f && y < 0.8f;
        return palm || finger;
    });
}
engine::Ref<engine::Sprite> ClosedHand() { return ShapeSprite([](float x, float y) { return Radius(x, y + 0.1f) < 0.5f; }); }

// A ribbon of 101 joints, two vertices each: uv.x carries the joint, uv.y the side.
engine::Ref<engine::Mesh> RibbonMesh() {
    // Shares the laser's joint count, so each index in uv.x has its entry in the joint array; a
    // different count here would break that match.
    constexpr int joints = FlexLaserVisual::INFLUENCE_COUNT;
    // The positions keep their default value; the uv alone tells the vertices apart.
    std::vector<engine::Vector3> vertices(static_cast<std::size_t>(joints * 2));
    std::vector<engine::Vector2> uv;
    std::vector<int> triangles;
    for (int i = 0; i < joints; ++i) {
        uv.emplace_back(static_cast<float>(i), -1.0f);
        uv.emplace_back(static_cast<float>(i), 1.0f);
        // The last joint has no successor, so 101 joints make 100 quads.
        if (i + 1 < joints) {
            const int a = 2 * i;
            // Joint 0 gives the triangles 0, 1, 2 and 1, 3, 2: they share the edge from 1 to 2 and
            // wind the same way, so both face the same side.
            triangles.insert(triangles.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
        }
    }
    auto mesh = engine::Object::New<engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

engine::Ref<engine::SceneObject> BuildFlexLaser() {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("FlexLaserVisual");
    // Done before components are added, since on an active object Awake would run at once, with no
    // raycaster set.
    root->SetActive(false);
    root->AddComponent<engine::MeshFilter>()->SetSharedMesh(RibbonMesh());
    auto material = engine::Object::New<engine::Material>(engine::Shader::Find("Zelvo/FlexLaser"));
    material->SetColor(engine::Color(0.55f, 0.8f, 1.0f, 0.9f));
    // FlexLaserVisual looks for the renderer on its own object in Awake, so both belong on the
    // root.
    root->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    root->AddComponent<FlexLaserVisual>();
    return root;
}

engine::Ref<engine::SceneObject> BuildLaserReticle() {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("ZVLaserReticle");
    root->SetActive(false);
    engine::Ref<ZVLaserReticle> reticle = root->AddComponent<ZVLaserReticle>();
    reticle->m_DefaultVisual = SpriteVisual(root, "Default", Dot());
    reticle->m_HoverVisual = SpriteVisual(root, "Hover", Ring());
    return root;
}

engine::Ref<engine::SceneObject> BuildBrightLaserReticle() {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("BrightLaserReticle");
    // BrightLaserReticle reads the hover visual's scale in Awake, so the root stays inactive while
    // the visuals below are assigned.
    root->SetActive(false);
    engine::Ref<BrightLaserReticle> reticle = root->AddComponent<BrightLaserReticle>();
    reticle->m_DefaultVisual = SpriteVisual(root, "Default", Dot());
    reticle->m_HoverVisual = SpriteVisual(root, "Hover", Ring());
    reticle->m_IBeamVisual = SpriteVisual(root, "IBeam", IBeam());
    // Scale 5 is both the design size and the tween's goal without the trigger, so the icon first
    // appears at full size; pressed, it shrinks to 0.8 units.
    reticle->m_PauseVisual = SpriteVisual(root, "Pause", PauseBars(), 5.0f);
    reticle->m_PlayVisual = SpriteVisual(root, "Play", PlayTriangle(), 5.0f);
    reticle->m_HandUpVisual = SpriteVisual(root, "HandUp", OpenHand());
    reticle->m_HandDownVisual = SpriteVisual(root, "HandDown", ClosedHand());
    return root;
}

}  // namespace

void PointerVisuals::RegisterTemplates() {
    engine::Templates::Register(FlexLaserPath, &BuildFlexLaser);
    engine::Templates::Register(LaserReticlePath, &BuildLaserReticle);
    engine::Templates::Register(BrightLaserReticlePath, &BuildBrightLaserReticle);
}

engine::Ref<engine::SceneObject> PointerVisuals::Attach(const engine::Ref<ZVPointerRaycaster>& raycaster,
                                                        std::string_view path) {
    // Without a raycaster nothing is built and the result is an empty reference.
    if (!raycaster) return engine::Ref<engine::SceneObject>();
    engine::Ref<engine::SceneObject> root = engine::Templates::Instantiate(path, raycaster->transform());
    if (!root) return root;
    // Each builder in this file adds one of these three components, so for its templates one
    // lookup succeeds and the other two do nothing.
    if (auto laser = root->GetComponent<FlexLaserVisual>()) laser->m_Raycaster = raycaster;
    if (auto reticle = root->GetComponent<ZVLaserReticle>()) reticle->m_Raycaster = raycaster;
    if (auto reticle = root->GetComponent<BrightLaserReticle>()) reticle->m_Raycaster = raycaster;
    // Waking the root comes last: Awake clamps the default distance to the raycaster's range once,
    // and a raycaster set later would leave it unclamped.
    root->SetActive(true);
    return root;
}

}  // namespace dirudu
