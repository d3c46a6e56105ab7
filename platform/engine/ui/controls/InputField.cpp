/*
 * Edits text held as code points in m_Chars, with m_Text as its UTF-8 copy for events and the
 * label. A click or selection only requests editing; LateUpdate opens the session, and
 * OnUpdateSelected then feeds queued keys through ProcessEvent to KeyPressed. Typed and pasted
 * characters pass validation in AppendChar before Insert stores them. m_CaretPosition is the fixed
 * end of the selection and m_CaretSelectPosition the moving end; they are equal when nothing is
 * selected. Code that changes m_Chars must call SyncText and keep both positions within the text.
 * DeactivateInputField ends the session and reports the result.
 */
#include "engine/ui/controls/InputField.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/BaseInput.h"
#include "engine/ui/events/BaseInputModule.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/text/Utf8.h"

namespace engine {

namespace {

// One string shared by all input fields, built on first use. Copy, cut and paste in KeyPressed go
// through it.
std::string& Clipboard()
{
    static std::string value;
    return value;
}

bool IsAsciiUpper(char32_t c) { return c >= U'A' && c <= U'Z'; }
bool IsAsciiLower(char32_t c) { return c >= U'a' && c <= U'z'; }
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Letters of the Latin, Greek and Cyrillic blocks and of the CJK scripts.
bool IsLetter(char32_t c)
{
    if (IsAsciiUpper(c) || IsAsciiLower(c))
        return true;
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the Latin letters.
    if (c >= 0xC0 && c <= 0x24F)
        return c != 0xD7 && c != 0xF7;
    return (c >= 0x370 && c <= 0x3FF) || (c >= 0x400 && c <= 0x4FF) || (c >= 0x3040 && c <= 0x30FF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF);
}

// Case pairs of ASCII and Latin-1.
bool IsLower(char32_t c) { return IsAsciiLower(c) || (c >= 0xE0 && c <= 0xFE && c != 0xF7); }
bool IsUpper(char32_t c) { return IsAsciiUpper(c) || (c >= 0xC0 && c <= 0xDE && c != 0xD7); }
// Capital and small forms lie 0x20 apart in both ranges, so 0xE9 becomes 0xC9. 0xDF and 0xFF have
// no such partner, are left out of the ranges and pass unchanged.
char32_t ToUpper(char32_t c) { return IsLower(c) ? c - 0x20 : c; }
char32_t ToLower(char32_t c) { return IsUpper(c) ? c + 0x20 : c; }

constexpr std::u32string_view kEmailSpecialCharacters = U"!#$%&'*+-/=?^_`{|}~";

bool IsWordBoundary(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'.' || c == U','; }

} // namespace

InputField::InputField() = default;
InputField::~InputField() = default;

const std::string& InputField::clipboard() { return Clipboard(); }
void InputField::SetClipboard(const std::string& value) { Clipboard() = value; }

void InputField::SyncText() { m_Text = utf8::Encode(m_Chars); }

void InputField::SetTextComponent(const Ref<Text>& value)
{
    m_TextComponent = value;
    UpdateLabel();
}

void InputField::SetPlaceholder(const Ref<Graphic>& value)
{
    m_Placeholder = value;
    UpdateLabel();
}

void InputField::SetCharacterLimit(int value)
{
    // Zero means no limit, and negative values are turned into it.
    m_CharacterLimit = std::max(0, value);
    if (m_CharacterLimit > 0 && static_cast<int>(m_Chars.size()) > m_CharacterLimit) {
        // A limit of 3 cuts "hello" to "hel" and pulls a caret at 5 back to 3. The positions are
        // clamped before the event so that listeners see them inside the new text.
        m_Chars.resize(static_cast<std::size_t>(m_CharacterLimit));
        SyncText();
        ClampPositions();
        SendOnValueChanged();
    }
    UpdateLabel();
}

void InputField::SetContentType(ContentType value)
{
    m_ContentType = value;
    EnforceContentType();
}

void InputField::SetLineType(LineType value)
{
    m_LineType = value;
    // The remaining presets force a single line, so a multi-line choice has to make the type
    // Custom; otherwise the next EnforceContentType, which OnEnable runs, would undo it.
    if (m_ContentType != ContentType::Standard && m_ContentType != ContentType::Autocorrected &&
        value != LineType::SingleLine)
        m_ContentType = ContentType::Custom;
}

void InputField::SetInputType(InputType value)
{
    m_InputType = value;
    // Custom keeps EnforceContentType from overwriting the value just set.
    m_ContentType = ContentType::Custom;
    UpdateLabel();
}

void InputField::SetCharacterValidation(CharacterValidation value)
{
    m_CharacterValidation = value;
    m_ContentType = ContentType::Custom;
}

void InputField::SetAsteriskChar(char32_t value)
{
    m_AsteriskChar = value;
    UpdateLabel();
}

// Spreads a content type over line type, input type and character validation. Standard and
// Autocorrected leave the line type alone, and Custom leaves all three. Text already in the field
// is not validated again.
void InputField::EnforceContentType()
{
    switch (m_ContentType) {
    case ContentType::Standard:
        m_InputType = InputType::Standard;
        m_CharacterValidation = CharacterValidation::None;
        break;
    case ContentType::Autocorrected:
        m_InputType = InputType::AutoCorrect;
        m_CharacterValidation = CharacterValidation::None;
        break;
    case ContentType::IntegerNumber:
        m_LineType = LineType::SingleLine;
        m_InputType = InputType::Standard;
        m_CharacterValidation = CharacterValidation::Integer;
        break;
    case ContentType::DecimalNumber:
        m_LineType = LineType::SingleLine;
        m_InputType = InputType::Standard;
        m_CharacterValidation = CharacterValidation::Decimal;
        break;
    case ContentType::Alphanumeric:
        m_LineType = LineType::SingleLine;
        m_InputType = InputType::Standard;
        m_CharacterValidation = CharacterValidation::Alphanumeric;
        break;
    case ContentType::Name:
        m_LineType = LineType::SingleLine;
        m_InputType = InputType::Standard;
        m_CharacterValidation = CharacterValidation::Name;
        break;
    case ContentType::EmailAddress:
        m_LineType = LineType::SingleLine;
        m_InputType = InputType::Standard;
        m_CharacterValidation = CharacterValidation::EmailAddress;
        break;
    case ContentType::Password:
        m_LineType = LineType::SingleLine;
        m_InputType = InputType::Password;
        m_CharacterValidation = CharacterValidation::None;
        break;
    case ContentType::Pin:
        m_LineType = LineType::SingleLine;
        m_InputType = InputType::Password;
        m_CharacterValidation = CharacterValidation::Integer;
        break;
    case ContentType::Custom: break;
    }
    UpdateLabel();
}

// The token identifies the validator for RemoveValidateInput; an empty function is not stored and
// gets 0.
EventToken InputField::AddValidateInput(OnValidateInput validator)
{
    if (!validator)
        return 0;
    const EventToken token = ++m_NextValidatorToken;
    m_Validators.emplace_back(token, std::move(validator));
    return token;
}

bool InputField::RemoveValidateInput(EventToken token)
{
    const auto before = m_Validators.size();
    std::erase_if(m_Validators, [&](const auto& v) { return v.first == token; });
    return m_Validators.size() != before;
}

// Returns the character to store, which may differ from the typed one, or 0 to reject it.
// Registered validators replace the built-in rule: m_CharacterValidation is consulted only when
// there are none.
char32_t InputField::RunValidators(const std::u32string& text, int pos, char32_t c) const
{
    if (m_Validators.empty())
        return m_CharacterValidation == CharacterValidation::None ? c : Validate(utf8::Encode(text), pos, c);
    const std::string utf8Text = utf8::Encode(text);
    char32_t answer = c;
    // Every validator sees the typed character; the last one decides.
    auto validators = m_Validators;
    // Iterates over a copy, so a validator may add or remove validators during the call.
    for (const auto& [token, validator] : validators)
        answer = validator(utf8Text, pos, c);
    return answer;
}

// Applies the built-in rule for inserting ch at pos in the given text. The number rules also read
// the field's own caret positions, so callers must have those in a meaningful state.
char32_t InputField::Validate(const std::string& textUtf8, int pos, char32_t ch) const
{
    const std::u32string text = utf8::Decode(textUtf8);
    const int length = static_cast<int>(text.size());
    pos = std::clamp(pos, 0, length);
    switch (m_CharacterValidation) {
    case CharacterValidation::None: return ch;
    case CharacterValidation::Integer:
    case CharacterValidation::Decimal: {
        // Nothing may go in front of a leading minus: with "-5" and the caret at 0, a typed 3 is
        // refused because "3-5" is no number. A selection that starts at 0 lifts this.
        const bool cursorBeforeDash = pos == 0 && length > 0 && text[0] == U'-';
        const bool dashInSelection =
            length > 0 && text[0] == U'-' &&
            ((m_CaretPosition == 0 && m_CaretSelectPosition > 0) || (m_CaretSelectPosition == 0 && m_CaretPosition > 0));
        const bool selectionAtStart = m_CaretPosition == 0 || m_CaretSelectPosition == 0;
        if (!cursorBeforeDash || dashInSelection) {
            if (IsDigit(ch))
                return ch;
            // A minus is accepted only at the start of the text or when the selection touches it.
            if (ch == U'-' && (pos == 0 || selectionAtStart))
                return ch;
            // Point and comma count as the same separator, so "1.5" accepts neither a second point
            // nor a comma.
            if ((ch == U'.' || ch == U',') && m_CharacterValidation == CharacterValidation::Decimal &&
                text.find_first_of(U".,") == std::u32string::npos)
                return ch;
        }
        return 0;
    }
    case CharacterValidation::Alphanumeric:
        return IsAsciiUpper(ch) || IsAsciiLower(ch) || IsDigit(ch) ? ch : 0;
    case CharacterValidation::Name: {
        // Zero stands for no neighbour at either end of the text.
        const char32_t before = pos > 0 ? text[static_cast<std::size_t>(pos - 1)] : 0;
        const char32_t after = pos < length ? text[static_cast<std::size_t>(pos)] : 0;
        // Typing "john" gives "John", and "mARY" gives "Mary". After an apostrophe the letter
        // stays as typed, so both "O'Neil" and "O'neil" can be entered.
        if (IsLetter(ch)) {
            // Words start with a capital and go on in small letters.
            if (IsLower(ch) && (pos == 0 || before == U' '))
                return ToUpper(ch);
            if (IsUpper(ch) && pos > 0 && before != U' ' && before != U'\'')
                return ToLower(ch);
            return ch;
        }
        // One apostrophe is allowed in the whole text, and spaces and apostrophes may not touch
        // each other. A space is also refused at the very start.
        const bool nextToSeparator = (pos > 0 && (before == U' ' || before == U'\'')) ||
                                     (pos < length && (after == U' ' || after == U'\''));
        if (ch == U'\'' && text.find(U'\'') == std::u32string::npos && !nextToSeparator)
            return ch;
        if (ch == U' ' && pos != 0 && !nextToSeparator)
            return ch;
        return 0;
    }
    case CharacterValidation::EmailAddress: {
        if (IsAsciiUpper(ch) || IsAsciiLower(ch) || IsDigit(ch))
            return ch;
        if (ch == U'@' && text.find(U'@') == std::u32string::npos)
            return ch;
        if (kEmailSpecialCharacters.find(ch) != std::u32string_view::npos)
            return ch;
        if (ch == U'.') {
            const char32_t last = length > 0 ? text[static_cast<std::size_t>(std::clamp(pos, 0, length - 1))] : U' ';
            const char32_t next = length > 0 ? text[static_cast<std::size_t>(std::clamp(pos + 1, 0, length - 1))] : U'\n';
            if (last != U'.' && next != U'.')
                return ch;
        }
        return 0;
    }
    }
    return 0;
}

void InputField::SetText(const std::string& value, bool sendCallback)
{
    std::u32string incoming = utf8::Decode(value);
    // Zero is the validators' answer for a rejected character, so it cannot be text as well.
    std::erase(incoming, U'\0');
    if (m_LineType == LineType::SingleLine)
        std::erase_if(incoming, [](char32_t c) { return c == U'\n' || c == U'\t'; });
    std::u32string result;
    const std::size_t limit = m_CharacterLimit > 0 ? static_cast<std::size_t>(m_CharacterLimit) : incoming.size();
    // Both positions are moved off 0 first because the number rules read them. With Integer
    // validation "12-3" becomes "123"; a caret left at 0 would let the minus through in the
    // middle.
    if (!m_Validators.empty() || m_CharacterValidation != CharacterValidation::None) {
        // Each character is validated as if typed at the end; the limit caps what is checked.
        m_CaretPosition = m_CaretSelectPosition = static_cast<int>(incoming.size());
        const std::size_t count = std::min(limit, incoming.size());
        for (std::size_t i = 0; i < count; ++i) {
            const char32_t c = RunValidators(result, static_cast<int>(result.size()), incoming[i]);
            if (c != 0)
                result.push_back(c);
        }
    } else {
        result = incoming.size() > limit ? incoming.substr(0, limit) : incoming;
    }
    // Text that comes out the same after filtering raises no event, even when value itself
    // differed.
    if (result == m_Chars)
        return;
    m_Chars = result;
    SyncText();
    ClampPositions();
    if (sendCallback)
        SendOnValueChanged();
    UpdateLabel();
}

// SelectedText, the erasing methods and Insert index m_Chars with these positions unchecked, so
// they must lie between 0 and the length, both included.
void InputField::ClampPositions()
{
    const int n = static_cast<int>(m_Chars.size());
    m_CaretPosition = std::clamp(m_CaretPosition, 0, n);
    m_CaretSelectPosition = std::clamp(m_CaretSelectPosition, 0, n);
}

void InputField::SetCaretPosition(int value)
{
    m_CaretPosition = m_CaretSelectPosition = value;
    ClampPositions();
    UpdateLabel();
}

// Moves only the fixed end, so the selection grows or shrinks against the other one.
void InputField::SetSelectionAnchorPosition(int value)
{
    m_CaretPosition = value;
    ClampPositions();
    UpdateLabel();
}

void InputField::SetSelectionFocusPosition(int value)
{
    m_CaretSelectPosition = value;
    ClampPositions();
    UpdateLabel();
}

bool InputField::IsCaretVisible() const
{
    if (!m_AllowInput)
        return false;
    if (m_CaretBlinkRate <= 0.0f)
        return true;
    // A rate of 2 gives a period of 0.5 seconds, with the caret shown for the first 0.25.
    // Resetting m_BlinkStartTime therefore makes it visible at once.
    const float period = 1.0f / m_CaretBlinkRate;
    return std::fmod(Time::unscaledTime() - m_BlinkStartTime, period) < period * 0.5f;
}

void InputField::SendOnValueChanged() { m_OnValueChanged.Invoke(m_Text); }

void InputField::SendOnEndEdit() { m_OnEndEdit.Invoke(m_Text); }

void InputField::UpdateLabel()
{
    // Comes before the text component test, so the placeholder follows the text even without a
    // label.
    if (m_Placeholder)
        m_Placeholder->SetEnabled(m_Chars.empty());
    if (!m_TextComponent)
        return;
    // One mask character per code point keeps positions in the label equal to positions in
    // m_Chars, which CharacterIndexAt depends on.
    if (m_InputType == InputType::Password)
        m_TextComponent->SetText(utf8::Encode(std::u32string(m_Chars.size(), m_AsteriskChar)));
    else
        m_TextComponent->SetText(m_Text);
}

namespace {
// Number of fields with m_AllowInput set. Each change of that flag must be matched here, or
// AnyEditing gives a wrong answer.
std::atomic<int> s_EditingFields{0};
}

bool InputField::AnyEditing()
{
    return s_EditingFields.load() > 0;
}

// Only leaves a request for LateUpdate, so the session does not open in the middle of the select
// or click event that asked for it.
void InputField::ActivateInputField()
{
    if (!m_TextComponent || !IsActive() || !IsInteractable())
        return;
    m_ShouldActivateNextUpdate = true;
}

void InputField::ActivateInputFieldInternal()
{
    Ref<EventSystem> system = EventSystem::current();
    if (!system)
        return;
    if (system->currentSelectedGameObject() != sceneObject())
        system->SetSelectedGameObject(sceneObject());
    // Counted only when editing was off, to balance the single decrement in DeactivateInputField.
    if (!m_AllowInput)
        ++s_EditingFields;
    m_AllowInput = true;
    // Kept for the whole session so that Escape can bring it back.
    m_OriginalText = m_Chars;
    m_WasCanceled = false;
    m_BlinkStartTime = Time::unscaledTime();
    if (m_OnFocusSelectAll)
        SelectAll();
    UpdateLabel();
}

void InputField::DeactivateInputField()
{
    // Makes repeated calls harmless: Return ends the session, and a later deselect finds the flag
    // clear and sends no second end-edit event.
    if (!m_AllowInput)
        return;
    // Cleared before any listener runs, so a listener that deselects the field comes back here and
    // returns at once.
    m_AllowInput = false;
    --s_EditingFields;
    // Without a text component, or when not interactable, the session closes with the text as it
    // is and no end-edit event.
    if (m_TextComponent && IsInteractable()) {
        // Escape restores the starting text first, so the end-edit event carries it. The change
        // event is sent only if the text really differed.
        if (m_WasCanceled && m_Chars != m_OriginalText) {
            m_Chars = m_OriginalText;
            SyncText();
            SendOnValueChanged();
        }
        m_CaretPosition = m_CaretSelectPosition = 0;
        SendOnEndEdit();
    }
    UpdateLabel();
}

void InputField::Select()
{
    // Drops an older request first; OnSelect decides whether this selection makes a new one.
    m_ShouldActivateNextUpdate = false;
    Selectable::Select();
}

void InputField::OnSelect(BaseEventData& eventData)
{
    Selectable::OnSelect(eventData);
    if (m_ShouldActivateOnSelect)
        ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData)
{
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnEnable()
{
    Selectable::OnEnable();
    // Reapplies the preset, so for any type but Custom the settings it governs return to the
    // preset's values.
    EnforceContentType();
    UpdateLabel();
}

void InputField::OnDisable()
{
    m_ShouldActivateNextUpdate = false;
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::LateUpdate()
{
    if (m_ShouldActivateNextUpdate) {
        // Cleared before activation, because selecting the object there can reach OnSelect and set
        // the request again. The next update then finds m_AllowInput set and simply drops it.
        m_ShouldActivateNextUpdate = false;
        if (!m_AllowInput)
            ActivateInputFieldInternal();
    }
}

// With shift the fixed end stays, so the text between it and the start becomes selected.
void InputField::MoveTextStart(bool shift)
{
    m_CaretSelectPosition = 0;
    if (!shift)
        m_CaretPosition = 0;
    UpdateLabel();
}

void InputField::MoveTextEnd(bool shift)
{
    m_CaretSelectPosition = static_cast<int>(m_Chars.size());
    if (!shift)
        m_CaretPosition = m_CaretSelectPosition;
    UpdateLabel();
}

// Leaves the label refresh to the caller.
void InputField::SelectAll()
{
    m_CaretPosition = 0;
    m_CaretSelectPosition = static_cast<int>(m_Chars.size());
}

std::u32string InputField::SelectedText() const
{
    const int a = std::min(m_CaretPosition, m_CaretSelectPosition);
    const int b = std::max(m_CaretPosition, m_CaretSelectPosition);
    // Works in either direction: ends 5 and 2 both ways give the three characters at 2, 3 and 4.
    return m_Chars.substr(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a));
}

void InputField::MoveLeft(bool shift, bool ctrl)
{
    // Without shift an existing selection collapses to its left edge, and the caret moves no
    // further on that key press.
    if (m_CaretPosition != m_CaretSelectPosition && !shift) {
        m_CaretPosition = m_CaretSelectPosition = std::min(m_CaretPosition, m_CaretSelectPosition);
        return;
    }
    int p = m_CaretSelectPosition;
    if (ctrl) {
        // To the start of the previous word.
        while (p > 0 && IsWordBoundary(m_Chars[static_cast<std::size_t>(p - 1)]))
            --p;
        while (p > 0 && !IsWordBoundary(m_Chars[static_cast<std::size_t>(p - 1)]))
            --p;
    } else if (p > 0) {
        --p;
    }
    m_CaretSelectPosition = p;
    if (!shift)
        m_CaretPosition = p;
}

void InputField::MoveRight(bool shift, bool ctrl)
{
    if (m_CaretPosition != m_CaretSelectPosition && !shift) {
        m_CaretPosition = m_CaretSelectPosition = std::max(m_CaretPosition, m_CaretSelectPosition);
        return;
    }
    const int n = static_cast<int>(m_Chars.size());
    int p = m_CaretSelectPosition;
    // Skips the rest of the word and then the separators, so in "one two" the caret goes from 0 to
    // 4 and then to 7. MoveLeft goes from 7 to 4 and then to 0.
    if (ctrl) {
        while (p < n && !IsWordBoundary(m_Chars[static_cast<std::size_t>(p)]))
            ++p;
        while (p < n && IsWordBoundary(m_Chars[static_cast<std::size_t>(p)]))
            ++p;
    } else if (p < n) {
        ++p;
    }
    m_CaretSelectPosition = p;
    if (!shift)
        m_CaretPosition = p;
}

// Sends no change event and does not refresh the label; that is left to the callers, so replacing
// a selection by a character raises one event and not two.
void InputField::DeleteSelection()
{
    if (m_ReadOnly || m_CaretPosition == m_CaretSelectPosition)
        return;
    const int a = std::min(m_CaretPosition, m_CaretSelectPosition);
    const int b = std::max(m_CaretPosition, m_CaretSelectPosition);
    m_Chars.erase(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a));
    m_CaretPosition = m_CaretSelectPosition = a;
    SyncText();
}

void InputField::Backspace()
{
    if (m_ReadOnly)
        return;
    // A selection is removed as a whole, with one event, and the character before it stays.
    if (m_CaretPosition != m_CaretSelectPosition) {
        DeleteSelection();
        SendOnValueChanged();
    } else if (m_CaretPosition > 0) {
        m_Chars.erase(static_cast<std::size_t>(m_CaretPosition - 1), 1);
        m_CaretPosition = m_CaretSelectPosition = m_CaretPosition - 1;
        SyncText();
        SendOnValueChanged();
    }
    UpdateLabel();
}

void InputField::ForwardSpace()
{
    if (m_ReadOnly)
        return;
    if (m_CaretPosition != m_CaretSelectPosition) {
        DeleteSelection();
        SendOnValueChanged();
    } else if (m_CaretPosition < static_cast<int>(m_Chars.size())) {
        // The caret stays put, as the text after it moves up to it.
        m_Chars.erase(static_cast<std::size_t>(m_CaretPosition), 1);
        SyncText();
        SendOnValueChanged();
    }
    UpdateLabel();
}

void InputField::Insert(char32_t c)
{
    if (m_ReadOnly)
        return;
    // Goes before the limit test so that typing over a selection works in a full field: with limit
    // 5 and "lo" of "hello" selected, three characters remain and the new one fits.
    DeleteSelection();
    if (m_CharacterLimit > 0 && static_cast<int>(m_Chars.size()) >= m_CharacterLimit)
        return;
    m_Chars.insert(m_Chars.begin() + m_CaretPosition, c);
    m_CaretPosition = m_CaretSelectPosition = m_CaretPosition + 1;
    SyncText();
    SendOnValueChanged();
}

void InputField::AppendChar(char32_t input)
{
    if (m_ReadOnly)
        return;
    // The validators see the text without the part the character replaces.
    const int a = std::min(m_CaretPosition, m_CaretSelectPosition);
    const int b = std::max(m_CaretPosition, m_CaretSelectPosition);
    // With "1.5" fully selected in a decimal field, a typed point is judged against empty text and
    // accepted.
    std::u32string validateText = m_Chars;
    validateText.erase(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a));
    const char32_t c = RunValidators(validateText, a, input);
    if (c == 0)
        return;
    Insert(c);
}

