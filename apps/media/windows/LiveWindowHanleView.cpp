/*
 * Turns a release of the home button into a confirm dialog, and a confirmed dialog into the
 * closing of the media centre. Update polls the button, the recenter handler marks the current
 * press as used, and Leave undoes what LiveWindowViewManager::CreateLiveProgramMainView set up.
 * The stored dialog id links one release to the next.
 */
#include "apps/media/windows/LiveWindowHanleView.h"

#include "apps/media/LiveWindowViews.h"
#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/windows/LiveWindowViewManager.h"
#include "engine/core/SceneObject.h"
#include "framework/analytics/AnalysisTools.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/MediaPlayDialog_Common.h"
#include "home/dialogs/HomeShellCalls.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

void LiveWindowHanleView::OnEnable() {
    m_ShutDownDialogID = 0;
    m_IsLongClick = false;
    m_RecenteredHandler = ZVEvent<>::Handler(this, &LiveWindowHanleView::OnControllerRecentered);
    ZVInput::OnControllerRecentered += m_RecenteredHandler;
    if (std::shared_ptr<LiveFacade> facade = LiveFacade::GetInstance())
        m_Proxy = facade->RetrieveProxy<LiveInfoProxy>(LiveInfoProxy::NAME);
}

void LiveWindowHanleView::OnDisable() { ZVInput::OnControllerRecentered -= m_RecenteredHandler; }

void LiveWindowHanleView::Update() {
    // A new press starts unmarked. If a recenter comes while the button is held,
    // OnControllerRecentered sets the flag and the release that ends this press opens no dialog.
    if (ZVInput::GetButtonDown(ControllerButton::HOME)) m_IsLongClick = false;
    if (!ZVInput::GetButtonUp(ControllerButton::HOME) || m_IsLongClick) return;
    HomeShellCalls::Get().HideMainMenu();
    engine::Ref<DialogContainer> container = DialogContainer::Instance();
    // A release while the dialog is still open must not stack a second one. An id whose dialog is
    // gone no longer blocks a new one.
    if (m_ShutDownDialogID != 0 && container && container->GetDialog<MediaPlayDialog_Common>(m_ShutDownDialogID)) return;
    engine::Ref<LiveWindowHanleView> self(this);
    engine::Ref<MediaPlayDialog_Common> dialog = MediaPlayDialog_Common::Builder()
                                                     .SetTextContent(ExitMessage, ExitConfirm, ExitCancel, false)
                                                     .SetMediaPlayerState(true)
                                                     .SetOnConfirm([self] {
                                                         if (self) self->Leave();
                                                     })
                                                     .Create(container);
    if (dialog) m_ShutDownDialogID = dialog->id;
}

void LiveWindowHanleView::Leave() {
    // The windows close before the root goes: DestroyParentOffSetObj empties the registry without
    // calling CloseUI, so windows still in it would miss their own closing steps.
    VodViewManager::DeleteVodWindowView();
    LiveWindowViewManager::DeleteAllView();
    LiveWindowViewManager::DestroyParentOffSetObj();
    HomeShellCalls::Get().ShowMainMenu();
    m_ShutDownDialogID = 0;
    // Ends the event that CreateLiveProgramMainView started under EVENT_TV_OPEN. Without an
    // analytics system the rest of the leaving still runs.
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) {
        Bundle bundle = AnalysisTools::BuildTimeStampParam();
        analytics->LogEndEvent(EVENT_TV_EXIT, LiveWindowViewManager::EVENT_TV_OPEN, &bundle);
    }
    LiveWindowViewManager::EnableControllerButtons();
}

}  // namespace dirudu
