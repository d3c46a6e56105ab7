/*
 * Moves a milestone sign from the screen's side towards the rider's head and fades it out on
 * arrival. ShowMilestone places the sign and restores its opacity, UpdatePosition sets it along
 * the path for the elapsed seconds, and ReachTarget plays the particles and starts the fade.
 * StartPoint refreshes m_MoveDir, which the movement and Open's facing both use, so it has to run
 * before Open. The fades are kept in m_Fades so that a new showing can stop those of the last one.
 */
#include "apps/riding/panels/MilestoneView.h"

#include <cmath>
#include <string>

#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/panels/PlayerVideoWidget.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/timing/DelayActionManager.h"
#include "framework/utilities/CacheTransform.h"
#include "tween/MaterialTweens.h"
#include "tween/UITweens.h"

namespace dirudu {

// Rounds to the nearest minute, with halves going to the even one in the default rounding mode: 90
// s gives 2, and 150 s also gives 2.
int MilestoneMinutes(float seconds) { return static_cast<int>(std::nearbyint(seconds / 60.0f)); }

void MilestoneView::Awake() {
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance()) manager->RegisterWidget(*this);
}

void MilestoneView::OnDestroy() {
    // The fades act on this sign's materials and canvas group, so they are stopped before it goes.
    for (tween::Tween& fade : m_Fades) fade.Kill();
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance()) manager->UnRegisterWidget(*this);
}

// Gathers the materials once; a second pass would list each of them twice. Renderers without a
// material are left out, so the fades can use the entries untested.
void MilestoneView::Prepare() {
    if (m_Prepared) return;
    m_Prepared = true;
    for (const engine::Ref<engine::MeshRenderer>& renderer : m_MeshRenderers)
        if (renderer && renderer->sharedMaterial()) m_AlphaMaterials.push_back(renderer->material());
}

engine::Ref<engine::Transform> MilestoneView::SelfTransform() { return transform(); }

// Worked out afresh on each call, so the path follows the head and the screen. Besides returning
// the point it stores the unit direction from screen to head in m_MoveDir.
engine::Vector3 MilestoneView::StartPoint() {
    engine::Ref<engine::Transform> center = CacheTransform::headCenter();
    const engine::Vector3 head = center ? center->position() : engine::Vector3::zero;
    engine::Ref<engine::Transform> screen;
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance())
        if (auto* video = dynamic_cast<PlayerVideoWidget*>(manager->GetWidgetPanel(EActionType::PlayerVideoViewWidget).Get()))
            screen = video->PlayerVideoTransform();
    // Zero stands for no direction. A head within 0.0001 of the screen's position is treated the
    // same way, as so short a vector gives no dependable direction.
    engine::Vector3 toHead = screen ? head - screen->position() : engine::Vector3::zero;
    // Without a screen the sign comes from straight ahead of the head.
    if (toHead.SqrMagnitude() < 1e-8f) toHead = center ? -center->forward() : engine::Vector3::back;
    m_MoveDir = toHead.Normalized();
    // Steps back from the head against the movement. With the head at the origin, the direction
    // (0, 0, -1) and a distance of 10, the sign starts at (0, 0, 10), plus the sideways offset.
    return head - m_MoveDir * m_MaxDistance + transform()->right() * m_OffsetX;
}

// The number is not used here; the derived signs write their own text and then open.
void MilestoneView::ShowMilestone(int value) {
    (void)value;
    Prepare();
    transform()->SetPosition(StartPoint());
    transform()->SetLocalRotation(engine::Quaternion::identity);
    DoAlphaToOne();
}

void MilestoneView::ShowMilestone(float value) { ShowMilestone(static_cast<int>(value)); }

// The place is computed from the total elapsed time, not added up frame by frame, so uneven frames
// cause no drift. At a speed of 3, two seconds put the sign 6 along the path.
void MilestoneView::UpdatePosition(float seconds) {
    transform()->SetPosition(StartPoint() + m_MoveDir * m_CoastSpeed * seconds);
}