// Pasted text takes the same path as typing, so each character is validated alone and raises its
// own event. Pasting "12a3" into an empty integer field gives "123".
void InputField::Append(const std::string& input)
{
    if (m_ReadOnly)
        return;
    for (char32_t c : utf8::Decode(input)) {
        // Other control characters are dropped, and a single-line field also drops tabs and line
        // breaks.
        if (c >= U' ' || c == U'\t' || c == U'\r' || c == U'\n') {
            if (!multiLine() && (c == U'\t' || c == U'\r' || c == U'\n'))
                continue;
            AppendChar(c == U'\r' ? U'\n' : c);
        }
    }
    UpdateLabel();
}

// Applies one key and tells ProcessEvent whether the session goes on. It does not end the session
// itself.
InputField::EditState InputField::KeyPressed(const KeyEvent& key)
{
    const bool ctrlOnly = key.control && !key.shift;
    switch (key.key) {
    case KeyEvent::Key::Backspace: Backspace(); return EditState::Continue;
    case KeyEvent::Key::Delete: ForwardSpace(); return EditState::Continue;
    case KeyEvent::Key::Home: MoveTextStart(key.shift); return EditState::Continue;
    case KeyEvent::Key::End: MoveTextEnd(key.shift); return EditState::Continue;
    case KeyEvent::Key::LeftArrow: MoveLeft(key.shift, key.control); return EditState::Continue;
    case KeyEvent::Key::RightArrow: MoveRight(key.shift, key.control); return EditState::Continue;
    case KeyEvent::Key::UpArrow: MoveTextStart(key.shift); return EditState::Continue;
    case KeyEvent::Key::DownArrow: MoveTextEnd(key.shift); return EditState::Continue;
    case KeyEvent::Key::Return:
    case KeyEvent::Key::KeypadEnter:
        // Return is text only in MultiLineNewline; in the other line types it submits.
        if (m_LineType != LineType::MultiLineNewline)
            return EditState::Finish;
        AppendChar(U'\n');
        return EditState::Continue;
    // Just marks the session as cancelled; DeactivateInputField restores the text.
    case KeyEvent::Key::Escape: m_WasCanceled = true; return EditState::Finish;
    case KeyEvent::Key::Tab:
        if (multiLine())
            AppendChar(U'\t');
        return EditState::Continue;
    case KeyEvent::Key::Character: break;
    case KeyEvent::Key::None: return EditState::Continue;
    }
    const char32_t c = key.character;
    // With Ctrl and no shift, characters without a shortcut are swallowed instead of typed.
    if (ctrlOnly) {
        switch (c) {
        case U'a':
        case U'A': SelectAll(); return EditState::Continue;
        case U'c':
        case U'C':
            // A password field puts an empty string on the clipboard instead of its hidden text.
            Clipboard() = m_InputType == InputType::Password ? std::string() : utf8::Encode(SelectedText());
            return EditState::Continue;
        case U'v':
        case U'V': Append(Clipboard()); return EditState::Continue;
        case U'x':
        case U'X':
            Clipboard() = m_InputType == InputType::Password ? std::string() : utf8::Encode(SelectedText());
            // A read-only field still copies on cut but keeps its text.
            if (!m_ReadOnly && m_CaretPosition != m_CaretSelectPosition) {
                DeleteSelection();
                SendOnValueChanged();
            }
            return EditState::Continue;
        default: return EditState::Continue;
        }
    }
    if (c == 0 || (c < U' ' && c != U'\n'))
        return EditState::Continue;
    if (!multiLine() && c == U'\n')
        return EditState::Continue;
    AppendChar(c);
    return EditState::Continue;
}

