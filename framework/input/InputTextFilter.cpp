/*
 * Filters a text input in two stages. While the user types, OnValidateInput refuses characters
 * that would exceed the weighted length; when editing ends or focus is lost, FinishInput checks
 * the blocks, trims to the limit and publishes the accepted text. Awake attaches the listeners,
 * Update watches the focus by polling, and OnDestroy detaches the listeners.
 */
#include "framework/input/InputTextFilter.h"

#include <exception>
#include <memory>

#include "engine/app/Debug.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/Utf8.h"
#include "framework/android/AndroidServices.h"
#include "framework/android/IAndroidNativeInterface.h"
#include "framework/input/PointerInput.h"
#include "framework/uikit/LocalizedText.h"

namespace dirudu {

namespace {

// A short, centred Android toast; nothing off Android.
void ShowToast(const std::string& message) {
    try {
        AndroidServices::NativeInterface()->ShowToast(message);
    } catch (const std::exception& error) {
        // A failing toast is only logged, so it can't break the end of an edit.
        engine::Debug::LogError(std::string("[InputTextFilter] ShowToast: ") + error.what());
    }
}

}  // namespace

const std::vector<InputTextFilter::CharacterPattern>& InputTextFilter::PatternMap() {
    // IsValid compares only the inclusive bounds first and last, so these decide what is accepted,
    // not the pattern text. The first matching row sets the weight.
    static const std::vector<CharacterPattern> s_PatternMap = {
        {"\\p{IsBasicLatin}", u'\u0000', u'\u007F', 1},
        {"\\p{IsGeneralPunctuation}", u'\u2000', u'\u206F', 1},
        {"\\p{IsHangulSyllables}", u'\uAC00', u'\uD7AF', 2},
        {"\\p{IsHangulJamo}", u'\u1100', u'\u11FF', 2},
        {"\\p{IsHangulCompatibilityJamo}", u'\u3130', u'\u318F', 2},
        {"[\\u4E00-\\u9FA5]", u'\u4E00', u'\u9FA5', 2},
        {"\\p{IsHiragana}", u'\u3040', u'\u309F', 2},
        {"\\p{IsKatakana}", u'\u30A0', u'\u30FF', 2},
    };
    return s_PatternMap;
}

std::u16string InputTextFilter::ToTextUnits(std::string_view utf8Text) {
    std::u16string units;
    for (char32_t c : engine::utf8::Decode(utf8Text)) {
        // Splits a code point above 0xFFFF into a surrogate pair: for U+1F600, v is 0xF600, giving
        // 0xD83D and 0xDE00.
        if (c > 0xFFFF) {
            const char32_t v = c - 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(c));
        }
    }
    return units;
}

bool InputTextFilter::IsValid(char16_t c, int& charLength) {
    for (const CharacterPattern& pattern : PatternMap()) {
        if (c >= pattern.first && c <= pattern.last) {
            charLength = pattern.weight;
            return true;
        }
    }
    // Callers don't count this 1 for a refused unit: the length methods use 2, and FinishInput
    // rejects the whole text.
    charLength = 1;
    return false;
}

int InputTextFilter::GetCharLength(char16_t c) {
    int weight = 0;
    return IsValid(c, weight) ? weight : 2;
}

int InputTextFilter::GetTextLength(std::string_view utf8Text) const {
    int total = 0;
    for (char16_t c : ToTextUnits(utf8Text)) {
        int weight = 0;
        if (!IsValid(c, weight)) {
            total += 2;
        } else if (total < maxTextLength) {
            total += weight;
        }
    }
    return total;
}

// Tests the length only; a character outside the blocks can be typed and is refused in
// FinishInput. At length 14 with a limit of 15, a Latin letter makes 15 and passes, while a Hangul
// syllable makes 16 and is refused. A surrogate pair weighs 4.
char32_t InputTextFilter::OnValidateInput(const std::string& text, int /*charIndex*/, char32_t addedChar) {
    const int length = GetTextLength(text);
    std::string added;
    engine::utf8::Append(addedChar, added);
    int weight = 0;
    for (char16_t unit : ToTextUnits(added)) weight += GetCharLength(unit);
    if (length + weight <= maxTextLength) return addedChar;
    onInputExceedLimit.Invoke();
    return U'\0';
}

