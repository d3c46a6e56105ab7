/*
 * Connects a button's pointer events to a sound effect. The hooking waits for the first Update and
 * happens once; from then on the event trigger calls OnHover and OnClick, and a click goes on to
 * SEManager.
 */
#include "apps/riding/behaviours/AudioPlayerBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventTrigger.h"
#include "foundation/logging/ZVLogger.h"
#include "ui/audio/SEManager.h"

namespace dirudu {

void AudioPlayerBehaviour::Update() {
    if (m_Hooked) return;
    // Set before the button is looked for, so a missing button is logged once and not at each
    // frame.
    m_Hooked = true;
    m_Button = GetComponent<engine::Button>();
    if (!m_Button) {
        ZVLogger::Error("[bicycle] AudioPlayerBehaviour m_Button==null!");
        return;
    }
    // An existing trigger is reused, so the entries other code hung on it stay beside these two.
    engine::Ref<engine::EventTrigger> trigger = m_Button->sceneObject()->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = m_Button->sceneObject()->AddComponent<engine::EventTrigger>();
    const engine::Ref<AudioPlayerBehaviour> self(this);
    trigger->Add(engine::EventTriggerType::PointerEnter, [self](engine::BaseEventData& data) {
        if (self) self.Get()->OnHover(data);
    });
    trigger->Add(engine::EventTriggerType::PointerClick, [self](engine::BaseEventData& data) {
        if (self) self.Get()->OnClick(data);
    });
}

void AudioPlayerBehaviour::OnHover(engine::BaseEventData& eventData) { (void)eventData; }

void AudioPlayerBehaviour::OnClick(engine::BaseEventData& eventData) {
    (void)eventData;
    if (clickAudio.empty()) return;
    if (const engine::Ref<SEManager> effects = SEManager::Instance()) effects->Play(clickAudio, 1.0f, 0.0f, 1.0f, false);
}

}  // namespace dirudu