void InputField::ProcessEvent(const KeyEvent& key)
{
    if (!m_AllowInput)
        return;
    // DeactivateInputField refreshes the label itself, so nothing more is needed on this path.
    if (KeyPressed(key) == EditState::Finish) {
        DeactivateInputField();
        return;
    }
    // Restarts the blink so the caret stays visible while keys arrive.
    m_BlinkStartTime = Time::unscaledTime();
    UpdateLabel();
}

void InputField::OnUpdateSelected(BaseEventData& eventData)
{
    if (!m_AllowInput)
        return;
    Ref<BaseInputModule> module = eventData.currentInputModule();
    if (!module)
        return;
    Ref<BaseInput> in = module->input();
    KeyEvent key;
    bool consumed = false;
    // The flag is tested again before each key, so keys queued behind a finishing one are not
    // taken out here.
    while (m_AllowInput && in && in->PopKeyEvent(key)) {
        consumed = true;
        ProcessEvent(key);
    }
    if (consumed)
        eventData.Use();
}

// Also guarantees a text component, which the pointer handlers use without testing it again.
bool InputField::MayDrag(const PointerEventData& eventData) const
{
    return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left && m_TextComponent;
}

// Lays out the label's current text in its current rectangle and finds the caret index nearest to
// a local point. The index refers to the shown text, so callers cap it at the size of m_Chars.
int InputField::CharacterIndexAt(const Vector2& localPosition)
{
    TextGenerator& gen = m_TextComponent->cachedTextGenerator();
    const engine::Rect& r = m_TextComponent->rectTransform()->rect();
    gen.Populate(m_TextComponent->text(), m_TextComponent->GetGenerationSettings(Vector2(r.width, r.height)));
    const auto& lines = gen.Lines();
    const auto& chars = gen.Characters();
    if (lines.empty())
        return 0;
    std::size_t line = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (localPosition.y <= lines[i].topY)
            line = i;
    const int start = lines[line].startCharIdx;
    const int end = line + 1 < lines.size() ? lines[line + 1].startCharIdx : gen.CharacterCountVisible();
    for (int i = start; i < end; ++i) {
        const UICharInfo& c = chars[static_cast<std::size_t>(i)];
        // The middle of a character decides the side: one at x 10 with width 8 puts the caret
        // before it for 13 and after it for 15.
        if (localPosition.x < c.cursorPos.x + c.charWidth * 0.5f)
            return i;
    }
    // Past the end of a wrapped line the caret stays on it, before the character that broke it.
    if (line + 1 < lines.size() && end > start)
        return end - 1;
    return end;
}

