/*
 * Ties five speed buttons to the player's playback rate and animates the area they pop out of. A
 * click bound in Start goes through Choose, which first updates the look of the buttons and then
 * hands the rate to the player if it has control. The hover view shares no state with that panel:
 * it subscribes in Start, unsubscribes in OnDestroy, and runs one kept tween forward on hover and
 * backward on leave.
 */
#include "apps/media/vod/DoubleSpeedHandle.h"

#include <iterator>

#include "apps/media/windows/HandleViews.h"
#include "apps/media/windows/LiveMediaPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/video/VideoPlayer.h"
#include "sdk/input/ARInteractiveItem.h"
#include "tween/TransformTweens.h"

namespace dirudu {

void DoubleSpeedHandle::Start() {
    void (DoubleSpeedHandle::*const clicks[])() = {&DoubleSpeedHandle::Click0Btn, &DoubleSpeedHandle::Click1Btn,
                                                   &DoubleSpeedHandle::Click2Btn, &DoubleSpeedHandle::Click3Btn,
                                                   &DoubleSpeedHandle::Click4Btn};
    engine::Ref<DoubleSpeedHandle> self(this);
    // The loop stops at the shorter of the button list and the click table, so a button beyond the
    // fifth gets no action.
    for (std::size_t i = 0; i < m_BtnHandleViewList.size() && i < std::size(clicks); ++i)
        if (m_BtnHandleViewList[i])
            m_BtnHandleViewList[i]->SetAction([self, click = clicks[i]] {
                if (self) (self.Get()->*click)();
            });
    // Runs after the wiring and selects button 2, whose rate is 1.
    Click2Btn();
}

bool DoubleSpeedHandle::GetMediaPlayState() const { return m_MediaPlayer && m_MediaPlayer->HasControl(); }

// The position in the button list is also the index into kRates, so both must keep the same order:
// button 3 gives 1.5.
void DoubleSpeedHandle::Choose(int button) {
    for (std::size_t i = 0; i < m_BtnHandleViewList.size(); ++i)
        if (m_BtnHandleViewList[i]) m_BtnHandleViewList[i]->SetTextObjState(static_cast<int>(i) == button);
    if (GetMediaPlayState() && button >= 0 && button < static_cast<int>(std::size(kRates)))
        m_MediaPlayer->Player()->SetPlaybackSpeed(kRates[button]);
}

void DoubleSpeedHandle::SetShow(bool isShow) {
    m_IsShow = isShow;
    sceneObject()->SetActive(isShow);
}

void DoubleSpeedBtnView::Start() {
    engine::Ref<DoubleSpeedBtnView> self(this);
    if (m_Inter) {
        m_HoverToken = m_Inter->OnHover.Subscribe([self] {
            if (self) self->OnHover();
        });
        m_OutToken = m_Inter->OnOut.Subscribe([self] {
            if (self) self->OnOut();
        });
    }
    if (m_BgObj) m_BgObj->SetActive(false);
    // Zero is the scale the tween starts from, and so the one it returns to on leave.
    if (m_DoubleSpeedItemRootObj) m_DoubleSpeedItemRootObj->transform()->SetLocalScale(engine::Vector3::zero);
}

void DoubleSpeedBtnView::OnDestroy() {
    if (m_Inter) {
        m_Inter->OnHover.Unsubscribe(m_HoverToken);
        m_Inter->OnOut.Unsubscribe(m_OutToken);
    }
    m_Tween.Kill();
}

void DoubleSpeedBtnView::OnHover() {
    if (m_BgObj) m_BgObj->SetActive(true);
    if (!m_DoubleSpeedItemRootObj) return;
    // Built on the first hover only. Auto-kill is off so that the finished tween stays there for
    // OnOut to play backward.
    if (!m_Tween.IsActive()) {
        m_Tween = tween::Scale(m_DoubleSpeedItemRootObj->transform(), engine::Vector3::one, kPopTime);
        m_Tween.SetEase(tween::Ease::OutCubic).SetAutoKill(false).SetLink(sceneObject()).Pause();
    }
    m_Tween.PlayForward();
}

void DoubleSpeedBtnView::OnOut() {
    if (m_BgObj) m_BgObj->SetActive(false);
    // A leave before the first hover finds no tween and only hides the highlight.
    if (m_Tween.IsActive()) m_Tween.PlayBackwards();
}

}  // namespace dirudu
