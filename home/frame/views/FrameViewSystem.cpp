/*
 * Drives a frame's title, background and click reporting from pointer events and the picked-up
 * state. Hover, Out, Down and Up each ask the base class first, then set a flag and call
 * UpdateTweenAnimation, which derives the title's look from all the flags together. Update watches
 * for pick-up and drop, which arrive as a state and not as an event.
 */
#include "home/frame/views/FrameViewSystem.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "tween/Ease.h"
#include "tween/TransformTweens.h"

namespace dirudu {

void FrameViewSystem::Start() {
    FrameViewBase::Start();
    if (backgroundRender) {
        engine::Ref<engine::Material> material = backgroundRender->material();
        if (material) {
            if (backgroundTex) material->SetMainTexture(backgroundTex);
            material->SetColor(backgroundColor);
        }
    }
    // The frame record must be in place before Start runs: without it, or with an empty name, the
    // title keeps the template's text and settings.
    if (titleTxt && m_FrameInfo && !m_FrameInfo->name.empty()) {
        titleTxt->SetText(m_FrameInfo->name);
        SetTitleViewEffect(false);
        titleTxt->SetEnableWordWrapping(false);
        titleTxt->SetFontSize(TITLE_FONT_SIZE);
    }
}

void FrameViewSystem::Update() {
    FrameViewBase::Update();
    if (IsPickedUp() != m_LastPickUpStatus) {
        // The press flag is cleared on pick-up and on drop alike, so a press whose Up never
        // arrived does not keep the title cut afterwards.
        m_IsPressAnimStatus = false;
        m_LastPickUpStatus = IsPickedUp();
        UpdateTweenAnimation();
    }
}

bool FrameViewSystem::Hover() {
    if (!FrameViewBase::Hover()) return false;
    m_IsHoverAnimStatus = true;
    UpdateTweenAnimation();
    return true;
}

bool FrameViewSystem::Out() {
    if (!FrameViewBase::Out()) return false;
    m_IsHoverAnimStatus = false;
    UpdateTweenAnimation();
    return true;
}

bool FrameViewSystem::Down() {
    if (!FrameViewBase::Down()) return false;
    m_IsPressAnimStatus = true;
    UpdateTweenAnimation();
    return true;
}

bool FrameViewSystem::Up() {
    if (!FrameViewBase::Up()) return false;
    m_IsPressAnimStatus = false;
    UpdateTweenAnimation();
    return true;
}

bool FrameViewSystem::Click() {
    if (!FrameViewBase::Click()) return false;
    // Reported before the callback runs, so the event is sent ahead of whatever the click opens.
    AnalysisEvent();
    if (OnViewClick) OnViewClick();
    return true;
}

void FrameViewSystem::DoNormalAnimation() { SetTitleViewEffect(false); }
void FrameViewSystem::DoHoverAnimation() { SetTitleViewEffect(true); }

void FrameViewSystem::AnalysisEvent() { LogClick(std::string(), std::string()); }

void FrameViewSystem::LogClick(const std::string& jumpType, const std::string& jumpUnionLink) const {
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    if (!analytics || !m_FrameInfo) return;
    Bundle bundle;
    bundle.SetValue("widget_id", m_FrameInfo->idFrame)
        .SetValue("widget_type", std::string("System"))
        .SetValue("widget_name", m_FrameInfo->name)
        .SetValue("jumpType", jumpType)
        .SetValue("jumpUnionLink", jumpUnionLink);
    analytics->LogEvent(CLICK_EVENT, &bundle);
}

void FrameViewSystem::SetTitleViewEffect(bool enabled) {
    if (titleTxt) titleTxt->SetOverflowMode(enabled ? engine::TextOverflowMode::Overflow : engine::TextOverflowMode::Ellipsis);
}

void FrameViewSystem::DoScaleAnimation(float scale) {
    // A scale still running is brought to its end first, so that two tweens never drive the same
    // transform.
    if (m_ScaleTween) m_ScaleTween.Complete();
    m_ScaleTween = tween::Scale(transform(), scale, SCALE_SECONDS).SetEase(tween::Ease::OutExpo);
}

void FrameViewSystem::UpdateTweenAnimation() {
    // Hovering counts just while the frame is neither pressed nor held. Hover shows the whole
    // title, Down cuts it, Up shows it again because the hover flag is still set, and Out cuts it.
    if (IsPickedUp() || m_IsPressAnimStatus || !m_IsHoverAnimStatus)
        DoNormalAnimation();
    else
        DoHoverAnimation();
}

}  // namespace dirudu