void MilestoneView::ReachTarget() {
    if (m_Particle) {
        m_Particle->Play();
        // The callback holds the particle system itself and not the sign, so it does not depend on
        // the sign still existing.
        const engine::Ref<engine::ParticleSystem> particle = m_Particle;
        if (const engine::Ref<DelayActionManager> timers = DelayActionManager::Instance())
            timers->AddDelayEvent(
                [particle] {
                    if (particle) particle.Get()->Stop();
                },
                kParticleSeconds);
    }
    DoAlphaToZero();
}

void MilestoneView::DoAlphaToOne() {
    // A fade-out left from the last showing would go on pulling the alpha down after it is set to
    // 1.
    for (tween::Tween& fade : m_Fades) fade.Kill();
    m_Fades.clear();
    for (const engine::Ref<engine::Material>& material : m_AlphaMaterials) {
        engine::Color color = material->GetColor("_Color");
        color.a = 1.0f;
        material->SetColor("_Color", color);
    }
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(1.0f);
}

void MilestoneView::DoAlphaToZero() {
    for (tween::Tween& fade : m_Fades) fade.Kill();
    m_Fades.clear();
    // Multiplying by (1, 1, 1, 0) keeps the colour and clears only the alpha: (0.2, 0.4, 0.6, 1)
    // fades to (0.2, 0.4, 0.6, 0).
    for (const engine::Ref<engine::Material>& material : m_AlphaMaterials)
        m_Fades.push_back(tween::ColorTo(material, "_Color", material->GetColor("_Color") * engine::Color(1, 1, 1, 0), m_AlphaDuration));
    if (m_CanvasGroup) m_Fades.push_back(tween::Fade(m_CanvasGroup, 0.0f, m_AlphaDuration));
}

void MilestoneView::Open() {
    _isOpen = true;
    if (!sceneObject()->activeSelf()) sceneObject()->SetActive(true);
    // Faces the screen, seen from the head.
    transform()->SetRotation(engine::Quaternion::LookRotation(-m_MoveDir));
}

void MilestoneView::Close() {
    _isOpen = false;
    if (sceneObject()->activeSelf()) sceneObject()->SetActive(false);
}

void TimeMilestoneWidget::ShowMilestone(float value) {
    // The cast picks the whole-number overload. The fraction dropped here does not reach the text,
    // which is rounded from the full value.
    MilestoneView::ShowMilestone(static_cast<int>(value));
    if (m_TimeText) m_TimeText->SetText(std::to_string(MilestoneMinutes(value)));
    Open();
}

// This sign's meshes are switched on and off whole; the canvas group is the part that fades.
void TimeMilestoneWidget::DoAlphaToOne() {
    Prepare();
    for (tween::Tween& fade : m_Fades) fade.Kill();
    m_Fades.clear();
    for (const engine::Ref<engine::MeshRenderer>& renderer : m_MeshRenderers)
        if (renderer) renderer->SetEnabled(true);
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(1.0f);
}

// The meshes vanish at once, while the canvas group takes m_AlphaDuration to follow.
void TimeMilestoneWidget::DoAlphaToZero() {
    for (const engine::Ref<engine::MeshRenderer>& renderer : m_MeshRenderers)
        if (renderer) renderer->SetEnabled(false);
    for (tween::Tween& fade : m_Fades) fade.Kill();
    m_Fades.clear();
    if (m_CanvasGroup) m_Fades.push_back(tween::Fade(m_CanvasGroup, 0.0f, m_AlphaDuration));
}

void CaloriesMilestoneWidget::ShowMilestone(int value) {
    // Sets the place and the direction first, since Open turns the sign by that direction.
    MilestoneView::ShowMilestone(value);
    if (m_CaloriesText) m_CaloriesText->SetText(std::to_string(value));
    Open();
}

}  // namespace dirudu
