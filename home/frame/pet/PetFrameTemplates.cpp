/*
 * Builds the pet frame, its eggs and its dragons in code from primitive meshes, generated textures
 * and generated tones, and registers the builders under template paths. The frame does not hold
 * the pet models: it hands its egg and dragon elements one path per kind, and those paths lead
 * back to the builders registered here. Kinds differ only in hue, so a kind number is at once the
 * index into the path lists, the suffix of the path and the step round the colour wheel. The pet's
 * materials are masked, so they depend on the stencil window that the frame builds as its sky.
 * Positions follow one convention: the wearer is on the -z side, so a smaller z is nearer to the
 * viewer. Registration has to come before anything asks for one of these paths.
 */
#include "home/frame/pet/PetFrameTemplates.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Fracture.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextMesh.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/NewRect.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/controls/InputField.h"
#include "home/frame/model/FrameType.h"
#include "home/frame/pet/DragonElement.h"
#include "home/frame/pet/EggElement.h"
#include "home/frame/pet/FrameViewSysDigitalPet.h"
#include "home/frame/pet/SkyElement.h"
#include "home/frame/views/FrameViewFactory.h"
#include "home/frame/views/FrameViewTemplates.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"
#include "ui/localization/Localization.h"
#include "ui/localization/TextLocalizationTarget.h"
#include "ui/localization/TextMeshLocalizationTarget.h"