void InputTextFilter::FinishInput(const std::string& inputText) {
    std::u32string result;
    int total = 0;
    bool full = false;
    const std::u32string codePoints = engine::utf8::Decode(inputText);
    for (char32_t c : codePoints) {
        std::string one;
        engine::utf8::Append(c, one);
        const std::u16string units = ToTextUnits(one);
        int weight = 0;
        for (char16_t unit : units) {
            int unitWeight = 0;
            if (!IsValid(unit, unitWeight)) {
                // One invalid character rejects the whole input: the display text keeps its former
                // value and onEndEdit stays silent.
                ShowToast(LocalizedText::GetText(InvalidCharToastKey));
                return;
            }
            weight += unitWeight;
        }
        // A character is kept only when it fits in the limit, as typing does; once one does not
        // fit, the rest are dropped.
        if (!full && total + weight <= maxTextLength) {
            result.push_back(c);
            total += weight;
        } else {
            // The loop goes on after this, so that an invalid character in the dropped tail still
            // rejects the input.
            full = true;
        }
    }
    const std::string accepted = engine::utf8::Encode(result);
    // Ending an edit and then losing focus can both lead here with the same text; once it is
    // displayed, the second call raises no event.
    if (text() == accepted) return;
    if (m_DisplayText) m_DisplayText->SetText(accepted);
    onEndEdit.Invoke(accepted);
}

// Gives the last accepted or set text, not what is being typed in the input field.
std::string InputTextFilter::text() const { return m_DisplayText ? m_DisplayText->text() : std::string(); }

// Applies neither the length limit nor the block check itself, so the caller chooses a fitting
// value.
void InputTextFilter::SetText(const std::string& value) {
    if (m_InputField) m_InputField->SetText(value);
    if (m_DisplayText) m_DisplayText->SetText(value);
}

bool InputTextFilter::interactable() const { return m_InputField && m_InputField->interactable(); }

void InputTextFilter::SetInteractable(bool value) {
    if (m_InputField) m_InputField->SetInteractable(value);
}

void InputTextFilter::SetFocus() {
    PointerInput::TriggerHapticVibration(0.09f, 200.0f, 0.8f);
    if (!m_InputField) return;
    // Selected first: selecting would drop an activation asked for before it.
    m_InputField->Select();
    m_InputField->ActivateInputField();
}

void InputTextFilter::OnFocus(bool isFocus) {
    OnFocusStateChanged.Invoke(isFocus);
    // Losing focus counts as finishing, so text is also accepted when the user just points
    // elsewhere.
    if (!isFocus && m_InputField) FinishInput(m_InputField->text());
}

void InputTextFilter::OnEndEdit(const std::string& inputText) { FinishInput(inputText); }

void InputTextFilter::OnValueChanged(const std::string& value) { onInputChanged.Invoke(value); }

void InputTextFilter::Awake() {
    if (m_InputField) {
        m_EndEditToken = m_InputField->onEndEdit().AddListener([this](const std::string& t) { OnEndEdit(t); });
        m_ValidateToken = m_InputField->AddValidateInput(
            [this](const std::string& t, int index, char32_t c) { return OnValidateInput(t, index, c); });
        m_ValueChangedToken = m_InputField->onValueChanged().AddListener([this](const std::string& t) { OnValueChanged(t); });
    }
    // Comes after the listeners are attached, so they are in place when the field is activated.
    SetFocus();
}

void InputTextFilter::Update() {
    if (!m_InputField) return;
    const bool focused = m_InputField->isFocused();
    // Only a change of focus goes on to OnFocus, not every frame. The stored state starts as
    // false, so an unfocused field reports nothing at first.
    if (focused == m_LastFocusState) return;
    m_LastFocusState = focused;
    OnFocus(focused);
}

void InputTextFilter::OnDestroy() {
    if (!m_InputField) return;
    // The listeners capture this object, so they must go before it does. The tokens belong to the
    // field present in Awake.
    m_InputField->onEndEdit().RemoveListener(m_EndEditToken);
    m_InputField->onValueChanged().RemoveListener(m_ValueChangedToken);
    m_InputField->RemoveValidateInput(m_ValidateToken);
}

}  // namespace dirudu
