#pragma once

#include <optional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "home/dialogs/tutorial/TutorialConfigs.h"
#include "tween/Tween.h"
#include "ui/localization/ILocalizationTarget.h"

namespace dirudu {

// One tip on show (root of the templates "TipsItem" and "TipsItem_Title"): its title and text in
// the current language, its voice clip, and, for a head-locked tip, its place before the head.
class TipsItem : public engine::Behaviour, public ILocalizationTarget {
public:
    // Metres before the head of a head-locked tip.
    static constexpr float HeadDistance = 1.5f;

    engine::Ref<engine::Text> m_Title;
    engine::Ref<engine::Text> m_Content;
    engine::Ref<engine::Image> m_Icon;

    void SetData(const TutorialTips& tip);
    // Plays the voice clip again.
    void Replay();
    const TutorialTips& Info() const { return m_Info; }

    // A "first|later" key: the first during the run of the application's first start.
    static std::string ResolveKey(const std::string& key);

    const std::optional<std::string>& CurrentLanguageType() const override { return m_CurrentLanguageType; }
    void Onlocalization() override;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void PlayVoice();

    TutorialTips m_Info;
    std::optional<std::string> m_CurrentLanguageType;
    tween::Tween m_VoiceCall;
};

}  // namespace dirudu
