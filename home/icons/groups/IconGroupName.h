#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ARInteractiveItem;

// An icon group's title: shows the longest prefix of the name that fits with ".." (the whole name
// when it fits), grows bold on hover while clickable, and a click opens the rename dialog of the
// design in use, once at a time; a confirmed name is raised by onEndEdit. Main thread.
class IconGroupName : public engine::Behaviour {
public:
    static constexpr const char* ELLIPSIS = "..";
    static constexpr const char* RENAME_EVENT = "vezaruvuzer_edit_group_name";

    // Template settings.
    engine::Ref<ARInteractiveItem> m_InteractiveItem;
    engine::Ref<engine::Text> m_Text;
    float m_TextOverflowExtraWidth = 0.0f;

    engine::Event<const std::string&> onEndEdit;

    // The full name; setting it fits it into the title's width.
    const std::string& text() const { return m_GroupName; }
    void SetText(const std::string& name);
    void SetTextColor(const engine::Color& color);
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool value) { m_Interactable = value; }
    // What of the string shows within the width: the whole, or the longest prefix narrower than
    // the width (plus the extra width) with "..", or its first character.
    std::string AdjustDisplayText(const std::string& str, float maxWidth);
    // A default name follows the language; a wearer's name does not.
    void ChangeLocalizationLanguageKey(bool useDefaultGroupName);
    void OnEndEdit(const std::string& name);
    int DialogID() const { return m_DialogID; }

    void Awake() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override { Fit(); }

private:
    void OnClick();
    void Fit();

    std::string m_GroupName;
    engine::Ref<engine::RectTransform> m_RectTransform;
    int m_OriginFontSize = 0;
    bool m_Interactable = false;
    int m_DialogID = -1;
    bool m_Bound = false;
};

}  // namespace dirudu