namespace dirudu {

namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Sets the hue step, the length of both path lists and the number of registered models together,
// so that each path given to an element has a template behind it.
constexpr int kKinds = FrameViewSysDigitalPet::kPetKinds;
// Size of one canvas unit in the frame's own units. A canvas extent is a frame extent divided by
// this, so a frame 0.5 wide gets a canvas 500 units wide, and the scale on the canvas object
// brings it back to 0.5.
constexpr float kCanvasScale = 0.001f;
// One model unit under a spawn place: the egg (scale 360) stands some 13 cm high.
constexpr float kSpawnScale = 0.00036f;
const Color kText(0.92f, 0.94f, 1.0f, 1.0f);

// The ids of the egg's twelve wobbles and the dragon's five animations.
const char* const kDragonStates[] = {"Yes", "Roar", "Eat", "Jump", "Die"};

// Cuts the resource directory and the one separator after it off the typed path, leaving the bare
// name for the panel. The path has to start with that directory; substr throws if the path is
// shorter than the part being cut.
std::string NameOf(FrameType type) {
    const std::string path = FrameViewFactory::TypedPath(type);
    return path.substr(std::string(FrameViewFactory::FrameViewResDir).size() + 1);
}

// Spreads the kinds evenly round the hue circle: kind 0 has hue 0, kind 11 has 11/33, a third of
// the way round. The last kind, 32, stops at 32/33, short of 1, which would be the hue of kind 0
// again.
Color KindColour(int kind, float saturation, float value) {
    Color colour = Color::HSVToRGB(static_cast<float>(kind) / static_cast<float>(kKinds), saturation, value, false);
    colour.a = 1.0f;
    return colour;
}

// Meshes joined into one, each placed by its matrix.
Ref<engine::Mesh> Combine(const std::vector<std::pair<Ref<engine::Mesh>, engine::Matrix4x4>>& parts) {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    for (const auto& [mesh, matrix] : parts) {
        // Indices in a part count from that part's own first vertex, so they are shifted by the
        // vertices already collected. If the first part has 500 vertices, index 0 of the second
        // becomes 500. The base has to be read before this part's vertices are appended.
        const int base = static_cast<int>(vertices.size());
        for (const Vector3& v : mesh->vertices()) vertices.push_back(matrix.MultiplyPoint3x4(v));
        // Normals are directions, so they are turned and scaled but not moved by the matrix, then
        // brought back to unit length because the part's scale changes it.
        for (const Vector3& n : mesh->normals()) normals.push_back(matrix.MultiplyVector(n).Normalized());
        for (const Vector2& t : mesh->uv()) uv.push_back(t);
        for (int index : mesh->triangles()) triangles.push_back(base + index);
    }
    Ref<engine::Mesh> combined = engine::Object::New<engine::Mesh>();
    combined->SetVertices(std::move(vertices));
    // A part without normals or texture coordinates would leave its list shorter than the vertex
    // list and shift the entries of later parts. Such a list is dropped whole. The size is taken
    // from the mesh because the local vertex list has been moved away by now.
    if (normals.size() == combined->vertices().size()) combined->SetNormals(std::move(normals));
    if (uv.size() == combined->vertices().size()) combined->SetUV(std::move(uv));
    combined->SetTriangles(std::move(triangles));
    combined->RecalculateBounds();
    return combined;
}

// The scale applies first, then the rotation, then the move, so a size is given along the part's
// own axes before it is tilted. The dragon's tail is stretched to 0.9 along z, then tipped by 20
// degrees, then set behind the body.
engine::Matrix4x4 Place(const Vector3& position, const Vector3& euler, const Vector3& scale) {
    return engine::Matrix4x4::TRS(position, engine::Quaternion::Euler(euler), scale);
}

// Makes a new material on each call, so colouring one part leaves the others alone. No stencil
// reference is set here, unlike on the window in BuildPetFrame, which sets it to 10; the two
// shaders have to agree on the value for the pet to show.
Ref<engine::Material> Masked(const Color& colour) {
    Ref<engine::Material> material = engine::Object::New<engine::Material>(engine::Shader::Find("Zelvo/Stencil-Masked"));
    material->SetColor(colour);
    return material;
}

// Attaches the mesh and material as shared ones, so the renderer uses the very objects passed in.
// The renderer is returned for callers that keep it, as the sky element does.
Ref<engine::MeshRenderer> Drawn(const Ref<SceneObject>& object, const Ref<engine::Mesh>& mesh,
                                const Ref<engine::Material>& material) {
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    Ref<engine::MeshRenderer> renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    return renderer;
}

// A clip that swings one value of the parts out and back.
Ref<engine::AnimationClip> Swing(const std::vector<std::string>& paths, const char* property, float rest, float peak,
                                 float seconds) {
    Ref<engine::AnimationClip> clip = engine::Object::New<engine::AnimationClip>();
    for (const std::string& path : paths) {
        engine::AnimationCurve curve;
        curve.AddKey(0.0f, rest);
        curve.AddKey(seconds * 0.5f, peak);
        curve.AddKey(seconds, rest);
        clip->SetCurve(path, property, std::move(curve));
    }
    return clip;
}

// "Idle" and one state per trigger, each entered from any state by its trigger and left for
// "Idle" when it ends.
Ref<engine::AnimatorController> Controller(const std::vector<std::pair<std::string, Ref<engine::AnimationClip>>>& states) {
    Ref<engine::AnimatorController> controller = engine::Object::New<engine::AnimatorController>();
    const int layer = controller->AddLayer("Base Layer");
    controller->AddState(layer, "Idle");
    for (const auto& [trigger, clip] : states) {
        const std::string state = "State" + trigger;
        controller->AddParameter(trigger, engine::AnimatorControllerParameterType::Trigger);
        controller->AddState(layer, state, clip);
        // No source state is set, which makes this the transition from any state, so a new trigger
        // can also cut off an animation that is still running.
        engine::AnimatorController::Transition in;
        in.to = state;
        in.conditions.push_back({engine::AnimatorConditionMode::If, trigger, 0.0f});
        controller->AddTransition(layer, in);
        engine::AnimatorController::Transition out;
        out.from = state;
        out.to = "Idle";
        // Leaving depends on time alone, with no condition: an exit time of 1 is the end of one
        // full pass of the clip.
        out.hasExitTime = true;
        out.exitTime = 1.0f;
        controller->AddTransition(layer, out);
    }
    controller->SetDefaultState(layer, "Idle");
    return controller;
}

// A short sound: a tone gliding from one pitch to another, fading in and out.
Ref<engine::AudioClip> Tone(const std::string& name, float fromHz, float toHz, float seconds) {
    auto data = std::make_shared<engine::audio_detail::ClipData>();
    data->frequency = engine::audio_detail::AudioSystem::kOutputRate;
    const int frames = static_cast<int>(seconds * static_cast<float>(data->frequency));
    data->samples.reserve(static_cast<std::size_t>(frames) * 2);
    double phase = 0.0;
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        // The phase is summed step by step because the pitch changes. Taking the sine of pitch
        // times time instead would overshoot: a glide from 400 to 1200 Hz would end up sounding at
        // 2000 Hz. The sum is kept in double so that many small steps do not drift.
        phase += 2.0 * std::numbers::pi * (fromHz + (toHz - fromHz) * t) / data->frequency;
        // The second sine is the loudness: 0 at the start, 1 halfway and almost 0 at the end, so
        // the sound begins and stops without a click. The peak stays at 0.3 of full scale.
        const float sample = 0.3f * std::sin(static_cast<float>(phase)) * std::sin(std::numbers::pi_v<float> * t);
        data->samples.push_back(sample);
        data->samples.push_back(sample);
    }
    Ref<engine::AudioClip> clip = engine::Object::New<engine::AudioClip>(std::move(data));
    clip->SetName(name);
    return clip;
}

