/*
 * Builds a small scene under one root object: a camera, a light, a quad with a generated checker
 * texture, a cube that keeps turning, and a world-space canvas with two images and a text.
 * Everything is made in code, with the texture filled pixel by pixel and the meshes taken from the
 * built-in primitives. The root is returned, and each object is a child of it or of the canvas, so
 * the caller holds the whole tree through that one reference.
 */
#include "engine/render/RenderTestScene.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Turns about the world's vertical axis, so the cube's own tilt doesn't tip the axis it spins on.
// Scaling by the frame time keeps the speed the same at any frame rate: a 0.02 s frame turns it by
// 0.8, a 0.01 s frame by 0.4.
class Spin : public Behaviour {
public:
    void Update() override { transform()->Rotate(Vector3(0, 1, 0), 40.0f * Time::deltaTime(), Space::World); }
};

Ref<Texture2D> Checker()
{
    Ref<Texture2D> texture = Object::New<Texture2D>(64, 64, TextureFormat::RGBA32, false);
    texture->SetName("Checker");
    // Integer division groups pixels into 8 x 8 squares, and the parity of the two square indices
    // picks the colour. Pixel (8, 0) gives 1 + 0, odd, so yellow; pixel (8, 8) gives 1 + 1, even,
    // so blue.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            texture->SetPixel(x, y, ((x / 8 + y / 8) % 2) ? Color(0.95f, 0.75f, 0.2f, 1) : Color(0.15f, 0.3f, 0.7f, 1));
    // Point filtering keeps the edges of the squares hard when the quad is drawn larger than the
    // texture.
    texture->SetFilterMode(FilterMode::Point);
    texture->Apply(false);
    return texture;
}

// Returns the rect, not the object, so callers go back through sceneObject() to add the graphic
// that fills it.
Ref<RectTransform> UIChild(const char* name, const Ref<Transform>& parent, Vector2 size, Vector2 position)
{
    Ref<SceneObject> object = SceneObject::Create(name, parent);
    Ref<RectTransform> rt = object->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

} // namespace

Ref<SceneObject> RenderTestScene::Build()
{
    Ref<SceneObject> root = SceneObject::Create("RenderTestScene");

    Ref<SceneObject> cameraObject = SceneObject::Create("Main Camera", root->transform());
    cameraObject->SetTag("MainCamera");
    Ref<Camera> camera = cameraObject->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.08f, 0.09f, 0.12f, 1));
    camera->SetFieldOfView(50);
    cameraObject->transform()->SetPosition(Vector3(0, 0.4f, -3.2f));
    cameraObject->transform()->SetEulerAngles(Vector3(6, 0, 0));

    Ref<SceneObject> light = SceneObject::Create("Directional Light", root->transform());
    light->AddComponent<Light>()->SetIntensity(1.0f);
    light->transform()->SetEulerAngles(Vector3(40, 30, 0));

    Ref<Material> textured = Object::New<Material>(Shader::Find("Unlit/Texture"));
    textured->SetMainTexture(Checker());
    Ref<SceneObject> quad = SceneObject::Create("Textured Quad", root->transform());
    quad->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::GetMesh(PrimitiveType::Quad));
    quad->AddComponent<MeshRenderer>()->SetSharedMaterial(textured);
    quad->transform()->SetPosition(Vector3(-1.2f, 0.5f, 0));
    quad->transform()->SetLocalScale(Vector3(1.1f, 1.1f, 1));

    Ref<SceneObject> cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
    // Parented before it is placed, so the position and angles set next are the final ones.
    cube->transform()->SetParent(root->transform());
    cube->transform()->SetPosition(Vector3(1.1f, 0.5f, 0.3f));
    cube->transform()->SetEulerAngles(Vector3(20, 35, 0));
    Ref<Material> lit = Object::New<Material>(Shader::Find("Standard"));
    lit->SetColor(Color(0.85f, 0.35f, 0.3f, 1));
    // Puts the lit material in the primitive's first slot, in place of what was there.
    cube->GetComponent<MeshRenderer>()->SetSharedMaterial(lit);
    cube->AddComponent<Spin>();

    // A 400 x 200 canvas at 1/250 m per unit, below the two objects.
    Ref<SceneObject> canvasObject = SceneObject::Create("World Canvas", root->transform());
    Ref<RectTransform> canvasRect = canvasObject->AddComponent<RectTransform>();
    canvasRect->SetSizeDelta(Vector2(400, 200));
    canvasObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    canvasObject->transform()->SetPosition(Vector3(0, -0.55f, 0));
    // The canvas comes out 400 x 0.004 = 1.6 units wide and 200 x 0.004 = 0.8 high, and its
    // children shrink with it: the 60-unit badge is 0.24 across.
    canvasObject->transform()->SetLocalScale(Vector3(0.004f, 0.004f, 0.004f));

    Ref<Image> panel = UIChild("Panel", canvasObject->transform(), Vector2(400, 200), Vector2(0, 0))
                           ->sceneObject()->AddComponent<Image>();
    panel->SetColor(Color(0.2f, 0.22f, 0.3f, 0.9f));
    Ref<Image> badge = UIChild("Badge", canvasObject->transform(), Vector2(60, 60), Vector2(-150, 40))
                           ->sceneObject()->AddComponent<Image>();
    badge->SetColor(Color(0.3f, 0.8f, 0.5f, 1));
    Ref<Text> text = UIChild("Greeting", canvasObject->transform(), Vector2(360, 90), Vector2(20, -30))
                         ->sceneObject()->AddComponent<Text>();
    text->SetFontSize(34);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(Color(1, 1, 1, 1));
    text->SetText("Hello, Dirudu! 你好，世界");
    return root;
}

} // namespace engine
