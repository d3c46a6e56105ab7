/*
 * Keeps a fixed pool of link items and fades the whole list in and out by hand. Init builds the
 * pool, FillData assigns links to it, and Show and Hide only set a timer and a fade speed. Update
 * then does the moving each frame: it reads the focus, runs the timer down, steps the paused tween
 * and switches the root off once the list is almost transparent.
 */
#include "home/icons/links/RecommendChildLinksView.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "home/icons/links/RecommendChildLinkItem.h"
#include "home/icons/links/RecommendLinkInfo.h"
#include "sdk/input/interaction/FocusTrigger.h"
#include "tween/UITweens.h"

namespace dirudu {
namespace {

// Below it the list counts as gone.
constexpr float kHiddenAlpha = 0.003f;

}  // namespace

void RecommendChildLinksView::Init(int maxLinkCount) {
    if (m_Inited) return;
    if (viewCanvasGroup) {
        viewCanvasGroup->SetAlpha(0.0f);
        // Played by hand, forwards at twice the speed it plays backwards.
        m_FadeTween = tween::Fade(viewCanvasGroup, 1.0f, fadeDuration).SetAutoKill(false).Pause();
    }
    m_MaxChildLinkCount = maxLinkCount;
    const engine::Ref<engine::Transform> parent = root ? root->transform() : transform();
    for (int i = 0; i < maxLinkCount; ++i) {
        engine::Ref<engine::SceneObject> copy =
            engine::Templates::Exists(childLinkItemPrefab) ? engine::Templates::Instantiate(childLinkItemPrefab, parent) : nullptr;
        engine::Ref<RecommendChildLinkItem> item = copy ? copy->GetComponent<RecommendChildLinkItem>() : nullptr;
        // Items that can't be made are left out, so the pool may be smaller than maxLinkCount.
        if (!item) continue;
        copy->SetActive(true);
        m_ChildLinkItemList.push_back(item);
    }
    FillData(std::nullopt);
    // FillData has just set the flag while clearing the items; resetting it keeps Update idle
    // until the first real fill.
    m_FilledData = false;
    Hide();
    if (root) root->SetActive(false);
    m_Inited = true;
}

void RecommendChildLinksView::OnDestroy() {
    if (m_FadeTween) m_FadeTween.Kill(false);
}

void RecommendChildLinksView::FillData(const std::optional<ChildList>& childLinkInfoList) {
    // The pool sets the limit: with 3 items and 5 links the last 2 links aren't shown, and with 1
    // link items 1 and 2 go inactive.
    for (std::size_t k = 0; k < m_ChildLinkItemList.size(); ++k) {
        const engine::Ref<RecommendChildLinkItem>& item = m_ChildLinkItemList[k];
        if (!item) continue;
        const bool has = childLinkInfoList && k < childLinkInfoList->size();
        item->Refresh(has ? (*childLinkInfoList)[k] : nullptr);
    }
    m_FilledData = true;
}

void RecommendChildLinksView::Show() {
    if (root) root->SetActive(true);
    m_DisplayTimer = keepDisplayDuration;
    m_FadeSpeed = 2.0f;
}

void RecommendChildLinksView::Hide() {
    // Clearing the timer keeps Update from counting down and calling Hide again.
    m_DisplayTimer = 0.0f;
    m_FadeSpeed = -1.0f;
}

void RecommendChildLinksView::UpdateRootAlpha(float alpha) {
    if (rootCanvasGroup) rootCanvasGroup->SetAlpha(alpha);
}

void RecommendChildLinksView::Update() {
    m_IsFocusing = focusTrigger && focusTrigger->IsFocusing();
    if (!m_FilledData) return;
    const float dt = engine::Time::deltaTime();
    if (m_IsFocusing) {
        // Refills the timer every focused frame, so the countdown starts only when the look
        // leaves. From 0.8 s at 0.3 s a frame it reaches -0.1 in the third frame, and the fade-out
        // begins.
        Show();
    } else if (m_DisplayTimer > 0.0f) {
        m_DisplayTimer -= dt;
        if (m_DisplayTimer <= 0.0f) Hide();
    }
    StepFade(dt);
    // Tested after the step: before it, a list just shown would still have alpha 0 and its root
    // would go off again.
    if (viewCanvasGroup && viewCanvasGroup->alpha() < kHiddenAlpha && root) root->SetActive(false);
}

void RecommendChildLinksView::StepFade(float dt) {
    if (m_FadeSpeed == 0.0f || !m_FadeTween) return;
    // The small minimum keeps the clamp's upper bound above its lower one when fadeDuration is 0
    // or negative.
    const float length = std::max(fadeDuration, 1e-4f);
    // With a 0.8 s fade, speed 2 and a 0.1 s frame move the position by 0.2, so fading in takes
    // 0.4 s; at speed -1 fading out takes the full 0.8 s.
    const float next = std::clamp(m_FadeTime + m_FadeSpeed * dt, 0.0f, length);
    // At either end the clamp returns the same position, so a started tween is left alone.
    if (next == m_FadeTime && m_FadeTween.IsStarted()) return;
    m_FadeTime = next;
    m_FadeTween.Goto(m_FadeTime, false);
}

}  // namespace dirudu