// The tap counter's picture for the n-th tap: n dots on a ring.
Ref<engine::Texture> TapTexture(int taps) {
    constexpr int kSize = 64;
    Ref<engine::Texture2D> texture = engine::Object::New<engine::Texture2D>(kSize, kSize);
    // Clears to white with no opacity rather than to transparent black, so that filtering at the
    // edge of a dot mixes in no dark colour.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) texture->SetPixel(x, y, Color(1, 1, 1, 0));
    for (int dot = 0; dot < taps; ++dot) {
        // The dots share the full circle evenly, starting at sine 0 and cosine 1. For 4 taps the
        // centres are (32,54), (54,32), (32,10) and (10,32).
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(dot) / static_cast<float>(taps);
        // A dot has radius 5, tested below as 25 squared, so the outermost pixels lie at 5 and 59
        // and stay within the 64. With 10 dots the centres are about 13.6 apart, more than the 10
        // that would make neighbours touch.
        const float cx = 32.0f + 22.0f * std::sin(angle), cy = 32.0f + 22.0f * std::cos(angle);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if ((static_cast<float>(x) - cx) * (static_cast<float>(x) - cx) +
                        (static_cast<float>(y) - cy) * (static_cast<float>(y) - cy) <= 25.0f)
                    texture->SetPixel(x, y, Color::white);
    }
    // Pixel changes take effect in the drawn texture only once they are applied, so this comes
    // after the last dot.
    texture->Apply();
    texture->SetName("tap" + std::to_string(taps));
    return texture;
}

