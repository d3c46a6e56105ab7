#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/KeyEvent.h"

namespace engine {

class Text;

// A single- or multi-line text field. Selecting it starts editing (in the next frame); typed
// characters pass the validation (the field's own rule, or the chain of custom validators, of
// which the last answer counts; the null character refuses) and the character limit. Return
// (in a single-line field) or losing the selection ends the edit and raises onEndEdit; Escape
// ends it and restores the text it had when editing began. Positions count code points.
class InputField : public Selectable,
                   public IUpdateSelectedHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IPointerClickHandler {
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };
    enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };
    enum class CharacterValidation { None = 0, Integer = 1, Decimal = 2, Alphanumeric = 3, Name = 4, EmailAddress = 5 };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

    using SubmitEvent = UIEvent<const std::string&>;
    using OnChangeEvent = UIEvent<const std::string&>;
    // (text before the character, insertion index, character) -> the character to insert, or 0.
    using OnValidateInput = std::function<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;

    InputField();
    ~InputField() override;

    const std::string& text() const { return m_Text; }
    // Applies the line type, validation and limit; raises onValueChanged when the text changed.
    void SetText(const std::string& value) { SetText(value, true); }
    void SetTextWithoutNotify(const std::string& value) { SetText(value, false); }
    const Ref<Text>& textComponent() const { return m_TextComponent; }
    void SetTextComponent(const Ref<Text>& value);
    const Ref<Graphic>& placeholder() const { return m_Placeholder; }
    void SetPlaceholder(const Ref<Graphic>& value);
    // 0 means no limit.
    int characterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int value);
    ContentType contentType() const { return m_ContentType; }
    void SetContentType(ContentType value);
    LineType lineType() const { return m_LineType; }
    void SetLineType(LineType value);
    InputType inputType() const { return m_InputType; }
    void SetInputType(InputType value);
    CharacterValidation characterValidation() const { return m_CharacterValidation; }
    void SetCharacterValidation(CharacterValidation value);
    bool readOnly() const { return m_ReadOnly; }
    void SetReadOnly(bool value) { m_ReadOnly = value; }
    bool multiLine() const { return m_LineType != LineType::SingleLine; }
    char32_t asteriskChar() const { return m_AsteriskChar; }
    void SetAsteriskChar(char32_t value);
    bool shouldActivateOnSelect() const { return m_ShouldActivateOnSelect; }
    void SetShouldActivateOnSelect(bool value) { m_ShouldActivateOnSelect = value; }
    bool onFocusSelectAll() const { return m_OnFocusSelectAll; }
    void SetOnFocusSelectAll(bool value) { m_OnFocusSelectAll = value; }

    float caretBlinkRate() const { return m_CaretBlinkRate; }
    void SetCaretBlinkRate(float value) { m_CaretBlinkRate = value; }
    int caretWidth() const { return m_CaretWidth; }
    void SetCaretWidth(int value) { m_CaretWidth = value; }
    bool customCaretColor() const { return m_CustomCaretColor; }
    void SetCustomCaretColor(bool value) { m_CustomCaretColor = value; }
    const Color& caretColor() const { return m_CaretColor; }
    void SetCaretColor(const Color& value) { m_CaretColor = value; }
    const Color& selectionColor() const { return m_SelectionColor; }
    void SetSelectionColor(const Color& value) { m_SelectionColor = value; }
    // Whether the blinking caret shows now.
    bool IsCaretVisible() const;

    OnChangeEvent& onValueChanged() { return m_OnValueChanged; }
    SubmitEvent& onEndEdit() { return m_OnEndEdit; }
    // Custom validators run in the order added; the last one's answer counts.
    EventToken AddValidateInput(OnValidateInput validator);
    bool RemoveValidateInput(EventToken token);
    bool hasValidateInput() const { return !m_Validators.empty(); }

    bool isFocused() const { return m_AllowInput; }
    // Whether any field takes typed text now; any thread, so a keyboard knows where it types.
    static bool AnyEditing();
    int caretPosition() const { return m_CaretSelectPosition; }
    void SetCaretPosition(int value);
    int selectionAnchorPosition() const { return m_CaretPosition; }
    void SetSelectionAnchorPosition(int value);
    int selectionFocusPosition() const { return m_CaretSelectPosition; }
    void SetSelectionFocusPosition(int value);

    // Editing starts at the next frame's late update (like a click does).
    void ActivateInputField();
    // Ends editing: raises onEndEdit (after restoring the text when cancelled).
    void DeactivateInputField();
    void Select() override;
    void MoveTextStart(bool shift);
    void MoveTextEnd(bool shift);
    void ForceLabelUpdate() { UpdateLabel(); }
    // One key while editing; ignored otherwise.
    void ProcessEvent(const KeyEvent& key);
    // Inserts typed text at the caret as if each character were typed.
    void Append(const std::string& input);
    // The built-in rule for one character (0 refuses it).
    char32_t Validate(const std::string& text, int pos, char32_t ch) const;

    // The process's clipboard for copy, cut and paste.
    static const std::string& clipboard();
    static void SetClipboard(const std::string& value);

    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    enum class EditState { Continue, Finish };

    void SetText(const std::string& value, bool sendCallback);
    EditState KeyPressed(const KeyEvent& key);
    void ActivateInputFieldInternal();
    void AppendChar(char32_t c);
    void Insert(char32_t c);
    void DeleteSelection();
    void Backspace();
    void ForwardSpace();
    void MoveLeft(bool shift, bool ctrl);
    void MoveRight(bool shift, bool ctrl);
    void SelectAll();
    std::u32string SelectedText() const;
    char32_t RunValidators(const std::u32string& text, int pos, char32_t c) const;
    int CharacterIndexAt(const Vector2& localPosition);
    void ClampPositions();
    void SendOnValueChanged();
    void SendOnEndEdit();
    void UpdateLabel();
    void EnforceContentType();
    void SyncText();
    bool MayDrag(const PointerEventData& eventData) const;

    std::string m_Text;
    std::u32string m_Chars;
    std::u32string m_OriginalText;
    Ref<Text> m_TextComponent;
    Ref<Graphic> m_Placeholder;
    int m_CharacterLimit = 0;
    ContentType m_ContentType = ContentType::Standard;
    LineType m_LineType = LineType::SingleLine;
    InputType m_InputType = InputType::Standard;
    CharacterValidation m_CharacterValidation = CharacterValidation::None;
    bool m_ReadOnly = false;
    char32_t m_AsteriskChar = U'*';
    bool m_ShouldActivateOnSelect = true;
    bool m_OnFocusSelectAll = true;
    float m_CaretBlinkRate = 0.85f;
    int m_CaretWidth = 1;
    bool m_CustomCaretColor = false;
    Color m_CaretColor{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};
    Color m_SelectionColor{168.0f / 255.0f, 206.0f / 255.0f, 255.0f / 255.0f, 192.0f / 255.0f};

    OnChangeEvent m_OnValueChanged;
    SubmitEvent m_OnEndEdit;
    std::vector<std::pair<EventToken, OnValidateInput>> m_Validators;
    EventToken m_NextValidatorToken = 0;

    bool m_AllowInput = false;
    bool m_ShouldActivateNextUpdate = false;
    bool m_WasCanceled = false;
    bool m_UpdateDrag = false;
    int m_CaretPosition = 0;       // anchor
    int m_CaretSelectPosition = 0; // focus (where the caret is drawn)
    float m_BlinkStartTime = 0.0f;
};

} // namespace engine
