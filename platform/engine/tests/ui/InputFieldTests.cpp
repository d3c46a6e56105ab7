/*
 * Checks text entry: validation while typing, how an edit begins and ends, caret and clipboard,
 * and the ways keys reach the field. The fixture wires an input field to a label and records its
 * change and end-edit events. Tests mostly focus the field and pass key events straight to it; two
 * tests go through the input module instead, with keys from the test input or from the engine's
 * own text queue. Typing counts only while the field is focused, so Focus comes before Type.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/input/Input.h"
#include "engine/tests/ui/UIEventTestSupport.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"

namespace engine {
namespace {

using uitest::MakeRect;
using uitest::OverlayUI;

struct InputFieldTest : ::testing::Test {
    // Declared first: the host's teardown disables the field, which ends its edit.
    std::vector<std::string> ended;
    // Filled by a listener like the vector above, and placed before ui for the same reason.
    std::vector<std::string> changed;
    OverlayUI ui;
    Ref<InputField> field;
    Ref<Text> label;

    void SetUp() override
    {
        auto box = ui.AddImage("Field", nullptr, {100, 100, 300, 40});
        field = box->sceneObject()->AddComponent<InputField>();
        auto labelRect = MakeRect("Text", box->transform(), {300, 40});
        label = labelRect->sceneObject()->AddComponent<Text>();
        field->SetTextComponent(label);
        field->onEndEdit().AddListener([this](const std::string& t) { ended.push_back(t); });
        field->onValueChanged().AddListener([this](const std::string& t) { changed.push_back(t); });
        ui.Frame({1000, 1000});
    }

    // Passes the characters to the field one by one, without the input module and without running
    // a frame.
    void Type(const std::string& text)
    {
        // Each char becomes one code point, so the text has to be plain ASCII; a multi-byte letter
        // would come apart.
        for (char32_t c : std::u32string(text.begin(), text.end()))
            field->ProcessEvent(KeyEvent::Char(c));
    }
    // Selects and activates the field, then runs the frame in which the focus takes hold. The
    // pointer is parked outside without a press, so it disturbs nothing. A failed ASSERT leaves
    // this helper only, and the calling test goes on.
    void Focus()
    {
        field->Select();
        field->ActivateInputField();
        ui.Frame({1000, 1000});
        ASSERT_TRUE(field->isFocused());
    }
};

struct ValidationCase {
    InputField::ContentType type;
    const char* typed;
    const char* expected;
};

TEST_F(InputFieldTest, TypedCharactersPassTheContentTypeValidation)
{
    // Characters are judged one at a time against the text so far: in "1-2" the minus is refused
    // because it is not at the front, in "1.2.3" the second point because there is one already.
    // Name also capitalises words and drops a doubled space and a second apostrophe. Pin has to
    // stay last, as the label check after the loop expects its four digits as four asterisks.
    const ValidationCase cases[] = {
        {InputField::ContentType::Standard, "a b!", "a b!"},
        {InputField::ContentType::IntegerNumber, "-12a3", "-123"},
        {InputField::ContentType::IntegerNumber, "1-2", "12"},
        {InputField::ContentType::DecimalNumber, "1.2.3", "1.23"},
        {InputField::ContentType::DecimalNumber, "-,5", "-,5"},
        {InputField::ContentType::Alphanumeric, "a_b!c1", "abc1"},
        {InputField::ContentType::Name, "john  o'neil's", "John O'neils"},
        {InputField::ContentType::EmailAddress, "a@b@c..d", "a@bc.d"},
        {InputField::ContentType::Pin, "12ab34", "1234"},
    };
    Focus();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        field->SetContentType(c.type);
        // Each case starts from an empty field, since the rules depend on what is already there.
        // The focus is kept from case to case.
        field->SetTextWithoutNotify("");
        Type(c.typed);
        EXPECT_EQ(field->text(), c.expected);
    }
    // A password shows its characters as asterisks.
    EXPECT_EQ(label->text(), "****");
}

TEST_F(InputFieldTest, CustomValidatorsAreChainedAndTheLastAnswerCounts)
{
    Focus();
    // Turns a to z into capitals by the ASCII distance of 32 and passes the rest through.
    field->AddValidateInput([](const std::string&, int, char32_t c) { return c >= U'a' && c <= U'z' ? c - 32 : c; });
    // The token is kept so this validator can be removed again. Returning 0 refuses the character.
    const EventToken noDigits = field->AddValidateInput(
        [](const std::string&, int, char32_t c) -> char32_t { return c >= U'0' && c <= U'9' ? 0 : c; });
    // Each validator sees the character as typed: for a the first answers A, but the last answers
    // a, and that is what goes in. The 1 gets 0 from the last and is dropped.
    Type("a1b");
    EXPECT_EQ(field->text(), "ab") << "the uppercasing validator is overruled by the last one";
    field->RemoveValidateInput(noDigits);
    // With the digit filter gone the uppercasing validator is the last one, so its answer now
    // counts.
    Type("c");
    EXPECT_EQ(field->text(), "abC");
    // Text set by code passes the chain and the limit as well.
    field->SetCharacterLimit(3);
    // The letters are capitalised and the fourth is cut off by the limit of 3.
    field->SetText("xyzw");
    EXPECT_EQ(field->text(), "XYZ");
}

TEST_F(InputFieldTest, EditingEndsOnReturnEscapeOrDeselectionWithOneEndEdit)
{
    field->SetText("start");
    // Drops what setting the text may have logged, so that only typing is compared below.
    changed.clear();
    Focus();
    // Focusing selects everything, so typing replaces it.
    Type("hi");
    EXPECT_EQ(field->text(), "hi");
    // One change event per character, and the first already shows the old text replaced.
    EXPECT_EQ(changed, (std::vector<std::string>{"h", "hi"}));
    field->ProcessEvent(KeyEvent::Press(KeyEvent::Key::Backspace));
    EXPECT_EQ(field->text(), "h");
    field->ProcessEvent(KeyEvent::Press(KeyEvent::Key::Return));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"h"}));
    Type("ignored");
    EXPECT_EQ(field->text(), "h") << "no typing while not editing";

    // Escape ends the edit with the text the field had when it began.
    ui.eventSystem->SetSelectedGameObject(Ref<SceneObject>());
    Focus();
    // End gives up the selection of the whole text; without it the typing would replace the h and
    // not extend it.
    field->ProcessEvent(KeyEvent::Press(KeyEvent::Key::End));
    Type("ello");
    EXPECT_EQ(field->text(), "hello");
    field->ProcessEvent(KeyEvent::Press(KeyEvent::Key::Escape));
    EXPECT_EQ(field->text(), "h");
    // Cancelling still raises the end event, and it carries the restored text and not the
    // discarded one.
    EXPECT_EQ(ended, (std::vector<std::string>{"h", "h"}));

    // Losing the selection ends it too.
    ui.eventSystem->SetSelectedGameObject(Ref<SceneObject>());
    Focus();
    Type("x");
    ui.eventSystem->SetSelectedGameObject(Ref<SceneObject>());
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.back(), "x");
    // Three edits, three events: none of the ways to end an edit reports twice.
    EXPECT_EQ(ended.size(), 3u);
}

TEST_F(InputFieldTest, ClickingFocusesAndKeysFromTheModuleReachTheField)
{
    ui.Frame({150, 120}, true);
    ui.Frame({150, 120}, false, true);
    // A further frame after the release lets the activation take hold before the focus is checked.
    ui.Frame({150, 120});
    ASSERT_TRUE(field->isFocused());
    // Keys put into the test input wait there until the module reads them in the next frame.
    ui.input->keys.push_back(KeyEvent::Char(U'o'));
    ui.input->keys.push_back(KeyEvent::Char(U'k'));
    ui.Frame({150, 120});
    EXPECT_EQ(field->text(), "ok");
    // A press outside deselects the field and ends the edit.
    ui.Frame({1000, 1000}, true);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"ok"}));
}

// Without a test keyboard the module reads what the phone's keyboard, the window or a script
// typed, from any thread, in the next frame; typing nobody takes is not kept for later.
TEST_F(InputFieldTest, TextTypedThroughTheEngineInputReachesTheFieldBeingEdited)
{
    // Replaces the test input with a plain BaseInput, so the module takes its text from Input.
    ui.module->SetInputOverride(SceneObject::Create("Keyboard")->AddComponent<BaseInput>());
    Input::QueueText("lost");
    // This frame takes the queued text while no field is being edited, so it is gone before Focus.
    ui.Frame({1000, 1000});
    EXPECT_FALSE(InputField::AnyEditing());
    Focus();
    EXPECT_TRUE(InputField::AnyEditing());
    EXPECT_EQ(field->text(), "");
    // The thread is joined before the frame runs, so the text is surely queued by then. The \b
    // works as Backspace and removes the x before it.
    std::thread([] { Input::QueueText("h\u00e9x\bllo"); }).join();
    ui.Frame({1000, 1000});
    ui.Frame({1000, 1000});
    EXPECT_EQ(field->text(), "h\u00e9llo");
    Input::QueueText("\n");
    ui.Frame({1000, 1000});
    EXPECT_FALSE(field->isFocused()) << "a line break presses Return";
    EXPECT_FALSE(InputField::AnyEditing());
    EXPECT_EQ(ended, (std::vector<std::string>{"h\u00e9llo"}));
}

TEST_F(InputFieldTest, CaretSelectionAndClipboard)
{
    Focus();
    Type("hello world");
    field->ProcessEvent(KeyEvent::Press(KeyEvent::Key::Home));
    // With the second argument true, the arrow extends the selection: the anchor stays at 0 and
    // the focus moves to 2.
    field->ProcessEvent(KeyEvent::Press(KeyEvent::Key::RightArrow, true));
    field->ProcessEvent(KeyEvent::Press(KeyEvent::Key::RightArrow, true));
    EXPECT_EQ(field->selectionAnchorPosition(), 0);
    EXPECT_EQ(field->selectionFocusPosition(), 2);
    KeyEvent copy = KeyEvent::Char(U'c');
    // With control held the character is a command, so the c is not typed over the selection.
    copy.control = true;
    field->ProcessEvent(copy);
    EXPECT_EQ(InputField::clipboard(), "he");
    // Moving to the end gives up the selection; otherwise the paste would replace the two selected
    // letters.
    field->ProcessEvent(KeyEvent::Press(KeyEvent::Key::End));
    KeyEvent paste = KeyEvent::Char(U'v');
    paste.control = true;
    field->ProcessEvent(paste);
    EXPECT_EQ(field->text(), "hello worldhe");
    field->ProcessEvent(KeyEvent::Press(KeyEvent::Key::Home));
    // Delete takes the character after the caret, here the h at the start.
    field->ProcessEvent(KeyEvent::Press(KeyEvent::Key::Delete));
    EXPECT_EQ(field->text(), "ello worldhe");
    // A single-line field refuses newlines and tabs.
    Type("\n\t");
    EXPECT_EQ(field->text(), "ello worldhe");
}

} // namespace
} // namespace engine
