/*
 * Prepares a button's hover feedback in Start: the button gets a paused icon tween, and two
 * subscriptions switch the background and play the sound. Without a button nothing is wired,
 * though the background is still hidden.
 */
#include "home/shell/window/WidgetButtonStateTransition.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "tween/TransformTweens.h"
#include "ui/audio/SEManager.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

void WidgetButtonStateTransition::Start() {
    if (!m_Button) m_Button = GetComponent<MXTweenButton>();
    if (m_IconBg) m_IconBg->SetActive(false);
    if (!m_Button) return;
    if (m_Icon) {
        // Kept after it finishes: the button plays it forward on hover and back on out.
        tween::Tween lift = tween::LocalMoveZ(m_Icon->transform(), ICON_HOVER_Z, ICON_HOVER_DURATION);
        // Paused so that the icon stays put until the first hover.
        lift.SetAutoKill(false).Pause();
        m_Button->SetHoverTween(lift);
    }
    engine::Ref<WidgetButtonStateTransition> self(this);
    m_Button->OnHover.Subscribe([self] {
        if (!self) return;
        if (self->m_IconBg) self->m_IconBg->SetActive(true);
        // The sound comes from the icon where there is one, else from this object.
        const engine::Vector3 at = self->m_Icon ? self->m_Icon->transform()->position() : self->transform()->position();
        if (engine::Ref<SEManager> sounds = SEManager::Instance()) sounds->PlayAtPoint(HOVER_SOUND, at, 1.0f);
    });
    m_Button->OnOut.Subscribe([self] {
        if (self && self->m_IconBg) self->m_IconBg->SetActive(false);
    });
}

}  // namespace dirudu
