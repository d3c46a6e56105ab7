/*
 * Builds the tip and runs it while it exists. Create chooses a template, instantiates it and gives
 * each of its two cameras a picture of the device's size. The behaviour methods do the rest: Start
 * derives the cameras' aspect from the resolution that Create stored, Update turns the loading
 * mark, LateUpdate holds the panel ahead of the cameras, and OnDestroy frees the pictures. A
 * template may leave fields unset, so each use of a camera, the panel, the label or the mark
 * checks for null first.
 */
#include "sdk/core/rendering/ZVTrackingModeChangedTip.h"

#include <exception>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/TextMesh.h"
#include "engine/templates/Templates.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/config/ZVSessionConfig.h"
#include "sdk/core/device/NativeDevice.h"
#include "sdk/core/rendering/EngineExtendedUtility.h"

namespace dirudu {
namespace {

// A flat quad of one colour on the tip's layer.
engine::Ref<engine::SceneObject> ColouredQuad(const char* name, const engine::Ref<engine::Transform>& parent,
                                              const engine::Color& colour) {
    engine::Ref<engine::SceneObject> quad = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
    quad->SetName(name);
    quad->SetLayer(ZVTrackingModeChangedTip::TipLayer);
    quad->transform()->SetParent(parent, false);
    // Each quad has a material of its own, so colouring one leaves the other as it is.
    engine::Ref<engine::Material> material = engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Color"));
    material->SetColor(colour);
    quad->GetComponent<engine::MeshRenderer>()->SetMaterial(material);
    return quad;
}

// A camera set x to the side of its parent, drawing on opaque black.
engine::Ref<engine::Camera> TipCamera(const char* name, const engine::Ref<engine::Transform>& parent, float x) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(name, parent);
    object->transform()->SetLocalPosition({x, 0, 0});
    engine::Ref<engine::Camera> camera = object->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0, 0, 0, 1));
    // The mask has one bit per layer, so only bit 29 is set here. An object added to the tip must
    // be put on TipLayer or it stays unseen.
    camera->SetCullingMask(1 << ZVTrackingModeChangedTip::TipLayer);
    // The panel's distance, 25 by default, has to lie between the two clip planes.
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(100.0f);
    return camera;
}

// The SDK's tip: two cameras a pair of eyes apart, a dark panel 25 m ahead with the text and a
// bar that turns below it.
engine::Ref<engine::SceneObject> BuildTip() {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(ZVTrackingModeChangedTip::TemplatePath);
    root->SetLayer(ZVTrackingModeChangedTip::TipLayer);
    // The component is added before the parts are made, so that each can be stored in its field as
    // it is built.
    engine::Ref<ZVTrackingModeChangedTip> tip = root->AddComponent<ZVTrackingModeChangedTip>();
    // The offsets are equal and opposite, 0.064 apart in all, so their middle is 0 and LateUpdate
    // centres the panel between the eyes.
    tip->m_LeftCamera = TipCamera("LeftCamera", root->transform(), -0.032f);
    tip->m_RightCamera = TipCamera("RightCamera", root->transform(), 0.032f);

    // Background, text and bar all hang below this one object, so LateUpdate moves them together
    // by placing it alone.
    engine::Ref<engine::SceneObject> plane = engine::SceneObject::Create("Plane", root->transform());
    plane->SetLayer(ZVTrackingModeChangedTip::TipLayer);
    tip->m_Plane = plane->transform();
    ColouredQuad("Background", plane->transform(), engine::Color(0.12f, 0.13f, 0.16f, 1))
        ->transform()
        ->SetLocalScale({12, 4, 1});

    engine::Ref<engine::SceneObject> label = engine::SceneObject::Create("Label", plane->transform());
    label->SetLayer(ZVTrackingModeChangedTip::TipLayer);
    // The small z offset keeps the text out of the background's plane, where the two would compete
    // for the same depth. The bar below has the same offset.
    label->transform()->SetLocalPosition({0, 0.6f, -0.01f});
    engine::Ref<engine::TextMesh> text = label->AddComponent<engine::TextMesh>();
    text->SetFontSize(40);
    text->SetCharacterSize(0.12f);
    text->SetAnchor(engine::TextAnchor::MiddleCenter);
    text->SetAlignment(engine::TextAlignment::Center);
    text->SetColor(engine::Color(0.92f, 0.93f, 0.95f, 1));
    // The text is still empty here; SetMessage fills it through this field.
    tip->m_Lable = text;

    engine::Ref<engine::SceneObject> loading =
        ColouredQuad("Loading", plane->transform(), engine::Color(0.35f, 0.6f, 1.0f, 1));
    loading->transform()->SetLocalPosition({0, -0.9f, -0.01f});
    loading->transform()->SetLocalScale({1.2f, 0.2f, 1});
    tip->m_LoadingUI = loading->transform();
    return root;
}

}  // namespace

void ZVTrackingModeChangedTip::RegisterTemplate() {
    // Create comes here each time it uses the default path. The check makes later calls do nothing
    // and keeps a template that was registered under this path earlier.
    if (!engine::Templates::Exists(TemplatePath)) engine::Templates::Register(TemplatePath, BuildTip);
}