// The visible shell and the collider are separate children with the same shape. The wobbles move
// only the shell, so the shape that gets hit stays still while the egg rocks. The model is in
// plain units; its size in the frame comes from the place it is spawned under.
Ref<SceneObject> BuildEgg(int kind) {
    Ref<SceneObject> root = SceneObject::Create("Egg_" + std::to_string(kind));
    const Ref<engine::Mesh> sphere = engine::Primitives::GetMesh(engine::PrimitiveType::Sphere);
    const Vector3 shape(0.78f, 1.0f, 0.78f);
    // The wobble clips find this child by its name, so renaming it here means renaming it in their
    // paths too.
    Ref<SceneObject> body = SceneObject::Create("Body", root->transform());
    body->transform()->SetLocalScale(shape);
    Drawn(body, sphere, Masked(KindColour(kind, 0.35f, 0.95f)));
    Ref<SceneObject> collider = SceneObject::Create("Collider", root->transform());
    collider->transform()->SetLocalScale(shape);
    Ref<engine::MeshCollider> mesh = collider->AddComponent<engine::MeshCollider>();
    mesh->SetSharedMesh(sphere);
    // A convex hull loses nothing here, since a stretched sphere is already convex.
    mesh->SetConvex(true);
    root->AddComponent<engine::Fracture>();

    std::vector<std::pair<std::string, Ref<engine::AnimationClip>>> wobbles;
    for (int w = 0; w < EggElement::kWobbleCount; ++w) {
        // Rocking sideways or back and forth, each to its own depth, or a little hop.
        const float depth = 6.0f + 2.0f * static_cast<float>(w % 4);
        // Wobbles 0 to 3 rock about z by 6, -8, 10 and -12 degrees, and 4 to 7 do the same about
        // x. From 8 on the egg hops instead, by 0.04 for 8, 0.08 for 9 and so on, and the depth is
        // not used.
        Ref<engine::AnimationClip> clip =
            w < 4    ? Swing({"Body"}, "localEulerAngles.z", 0.0f, (w % 2 ? -1.0f : 1.0f) * depth, 0.4f)
            : w < 8  ? Swing({"Body"}, "localEulerAngles.x", 0.0f, (w % 2 ? -1.0f : 1.0f) * depth, 0.4f)
                     : Swing({"Body"}, "localPosition.y", 0.0f, 0.04f * static_cast<float>(w - 7), 0.3f);
        // The trigger is the wobble's number written as text, so wobble 7 is started by firing
        // "7".
        wobbles.emplace_back(std::to_string(w), clip);
    }
    root->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(Controller(wobbles));
    return root;
}

// The body and the face are two meshes because each has its own material. The parts within each
// are joined into one mesh, so the whole dragon is two renderers and each clip has only two
// objects to move.
Ref<SceneObject> BuildDragon(int kind) {
    Ref<SceneObject> root = SceneObject::Create("Dragon_" + std::to_string(kind));
    const Ref<engine::Mesh> sphere = engine::Primitives::GetMesh(engine::PrimitiveType::Sphere);
    const Ref<engine::Mesh> cube = engine::Primitives::GetMesh(engine::PrimitiveType::Cube);
    // Seen from the wearer (-z): a round body, a head in front, a tail behind, two wings.
    const Ref<engine::Mesh> bodyMesh = Combine({
        {sphere, Place({0, 0, 0}, {0, 0, 0}, {0.9f, 0.8f, 1.2f})},
        {sphere, Place({0, 0.55f, -0.55f}, {0, 0, 0}, {0.6f, 0.55f, 0.6f})},
        {sphere, Place({0, -0.1f, 0.8f}, {20, 0, 0}, {0.25f, 0.25f, 0.9f})},
        {cube, Place({-0.6f, 0.35f, 0.1f}, {0, 0, 30}, {0.6f, 0.05f, 0.45f})},
        {cube, Place({0.6f, 0.35f, 0.1f}, {0, 0, -30}, {0.6f, 0.05f, 0.45f})},
        {sphere, Place({-0.3f, -0.45f, -0.2f}, {0, 0, 0}, {0.22f, 0.35f, 0.22f})},
        {sphere, Place({0.3f, -0.45f, -0.2f}, {0, 0, 0}, {0.22f, 0.35f, 0.22f})},
    });
    const Ref<engine::Mesh> faceMesh = Combine({
        {sphere, Place({-0.15f, 0.65f, -0.8f}, {0, 0, 0}, {0.12f, 0.14f, 0.08f})},
        {sphere, Place({0.15f, 0.65f, -0.8f}, {0, 0, 0}, {0.12f, 0.14f, 0.08f})},
    });
    Drawn(SceneObject::Create("Dragon_body", root->transform()), bodyMesh, Masked(KindColour(kind, 0.7f, 0.85f)));
    Drawn(SceneObject::Create("Face", root->transform()), faceMesh, Masked(Color(0.05f, 0.05f, 0.08f, 1.0f)));
    // The collider is not among the animated parts, so jumping or falling over does not move the
    // box that gets hit.
    Ref<SceneObject> collider = SceneObject::Create("DragonCollider", root->transform());
    collider->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1.4f, 1.6f, 2.0f));

    // These have to match the names of the two children above. Both children sit at the root's
    // origin with their offsets baked into the meshes, so the same turn or stretch on each uses
    // the same pivot and the eyes stay on the head.
    const std::vector<std::string> parts = {"Dragon_body", "Face"};
    // The first entry of each pair is the trigger to fire. Roar rests at 1 because it swings a
    // scale; a rest of 0 would flatten the dragon. The others swing angles or positions, which
    // rest at 0.
    std::vector<std::pair<std::string, Ref<engine::AnimationClip>>> states = {
        {"Yes", Swing(parts, "localEulerAngles.x", 0.0f, 18.0f, 0.6f)},
        {"Roar", Swing(parts, "localScale.y", 1.0f, 1.25f, 0.8f)},
        {"Eat", Swing(parts, "localPosition.y", 0.0f, -0.2f, 0.6f)},
        {"Jump", Swing(parts, "localPosition.y", 0.0f, 0.6f, 0.6f)},
        {"Die", Swing(parts, "localEulerAngles.z", 0.0f, 80.0f, 1.2f)},
    };
    root->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(Controller(states));
    return root;
}

