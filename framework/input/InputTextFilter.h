#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/UIEvent.h"

namespace dirudu {

// Sits on the text inputs of the rename dialogs. Limits what is typed by a weighted length (an
// East Asian character weighs 2), accepts only characters of a few Unicode blocks when the input
// is finished, and shows the accepted text in a separate display text. Characters are counted in
// 16-bit text units: one outside the blocks (each half of a surrogate pair too) is invalid and
// weighs 2.
class InputTextFilter : public engine::Behaviour {
public:
    // A character class of the accepted blocks, tried in order.
    struct CharacterPattern {
        std::string pattern;
        char16_t first;
        char16_t last;
        int weight;
    };

    static constexpr const char* InvalidCharToastKey = "input_keyboard_invalid_char";

    engine::Event<bool> OnFocusStateChanged;
    engine::Event<const std::string&> onInputChanged;
    engine::UIEvent<const std::string&> onEndEdit;
    engine::Event<> onInputExceedLimit;
    int maxTextLength = 15;
    engine::Ref<engine::InputField> m_InputField;
    engine::Ref<engine::Text> m_DisplayText;

    static const std::vector<CharacterPattern>& PatternMap();

    // The display text; writing sets the input field's text and the display text.
    std::string text() const;
    void SetText(const std::string& value);
    engine::Ref<engine::Text> textComponent() const { return m_DisplayText; }
    bool interactable() const;
    void SetInteractable(bool value);

    // A haptic pulse, then typing goes to the input field.
    void SetFocus();
    virtual void OnFocus(bool isFocus);
    void OnEndEdit(const std::string& inputText);
    void OnValueChanged(const std::string& value);

    static bool IsValid(char16_t c, int& charLength);
    static int GetCharLength(char16_t c);
    int GetTextLength(std::string_view utf8Text) const;
    // Decides on one typed character given the text before it: the character, or 0 to refuse it.
    char32_t OnValidateInput(const std::string& text, int charIndex, char32_t addedChar);
    void FinishInput(const std::string& inputText);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The 16-bit text units of a UTF-8 text.
    static std::u16string ToTextUnits(std::string_view utf8Text);

private:
    bool m_LastFocusState = false;
    engine::EventToken m_EndEditToken = 0;
    engine::EventToken m_ValueChangedToken = 0;
    engine::EventToken m_ValidateToken = 0;
};

}  // namespace dirudu
