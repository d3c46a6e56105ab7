/*
 * Presents one tutorial tip. SetData stores the record, sets the object's visibility by tip type,
 * schedules the voice and fills in the texts; Onlocalization redoes the texts when the language
 * changes, and LateUpdate keeps a ZeroDof tip in front of the head. The localization registration
 * made in Awake is undone in OnDestroy.
 */
#include "home/dialogs/tutorial/TipsItem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/utilities/CacheTransform.h"
#include "tween/DelayedCall.h"
#include "ui/audio/SEManager.h"
#include "ui/localization/Localization.h"

namespace dirudu {

void TipsItem::Awake() { Localization::AddTarget(this); }

void TipsItem::OnDestroy() {
    Localization::RemoveTarget(this);
    if (m_VoiceCall.IsActive()) m_VoiceCall.Kill();
}

void TipsItem::SetData(const TutorialTips& tip) {
    m_Info = tip;
    // Words_NoTitle matches neither branch, so the object keeps the active state it had.
    if (tip.tipsType == TipsType::Voice) sceneObject()->SetActive(false);
    else if (tip.tipsType != TipsType::Words_NoTitle) sceneObject()->SetActive(true);
    if (tip.tipsType != TipsType::Words && !tip.voice.empty()) {
        if (engine::Ref<SEManager> effects = SEManager::Instance()) effects->Stop();
        // If a second voiced tip arrives within the 0.2 s delay, only its clip is played, as
        // PlayVoice reads m_Info when the call fires.
        if (m_VoiceCall.IsActive()) m_VoiceCall.Kill();
        // A call of its own: a voice-only tip's object is inactive.
        engine::Ref<TipsItem> self(this);
        m_VoiceCall = tween::DelayedCall(0.2f, [self] {
            if (self) self->PlayVoice();
        }, false);
    }
    // Forces the texts to be set again although the language has not changed.
    m_CurrentLanguageType.reset();
    Onlocalization();
}

void TipsItem::Replay() { PlayVoice(); }

void TipsItem::PlayVoice() {
    if (m_Info.voice.empty()) return;
    if (engine::Ref<SEManager> effects = SEManager::Instance()) effects->Play(m_Info.voice, 1.0f, 0.0f, 1.0f, false);
}

std::string TipsItem::ResolveKey(const std::string& key) {
    // Only the first bar splits the key: "a|b" gives "a" on the first start and "b" later, while
    // "a" alone is returned unchanged.
    const std::size_t bar = key.find('|');
    if (bar == std::string::npos) return key;
    return PersistenceDataProxy::isFirstStartUp ? key.substr(0, bar) : key.substr(bar + 1);
}

void TipsItem::Onlocalization() {
    const std::string& language = Localization::CurrentLanguageType();
    if (m_CurrentLanguageType == language) return;
    m_CurrentLanguageType = language;
    const auto setText = [](const engine::Ref<engine::Text>& label, const std::string& key) {
        if (!label || key.empty()) return;
        const std::string& text = Localization::GetText(ResolveKey(key));
        if (!text.empty()) label->SetText(text);
    };
    setText(m_Title, m_Info.title);
    setText(m_Content, m_Info.message);
}

void TipsItem::LateUpdate() {
    if (m_Info.followMode != FollowMode::ZeroDof) return;
    engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    if (!head) return;
    // With the head at (0, 1.6, 0) looking along +z, the tip sits at (0, 1.6, 1.5).
    transform()->SetPosition(head->position() + head->forward() * HeadDistance);
    transform()->SetRotation(head->rotation());
}

}  // namespace dirudu
