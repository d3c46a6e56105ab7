/*
 * Switches a list of scene objects on and off with an item's hover events. Init subscribes two
 * handlers that both end in SetTargetsEnabled, and OnDestroy removes them through the stored
 * tokens. The targets keep their scene state until the first event.
 */
#include "ui/buttons/ActiveTargetsOnHover.h"

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

void ActiveTargetsOnHover::Awake() { Init(); }

void ActiveTargetsOnHover::Init() {
    // A second run would subscribe the handlers twice and overwrite the tokens that OnDestroy
    // needs.
    if (m_Inited) return;
    if (!m_InteractiveItem) {
        engine::Debug::LogError("Please Set InteractiveItem !");
        return;
    }
    const engine::Ref<ActiveTargetsOnHover> self(this);
    m_HoverToken = m_InteractiveItem->OnHover.Subscribe([self] {
        if (self) self->SetTargetsEnabled(true);
    });
    m_OutToken = m_InteractiveItem->OnOut.Subscribe([self] {
        if (self) self->SetTargetsEnabled(false);
    });
    m_Inited = true;
}

void ActiveTargetsOnHover::SetTargetsEnabled(bool isEnabled) {
    for (const engine::Ref<engine::SceneObject>& target : targets)
        if (target) target->SetActive(isEnabled);
}

void ActiveTargetsOnHover::OnDestroy() {
    if (!m_Inited || !m_InteractiveItem) return;
    m_InteractiveItem->OnHover.Unsubscribe(m_HoverToken);
    m_InteractiveItem->OnOut.Unsubscribe(m_OutToken);
}

}  // namespace dirudu
