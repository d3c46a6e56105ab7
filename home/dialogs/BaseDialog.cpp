/*
 * Gives dialogs their shared steps for ordering, entering, leaving and timed closing. Close only
 * passes the id to the container, which decides what follows, and the fade helpers hand the base
 * enter and exit steps to the fades as actions.
 */
#include "home/dialogs/BaseDialog.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "framework/settings/AppSettings.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogUtility.h"
#include "tween/DelayedCall.h"
#include "ui/audio/SEManager.h"

namespace dirudu {

int BaseDialog::CompareTo(const BaseDialog* other) const {
    // A missing dialog orders below any real one; otherwise priorities 1 and 2 give -1, and equal
    // ones give 0.
    if (!other) return 1;
    const int mine = static_cast<int>(Priority()), theirs = static_cast<int>(other->Priority());
    return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
}

void BaseDialog::OnEnter() {
    sceneObject()->SetActive(true);
    const float scale = GetScale();
    transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    m_Visible = true;
    if (engine::Ref<SEManager> sounds = SEManager::Instance()) sounds->Play(POPUP_SOUND);
    if (OnShow) OnShow();
}

void BaseDialog::OnExit() {
    // The close action may outlive the component.
    std::function<void()> onClose = OnClose;
    engine::Object::Destroy(sceneObject());
    if (onClose) onClose();
}

float BaseDialog::GetScale() { return AppSettings::UseCommonDesign() ? 0.85f : 1.0f; }

void BaseDialog::Close() {
    if (m_Container) m_Container->CloseDialog(id);
}

// A dialog that is in a container but not its current one does not count as shown.
bool BaseDialog::IsShown() const { return m_Container && m_Container->GetCurrentDialog().Get() == this; }

engine::Ref<engine::RectTransform> BaseDialog::rect() const { return GetComponent<engine::RectTransform>(); }

void BaseDialog::FadeInThenEnter() {
    // The fade's action is dropped with the view, so the dialog is there when it runs.
    DialogUtility::FadeIn(sceneObject(), [this] {
        // The qualified call bypasses overrides, so an OnEnter that starts this fade is not
        // entered again.
        BaseDialog::OnEnter();
        AfterEnter();
    });
}

void BaseDialog::FadeOutThenExit() {
    DialogUtility::FadeOut(sceneObject(), [this] { BaseDialog::OnExit(); });
}

void BaseDialog::CloseAfter(float seconds) {
    // Zero or less means no timer.
    if (seconds <= 0.0f) return;
    // The action holds a bare this, so the call is linked to the dialog's scene object.
    tween::DelayedCall(seconds, [this] { Close(); }).SetUpdate(true).SetLink(sceneObject());
}

}  // namespace dirudu