Ref<engine::Text> TextAt(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size,
                         int fontSize) {
    Ref<engine::Text> text = engine::NewRect(name, parent, position, size)->sceneObject()->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(kText);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Text takes no part in pointer hits, so a label lying over a control does not catch the
    // pointer in its place.
    text->SetRaycastTarget(false);
    return text;
}

// A name field on its panel: the panel is what shows and hides.
// An input field whose hint is the text of the key, in the current language.
Ref<engine::InputField> NameField(const std::string& name, const Ref<Transform>& parent, Vector2 position,
                                  const std::string& hintKey) {
    Ref<engine::RectTransform> panel = engine::NewRect(name, parent, position, {300, 50});
    Ref<engine::Image> back = panel->sceneObject()->AddComponent<engine::Image>();
    back->SetColor(Color(1, 1, 1, 0.15f));
    Ref<engine::RectTransform> field = engine::NewRect("Field", panel, {0, 0}, {290, 46});
    // Almost invisible, but it gives the field a surface to hit over its whole area. The two texts
    // cannot do that, because TextAt turns off their pointer hits.
    field->sceneObject()->AddComponent<engine::Image>()->SetColor(Color(1, 1, 1, 0.01f));
    Ref<engine::Text> text = TextAt("Text", field, {0, 0}, {280, 44}, 28);
    Ref<engine::Text> placeholder = TextAt("Placeholder", field, {0, 0}, {280, 44}, 28);
    TextLocalizationTarget::Bind(placeholder, hintKey);
    // TextAt has given the hint the full text colour; half the opacity tells it apart from a typed
    // name.
    placeholder->SetColor(Color(kText.r, kText.g, kText.b, 0.5f));
    Ref<engine::InputField> input = field->sceneObject()->AddComponent<engine::InputField>();
    input->SetTextComponent(text);
    input->SetPlaceholder(placeholder);
    input->SetCharacterLimit(16);
    return input;
}

// A small 3D button in front of the frame, reachable by the laser, labelled with the key's text.
Ref<ARInteractiveItem> Button3D(const std::string& name, const Ref<Transform>& parent, const Vector3& position,
                                const std::string& labelKey) {
    Ref<SceneObject> button = SceneObject::Create(name, parent);
    button->transform()->SetLocalPosition(position);
    Ref<SceneObject> face = SceneObject::Create("Face", button->transform());
    // The scale goes on the face and not on the button, since the label is a sibling and would
    // otherwise be squeezed to 0.12 by 0.04 as well. The collider takes the same width and height
    // as its own size.
    face->transform()->SetLocalScale(Vector3(0.12f, 0.04f, 1.0f));
    Ref<engine::Material> material = engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Color"));
    material->SetColor(Color(0.25f, 0.45f, 0.85f, 1.0f));
    Drawn(face, engine::Primitives::GetMesh(engine::PrimitiveType::Quad), material);
    button->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.12f, 0.04f, 0.01f));
    Ref<SceneObject> text = SceneObject::Create("Label", button->transform());
    // Slightly nearer to the wearer than the face, so the two do not fight over the same depth.
    text->transform()->SetLocalPosition(Vector3(0, 0, -0.001f));
    Ref<engine::TextMesh> mesh = text->AddComponent<engine::TextMesh>();
    Ref<TextMeshLocalizationTarget> localised = text->AddComponent<TextMeshLocalizationTarget>();
    // The key stays with the label for the localisation component to use, while the text itself is
    // also set here, so the label is filled from the start.
    localised->languageKey = labelKey;
    mesh->SetText(Localization::GetText(labelKey));
    mesh->SetAnchor(engine::TextAnchor::MiddleCenter);
    mesh->SetCharacterSize(0.016f);
    return button->AddComponent<ARInteractiveItem>();
}