engine::Ref<ZVTrackingModeChangedTip> ZVTrackingModeChangedTip::Create() {
    std::string path = TemplatePath;
    // With no configuration, or an empty name in it, the default path stays.
    if (const std::shared_ptr<ZVSessionConfig> config = ZVSessionManager::Instance().SessionConfig();
        config && !config->TrackingModeChangeTipTemplate.empty())
        path = config->TrackingModeChangeTipTemplate;
    // Only the SDK's own template is registered here; one named by the configuration must be known
    // to the templates already.
    if (path == TemplatePath) RegisterTemplate();
    engine::Ref<engine::SceneObject> object =
        engine::Templates::Instantiate(path, engine::Vector3(8888, 8888, 8888), engine::Quaternion::identity);
    // The tip may sit on a child of the instantiated object, not only on its root.
    engine::Ref<ZVTrackingModeChangedTip> tip =
        object ? object->GetComponentInChildren<ZVTrackingModeChangedTip>(true) : engine::Ref<ZVTrackingModeChangedTip>();
    if (!tip) {
        ZVDebugger::Error("[ZVTrackingModeChangedTip] The template '" + path + "' holds no tip.");
        // An instance without a tip is removed again, so that failed attempts do not pile up in
        // the scene.
        if (object) engine::Object::Destroy(object);
        return {};
    }
    // A missing device or a failed query does not prevent the tip: resolution keeps its last
    // value, 1920 x 1080 if none was ever read. It is static, so a value read here also serves
    // later tips.
    try {
        if (std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem())
            resolution = device->GetDeviceResolution(NativeDevice::LEFT_DISPLAY);
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[ZVTrackingModeChangedTip] ") + error.what());
    }
    tip->m_LeftRT = EngineExtendedUtility::CreateRenderTexture(resolution.width, resolution.height, 24,
                                                               engine::RenderTextureFormat::Default, true);
    tip->m_RightRT = EngineExtendedUtility::CreateRenderTexture(resolution.width, resolution.height, 24,
                                                                engine::RenderTextureFormat::Default, true);
    // Each camera draws into its picture instead of the screen. If a template lacks a camera, its
    // picture still exists but nothing here draws into it.
    if (tip->m_LeftCamera) tip->m_LeftCamera->SetTargetTexture(tip->m_LeftRT);
    if (tip->m_RightCamera) tip->m_RightCamera->SetTargetTexture(tip->m_RightRT);
    return tip;
}

void ZVTrackingModeChangedTip::SetMessage(std::string msg) {
    if (m_Lable) m_Lable->SetText(std::move(msg));
}

void ZVTrackingModeChangedTip::Start() {
    // The cast comes before the division, since whole numbers would give 1 for 1920 / 1080 instead
    // of about 1.78. A height of 0 gives 1 rather than a division by zero.
    const float aspect = resolution.height > 0 ? static_cast<float>(resolution.width) / static_cast<float>(resolution.height)
                                               : 1.0f;
    if (m_LeftCamera) m_LeftCamera->SetAspect(aspect);
    if (m_RightCamera) m_RightCamera->SetAspect(aspect);
}

void ZVTrackingModeChangedTip::Update() {
    // The step is fixed per call and not scaled by time, so the mark turns faster at a higher
    // frame rate.
    if (m_LoadingUI) m_LoadingUI->Rotate(engine::Vector3(0, 0, -1), 2.0f);
}

void ZVTrackingModeChangedTip::LateUpdate() {
    if (!m_Plane || !m_LeftCamera || !m_RightCamera) return;
    const engine::Ref<engine::Transform> left = m_LeftCamera->transform();
    const engine::Ref<engine::Transform> right = m_RightCamera->transform();
    // These are local values, so the panel and both cameras must share a parent. With the SDK's
    // template and unturned cameras the centre is 0 and the panel lies 25 straight ahead.
    const engine::Vector3 centre = (left->localPosition() + right->localPosition()) / 2.0f;
    const engine::Vector3 forward =
        (left->localRotation() * engine::Vector3::forward + right->localRotation() * engine::Vector3::forward) / 2.0f;
    m_Plane->SetLocalPosition(centre + forward * m_Distance);
    // Halfway between the two cameras' rotations. Interpolating can shorten a quaternion, so it is
    // brought back to unit length before use.
    m_Plane->SetLocalRotation(engine::Quaternion::Lerp(left->localRotation(), right->localRotation(), 0.5f).Normalized());
}

void ZVTrackingModeChangedTip::OnEnable() {
    if (m_LeftCamera) m_LeftCamera->SetEnabled(true);
    if (m_RightCamera) m_RightCamera->SetEnabled(true);
}

void ZVTrackingModeChangedTip::OnDisable() {
    // Only the cameras stop. The pictures must outlive this, because the listener still passes
    // them on after it has deactivated the tip.
    if (m_LeftCamera) m_LeftCamera->SetEnabled(false);
    if (m_RightCamera) m_RightCamera->SetEnabled(false);
}

void ZVTrackingModeChangedTip::OnDestroy() {
    // The loop goes over pointers to the members, so clearing an entry clears the member itself
    // and LeftRT and RightRT then return null.
    for (engine::Ref<engine::RenderTexture>* texture : {&m_LeftRT, &m_RightRT}) {
        if (!*texture) continue;
        (*texture)->Release();
        engine::Object::Destroy(*texture);
        *texture = {};
    }
}

}  // namespace dirudu
