/*
 * Places a small quad in front of whatever the laser points at and shows on it what a
 * narrow-angled camera sees. Start joins the two through one render texture, records the lens's
 * reference scale and distance, then parks the lens and switches it off. LateUpdate moves, turns
 * and scales the lens or parks it, and afterwards takes a picture if enough time has passed. The
 * order matters: the picture is taken from the pose set in the same call.
 */
#include "home/shell/features/magnifier/MagnifierView.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "framework/utilities/CacheTransform.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/laser/BrightLaserReticle.h"

namespace dirudu {

const engine::Vector3 MagnifierView::PARKING_POSITION{10000.0f, 10000.0f, 10000.0f};

namespace {

constexpr int kLensLayer = 18;

engine::Vector3 HeadPosition() {
    engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    return head ? head->position() : engine::Vector3::zero;
}

}  // namespace

void MagnifierView::RegisterTemplate() {
    engine::Templates::Register(TEMPLATE, [] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(TEMPLATE);
        engine::Ref<MagnifierView> view = root->AddComponent<MagnifierView>();
        engine::Ref<engine::SceneObject> lens = engine::SceneObject::Create("Lens", root->transform());
        // Layer 18 is among HIDDEN_LAYERS, so the camera does not draw the surface that shows its
        // own picture.
        lens->SetLayer(kLensLayer);
        lens->transform()->SetLocalScale(engine::Vector3(0.1f, 0.1f, 1.0f));
        lens->AddComponent<engine::MeshFilter>()->SetMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
        view->renderViewer = lens->AddComponent<engine::MeshRenderer>();
        // The lens gets a material of its own built from the default one, because Start puts the
        // render texture into the lens's material.
        view->renderViewer->SetSharedMaterial(engine::Object::New<engine::Material>(engine::Primitives::DefaultMaterial()));
        engine::Ref<engine::SceneObject> camera = engine::SceneObject::Create("Camera", root->transform());
        view->renderCamera = camera->AddComponent<engine::Camera>();
        view->renderCamera->SetNearClipPlane(0.01f);
        return root;
    });
}

void MagnifierView::Start() {
    m_RenderTex = engine::Object::New<engine::RenderTexture>(TEXTURE_SIZE, TEXTURE_SIZE, TEXTURE_DEPTH,
                                                             engine::RenderTextureFormat::ARGB32);
    if (renderCamera) {
        // The factor is read only here, so a later change has no effect. A factor of 1 gives Lerp
        // at 0, a field of view of 10 degrees and the strongest enlargement; 0 gives 25 degrees.
        renderCamera->SetFieldOfView(engine::Mathf::Lerp(10.0f, 25.0f, 1.0f - m_AmplificationFactor));
        renderCamera->SetAspect(1.0f);
        renderCamera->SetCullingMask(~HIDDEN_LAYERS);
        renderCamera->SetTargetTexture(m_RenderTex);
        // The camera stays disabled so that pictures come from the explicit Render() in
        // LateUpdate, at the rate set there.
        renderCamera->SetEnabled(false);
    }
    if (renderViewer) {
        if (engine::Ref<engine::Material> material = renderViewer->material()) material->SetTexture("_MainTexture", m_RenderTex);
        m_OriginScale = renderViewer->transform()->localScale();
    }
    // Must be measured before Park(), or the reference distance would be that of the parking place
    // and the lens would shrink to almost nothing. A zero distance is replaced by 1 because
    // LateUpdate divides by it.
    m_OriginDistance = (transform()->position() - HeadPosition()).Magnitude();
    if (m_OriginDistance <= 0) m_OriginDistance = 1.0f;
    Park();
    sceneObject()->SetActive(false);
}

void MagnifierView::OnDestroy() {
    // The camera lets go of the texture before the texture is destroyed.
    if (renderCamera) renderCamera->SetTargetTexture(nullptr);
    if (m_RenderTex) engine::Object::Destroy(m_RenderTex);
}

void MagnifierView::Switch(bool flag) { sceneObject()->SetActive(flag); }

bool MagnifierView::isActive() const { return sceneObject()->activeInHierarchy(); }

bool MagnifierView::IsParked() const { return transform()->position() == PARKING_POSITION; }

void MagnifierView::Park() { transform()->SetPosition(PARKING_POSITION); }

void MagnifierView::LateUpdate() {
    engine::Ref<engine::SceneObject> target = ZVEventCenter::GetCurrentRaycastTarget();
    if (!target) {
        Park();
    } else {
        // The reticle is searched for only while there is a target and none has been found yet;
        // after that the reference is reused.
        if (!m_InputCursor)
            if (engine::Ref<BrightLaserReticle> reticle = engine::Object::FindObjectOfType<BrightLaserReticle>())
                m_InputCursor = reticle->transform();
        // Compares the reversed reticle direction with the target object's own forward axis, not
        // with the surface at the point hit. At 10 degrees the lens is shown, at 20 it is parked.
        if (!m_InputCursor ||
            engine::Vector3::Angle(-m_InputCursor->forward(), target->transform()->forward()) > MAX_SURFACE_ANGLE) {
            Park();
        } else {
            transform()->SetPositionAndRotation(m_InputCursor->position() + m_InputCursor->forward() * DISTANCE_TO_RETICLE,
                                                engine::Quaternion::LookRotation(-m_InputCursor->forward()));
            // The lens keeps its apparent size at any distance.
            if (renderViewer) {
                const float distance = (transform()->position() - HeadPosition()).Magnitude();
                // Scales from the recorded scale, not the current one, so changes do not pile up.
                // With a reference distance of 2, a lens now 3 away becomes 1.5 times its original
                // size.
                renderViewer->transform()->SetLocalScale(m_OriginScale * (distance / m_OriginDistance));
            }
        }
    }
    // This also runs while the lens is parked. The timer restarts from zero and drops any excess:
    // at 60 FPS the limit is about 0.0167 s, so frames of 0.011 s give a picture on every second
    // frame.
    m_TimeLast += engine::Time::deltaTime();
    if (m_TimeLast > 1.0f / static_cast<float>(FPS)) {
        if (renderCamera) renderCamera->Render();
        ++m_PicturesTaken;
        m_TimeLast = 0.0f;
    }
}

}  // namespace dirudu
