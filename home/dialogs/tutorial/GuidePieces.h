#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "sdk/input/ARInteractiveItem.h"
#include "ui/localization/ILocalizationTarget.h"

namespace dirudu {

// The small pieces the guide templates are made of.

// A pointable item that raises its click, hover and out with itself, for an owner that handles
// many such items with one handler.
class TARInteractiveItem : public ARInteractiveItem {
public:
    using ItemAction = std::function<void(TARInteractiveItem&)>;

    ItemAction OnItemClick;
    ItemAction OnItemHover;
    ItemAction OnItemOut;

    void Awake() override;
};

// The guide's exit button: its text turns white while the laser is on it, grey otherwise.
class ExitBtnView : public engine::Behaviour {
public:
    engine::Ref<ARInteractiveItem> m_ArInter;
    engine::Ref<engine::Text> m_Text;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::EventToken m_HoverToken;
    engine::EventToken m_OutToken;
    bool m_Subscribed = false;
};

// The texts the phone-movement animation shows at its events.
class PhoneMoveTipsEvents : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh> m_TextMesh;

    void SetText(const std::string& key);
    void OnBag() { SetText("common_larger"); }
    void OnSmall() { SetText("common_smaller"); }
    void OnFar() { SetText("common_farther"); }
    void OnCloser() { SetText("common_closer"); }
};

// A tip window: shows the laser line, hides the phone picture, and shows the text of the key
// the node hands it, again in each new language.
class TipGuideWindowGuide : public engine::Behaviour, public ILocalizationTarget {
public:
    engine::Ref<engine::Text> m_Text;

    // Keeps the text shown when the key has none.
    void SetTarget(const std::string& tipStr);

    const std::optional<std::string>& CurrentLanguageType() const override { return m_CurrentLanguageType; }
    void Onlocalization() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string m_Key;
    std::optional<std::string> m_CurrentLanguageType;
};

}  // namespace dirudu
