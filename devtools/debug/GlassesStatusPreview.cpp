/*
 * Builds a small rig of glasses model, camera, backdrop and labels, and renders it into a texture
 * that others display. Create instantiates the template and initialises it at once, so the texture
 * exists when the caller gets the preview. From then on LateUpdate, while playing, moves the model
 * after the head and renders the camera. The camera does not follow the model: it is placed by
 * ResetTargetToCameraCenter, which ChangeView also calls, and stays there until the next call.
 */
#include "devtools/debug/GlassesStatusPreview.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "devtools/debug/DebugViewLayout.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/text/StringUtility.h"
#include "sdk/core/LostTrackingReason.h"
#include "sdk/core/SessionState.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/input/phone/ZVPhoneScreen.h"

namespace dirudu {

using engine::Vector3;

namespace {

engine::Ref<engine::SceneObject> Part(engine::PrimitiveType type, const char* name, const engine::Ref<engine::Transform>& parent,
                                      const Vector3& position, const Vector3& scale, const engine::Color& colour) {
    engine::Ref<engine::SceneObject> part = engine::Primitives::CreatePrimitive(type);
    part->SetName(name);
    // Passing false keeps the part's local values instead of its world placement, and the position
    // and scale set next are relative to the parent.
    part->transform()->SetParent(parent, false);
    part->transform()->SetLocalPosition(position);
    part->transform()->SetLocalScale(scale);
    if (engine::Ref<engine::MeshRenderer> renderer = part->GetComponent<engine::MeshRenderer>())
        renderer->material()->SetColor(colour);
    return part;
}

}  // namespace

GlassesStatusPreview::GlassesStatusPreview()
    : m_CameraPoseDict{{ViewType::Front, Vector3(0, 0, 1)}, {ViewType::Right, Vector3(1, 0, 0)}, {ViewType::Top, Vector3(0, 1, 0)}} {}

engine::Ref<GlassesStatusPreview> GlassesStatusPreview::Create(const engine::Ref<engine::Transform>& root) {
    const engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(TEMPLATE, root);
    if (!object) return nullptr;
    const engine::Ref<GlassesStatusPreview> preview = object->GetComponent<GlassesStatusPreview>();
    // Initialising here means the texture need not wait for Start, whose own call then returns at
    // once on m_IsInitialized.
    if (preview) preview->Initialize();
    object->SetName(TEMPLATE);
    engine::Object::DontDestroyOnLoad(object);
    return preview;
}

void GlassesStatusPreview::Start() { Initialize(); }

void GlassesStatusPreview::OnDestroy() {
    // The camera lets go of the texture before it is released and destroyed, so it is not left
    // with a dead target.
    if (m_PreviewCamera) m_PreviewCamera->SetTargetTexture(nullptr);
    if (previewTexture) {
        previewTexture->Release();
        engine::Object::Destroy(previewTexture);
    }
}

void GlassesStatusPreview::Initialize() {
    if (m_IsInitialized) return;
    const engine::Vector2 resolution = ZVPhoneScreen::Resolution();
    // A 1080 by 2400 screen gives 918 by 2040. The lower limit of 1 keeps the size valid if the
    // resolution is reported as zero.
    const int width = std::max(1, static_cast<int>(resolution.x * TEXTURE_SCALE));
    const int height = std::max(1, static_cast<int>(resolution.y * TEXTURE_SCALE));
    previewTexture = engine::Object::New<engine::RenderTexture>(width, height, 24, engine::RenderTextureFormat::ARGB32);
    previewTexture->SetFilterMode(engine::FilterMode::Bilinear);
    previewTexture->SetWrapMode(engine::TextureWrapMode::Clamp);
    previewTexture->SetAntiAliasing(2);
    previewTexture->Create();
    if (m_PreviewCamera) {
        m_PreviewCamera->SetTargetTexture(previewTexture);
        // The aspect comes from the full resolution, free of the truncation in width and height;
        // the test avoids dividing by zero.
        if (resolution.y > 0.0f) m_PreviewCamera->SetAspect(resolution.x / resolution.y);
        // Rendered by hand, never by the engine's own pass.
        m_PreviewCamera->SetEnabled(false);
    }
    // The rig moves before ChangeView because targetpos and the plane point are stored there as
    // world positions.
    transform()->SetPosition(RIG_POSITION);
    ChangeView(ViewType::Top);
    AdjustScale(3.0f);
    m_IsInitialized = true;
}

void GlassesStatusPreview::ChangeView(ViewType viewType) {
    // The view type is stored first, since the reset looks up the camera's direction by it.
    currentViewType = viewType;
    ResetTargetToCameraCenter();
    const auto index = static_cast<std::size_t>(viewType);
    if (m_Axis && index < viewSprites.size()) m_Axis->SetSprite(viewSprites[index]);
}

void GlassesStatusPreview::NextView() {
    // Max serves as the number of views, so after Top the sum is 3 % 3 = 0 and Front comes next.
    const int next = (static_cast<int>(currentViewType) + 1) % static_cast<int>(ViewType::Max);
    ChangeView(static_cast<ViewType>(next));
}

void GlassesStatusPreview::ResetTargetToCameraCenter() {
    if (!m_GlassesMonitor || !m_PreviewCamera) return;
    const auto found = m_CameraPoseDict.find(currentViewType);
    // A view type without an entry in the map is seen from above.
    const Vector3 offset = (found == m_CameraPoseDict.end() ? Vector3(0, 1, 0) : found->second) * CAMERA_DISTANCE;
    targetpos = m_GlassesMonitor->position();
    const engine::Ref<engine::Transform> camera = m_PreviewCamera->transform();
    camera->SetPosition(targetpos + offset);
    const engine::Plane plane(offset.Normalized(), targetpos);
    // The model's forward is flattened onto the plane facing the camera to become the picture's
    // up. Seen from the top, a forward of (0, 0.5, 0.87) gives an up of (0, 0, 0.87), so the
    // glasses point to the top of the picture even with the head tilted.
    closePointOnPlane = plane.ClosestPointOnPlane(targetpos + m_GlassesMonitor->forward());
    Vector3 up = closePointOnPlane - targetpos;
    // Seen along its own forward axis the model's forward gives no up; the head's up does.
    if (up.SqrMagnitude() < 1e-8f) up = m_GlassesMonitor->up();
    camera->SetRotation(engine::Quaternion::LookRotation(-offset, up));
}

void GlassesStatusPreview::AdjustScale(float val) {
    // Below the smallest positive float means zero or negative; such a value is dropped and the
    // camera keeps its field of view.
    if (val < std::numeric_limits<float>::denorm_min()) return;
    if (m_PreviewCamera) m_PreviewCamera->SetFieldOfView(val);
    // The ratio is truncated, not rounded: 60 degrees gives 0.577 / 0.2217 = 2.6 and shows "2m",
    // and fields well under 25 degrees show "0m".
    const int scale = static_cast<int>(std::tan(val * 0.5f * engine::Mathf::Deg2Rad) / BASE_TANGENT);
    ZVLogger::Info("[GlassesStatusPreview] AdjustScale :" + std::to_string(scale) + " fov:" + StringUtility::Format("{0}", val));
    if (m_ScaleInfo) m_ScaleInfo->SetText(std::to_string(std::abs(scale)) + "m");
}

void GlassesStatusPreview::LateUpdate() {
    if (!m_IsInitialized || !isPlaying) return;
    // The pose is applied before rendering so the picture shows this frame's head. While paused
    // neither step runs and the texture keeps its last picture.
    SyncHeadPose(ZVFrame::HeadPose());
    if (m_PreviewCamera) m_PreviewCamera->Render();
}

void GlassesStatusPreview::SyncHeadPose(const engine::Pose& head) {
    // moveScale works only as a switch; other values do not change the speed. At 0 the rotation
    // and the labels stand still too.
    if (moveScale == 0.0f || !m_GlassesMonitor) return;
    const Vector3 p = m_GlassesMonitor->localPosition();
    // With the head at 0.2 the goal is 2.0, and a model starting at 0 moves to 0.2, then 0.38. The
    // step is per frame, so the model catches up faster at higher frame rates.
    m_GlassesMonitor->SetLocalPosition(p + (head.position * HEAD_SCALE - p) * FOLLOW_RATE);
    m_GlassesMonitor->SetLocalRotation(head.rotation);
    if (m_SlamInfo)
        m_SlamInfo->SetText(StringUtility::Format("*Tracking State:{0} \n *LostTrackingReason:{1} \n *Zoom with multi finger operation",
                                                  std::string(ToString(ZVFrame::SessionStatus())),
                                                  ToString(ZVFrame::LostTrackingReason())));
}

void GlassesStatusPreview::RegisterTemplate() {
    engine::Templates::Register(TEMPLATE, [] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(TEMPLATE);
        engine::Ref<GlassesStatusPreview> preview = root->AddComponent<GlassesStatusPreview>();
        // The glasses: a frame bar, two lenses and two temples, forward along +z.
        engine::Ref<engine::SceneObject> model = engine::SceneObject::Create("GlassesModel", root->transform());
        const engine::Color frame(0.85f, 0.85f, 0.9f, 1.0f);
        const engine::Color lens(0.2f, 0.5f, 0.9f, 1.0f);
        Part(engine::PrimitiveType::Cube, "Bridge", model->transform(), {0, 0.03f, 0}, {1.4f, 0.08f, 0.08f}, frame);
        Part(engine::PrimitiveType::Cube, "LeftLens", model->transform(), {-0.35f, -0.1f, 0}, {0.55f, 0.3f, 0.04f}, lens);
        Part(engine::PrimitiveType::Cube, "RightLens", model->transform(), {0.35f, -0.1f, 0}, {0.55f, 0.3f, 0.04f}, lens);
        // A temple 1.2 long centred at z = -0.6 runs from the lenses at 0 back to -1.2.
        Part(engine::PrimitiveType::Cube, "LeftTemple", model->transform(), {-0.68f, 0.03f, -0.6f}, {0.05f, 0.06f, 1.2f}, frame);
        Part(engine::PrimitiveType::Cube, "RightTemple", model->transform(), {0.68f, 0.03f, -0.6f}, {0.05f, 0.06f, 1.2f}, frame);
        preview->m_GlassesMonitor = model->transform();

        engine::Ref<engine::SceneObject> cameraObject = engine::SceneObject::Create("PreviewCamera", root->transform());
        engine::Ref<engine::Camera> camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(engine::Color(0.05f, 0.06f, 0.08f, 1.0f));
        preview->m_PreviewCamera = camera;
        // The backdrop and the labels ride with the camera.
        engine::Ref<engine::SceneObject> backdrop = Part(engine::PrimitiveType::Quad, "Backdrop", cameraObject->transform(),
                                                         {0, 0, 30}, {200, 200, 1}, engine::Color(0.1f, 0.12f, 0.16f, 1.0f));
        backdrop->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
        preview->m_BackgroundMesh = backdrop->GetComponent<engine::MeshRenderer>();
        engine::Ref<engine::SceneObject> canvas = engine::SceneObject::Create("Labels", cameraObject->transform());
        canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 400});
        canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
        canvas->transform()->SetLocalPosition({0, 0, 1});
        // At this scale the 400-unit canvas is 0.2 wide, and 1 unit from the camera it lies in
        // front of the model.
        canvas->transform()->SetLocalScale({0.0005f, 0.0005f, 0.0005f});
        preview->m_SlamInfo = debugview::Label("SlamInfo", canvas->transform(), {0, 150}, {400, 90}, 14, "");
        preview->m_SlamInfo->SetAlignment(engine::TextAnchor::UpperLeft);
        preview->m_ScaleInfo = debugview::Label("ScaleInfo", canvas->transform(), {150, -170}, {100, 40}, 18, "");
        preview->m_Axis = debugview::Panel("Axis", canvas->transform(), {-170, -170}, {40, 40}, engine::Color(1, 1, 1, 1));
        // ChangeView picks a sprite by the view type's number, so the order must stay Front,
        // Right, Top.
        preview->viewSprites = {debugview::ColourSprite(engine::Color(0.2f, 0.4f, 1.0f, 1.0f)),
                                debugview::ColourSprite(engine::Color(1.0f, 0.3f, 0.3f, 1.0f)),
                                debugview::ColourSprite(engine::Color(0.3f, 0.9f, 0.4f, 1.0f))};
        return root;
    });
}

}  // namespace dirudu
