/*
 * Raises button clicks as callbacks for an owner to handle and switches the buttons when the owner
 * reports success.
 */
#include "apps/share/prototype/FPSShareView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/controls/Button.h"

namespace dirudu {

void FPSShareView::Start() {
    if (mShareBtn) mShareBtn->onClick().AddListener([this] { Raise(OnShareBtnClicked); });
    if (mJoinBtn) mJoinBtn->onClick().AddListener([this] { Raise(OnJoinBtnClicked); });
    if (mQuitBtn) mQuitBtn->onClick().AddListener([this] { Raise(OnQuitBtnClicked); });
}

// An event with no handler is skipped. The response may come late, so it holds a reference and is
// dropped if the view is gone.
void FPSShareView::Raise(const OnButtonClick& event) {
    if (event) event([self = engine::Ref<FPSShareView>(this)](bool result) {
        if (self) self->OnButtonResponse(result);
    });
}

// Each true response toggles the state, so a handler must answer true once per completed click.
void FPSShareView::OnButtonResponse(bool result) {
    if (!result) return;
    inRoom = !inRoom;
    if (mShareBtn) mShareBtn->sceneObject()->SetActive(!inRoom);
    if (mJoinBtn) mJoinBtn->sceneObject()->SetActive(!inRoom);
    if (mQuitBtn) mQuitBtn->sceneObject()->SetActive(inRoom);
}

void FPSShareView::ShowPanel() {
    if (mPanelRoot) mPanelRoot->sceneObject()->SetActive(true);
}

void FPSShareView::HidePanel() {
    if (mPanelRoot) mPanelRoot->sceneObject()->SetActive(false);
}

}  // namespace dirudu
