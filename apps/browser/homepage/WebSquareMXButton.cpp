/*
 * Drives a tile's animations and passes its clicks on. Init subscribes to the two interactive
 * items and prepares paused tweens, which are then run forwards and backwards instead of being
 * made anew. Update compares the laser's state with that of the last frame, starts the hover tween
 * on a change and moves the picture while the laser stays. Pressing is driven by events alone and
 * scales a different root, so both effects can run at once.
 */
#include "apps/browser/homepage/WebSquareMXButton.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/RaycastResult.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVEventCenter.h"
#include "tween/TransformTweens.h"

namespace dirudu {

void WebSquareMXButton::Init() {
    // Reached from Start and from the item that owns the tile, whichever comes first; a second run
    // would subscribe twice and report every click twice.
    if (m_Inited) return;
    m_Inited = true;
    if (m_InteractiveItem) {
        m_InteractiveItem->OnDown.Subscribe([this] {
            if (m_PressTween) m_PressTween.PlayForward();
        });
        m_InteractiveItem->OnUp.Subscribe([this] {
            if (m_PressTween) m_PressTween.PlayBackwards();
        });
        m_InteractiveItem->OnClick.Subscribe([this] { onClick.Invoke(); });
    }
    if (m_CloseBtnInteractiveItem) m_CloseBtnInteractiveItem->OnClick.Subscribe([this] { onCloseButtonClick.Invoke(); });
    if (m_CloseBtn) m_CloseBtn->SetActive(false);

    m_HoverTween = tween::Sequence::Create();
    if (m_FirstRoot) m_HoverTween.Join(tween::Scale(m_FirstRoot, HoverScale, m_HoverDuration));
    if (m_MainImg) m_HoverTween.Join(tween::Scale(m_MainImg->transform(), HoverPictureScale, m_HoverDuration));
    // Without auto-kill the tween survives reaching its end and can be played back later. The link
    // ties its life to the tile's object, and the pause stops it from playing at creation.
    m_HoverTween.SetAutoKill(false).SetLink(sceneObject()).Pause();
    if (m_SecondRoot) {
        m_PressTween = tween::Scale(m_SecondRoot, PressScale, m_PressDuration);
        m_PressTween.SetAutoKill(false).SetLink(sceneObject()).Pause();
    }
}

void WebSquareMXButton::SetMainImageTexture(const engine::Ref<engine::Texture>& texture) {
    if (m_MainImg) m_MainImg->SetTexture(texture);
}

void WebSquareMXButton::SetIconImageTexture(const engine::Ref<engine::Texture>& texture) {
    if (m_IconImg) m_IconImg->SetTexture(texture);
}

void WebSquareMXButton::SetButtonName(const std::string& text) {
    if (m_NameTxt) m_NameTxt->SetText(text);
}

bool WebSquareMXButton::PointedAt() const {
    // The close button counts as part of the tile; otherwise moving onto it would end the hover
    // and hide it under the laser.
    return (m_InteractiveItem && m_InteractiveItem->IsHovering) ||
           (m_CloseBtnInteractiveItem && m_CloseBtnInteractiveItem->IsHovering);
}

void WebSquareMXButton::Update() {
    const bool pointed = PointedAt();
    if (pointed != m_IsHovering) {
        if (pointed) {
            if (m_CloseBtn) m_CloseBtn->SetActive(true);
            if (m_HoverTween) m_HoverTween.PlayForward();
        } else {
            if (m_CloseBtn) m_CloseBtn->SetActive(false);
            if (m_HoverTween) m_HoverTween.PlayBackwards();
            // FollowTheLaser stops with the hover, so the last offset has to be cleared here.
            if (m_MainImg && m_MainImg->transform()->parent()) m_MainImg->transform()->SetLocalPosition(engine::Vector3::zero);
        }
        m_IsHovering = pointed;
    }
    if (m_IsHovering) FollowTheLaser();
}

void WebSquareMXButton::FollowTheLaser() {
    if (!m_MainImg) return;
    engine::Ref<engine::Transform> parent = m_MainImg->transform()->parent();
    if (!parent) return;
    const engine::RaycastResult hit = ZVEventCenter::GetCurrentRaycastHit();
    if (!hit.isValid()) return;
    const engine::Vector3 local = parent->InverseTransformPoint(hit.worldPosition);
    // A pointer 100 to the right of the frame's centre moves the picture by 5. At a width of 238
    // the enlarged picture overhangs the frame by 11.9 a side, so such a shift uncovers no edge.
    m_MainImg->transform()->SetLocalPosition(engine::Vector3(local.x * FollowPointer, local.y * FollowPointer, 0));
}

void WebSquareMXButton::OnDisable() {
    if (m_HoverTween) m_HoverTween.PlayBackwards();
    if (m_PressTween) m_PressTween.PlayBackwards();
}

void WebSquareMXButton::OnDestroy() {
    m_HoverTween.Kill();
    m_PressTween.Kill();
}

}  // namespace dirudu
