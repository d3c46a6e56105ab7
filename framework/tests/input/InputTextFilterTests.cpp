/*
 * Tests InputTextFilter on a real input field: weighted text length, the limit of 15 while typing,
 * and the stricter check on finishing. The fixture builds the field, label and display under an
 * inactive root, wires the filter and its listeners, then activates it; tests read back what the
 * listeners recorded. Typing goes through m_Field and is limited by weight only, while FinishInput
 * also refuses invalid characters and shows a toast. The pointer input and the text lookup are
 * registered globally, so TearDown clears them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/events/BaseEventData.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/input/IPointerInput.h"
#include "framework/input/InputTextFilter.h"
#include "framework/input/PointerInput.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "phone/PhoneLog.h"
#include "framework/uikit/LocalizedText.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;

// Fifteen letters of weight 1, which fill the limit exactly.
const std::string kLatin15 = "abcdefghijklmno";
// The next three are valid characters of weight 2. The accented letter and the emoji after them
// are invalid, yet still count 2 for each UTF-16 unit.
const std::string kHangul = "\xEA\xB0\x80";     // U+AC00
const std::string kHan = "\xE4\xB8\xAD";        // U+4E2D
const std::string kHiragana = "\xE3\x81\x82";   // U+3042
const std::string kAccented = "\xC3\xA9";       // U+00E9, outside the blocks
const std::string kEmoji = "\xF0\x9F\x98\x80";  // U+1F600, a surrogate pair

std::string Repeat(const std::string& text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += text;
    return out;
}

// The arguments of one haptic request, in the order in which TriggerHapticVibration takes them.
struct Pulse {
    float duration, frequency, amplitude;
};

// The input, keeping the haptic pulses it is asked for.
class RecordingPointerInput : public IPointerInput {
public:
    bool IsTriggerHeld() const override { return false; }
    engine::Ref<engine::SceneObject> CurrentRaycastTarget() const override { return {}; }
    bool IsAnyObjectPickedUp() const override { return false; }
    void TriggerHapticVibration(float duration, float frequency, float amplitude) override {
        Pulses.push_back({duration, frequency, amplitude});
    }
    std::vector<Pulse> Pulses;
};

class InputTextFilterTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        m_Controller = std::make_shared<RecordingPointerInput>();
        // Must come before the root is activated, since the filter's pulse on taking the focus is
        // already expected when SetUp ends.
        PointerInput::Register(m_Controller);
        LocalizedText::Register([](const std::string& key) -> std::string {
            // Other keys get empty text, so seeing "Unsupported character" in a toast also shows
            // that the right key was asked for.
            if (key == InputTextFilter::InvalidCharToastKey) return std::string("Unsupported character");
            return {};
        });
        Start(true);
        SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        Ref<SceneObject> root = SceneObject::Create("Rename");
        // Kept inactive while it is built, so the filter does not start before its field, its
        // display and the listeners are in place.
        root->SetActive(false);
        Ref<SceneObject> fieldObject = SceneObject::Create("Field", root->transform());
        fieldObject->AddComponent<engine::RectTransform>()->SetSizeDelta({300.0f, 40.0f});
        m_Field = fieldObject->AddComponent<engine::InputField>();
        Ref<SceneObject> label = SceneObject::Create("Label", fieldObject->transform());
        label->AddComponent<engine::RectTransform>()->SetSizeDelta({300.0f, 40.0f});
        m_Field->SetTextComponent(label->AddComponent<engine::Text>());
        Ref<SceneObject> display = SceneObject::Create("Display", root->transform());
        display->AddComponent<engine::RectTransform>();
        m_Display = display->AddComponent<engine::Text>();
        m_Filter = root->AddComponent<InputTextFilter>();
        m_Filter->m_InputField = m_Field;
        m_Filter->m_DisplayText = m_Display;
        m_Filter->onEndEdit.AddListener([this](const std::string& text) { m_Ended.push_back(text); });
        m_Filter->onInputExceedLimit.Subscribe([this] { ++m_Exceeded; });
        m_Filter->OnFocusStateChanged.Subscribe([this](bool focused) { m_Focus.push_back(focused); });
        // The filter wakes here, fully wired, and asks for the focus and its pulse.
        root->SetActive(true);
    }

    void TearDown() override {
        // The registration is shared by the whole process, and would otherwise hand this test's
        // recorder to later ones.
        PointerInput::Register(nullptr);
        LocalizedText::Register(nullptr);
        SettingsFixture::TearDown();
    }

    std::shared_ptr<RecordingPointerInput> m_Controller;
    Ref<engine::InputField> m_Field;
    Ref<engine::Text> m_Display;
    Ref<InputTextFilter> m_Filter;
    std::vector<std::string> m_Ended;
    std::vector<bool> m_Focus;
    int m_Exceeded = 0;
};

struct LengthCase {
    const char* name;
    std::string text;
    int length;
};

class TextLengths : public InputTextFilterTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(TextLengths, WeightedLength) {
    EXPECT_EQ(m_Filter->GetTextLength(GetParam().text), GetParam().length) << GetParam().name;
}

// Lengths are counted per UTF-16 unit: the emoji is two halves of 2 each, so 4, and seven Han
// characters make 14. Eighteen letters stop at 15, but 15 letters and an invalid character give
// 17.
INSTANTIATE_TEST_SUITE_P(
    Weights, TextLengths,
    ::testing::Values(LengthCase{"latin", "abc", 3}, LengthCase{"punctuation", "\xE2\x80\x94", 1},
                      LengthCase{"hangul syllables", Repeat(kHangul, 2), 4},
                      LengthCase{"hangul jamo", "\xE1\x84\x80", 2}, LengthCase{"compatibility jamo", "\xE3\x84\xB1", 2},
                      LengthCase{"han", Repeat(kHan, 7), 14}, LengthCase{"hiragana", kHiragana, 2},
                      LengthCase{"katakana", "\xE3\x82\xA2", 2}, LengthCase{"invalid", kAccented, 2},
                      LengthCase{"surrogate halves", kEmoji, 4},
                      // Valid characters stop counting at the limit; invalid ones always add 2.
                      LengthCase{"past the limit", kLatin15 + "xyz", 15},
                      LengthCase{"invalid past the limit", kLatin15 + kAccented, 17}),
    [](const ::testing::TestParamInfo<LengthCase>& info) {
        std::string name = info.param.name;
        // The test framework accepts only letters, digits and underscores in parameter names, so
        // the spaces are replaced.
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST_F(InputTextFilterTest, ItTakesTheFocusWithAPulseAndReportsFocusChanges) {
    const std::vector<Pulse>& pulses = m_Controller->Pulses;
    // The pulse was asked for during SetUp, before this test ran any frame; the focus itself is
    // checked only after some frames.
    ASSERT_EQ(pulses.size(), 1u);
    EXPECT_FLOAT_EQ(pulses[0].duration, 0.09f);
    EXPECT_FLOAT_EQ(pulses[0].frequency, 200.0f);
    EXPECT_FLOAT_EQ(pulses[0].amplitude, 0.8f);
    Settle(2);
    EXPECT_TRUE(m_Field->isFocused());
    EXPECT_EQ(m_Focus, std::vector<bool>{true});

    m_Field->Append("Work");
    m_Field->DeactivateInputField();
    Settle(2);
    EXPECT_EQ(m_Focus, (std::vector<bool>{true, false}));
    // Finished once on the end of the edit; losing the focus finds the same text and is quiet.
    EXPECT_EQ(m_Ended, std::vector<std::string>{"Work"});
    EXPECT_EQ(m_Filter->text(), "Work");
}

TEST_F(InputTextFilterTest, TypingIsRefusedOnceTheWeightWouldPassTheLimit) {
    // Sixteen letters: fifteen are taken, the last is refused and raises the event once.
    m_Field->Append(kLatin15 + "p");
    EXPECT_EQ(m_Field->text(), kLatin15);
    EXPECT_EQ(m_Exceeded, 1);

    m_Field->SetText(kLatin15.substr(0, 14));
    // Appending works at the caret, so it is moved to the end after the text has been replaced.
    m_Field->MoveTextEnd(false);
    m_Field->Append(kHangul);  // 14 + 2
    EXPECT_EQ(m_Field->text(), kLatin15.substr(0, 14));
    EXPECT_EQ(m_Exceeded, 2);
    // A letter still fits, 14 + 1 = 15, so the event count does not move.
    m_Field->Append("o");
    EXPECT_EQ(m_Field->text(), kLatin15);

    m_Field->SetText("");
    // Seven make 14 and the eighth would make 16, so the field stops one short of the limit with a
    // single event.
    m_Field->Append(Repeat(kHan, 8));
    EXPECT_EQ(m_Field->text(), Repeat(kHan, 7));
    EXPECT_EQ(m_Exceeded, 3);

    // An invalid character is typed (weight 2); only finishing refuses it.
    m_Field->SetText("");
    m_Field->Append(kAccented);
    EXPECT_EQ(m_Field->text(), kAccented);
}

TEST_F(InputTextFilterTest, FinishingKeepsWhatFitsTheLimit) {
    // 14 letters and two Hiragana: the first would make 16, past the limit of 15, so both go.
    m_Filter->FinishInput(kLatin15.substr(0, 14) + Repeat(kHiragana, 2));
    EXPECT_EQ(m_Display->text(), kLatin15.substr(0, 14));
    EXPECT_EQ(m_Filter->GetTextLength(m_Display->text()), 14);
    // With room for one: 13 letters and a Hiragana make 15.
    m_Filter->FinishInput(kLatin15.substr(0, 13) + Repeat(kHiragana, 2) + "z");
    EXPECT_EQ(m_Display->text(), kLatin15.substr(0, 13) + kHiragana);
    EXPECT_EQ(m_Ended, (std::vector<std::string>{kLatin15.substr(0, 14), kLatin15.substr(0, 13) + kHiragana}));

    // The same text again raises nothing; an empty input empties the display.
    m_Filter->FinishInput(kLatin15.substr(0, 13) + kHiragana);
    EXPECT_EQ(m_Ended.size(), 2u);
    m_Filter->FinishInput("");
    EXPECT_EQ(m_Display->text(), "");
    EXPECT_EQ(m_Ended.back(), "");
}

TEST_F(InputTextFilterTest, AnInvalidCharacterIsRefusedWithTheToast) {
    m_Filter->SetText("Games");
    EXPECT_EQ(m_Field->text(), "Games");
    // Weighs only 3 + 2 = 5, so it is the character and not the length that gets it refused.
    m_Filter->FinishInput("Caf" + kAccented);
    // Validity wins over trimming: the text is not cut to the 15 good letters but refused whole,
    // with a second toast.
    m_Filter->FinishInput(kLatin15 + kEmoji);  // also past the limit
    EXPECT_EQ(m_Display->text(), "Games");
    // Neither SetText nor a refused finish raises onEndEdit.
    EXPECT_TRUE(m_Ended.empty());
    EXPECT_EQ(Android().android->Toasts(), (std::vector<std::string>{"Unsupported character", "Unsupported character"}));
}

TEST_F(InputTextFilterTest, CharacterClassesInTableOrder) {
    // Overwritten by each IsValid call, so every check of it belongs to the call just above.
    int weight = 0;
    EXPECT_TRUE(InputTextFilter::IsValid(u'A', weight));
    EXPECT_EQ(weight, 1);
    EXPECT_TRUE(InputTextFilter::IsValid(u'\u2026', weight));
    EXPECT_EQ(weight, 1);
    EXPECT_TRUE(InputTextFilter::IsValid(u'\u9FA5', weight));
    EXPECT_EQ(weight, 2);
    // U+9FA5 is the last Han character accepted. For the one after it IsValid reports weight 1
    // while GetCharLength gives 2, so the weight left by a refusal is not the length that is
    // counted.
    EXPECT_FALSE(InputTextFilter::IsValid(u'\u9FA6', weight));
    EXPECT_EQ(weight, 1);
    EXPECT_EQ(InputTextFilter::GetCharLength(u'\u9FA6'), 2);
    EXPECT_EQ(InputTextFilter::GetCharLength(u'\u30FF'), 2);
    // The table is ordered, and Basic Latin is expected as the first of its eight entries.
    EXPECT_EQ(InputTextFilter::PatternMap().size(), 8u);
    EXPECT_EQ(InputTextFilter::PatternMap()[0].pattern, "\\p{IsBasicLatin}");
}

}  // namespace
}  // namespace dirudu
