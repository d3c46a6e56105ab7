/*
 * Shows a text and hides its object again through a delayed event. m_EventId holds the one pending
 * event, or -1 when none waits.
 */
#include "apps/share/ui/MessageTMPTextInput.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "foundation/timing/DelayActionManager.h"

namespace dirudu {

void MessageTMPTextInput::ShowText(const std::string& content) {
    if (m_MessageText) m_MessageText->SetText(content);
    sceneObject()->SetActive(true);
    const engine::Ref<DelayActionManager> timers = DelayActionManager::Instance();
    if (!timers) return;
    // Without this the older event would hide the newer text too early.
    if (m_EventId != -1) timers->RemoveDelayEvent(m_EventId);
    engine::Ref<MessageTMPTextInput> self(this);
    m_EventId = timers->AddDelayEvent(
        [self] {
            if (!self) return;
            // Forgotten first, since this event has fired and needs no removal.
            self->m_EventId = -1;
            self->sceneObject()->SetActive(false);
        },
        kShowSeconds);
}

void MessageTMPTextInput::OnDestroy() {
    if (m_EventId == -1) return;
    if (const engine::Ref<DelayActionManager> timers = DelayActionManager::Instance()) timers->RemoveDelayEvent(m_EventId);
    m_EventId = -1;
}

}  // namespace dirudu