void InputField::OnPointerDown(PointerEventData& eventData)
{
    if (!MayDrag(eventData))
        return;
    if (Ref<EventSystem> system = EventSystem::current())
        system->SetSelectedGameObject(sceneObject(), eventData);
    // The selection just made cannot have set this flag, since sessions open in LateUpdate; a
    // first click therefore reads false.
    const bool hadFocusBefore = m_AllowInput;
    Selectable::OnPointerDown(eventData);
    // A click into a focused field moves the caret; the first click selects all.
    if (hadFocusBefore) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(m_TextComponent->rectTransform(),
                                                                     eventData.pointerPressRaycast.screenPosition,
                                                                     eventData.pressEventCamera(), local))
            m_CaretPosition = m_CaretSelectPosition = std::min(CharacterIndexAt(local), static_cast<int>(m_Chars.size()));
    }
    UpdateLabel();
    eventData.Use();
}

void InputField::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    ActivateInputField();
}

void InputField::OnBeginDrag(PointerEventData& eventData)
{
    if (!MayDrag(eventData))
        return;
    m_UpdateDrag = true;
}

void InputField::OnDrag(PointerEventData& eventData)
{
    if (!MayDrag(eventData) || !m_UpdateDrag || !m_AllowInput)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(m_TextComponent->rectTransform(), eventData.position,
                                                                  eventData.pressEventCamera(), local))
        return;
    // Moves only the free end. The fixed end stays where the press put it, so dragging selects the
    // text between.
    m_CaretSelectPosition = std::min(CharacterIndexAt(local), static_cast<int>(m_Chars.size()));
    UpdateLabel();
    eventData.Use();
}

void InputField::OnEndDrag(PointerEventData& eventData)
{
    if (!MayDrag(eventData))
        return;
    m_UpdateDrag = false;
}

} // namespace engine