// A box the elements test the laser against without standing in the pointer's way.
Ref<engine::BoxCollider> LaserBox(const std::string& name, const Ref<Transform>& parent, const Vector3& position,
                                  const Vector3& size) {
    Ref<SceneObject> object = SceneObject::Create(name, parent);
    object->SetLayer(2);  // "Ignore Raycast"
    object->transform()->SetLocalPosition(position);
    Ref<engine::BoxCollider> box = object->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return box;
}

Ref<SceneObject> BuildPetFrame() {
    const engine::Vector2Int size(2, 2);
    return FrameViewTemplates::BuildPanel(NameOf(FrameType::SysDigitalPet), size, [size](const Ref<SceneObject>& root) {
        const float width = FrameViewTemplates::BlockExtent(size.x);
        const float height = FrameViewTemplates::BlockExtent(size.y);

        // The window: the sky marks the pixels the masked pet may draw on.
        Ref<SceneObject> sky = SceneObject::Create("Sky", root->transform());
        // Shifted up by 0.01 and 0.08 shorter than the frame, the sky leaves a margin of 0.03 at
        // the top and 0.05 at the bottom, with 0.015 on either side.
        sky->transform()->SetLocalPosition(Vector3(0, 0.01f, -0.001f));
        sky->transform()->SetLocalScale(Vector3(width - 0.03f, height - 0.08f, 1.0f));
        Ref<engine::Material> window = engine::Object::New<engine::Material>(engine::Shader::Find("Zelvo/Stencil-Window"));
        window->SetFloat("_StencilRef", 10.0f);
        // In front of the frame's own background, which would otherwise cover it.
        window->SetFloat("_ZWrite", 1.0f);
        Ref<SkyElement> skyElement = sky->AddComponent<SkyElement>();
        skyElement->skyRender = Drawn(sky, engine::Primitives::GetMesh(engine::PrimitiveType::Quad), window);
        skyElement->blueBeginColor = Color(0.05f, 0.08f, 0.25f, 1);
        skyElement->blueEndColor = Color(0.15f, 0.25f, 0.55f, 1);
        skyElement->whiteBeginColor = Color(0.55f, 0.75f, 0.95f, 1);
        skyElement->whiteEndColor = Color(0.85f, 0.92f, 1.0f, 1);
        skyElement->orangeBeginColor = Color(0.95f, 0.7f, 0.45f, 1);
        skyElement->orangeEndColor = Color(0.9f, 0.45f, 0.25f, 1);

        Ref<SceneObject> face = SceneObject::Create("Face", root->transform());
        Ref<engine::RectTransform> canvas = face->AddComponent<engine::RectTransform>();
        canvas->SetSizeDelta({width / kCanvasScale, height / kCanvasScale});
        face->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
        face->AddComponent<engine::GraphicRaycaster>();
        face->AddComponent<CanvasRaycastTarget>();
        // In front of the sky at -0.001, so that the texts are not hidden behind it.
        face->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, -0.012f));
        face->transform()->SetLocalScale(Vector3::one * kCanvasScale);

        // The egg, its countdown and its tap counter.
        Ref<SceneObject> eggObject = SceneObject::Create("EggElement", root->transform());
        Ref<SceneObject> eggSpawn = SceneObject::Create("SpawnPlace", eggObject->transform());
        eggSpawn->transform()->SetLocalPosition(Vector3(0, 0.03f, -0.03f));
        eggSpawn->transform()->SetLocalScale(Vector3::one * kSpawnScale);
        Ref<engine::RectTransform> eggTexts = engine::NewRect("EggTexts", canvas, {0, 0}, {width / kCanvasScale, height / kCanvasScale});
        Ref<EggElement> egg = eggObject->AddComponent<EggElement>();
        egg->spawnPlace = eggSpawn->transform();
        // Centred at the height of the spawn place and, at 0.2 by 0.22, larger than the egg, so a
        // laser that passes just beside the shell still counts.
        egg->boxCollider = LaserBox("EggBox", eggObject->transform(), Vector3(0, 0.03f, -0.04f), Vector3(0.2f, 0.22f, 0.1f));
        egg->stateTipTxt = TextAt("StateTip", eggTexts, {0, 210}, {500, 50}, 30);
        egg->aWakeTimeTxt = TextAt("AwakeTime", eggTexts, {0, -150}, {400, 50}, 34);
        Ref<engine::RectTransform> bar = engine::NewRect("AwakeBar", eggTexts, {0, -200}, {300, 14});
        bar->sceneObject()->AddComponent<engine::Image>()->SetColor(Color(1, 1, 1, 0.2f));
        egg->aWakeProcessImg = engine::NewRect("Fill", bar, {0, 0}, {300, 14})->sceneObject()->AddComponent<engine::Image>();
        // A filled image shows progress by its fill amount, so its rectangle keeps the full 300 by
        // 14 of the bar behind it.
        egg->aWakeProcessImg->SetType(engine::Image::Type::Filled);
        egg->aWakeProcessImg->SetFillMethod(engine::Image::FillMethod::Horizontal);
        egg->aWakeProcessImg->SetColor(kText);
        egg->combImg = engine::NewRect("CombImg", eggTexts, {150, 100}, {80, 80})->sceneObject()->AddComponent<engine::RawImage>();
        egg->combImg->SetRaycastTarget(false);
        // The picture for n taps ends up at index n - 1, since the list starts with one tap.
        for (int taps = 1; taps <= 10; ++taps) egg->combImgs.push_back(TapTexture(taps));
        egg->audioSource = eggObject->AddComponent<engine::AudioSource>();
        // Without this the hatching sound would play as soon as the frame appears.
        egg->audioSource->SetPlayOnAwake(false);
        egg->audioSource->SetClip(Tone("petHatch", 400.0f, 1200.0f, 0.6f));
        // The position in the list is the kind, so the order must stay the counting order. Only
        // paths are stored, which keeps building the frame from building 33 models.
        for (int kind = 0; kind < kKinds; ++kind) egg->eggPrefabs.push_back(PetFrameTemplates::EggPath(kind));
        // Hidden with the element's own object once it wakes; the texts go with it.
        eggTexts->transform()->SetParent(eggObject->transform(), true);

        // The dragon, its buttons, name and age.
        Ref<SceneObject> dragonObject = SceneObject::Create("DragonElement", root->transform());
        Ref<SceneObject> dragonSpawn = SceneObject::Create("SpawnPlace", dragonObject->transform());
        dragonSpawn->transform()->SetLocalPosition(Vector3(0, 0.0f, -0.01f));
        dragonSpawn->transform()->SetLocalScale(Vector3::one * kSpawnScale);
        Ref<engine::RectTransform> dragonTexts = engine::NewRect("DragonTexts", canvas, {0, 0}, {width / kCanvasScale, height / kCanvasScale});
        Ref<DragonElement> dragon = dragonObject->AddComponent<DragonElement>();
        dragon->spawnPlace = dragonSpawn->transform();
        // The dragon's area and its spawn place are the same transform, so moving or scaling one
        // does so to the other.
        dragon->m_Area = dragonSpawn->transform();
        dragon->boxCollider = LaserBox("DragonBox", dragonObject->transform(), Vector3(0, 0, -0.06f),
                                       Vector3(width - 0.06f, height - 0.1f, 0.1f));
        // Both buttons get the same place, so just one of them can be of use at a time. The centre
        // is 0.09 from the right edge and 0.08 from the bottom; with a button of 0.12 by 0.04 that
        // leaves gaps of 0.03 and 0.06.
        dragon->walkTheDragonBtn = Button3D("WalkButton", dragonObject->transform(), Vector3(width * 0.5f - 0.09f, -height * 0.5f + 0.08f, -0.02f), "widget_pet_walk");
        dragon->callbackDragonBtn = Button3D("CallBackButton", dragonObject->transform(), Vector3(width * 0.5f - 0.09f, -height * 0.5f + 0.08f, -0.02f), "widget_pet_call_back");
        dragon->nameInputField = NameField("NamePanel", dragonTexts, {-110, 210}, "widget_pet_name_hint");
        dragon->growUpTimeTxt = TextAt("GrowUpTime", dragonTexts, {150, 210}, {200, 50}, 30);
        // The masked pair confines the dragon to the sky window, and the Standard pair draws it
        // without that limit. Body and face have separate entries because they are separate
        // renderers.
        dragon->bodyStencilShader = engine::Shader::Find("Zelvo/Stencil-Masked");
        dragon->faceStencilShader = engine::Shader::Find("Zelvo/Stencil-Masked");
        dragon->bodyNormalShader = engine::Shader::Find("Standard");
        dragon->faceNormalShader = engine::Shader::Find("Standard");
        for (int kind = 0; kind < kKinds; ++kind) dragon->petPrefabs.push_back(PetFrameTemplates::DragonPath(kind));
        // The clips are told apart by position alone. Roar has three variants at 1 to 3, so Eat is
        // 4, Jump 5 and Die 6; these indices do not match the order of the animation states.
        // Inserting a clip shifts all that follow.
        dragon->audioClips = {Tone("dragonYes", 500, 700, 0.3f),   Tone("dragonRoar1", 300, 120, 0.7f),
                              Tone("dragonRoar2", 260, 100, 0.8f), Tone("dragonRoar3", 340, 90, 0.9f),
                              Tone("dragonEat", 700, 500, 0.25f),  Tone("dragonJump", 400, 900, 0.3f),
                              Tone("dragonDie", 600, 150, 1.0f)};
        dragonTexts->transform()->SetParent(dragonObject->transform(), true);

        // Comes last because the view needs the finished elements. The naming field hangs on the
        // canvas and not under the egg or the dragon, so hiding either of them does not hide it.
        Ref<FrameViewSysDigitalPet> view = root->AddComponent<FrameViewSysDigitalPet>();
        view->m_Egg = egg;
        view->m_Dragon = dragon;
        view->namedInput = NameField("NamingPanel", canvas, {0, 0}, "widget_pet_naming_hint");
        return Ref<FrameViewSystem>(view);
    });
}

}  // namespace

// This path and DragonPath are the one link between the lists the frame hands out and the
// registered builders, so both sides have to go through these functions. Kind 7 gives
// "HomeFrame/Pet/Egg_7". The number is not checked: one outside 0 to 32 gives a path that Register
// does not cover.
std::string PetFrameTemplates::EggPath(int kind) { return "HomeFrame/Pet/Egg_" + std::to_string(kind); }

std::string PetFrameTemplates::DragonPath(int kind) { return "HomeFrame/Pet/Dragon_" + std::to_string(kind); }

// Stores builders only; no model or texture is made until one of them is called. It registers two
// templates for each kind plus the frame, 67 in all.
void PetFrameTemplates::Register() {
    for (int kind = 0; kind < kKinds; ++kind) {
        // The kind is captured by value because the builder can run long after this loop's
        // variable is gone.
        engine::Templates::Register(EggPath(kind), [kind] { return BuildEgg(kind); });
        engine::Templates::Register(DragonPath(kind), [kind] { return BuildDragon(kind); });
    }
    engine::Templates::Register(FrameViewFactory::TypedPath(FrameType::SysDigitalPet), BuildPetFrame);
}

}  // namespace dirudu
