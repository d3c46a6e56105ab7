/*
 * Wires two small controls of the online-video tab to their events. A press on the button hides
 * the live main window, if there is one, and then creates the online-video view from the button's
 * transform. The tip works on its own, following the hover and out events of its item.
 */
#include "apps/media/online/YoutubeHandle.h"

#include "apps/media/LiveWindowViews.h"
#include "apps/media/online/YoutubeManager.h"
#include "apps/media/windows/LiveProgramMainView.h"
#include "engine/core/SceneObject.h"
#include "sdk/input/ARInteractiveItem.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

void YoutubeHandle::Start() {
    engine::Ref<YoutubeHandle> self(this);
    m_Subscriptions.Add(m_LoginBtn, &MXTweenButton::OnClick, [self] {
        if (self) self->OnLogin();
    });
}

void YoutubeHandle::OnDestroy() { m_Subscriptions.Clear(); }

void YoutubeHandle::OnLogin() {
    // Checked before anything is hidden: without the button there is no transform to place the new
    // view by, and the user would be left with no window.
    if (!m_LoginBtn) return;
    if (const engine::Ref<LiveProgramMainView>& mainView = VodViewManager::LiveMainView()) mainView->SetObjState(false, nullptr);
    YoutubeManager::CreateYoutubeMainView(m_LoginBtn->transform());
}

void YoutubeBtnTip::Start() {
    // Hidden at the start, because OnOut can only be expected after a hover.
    if (m_TipTextObj) m_TipTextObj->SetActive(false);
    engine::Ref<YoutubeBtnTip> self(this);
    m_Subscriptions.Add(m_Inter, &ARInteractiveItem::OnHover, [self] {
        if (self && self->m_TipTextObj) self->m_TipTextObj->SetActive(true);
    });
    m_Subscriptions.Add(m_Inter, &ARInteractiveItem::OnOut, [self] {
        if (self && self->m_TipTextObj) self->m_TipTextObj->SetActive(false);
    });
}

void YoutubeBtnTip::OnDestroy() { m_Subscriptions.Clear(); }

}  // namespace dirudu
